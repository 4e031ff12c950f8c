// The web build in a phone-sized headless Chromium, played by taps through the page, as a player would:
// the launch, the title, the wizard with a name typed through the input, a run, the back key; and the
// screens compared with the desktop's photographs of the same state.
//
//   node --test tests/web/page.test.mjs
//
// WEB_SITE, SHIOKAZE_SERVER and PLAYTEST name the web build, the game server and the desktop's test
// driver, by default those of build/.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, difference, serve, wait } = await import(path.join(root, "tools/page/phone.mjs"));
const site = process.env.WEB_SITE ?? path.join(root, "build/web");
const server = process.env.SHIOKAZE_SERVER ?? path.join(root, "build/shiokaze-server");
const playtest = process.env.PLAYTEST ?? path.join(root, "build/playtest");

// What a photograph of the web build may differ by from the desktop's, from 0 to 255: the two draw
// the same shapes, pictures and glyphs, each with its own antialiasing. A text or a button left out,
// or a panel shifted by a few units, goes past it.
const most = { mean: 4, worstBlock: 40 };

const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-page-"));
let serving;
let phone;

// The desktop's photograph of the state that a playtest script reaches, as a data URL.
function desktopPhotograph(name, script) {
  const file = path.join(scratch, `${name}.png`);
  execFileSync(playtest, ["--seed", "1", "--data-dir", path.join(scratch, `desktop-${name}`), "script", "-"], {
    input: `${script}\nshot ${file} 2\n`,
  });
  return `data:image/png;base64,${readFileSync(file).toString("base64")}`;
}

async function expectLike(name, script, ignored = []) {
  await phone.idle();
  const measured = await difference(phone, await phone.stage(), desktopPhotograph(name, script), ignored);
  console.log(`${name} differs from the desktop's by ${JSON.stringify(measured)}`);
  assert.ok(measured.mean <= most.mean && measured.worstBlock <= most.worstBlock,
            `${name} differs from the desktop's: ${JSON.stringify(measured)}`);
}

const untilCommandBar = () => phone.tapThrough("win_main.mc_cmdbtn1.btn_1");
const reachTitle = () => phone.tapThrough("win_title.mc_title.btn_start");

before(async () => {
  let url;
  [serving, url] = await serve(site, "--server-program", server, "--data-dir", path.join(scratch, "server"));
  phone = await openPhone(url);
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

test("the back key asks whether to quit, in the dialog that the desktop shows", async () => {
  await phone.back();
  // The tape on the dialog lies as chance places it.
  await expectLike("quit", "title\nkey back\nsettle", [{ x: 140, y: 150, width: 110, height: 80 }]);
  await phone.tapOn("win_critical_dialog.mc_cri_dialog.btn_cancel");
});

test("the wizard takes a name typed through the input, as the desktop shows it, and a run explores and saves", async () => {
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
  await expectLike("wizard", "title\ntap win_title.mc_title.btn_start\ntype win_title.mc_d1.tf_sei 森\n" +
                             "type win_title.mc_d1.tf_mei ひなた\nsettle");
  await phone.tapOn("win_title.btn_next");
  for (let page = 0; page < 2; ++page) await phone.tapOn("win_title.btn_next");
  await untilCommandBar();
  const before = await phone.text("win_main.mc_msg.tf_msg");
  await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
  const read = await untilCommandBar();
  const found = [...read, await phone.text("win_main.mc_msg.tf_msg")].filter((message) => message !== before);
  assert.ok(found.some((message) => message.length > 0), "exploring told nothing");
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
  await untilCommandBar();
  assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("fault")).display), "none");
});

test("after a reload the title offers to go on, as the desktop's does, and つづきから resumes the saved run", async () => {
  await phone.load();
  await reachTitle();
  await expectLike("resume", "title\nstart 1\ntap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\n" +
                             "settle\nrestart\ntitle");
  await phone.tapOn("win_title.mc_title.btn_start");
  await untilCommandBar();
  assert.equal(await phone.canTap("win_title.btn_next"), false, "a new game began instead");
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
  try {
    // The opening moves on by its timers, frame after frame.
    await alone.load();
    assert.ok((await paintsIn(1000)) > 0, "the opening does not move");
    await alone.setVisible(false);
    await wait(100);
    assert.equal(await paintsIn(1500), 0, "the game went on while hidden");
    await alone.setVisible(true);
    assert.ok((await paintsIn(1000)) > 0, "the opening did not go on");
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
