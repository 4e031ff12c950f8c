// The web build in a phone-sized browser, played by taps through the page, as a player would: the launch,
// the title, the wizard with a name typed through the input, a run that explores, eats and saves, a reload,
// the back key, a second tab, music, a run that ends in its diary; and the screens compared with the
// desktop's photographs of the same state and seed.
//
//   node --test tests/web/page.test.mjs
//
// WEB_ENGINE picks the browser's engine (chromium, firefox or webkit: tools/page/phone.mjs, which says what
// each does not emulate of a phone).
// WEB_SITE, SHIOKAZE_SERVER and PLAYTEST name the web build, the game server and the desktop's test
// driver, as ctest sets them from the build's settings (with WEB_NODE_MODULES: tools/page/phone.mjs). With
// LOOK_DIR, the photographs of both, and the doctored ones, are kept in that folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, difference, serve, wait, desktopGame, serverDataOf, wizardScript, aboutToEnd, seedThePage, setting, engine,
        listMusicPlayed } =
  await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const server = setting("SHIOKAZE_SERVER");
const playtest = setting("PLAYTEST");

// What a photograph of the web build may differ by from the desktop's, from 0 to 255: the two draw
// the same shapes, pictures and glyphs, each with its own antialiasing. A text or a button left out,
// or a panel shifted by a few units, goes past it.
const most = { mean: 4, worstBlock: 40 };

const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-page-"));
let serving;
let phone;

// The seed of both games: the page is handed it before it loads (seedThePage), so that it plays the game
// that `playtest --seed` plays.
const seed = 1;
// The phone of the tests, and a narrower and shorter one, on which the page's notes have less room.
const phones = [{ width: 390, height: 844 }, { width: 360, height: 740 }];

// The desktop's photograph of the state that a playtest script reaches, as a data URL, and what its
// `text` lines printed. With `from`, the script plays on a copy of that data folder.
function desktopPhotograph(name, script, from) {
  const file = path.join(scratch, `${name}.png`);
  const folder = path.join(scratch, `desktop-${name}`);
  if (from) cpSync(from, folder, { recursive: true });
  const printed = execFileSync(playtest, ["--seed", String(seed), "--data-dir", folder, "script", "-"],
                               { input: `${script}\nshot ${file} 2\n` });
  keep(file, `${name}-desktop.png`);
  return [`data:image/png;base64,${readFileSync(file).toString("base64")}`, printed.toString()];
}

// With LOOK_DIR set, both photographs of each screen are kept there, to be looked at side by side.
function keep(file, name) {
  if (process.env.LOOK_DIR) copyFileSync(file, path.join(process.env.LOOK_DIR, name));
}
const photographs = {};

// `on` is the phone photographed, and `from` the desktop's data folder that the script starts from.
async function expectLike(name, script, ignored = [], { on = phone, from } = {}) {
  await on.idle();
  const web = await on.stage();
  const [desktop, printed] = desktopPhotograph(name, script, from);
  if (process.env.LOOK_DIR) writeFileSync(path.join(process.env.LOOK_DIR, `${name}-web.png`), web.split(",")[1], "base64");
  photographs[name] = { web, desktop };
  const measured = await difference(phone, web, desktop, ignored);
  console.log(`${name} differs from the desktop's by ${JSON.stringify(measured)}`);
  assert.ok(within(measured), `${name} differs from the desktop's: ${JSON.stringify(measured)}`);
  return printed;
}
const within = (measured) => measured.mean <= most.mean && measured.worstBlock <= most.worstBlock;

// A photograph of the stage with a rectangle of it (in units) painted over with the colour of the
// pixel at its top left corner, as a text left out; or moved by `by` units, as a panel out of place.
function doctored(photograph, { x, y, width, height }, by = null) {
  return phone.page.evaluate(async (photograph, area, by) => {
    const image = new Image();
    image.src = photograph;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const scale = image.width / 410;
    const [sx, sy, sw, sh] = [area.x, area.y, area.width, area.height].map((value) => value * scale);
    if (by) {
      const piece = context.getImageData(sx, sy, sw, sh);
      context.putImageData(piece, sx + by.x * scale, sy + by.y * scale);
    } else {
      const [r, g, b] = context.getImageData(sx, sy, 1, 1).data;
      context.fillStyle = `rgb(${r}, ${g}, ${b})`;
      context.fillRect(sx, sy, sw, sh);
    }
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = "";
    for (const byte of bytes) text += String.fromCharCode(byte);
    return `data:image/png;base64,${btoa(text)}`;
  }, photograph, { x, y, width, height }, by);
}

// What the wizard and the run's first taps are in a playtest script, as the page's test taps them.
const wizard = wizardScript;
const landed = `${wizard}\ntap win_title.btn_next\ntap win_title.btn_next\ntap win_title.btn_next\nsettle\nread`;
const explored = `${landed}\ntap win_main.mc_cmdbtn1.btn_1\nread`;
const eating = ["win_main.mc_cmdbtn1.btn_3", "win_main.mc_eat.btn_2", "win_main.mc_list.li_1.btn_decide",
                "win_main.mc_eat_subwin.btn_decide"];
const eaten = `${explored}\n${eating.map((target) => `tap ${target}\nsettle`).join("\n")}\nread`;
// The messages that a script's `read` lines printed end with the one left in the message field.
const showsLast = (printed, shown) =>
  assert.ok(printed.trimEnd().endsWith(shown), `the page shows\n${shown}\nwhere the desktop's read\n${printed}`);

const untilCommandBar = (on = phone) => on.tapThrough("win_main.mc_cmdbtn1.btn_1");
const reachTitle = () => phone.tapThrough("win_title.mc_title.btn_start");

before(async () => {
  let url;
  [serving, url] = await serve(site, "--server-program", server, "--data-dir", path.join(scratch, "server"));
  phone = await openPhone(url);
  await seedThePage(phone.page, seed);
  await phone.load();
});

after(async () => {
  await phone?.close();
  serving?.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
});

test("a first launch reaches the title by taps, as the desktop shows it, and then rests", async () => {
  await reachTitle();
  await expectLike("title", "title");
  const painted = await phone.paints();
  await wait(1500);
  assert.equal(await phone.paints(), painted, "frames were painted while nothing moved");
});

// The note that the browser may clear the save is sized to the room where it lies: its lines are checked where
// it is shown, below.
test("the page's own notices fit a phone's width: their lines break only where their text breaks them, and are spaced", async () => {
  const broken = [];
  const viewport = phone.page.viewport();
  for (const size of phones) {
    await phone.page.setViewport({ ...viewport, ...size });
    broken.push(...await phone.page.evaluate(() => {
      const found = [];
      for (const id of ["closed", "elsewhere", "no-storage", "fault"]) {
        const notice = document.getElementById(id);
        notice.style.display = "flex";
        for (const text of notice.querySelectorAll("p")) {
          const range = document.createRange();
          range.selectNodeContents(text);
          const lines = new Set([...range.getClientRects()].filter((box) => box.width > 0).map((box) => Math.round(box.top)));
          const meant = text.textContent ? text.querySelectorAll("br").length + 1 : 0;
          if (lines.size !== meant) found.push(`${innerWidth} px wide, ${id}: ${lines.size} lines for ${meant}: ${text.textContent}`);
          // Lines of Japanese set solid run into each other: each lies a line and a third below the one before.
          const tops = [...lines].sort((a, b) => a - b);
          const size = parseFloat(getComputedStyle(text).fontSize);
          if (tops.some((top, line) => line > 0 && top - tops[line - 1] < 1.3 * size)) {
            found.push(`${id}: lines ${tops} of a ${size} px text crowd each other`);
          }
        }
        notice.style.display = "";
      }
      return found;
    }));
  }
  await phone.page.setViewport(viewport);
  assert.deepEqual(broken, []);
});

test("the back key asks whether to quit, in the dialog that the desktop shows", async () => {
  await phone.back();
  // The tape on the dialog lies as chance places it.
  await expectLike("quit", "title\nkey back\nsettle", [{ x: 140, y: 150, width: 110, height: 80 }]);
  await phone.tapOn("win_critical_dialog.mc_cri_dialog.btn_cancel");
});

test("the wizard takes a name typed through the input, and a run explores, eats and saves, as the desktop shows it", async () => {
  await phone.tapOn("win_title.mc_title.btn_start");
  await phone.tapOn("win_title.mc_d1.tf_sei");
  await phone.replaceText("森");
  await phone.tapOn("win_title.mc_d1.tf_mei");
  await phone.replaceText("");
  await phone.compose("ひなた");
  await phone.type("ひなた");
  // A tap beside the fields closes the input, and the field shows what it took.
  await phone.tap(205, 200);
  assert.equal(await phone.text("win_title.mc_d1.tf_mei"), "ひなた");
  await expectLike("wizard", wizard);
  await phone.tapOn("win_title.btn_next");
  for (let page = 0; page < 2; ++page) await phone.tapOn("win_title.btn_next");
  await untilCommandBar();
  // The same seed lands her on the same island, and exploring finds the same things there.
  showsLast(await expectLike("play", landed), await phone.text("win_main.mc_msg.tf_msg"));
  const before = await phone.text("win_main.mc_msg.tf_msg");
  await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
  const read = await untilCommandBar();
  const found = [...read, await phone.text("win_main.mc_msg.tf_msg")].filter((message) => message !== before);
  assert.ok(found.some((message) => message.length > 0), "exploring told nothing");
  showsLast(await expectLike("explored", explored), await phone.text("win_main.mc_msg.tf_msg"));
  for (const target of eating) await phone.tapOn(target);
  await untilCommandBar();
  assert.match(await phone.text("win_main.mc_msg.tf_msg"), /食べた|もぐもぐ/);
  await expectLike("eaten", eaten);
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
  await untilCommandBar();
  assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("fault")).display), "none");
});

// The desktop plays `script` into a data folder of `name` and saves; a phone of its own, on a server that
// knows the desktop's player, takes that save and comes to the title, and `play` goes on from there.
async function fromDesktopSave(name, script, play) {
  const desktop = path.join(scratch, name);
  const [local] = desktopGame(playtest, desktop, script, seed);
  const [own, url] = await serve(site, "--server-program", server, "--data-dir",
                                 serverDataOf(local, path.join(scratch, `${name}-server`)));
  const alone = await openPhone(url);
  try {
    await seedThePage(alone.page, seed);
    await alone.putSave(local);
    await alone.load();
    await alone.tapThrough("win_title.mc_title.btn_start");
    await play(alone, desktop);
  } finally {
    await alone.close();
    own.kill("SIGTERM");
  }
}

test("a run that ends shows its diary, as the desktop shows it", async () => {
  // The desktop saves a run that its next command ends; the page resumes that save on a server that knows
  // its player, and both play it to the diary.
  await fromDesktopSave("ending", aboutToEnd, async (alone, desktop) => {
    await alone.tapOn("win_title.mc_title.btn_start");
    await untilCommandBar(alone);
    await alone.tapOn("win_main.mc_cmdbtn1.btn_1");
    await alone.tapThrough("win_main.mc_gameover.btn_gotoresult");
    await alone.tapOn("win_main.mc_gameover.btn_gotoresult");
    await alone.tapThrough("win_main.mc_diary.btn_next2");
    await expectLike("diary", "title\ntap win_title.mc_title.btn_start\nsettle\nread\ntap win_main.mc_cmdbtn1.btn_1\n" +
                              "settle\nread\ntap win_main.mc_gameover.btn_gotoresult\nsettle\n" +
                              "tap win_dialog.btn_decide\nsettle\ntap win_dialog.btn_decide\nsettle",
                     [], { on: alone, from: desktop });
  });
});

// Both are tinted pictures: the night darkens the scene, and a sticker not yet earned shows black.
test("the sticker book and a run resumed at night show as the desktop shows them", async () => {
  const atNight = `${landed}\nset 時間 2\nset g_時間帯 2\n` +
                  "tap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\nsettle";
  await fromDesktopSave("night", atNight, async (alone, desktop) => {
    await alone.tapOn("win_title.mc_title.btn_record");
    await alone.tapOn("win_title.mc_record.btn_sticker");
    await alone.tapThrough("win_main.mc_common.btn_back");
    await expectLike("stickers", "title\ntap win_title.mc_title.btn_record\nsettle\ntap win_title.mc_record.btn_sticker\nsettle",
                     [], { on: alone, from: desktop });
    await alone.load();
    await alone.tapThrough("win_title.mc_title.btn_start");
    await alone.tapOn("win_title.mc_title.btn_start");
    await untilCommandBar(alone);
    await expectLike("night", "title\ntap win_title.mc_title.btn_start\nsettle\nread", [], { on: alone, from: desktop });
  });
});

test("the measure of difference fails a wrong picture, a missing text and a shifted panel", async () => {
  const { title, play, quit, diary, night, stickers } = photographs;
  assert.ok(title && play && quit && diary && night && stickers, "the screens were not photographed");
  const start = await phone.page.evaluate(() => Shiokaze.where("win_title.mc_title.btn_start"));
  const [x, y] = start ?? [205, 500];
  const wrong = {
    "the play screen for the title": [title.web, play.desktop],
    "the quit dialog's for the play screen": [play.web, quit.desktop],
    "the title without the start button's text": [await doctored(title.web, { x: x - 40, y: y - 10, width: 80, height: 20 }), title.desktop],
    "the play screen's message without its last line": [await doctored(play.web, { x: 20, y: 461, width: 220, height: 20 }), play.desktop],
    "the title with its start button 4 units lower": [await doctored(title.web, { x: x - 70, y: y - 25, width: 140, height: 50 }, { x: 0, y: 4 }), title.desktop],
    "the title for the diary": [title.web, diary.desktop],
    "the diary without the line of how the run ended": [await doctored(diary.web, { x: 50, y: 330, width: 320, height: 24 }), diary.desktop],
    "the diary with its total score 4 units lower": [await doctored(diary.web, { x: 42, y: 372, width: 344, height: 58 }, { x: 0, y: 4 }), diary.desktop],
    // What an untinted scene would show.
    "the play screen by day for the night": [play.web, night.desktop],
  };
  for (const [what, [first, second]] of Object.entries(wrong)) {
    if (process.env.LOOK_DIR) writeFileSync(path.join(process.env.LOOK_DIR, `${what}.png`), first.split(",")[1], "base64");
    const measured = await difference(phone, first, second);
    console.log(`${what} differs by ${JSON.stringify(measured)}`);
    assert.ok(!within(measured), `${what} passes for the desktop's: ${JSON.stringify(measured)}`);
  }
});

test("after a reload the title offers to go on, as the desktop's does, and つづきから resumes the saved run", async () => {
  await phone.load();
  await reachTitle();
  await expectLike("resume", `${eaten}\ntap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\nsettle\n` +
                             "restart\ntitle");
  // The play screen takes taps only once its pictures are there, though they are fetched as it first
  // shows: every frame from the tap on is looked at.
  const looked = phone.page.evaluate(() => new Promise((resolve) => {
    const seen = [];
    const end = performance.now() + 4000;
    const look = () => {
      if (Shiokaze.where("win_main.mc_cmdbtn1.btn_1") && Shiokaze.takesTaps()) seen.push(Shiokaze.lacking());
      if (performance.now() < end) requestAnimationFrame(look);
      else resolve(seen);
    };
    look();
  }));
  await phone.tapOn("win_title.mc_title.btn_start");
  const seen = await looked;
  assert.ok(seen.length > 0, "the play screen never took a tap");
  assert.deepEqual(seen.filter((lacking) => lacking > 0), [], "the play screen took taps before its pictures came");
  await untilCommandBar();
  assert.equal(await phone.canTap("win_title.btn_next"), false, "a new game began instead");
});

test("a second tab of the game says that the game is open in another, and the first plays on", async () => {
  const tab = await phone.secondTab();
  try {
    await tab.page.goto(phone.url);
    await tab.page.waitForFunction(() => getComputedStyle(document.getElementById("elsewhere")).display === "flex",
                                   { timeout: 30000 });
  } finally {
    await tab.close();
  }
  const before = await phone.text("win_main.mc_msg.tf_msg");
  await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
  const read = await untilCommandBar();
  assert.ok([...read, await phone.text("win_main.mc_msg.tf_msg")].some((message) => message !== before),
            "the first tab did not play on");
});

test("a quit leaves a page to play again from", async () => {
  await phone.back();
  await phone.tapOn("win_critical_dialog.mc_cri_dialog.btn_decide");
  await phone.page.waitForFunction(() => getComputedStyle(document.getElementById("closed")).display !== "none");
  await Promise.all([phone.page.waitForNavigation(), phone.page.click("#again")]);
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
});

test("while the page is hidden the game's timers stand still, and they go on when it is seen again", async () => {
  const [own, url] = await serve(site, "--server-program", server, "--data-dir", path.join(scratch, "hidden"));
  const alone = await openPhone(url);
  const paintsIn = async (milliseconds) => {
    const before = await alone.paints();
    await wait(milliseconds);
    return (await alone.paints()) - before;
  };
  // Whether a frame is painted within a few seconds: a busy machine may let a second go by without one.
  const moves = async () => {
    const before = await alone.paints();
    for (const end = Date.now() + 5000; Date.now() < end; await wait(100)) {
      if ((await alone.paints()) > before) return true;
    }
    return false;
  };
  try {
    // The opening moves on by its timers, frame after frame.
    await alone.load();
    assert.ok(await moves(), "the opening does not move");
    await alone.setVisible(false);
    // A frame that the browser was already making when the page went away may still land; WebKit's driver
    // takes a few hundred milliseconds to hand the page the change.
    await wait(500);
    assert.equal(await paintsIn(1500), 0, "the game went on while hidden");
    await alone.setVisible(true);
    assert.ok(await moves(), "the opening did not go on");
  } finally {
    await alone.close();
    own.kill("SIGTERM");
  }
});

test("a server that does not answer gives the dialog that says so", async () => {
  // Nothing listens on the port of discard.
  const [unanswered, url] = await serve(site, "--upstream", "127.0.0.1:9");
  const alone = await openPhone(url);
  try {
    await alone.load();
    while (!(await alone.canTap("win_dialog.btn_decide"))) await wait(100);
    assert.match(await alone.text("win_dialog.tf_mes"), /通信障害/);
  } finally {
    await alone.close();
    unanswered.kill("SIGTERM");
  }
});

// As an iPhone lets a page start sound: only while it handles the end of a touch, or a click (a mouse's
// release where a test browser has no touch). Headless browsers let it start anywhere, so the page is made
// to meet that rule here.
test("music starts with the first tap, within the tap's own handler", async () => {
  const [own, url] = await serve(site, "--static");
  const alone = await openPhone(url, { soundAfterTap: true });
  const position = () => alone.page.evaluate(() => Shiokaze.music.position_ms());
  try {
    await alone.page.evaluateOnNewDocument(() => {
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function () {
        const event = window.event;
        const allowed = event && (["touchend", "click"].includes(event.type) ||
                                  (event.type === "pointerup" && event.pointerType === "mouse"));
        window.refusedPlays = (window.refusedPlays ?? 0) + (allowed ? 0 : 1);
        return allowed ? play.call(this) : Promise.reject(new DOMException("not in a tap", "NotAllowedError"));
      };
    });
    await alone.load();
    await alone.page.waitForFunction(() => window.refusedPlays > 0, { timeout: 30000 });
    await wait(1000);
    assert.equal(await position(), 0, "music played before a tap");
    await alone.tapOn("mc_oped");
    // A loaded machine takes a while to fetch and decode the music.
    await alone.page.waitForFunction(() => Shiokaze.music.position_ms() > 300, { timeout: 30000 });
  } finally {
    await alone.close();
    own.kill("SIGTERM");
  }
});

// A piece changed again a moment after the last was given its bytes in memory, as a tap on the opening
// changes it before the worker serves the page: WebKit's media framework locked up the whole page, for
// good, about once in 150 such changes, when an element was let go while it was still finding out what
// its bytes held. The page here never gets its worker, so that every piece comes whole.
test("music changed again and again as each piece comes leaves the page answering", async () => {
  const [own, url] = await serve(site, "--static");
  const alone = await openPhone(url);
  let answering = true;
  try {
    await alone.page.evaluateOnNewDocument(() => {
      if (navigator.serviceWorker) navigator.serviceWorker.register = () => new Promise(() => {});
      const given = Object.getOwnPropertyDescriptor(HTMLMediaElement.prototype, "src");
      window.sourcesGiven = 0;
      Object.defineProperty(HTMLMediaElement.prototype, "src", {
        ...given, set(value) { window.sourcesGiven += 1; given.set.call(this, value); } });
    });
    await alone.load();
    await alone.page.waitForFunction(() => window.Shiokaze?.music && window.sourcesGiven > 0, { timeout: 30000 });
    const changes = 400;
    for (let from = 0; from < changes; from += 50) {
      const changed = alone.page.evaluate(async (from) => {
        for (let change = from; change < from + 50; ++change) {
          const given = window.sourcesGiven;
          Shiokaze.music.play(`my_snd${1 + (change % 4)}`, 0, -1);
          while (window.sourcesGiven === given) await new Promise((resolve) => setTimeout(resolve, 0));
          await new Promise((resolve) => setTimeout(resolve, (change * 7) % 40));
        }
        return true;
      }, from);
      answering = await Promise.race([changed, wait(30000).then(() => false)]);
      assert.ok(answering, `the page stopped answering within changes ${from} to ${from + 49}`);
    }
    // And the music still plays, from the first tap in an engine that waits for one.
    await alone.tap(205, 365);
    await alone.page.waitForFunction(() => Shiokaze.music.position_ms() > 300, { timeout: 30000 });
  } finally {
    // A page that no longer answers would not let its browser close either.
    await (answering ? alone.close() : alone.kill());
    own.kill("SIGTERM");
  }
});

// Of this machine's engines only Chromium decodes AAC: its Firefox says that it may, and then refuses.
test("a browser that plays no Ogg plays the music in AAC", { skip: engine !== "chromium" && "no AAC decoder here" }, async () => {
  const [own, url] = await serve(site, "--static");
  const alone = await openPhone(url);
  try {
    await alone.page.evaluateOnNewDocument(() => {
      const can = HTMLMediaElement.prototype.canPlayType;
      HTMLMediaElement.prototype.canPlayType = function (type) { return /ogg/.test(type) ? "" : can.call(this, type); };
    });
    await listMusicPlayed(alone.page);
    await alone.load();
    await alone.skipToTitle();
    await alone.page.waitForFunction(() => Shiokaze.music.position_ms() > 300, { timeout: 30000 });
    const played = await alone.page.evaluate(() => window.playedMusic);
    assert.ok(played.length > 0 && played.every((source) => source.endsWith(".m4a")), `played ${played}`);
  } finally {
    await alone.close();
    own.kill("SIGTERM");
  }
});

test("the note that the storage may be cleared waits for no answer to a prompt", async () => {
  const [own, url] = await serve(site, "--static");
  const alone = await openPhone(url);
  try {
    // As a browser that puts the question to the player and waits: its answer never comes.
    await alone.page.evaluateOnNewDocument(() => {
      if (!navigator.storage) return;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = () => new Promise(() => {});
    });
    await alone.load();
    await alone.skipToTitle();
    await alone.page.waitForFunction(() => getComputedStyle(document.getElementById("may-be-cleared")).display !== "none",
                                     { timeout: 10000 });
    // Safari's engine says instead what clears it there, and how to keep it.
    const [text, apple] = await alone.page.evaluate(() => [document.getElementById("may-be-cleared").textContent,
                                                           /^Apple/.test(navigator.vendor)]);
    assert.equal(/ホーム画面/.test(text) && /7日間/.test(text), apple, text);
  } finally {
    await alone.close();
    own.kill("SIGTERM");
  }
});

test("a browser that will not promise to keep the storage is told of once, and the note takes no tap", async () => {
  for (const size of phones) {
    const name = `refused-${size.width}`;
    const [own, url] = await serve(site, "--server-program", server, "--data-dir", path.join(scratch, name));
    const alone = await openPhone(url, { userDataDir: path.join(scratch, `${name}-browser`) });
    const shown = () => alone.page.evaluate(() => getComputedStyle(document.getElementById("may-be-cleared")).display);
    try {
      await alone.page.setViewport({ ...alone.page.viewport(), ...size });
      // A browser without navigator.storage (WebKitGTK) cannot promise it either.
      await alone.page.evaluateOnNewDocument(() => {
        if (!navigator.storage) return;
        navigator.storage.persisted = async () => false;
        navigator.storage.persist = async () => false;
      });
      await alone.load();
      // The browser answers at once, in the opening; the note waits for the title.
      await wait(2000);
      assert.equal(await shown(), "none", "the note came before the title");
      await alone.skipToTitle();
      await alone.page.waitForFunction(() => getComputedStyle(document.getElementById("may-be-cleared")).display !== "none");
      // At a phone's size it lies in the room below the stage, or else above it, over nothing of the game, on
      // the lines that its text gives.
      const [note, stage, page, lines] = await alone.page.evaluate(() => {
        const note = document.getElementById("may-be-cleared");
        const range = document.createRange();
        range.selectNodeContents(note);
        const tops = [...range.getClientRects()].filter((box) => box.width > 0).map((box) => Math.round(box.top));
        return [
          ...[note, document.getElementById("stage")].map((element) => {
            const { top, bottom } = element.getBoundingClientRect();
            return { top, bottom };
          }),
          innerHeight, [new Set(tops).size, note.querySelectorAll("br").length + 1]];
      });
      const seen = JSON.stringify({ size, note, stage, page });
      assert.ok((note.top >= stage.bottom && note.bottom <= page) || (note.top >= 0 && note.bottom <= stage.top), seen);
      assert.equal(lines[0], lines[1], `the note's lines at ${seen}`);
      // A tap where the note lies goes past it, to what is under it.
      const [x, y] = await alone.page.evaluate(() => {
        const bounds = document.getElementById("may-be-cleared").getBoundingClientRect();
        return [bounds.left + bounds.width / 2, bounds.top + bounds.height / 2];
      });
      assert.notEqual(await alone.page.evaluate((x, y) => document.elementFromPoint(x, y).id, x, y), "may-be-cleared");
      await alone.load();
      await alone.skipToTitle();
      await wait(1000);
      assert.equal(await shown(), "none", "the note came again");
    } finally {
      await alone.close();
      own.kill("SIGTERM");
    }
  }
});
