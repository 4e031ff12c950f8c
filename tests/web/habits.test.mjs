// What a phone's player does that a desktop's does not, in a phone-sized browser (tools/page/phone.mjs): Enter in a
// letter, the transfer's password copied, a phone turned on its side, the note on a short phone, the fields
// as a screen reader names them.
//
//   node --test tests/web/habits.test.mjs
//
// WEB_SITE and SHIOKAZE_SERVER name the web build and the game server, as ctest sets them from the build's
// settings (with WEB_NODE_MODULES: tools/page/phone.mjs).
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { engine, openPhone, serve, wait, setting } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const server = setting("SHIOKAZE_SERVER");

const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-habits-"));
let serving;
let url;
let phone;

before(async () => {
  [serving, url] = await serve(site, "--server-program", server, "--data-dir", path.join(scratch, "server"));
  phone = await openPhone(url);
  await phone.load();
  await phone.skipToTitle();
});

after(async () => {
  await phone?.close();
  serving?.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
});

// The accessible name of the element with `id`, as the browser gives it to a screen reader: Chromium's
// accessibility tree, WebKit's driver; over Firefox's BiDi the browser finds an element by its accessible
// name, so the name is the one of those that its markup could give it that finds it.
async function accessibleName(on, id) {
  if (engine === "webkit") return on.page.computedLabel(`#${id}`);
  if (engine === "firefox") {
    const names = await on.page.evaluate((id) => {
      const element = document.getElementById(id);
      return [element.getAttribute("aria-label"), ...[...(element.labels ?? [])].map((label) => label.textContent),
              element.title, element.placeholder].filter(Boolean);
    }, id);
    for (const name of names) {
      const found = await on.page.$(`::-p-aria(${name})`);
      if (found && (await found.evaluate((element, id) => element.id === id, id))) return name;
    }
    return "";
  }
  const session = await on.page.createCDPSession();
  const { root: document } = await session.send("DOM.getDocument");
  const { nodeId } = await session.send("DOM.querySelector", { nodeId: document.nodeId, selector: `#${id}` });
  const { nodes } = await session.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
  return nodes[0]?.name?.value ?? "";
}

test("the transfer's password lies under an input that selects it for copying, and goes with it", async () => {
  const password = "win_title.mc_move.mc_select.tf_pass";
  const shown = () => phone.page.evaluate(() => {
    const copy = document.getElementById("copy-field");
    if (getComputedStyle(copy).display === "none") return null;
    const { left, top, width, height } = copy.getBoundingClientRect();
    copy.select();
    const style = getComputedStyle(copy);
    return { value: copy.value, selected: copy.selectionEnd - copy.selectionStart, selects: style.userSelect ?? style.webkitUserSelect,
             centre: [left + width / 2, top + height / 2] };
  });
  assert.equal(await shown(), null);
  await phone.tapOn("win_title.mc_title.btn_record");
  await phone.tapOn("win_title.mc_record.btn_move");
  await phone.idle();
  const copy = await shown();
  const text = await phone.text(password);
  assert.ok(text.length >= 6, `the password shown is ${JSON.stringify(text)}`);
  assert.deepEqual([copy.value, copy.selected, copy.selects], [text, text.length, "text"]);
  // Where the password is drawn, to the pixel.
  const [, y] = await phone.page.evaluate((path) => Shiokaze.onPage(...Shiokaze.where(path)), "win_title.mc_move.mc_select.btn_cancel");
  const drawn = await phone.page.evaluate(() => {
    const { left, width } = document.getElementById("stage").getBoundingClientRect();
    return left + width / 2;
  });
  assert.ok(Math.abs(copy.centre[0] - drawn) < 2, `the input's centre ${copy.centre} is not over the password`);
  assert.ok(copy.centre[1] < y, "the input lies below the password, over the buttons");
  await phone.tapOn("win_title.mc_move.mc_select.btn_cancel");
  await phone.idle();
  assert.equal(await shown(), null, "the input stayed when the password went");
  await phone.tapOn("win_title.mc_record.btn_back");
});

// The tops of the lines of dark text in the box `{x, y, width, height}` (CSS pixels) of a photograph of the
// page, in CSS pixels: where each line of a text shows.
function linesIn(on, photograph, box) {
  return on.page.evaluate(async (photograph, box) => {
    const image = new Image();
    image.src = `data:image/png;base64,${photograph}`;
    await image.decode();
    const ratio = image.width / innerWidth;
    const [x, y, width, height] = [box.x, box.y, box.width, box.height].map((value) => Math.round(value * ratio));
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext("2d");
    context.drawImage(image, x, y, width, height, 0, 0, width, height);
    const pixels = context.getImageData(0, 0, width, height).data;
    const tops = [];
    let inLine = false;
    for (let row = 0; row < height; ++row) {
      let dark = false;
      for (let at = row * width * 4; at < (row + 1) * width * 4 && !dark; at += 4) {
        dark = pixels[at] + pixels[at + 1] + pixels[at + 2] < 300;
      }
      if (dark && !inLine) tops.push(row / ratio);
      inLine = dark;
    }
    return tops;
  }, photograph, box);
}

test("in a letter Enter starts a new line, and in a field of one line it ends the typing", async () => {
  const letter = "win_title.mc_credit.mc0_tweet.tf_tweet";
  await phone.tapOn("win_title.mc_title.btn_credit");
  await phone.tapOn("win_title.mc_credit.mc0_credit.btn_mail");
  await phone.tapOn(letter);
  await phone.type("はじめまして");
  await phone.page.keyboard.press("Enter");
  await phone.type("よろしく");
  for (const line of ["またね", "なぎさ"]) {
    await phone.page.keyboard.press("Enter");
    await phone.type(line);
  }
  await phone.idle();
  assert.equal(await phone.text(letter), "はじめまして\nよろしく\nまたね\nなぎさ");
  // The lines lie where the game draws them once the input closes, to a pixel or two, the last as the first.
  const box = await phone.page.evaluate(() => {
    const field = document.getElementById("page-field");
    field.style.caretColor = "transparent";
    const { x, y, width, height } = field.getBoundingClientRect();
    return { x, y, width, height };
  });
  const whileTyping = await linesIn(phone, await phone.page.screenshot({ encoding: "base64" }), box);
  await phone.page.evaluate(() => { document.getElementById("page-field").style.caretColor = ""; });
  await phone.tap(205, 120);
  await phone.idle();
  const drawn = await linesIn(phone, await phone.page.screenshot({ encoding: "base64" }), box);
  assert.equal(drawn.length, 4, `the letter shows ${drawn.length} lines`);
  assert.ok(whileTyping.length === 4 && whileTyping.every((top, line) => Math.abs(top - drawn[line]) <= 2),
            `the input's lines start at ${whileTyping} where the game's start at ${drawn}`);
  await phone.tapOn(letter);
  assert.ok((await accessibleName(phone, "page-field")).length > 0, "the letter's input has no accessible name");
  await phone.tapOn("win_title.mc_credit.mc0_tweet.btn_cancel");
  await phone.tapOn("win_title.mc_credit.mc0_credit.btn_cancel");

  await phone.tapOn("win_title.mc_title.btn_start");
  await phone.tapOn("win_title.mc_d1.tf_mei");
  assert.ok((await accessibleName(phone, "line-field")).length > 0, "the name's input has no accessible name");
  const typing = () => phone.page.evaluate(() => getComputedStyle(document.getElementById("line-field")).display !== "none");
  assert.ok(await typing());
  await phone.page.keyboard.press("Enter");
  await phone.idle();
  assert.ok(!(await typing()), "Enter left the name's input open");
  assert.ok(!(await phone.text("win_title.mc_d1.tf_mei")).includes("\n"));
});

test("a phone on its side asks to be turned upright and takes the taps meanwhile; upright again, it plays on", async () => {
  const covered = () => phone.page.evaluate(() => {
    const upright = document.getElementById("upright");
    const hit = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    return getComputedStyle(upright).display !== "none" && upright.contains(hit);
  });
  assert.ok(!(await covered()));
  await phone.turn();
  assert.ok(await covered(), "on its side the game was left to be played at a third of its size");
  await phone.turn();
  assert.ok(!(await covered()));
  assert.ok(await phone.canTap("win_title.btn_next") || await phone.canTap("win_title.mc_d1.tf_mei"));
});

test("on a short phone either note that the browser may clear the save lies over no button of the title", async () => {
  const buttons = ["btn_start", "btn_ranking", "btn_record", "btn_credit", "btn_delete", "btn_reward_title",
                   "btn_vis_website", "btn_vis_twitter"]
    .map((name) => `win_title.mc_title.${name}`);
  // The plain note, and the one that Safari's engine gets: that it clears the storage of a page that is not on
  // the home screen after seven days away.
  const cases = [{ width: 360, height: 640 }, { width: 375, height: 667 }]
    .flatMap((size) => [{ size, safari: false }, { size, safari: true }]);
  for (const { size, safari } of cases) {
    const alone = await openPhone(url, { userDataDir: path.join(scratch, `note-${size.width}-${safari}`) });
    try {
      await alone.page.setViewport({ ...alone.page.viewport(), ...size });
      // A browser without the storage's persistence (WebKitGTK) shows the note as one that refuses it.
      await alone.page.evaluateOnNewDocument((safari) => {
        if (navigator.storage) {
          navigator.storage.persisted = async () => false;
          navigator.storage.persist = async () => false;
        }
        Object.defineProperty(Navigator.prototype, "vendor", { get: () => (safari ? "Apple Computer, Inc." : "") });
      }, safari);
      await alone.load();
      await alone.skipToTitle();
      await alone.page.waitForFunction(() => getComputedStyle(document.getElementById("may-be-cleared")).display !== "none");
      const [note, lines, text] = await alone.page.evaluate(() => {
        const element = document.getElementById("may-be-cleared");
        const { left, top, right, bottom } = element.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(element);
        const tops = [...range.getClientRects()].filter((box) => box.width > 0).map((box) => Math.round(box.top));
        return [{ left, top, right, bottom }, [new Set(tops).size, element.querySelectorAll("br").length + 1],
                element.textContent];
      });
      assert.equal(text.includes("7日間"), safari, `the note for ${safari ? "Safari" : "other browsers"} is ${text}`);
      assert.equal(lines[0], lines[1], `at ${size.width}x${size.height} the note breaks its lines where its text does not`);
      // Each title button is at least 88 units wide and 44 high: the note keeps clear of that much around its
      // centre.
      for (const button of buttons) {
        const centre = await alone.page.evaluate((path) => Shiokaze.where(path), button);
        if (!centre) continue;
        const [x, y] = await alone.page.evaluate((x, y) => Shiokaze.onPage(x, y), ...centre);
        const unit = await alone.page.evaluate(() => document.getElementById("stage").getBoundingClientRect().width / 410);
        const [across, down] = [44 * unit, 22 * unit];
        const overlaps = note.left < x + across && x - across < note.right && note.top < y + down && y - down < note.bottom;
        assert.ok(!overlaps, `at ${size.width}x${size.height} the note ${JSON.stringify(note)} lies over ${button}`);
      }
      // Gone at the next press, before whatever that press brings.
      await alone.tapOn("win_title.mc_title.btn_start");
      await wait(200);
      assert.equal(await alone.page.evaluate(() => getComputedStyle(document.getElementById("may-be-cleared")).display), "none");
    } finally {
      await alone.close();
    }
  }
});
