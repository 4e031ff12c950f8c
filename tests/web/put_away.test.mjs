// A phone puts the page away, freezes it and kills the browser, as it does to a tab in the background:
// the next start is back in the run exactly where the player left it, the same screen, figures and place,
// with no tap, between commands or in the middle of one. A browser killed while the page shows goes back to the last save, and what was kept while
// the page was hidden never outlives its being seen again. In every engine; the page is frozen too in
// Chromium, the one engine whose driver can freeze a page.
//
//   node --test tests/web/put_away.test.mjs
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, serve, seedThePage, difference, wait, setting, engine } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");

const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-away-"));
const profile = path.join(scratch, "browser");
let serving;
let url;
let phone;

// A seed whose first exploring finds things rather than an animal, whose fight the test does not take.
const seed = 1;

async function launch() {
  phone = await openPhone(url, { userDataDir: profile });
  await seedThePage(phone.page, seed);
  await phone.load();
}

const commandBar = "win_main.mc_cmdbtn1.btn_1";
const untilCommandBar = () => phone.tapThrough(commandBar, { within: 60000, never: "win_title.mc_d1.tf_sei" });

// The play screen once it rests, and the message that it shows.
async function playScreen() {
  await phone.idle();
  return { picture: await phone.stage(), message: await phone.text("win_main.mc_msg.tf_msg") };
}
// Two photographs of the play screen in one browser differ by nothing but what moves by itself there.
async function alike(first, second, ignored = []) {
  const measured = await difference(phone, first.picture, second.picture, ignored);
  console.log(`the play screens differ by ${JSON.stringify(measured)}`);
  return measured.mean <= 1 && measured.worstBlock <= 12;
}

// The phone puts the page away: it is hidden, and then frozen, as a phone's browser stops a tab in the
// background; a while later the phone's system kills the browser.
async function putAwayAndKill() {
  await phone.setVisible(false);
  if (engine === "chromium") {
    const session = await phone.page.createCDPSession();
    await session.send("Page.setWebLifecycleState", { state: "frozen" });
  }
  await wait(300);
  await phone.kill();
}

// Starts again on the same storage and gives where it comes to of its own accord: "play" or "title".
async function startAgain() {
  await launch();
  for (const end = Date.now() + 60000; Date.now() < end; await wait(100)) {
    if (await phone.canTap(commandBar)) return "play";
    if (await phone.canTap("mc_oped") || await phone.canTap("win_title.mc_title.btn_start")) return "title";
  }
  throw new Error("the page came to neither the title nor the play screen");
}

before(async () => {
  [serving, url] = await serve(site, "--static");
  await launch();
});

after(async () => {
  await phone?.close().catch(() => {});
  serving?.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
});

let saved;
let left;

test("a page put away, frozen and killed comes back into the run exactly as it was left", async () => {
  await phone.skipToTitle({ within: 120000 });
  await phone.startNewGame();
  await untilCommandBar();
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
  await untilCommandBar();
  saved = await playScreen();
  await phone.tapOn(commandBar);
  await untilCommandBar();
  left = await playScreen();
  assert.ok(!(await alike(saved, left)), "exploring changed nothing that the play screen shows");

  await putAwayAndKill();
  assert.equal(await startAgain(), "play", "the run did not come back of itself");
  const back = await playScreen();
  assert.equal(back.message, left.message);
  assert.ok(await alike(back, left), "the run came back otherwise than it was left");
});

test("a page put away in the middle of a command comes back to that very moment, and goes on from it", async () => {
  // She lies down to sleep, and the script waits for a tap on its first page.
  await phone.tapOn("win_main.mc_cmdbtn1.btn_2");
  await phone.tapOn("win_main.mc_rest.mc_sleep.btn_decide");
  const midway = await playScreen();
  const waiting = "win_main.btn_msg_next";  // shows while a script waits for a tap
  assert.ok(await phone.canTap(waiting), "she slept at once");

  await putAwayAndKill();
  await launch();
  for (const end = Date.now() + 60000; ; await wait(100)) {
    assert.ok(Date.now() < end, "the run did not come back to the middle of her sleep");
    assert.ok(!(await phone.canTap("win_title.mc_title.btn_start")), "the page came to the title");
    if (await phone.canTap(waiting) && await phone.text("win_main.mc_msg.tf_msg") === midway.message) break;
  }
  const back = await playScreen();
  assert.equal(back.message, midway.message);
  const nextIndicator = { x: 350, y: 470, width: 60, height: 40 };  // it blinks
  assert.ok(await alike(back, midway, [nextIndicator]), "the run came back otherwise than it was left");
  // and the script goes on from there, a page at a tap.
  await phone.tapOn(waiting);
  for (const end = Date.now() + 20000; await phone.text("win_main.mc_msg.tf_msg") === midway.message; await wait(100)) {
    assert.ok(Date.now() < end, "the script did not go on after a tap");
  }
});

test("a browser killed while the page shows goes back to the last save, once the run has come back too", async () => {
  // What was kept went as the run came back.
  await phone.kill();
  assert.equal(await startAgain(), "title");
  await phone.skipToTitle({ within: 120000 });
  await phone.tapOn("win_title.mc_title.btn_start");
  await untilCommandBar();
  const resumed = await playScreen();
  // The resume says where she is, in place of the message that the save left: the message's blocks are
  // passed over, and so the mean, which counts them.
  const measured = await difference(phone, resumed.picture, saved.picture, [{ x: 0, y: 400, width: 410, height: 110 }]);
  console.log(`the resumed save differs from the saved screen by ${JSON.stringify(measured)}`);
  assert.ok(measured.worstBlock <= 12, `the save came back otherwise: ${JSON.stringify(measured)}`);
});

test("what a hidden page kept goes once the page is seen again", async () => {
  await phone.setVisible(false);
  await wait(300);
  await phone.setVisible(true);
  await wait(300);
  await phone.kill();
  assert.equal(await startAgain(), "title");
});
