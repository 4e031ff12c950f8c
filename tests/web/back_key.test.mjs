// The phone's back button over play, over a dialog and over a list, and pressed again and again with no tap
// between: each press is the game's back key (the quit dialog, a press in its first second passed over, a
// quit once it is armed), and none leaves the page, in every engine (WEB_ENGINE). The back is the browser's own, which passes over the steps
// of history that a page added while the player did nothing: in Chromium the mouse's back button, in WebKit
// and Firefox their drivers' back.
//
//   node --test tests/web/back_key.test.mjs
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, serve, seedThePage, wait, engine, setting } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");

let serving;
let phone;

const quitDialog = "win_critical_dialog.mc_cri_dialog.btn_cancel";
const closedShows = () => phone.page.evaluate(() => getComputedStyle(document.getElementById("closed")).display !== "none");
// Still this document of the game, and not the page before it: it counts the backs that reach it.
const stillHere = () => phone.page.evaluate(() => window.backsSeen !== undefined).catch(() => false);

// Whether the element at `path` shows within a few seconds (its pictures may still be coming).
async function shows(path) {
  for (const end = Date.now() + 5000; Date.now() < end; await wait(50)) {
    if (await phone.page.evaluate((path) => Shiokaze.where(path) !== null, path)) return true;
  }
  return false;
}

// The browser's back, as a player presses it: once the page has taken the press before, as a person's
// second press comes a good while after the first. It waits until the page has seen it, or has gone.
async function back() {
  await phone.page.waitForFunction(() => history.state?.shiokaze === "game", { timeout: 2000 }).catch(() => {});
  const seen = await phone.page.evaluate(() => window.backsSeen);
  if (engine === "chromium") {
    await phone.page.mouse.click(5, 5, { button: "back" });
  } else if (engine === "webkit") {
    // Its driver answers a back within the document only once a load comes.
    phone.page.call("POST", "/back", {}).catch(() => {});
  } else {
    phone.page.goBack().catch(() => {});
  }
  for (const end = Date.now() + 5000; Date.now() < end; await wait(20)) {
    if (!(await stillHere())) return;
    if (await phone.page.evaluate((seen) => window.backsSeen > seen, seen)) return;
  }
  throw new Error("the page never saw the back");
}

before(async () => {
  let url;
  [serving, url] = await serve(site, "--static");
  phone = await openPhone(url);
  await seedThePage(phone.page, 1);
  // The page before the game's, to which a back that left the game would go.
  await phone.page.goto(new URL("page.js", url).href);
  await phone.load();
});

after(async () => {
  await phone?.close();
  serving?.kill("SIGTERM");
});

const commandBar = "win_main.mc_cmdbtn1.btn_1";

// Into a new run, at its command bar, unless the page is there already.
async function intoPlay() {
  if (!(await phone.canTap(commandBar))) {
    await phone.skipToTitle({ within: 120000 });
    await phone.startNewGame();
    await phone.tapThrough(commandBar, { within: 60000 });
  }
  await phone.page.evaluate(() => {
    if (window.backsSeen !== undefined) return;
    window.backsSeen = 0;
    window.addEventListener("popstate", (event) => { if (event.state?.shiokaze === "page") ++window.backsSeen; });
  });
}

test("a back over a dialog and over a list is the game's back key, whose cancel leaves them as they were", async () => {
  await intoPlay();
  // The save's dialog, and the list of food.
  const screens = [
    { open: ["win_main.mc_cmdbtn1.btn_save"], shown: "win_dialog.btn_1", then: ["win_dialog.btn_1"] },
    { open: ["win_main.mc_cmdbtn1.btn_3", "win_main.mc_eat.btn_2"], shown: "win_main.mc_list.li_1.btn_decide",
      then: ["win_main.mc_list.li_1.btn_decide", "win_main.mc_eat_subwin.btn_decide"] },
  ];
  for (const { open, shown, then } of screens) {
    for (const target of open) await phone.tapOn(target);
    assert.ok(await shows(shown), `${shown} did not show`);
    await back();
    assert.ok(await shows(quitDialog), `a back over ${shown} brought no quit dialog`);
    assert.ok(await stillHere(), `a back over ${shown} left the game`);
    await phone.tapOn(quitDialog);
    await phone.idle();
    assert.ok(await phone.canTap(shown), `the quit dialog's cancel left ${shown} untappable`);
    for (const target of then) await phone.tapOn(target);
    await phone.tapThrough(commandBar, { within: 60000 });
  }
});

test("every back over play is the game's back key, and none leaves the page", async () => {
  await intoPlay();

  await back();
  assert.ok(await shows(quitDialog), "the first back brought no quit dialog");
  // Within the dialog's first second a back is passed over.
  await back();
  assert.ok(await stillHere(), "a second back with no tap between left the game");
  // Should the driver take more than that second over it, the back quits the game, as it should then.
  if (await closedShows()) console.log("the second back came once the quit was armed, and quit");
  else {
    assert.ok(await shows(quitDialog), "the second back took the dialog away");
    await phone.tapOn(quitDialog);
    await back();
    assert.ok(await shows(quitDialog), "a back after the dialog's cancel brought no quit dialog");
    await wait(1200);
    await back();
    assert.ok(await stillHere(), "the back that quits left the page");
  }
  await phone.page.waitForFunction(() => getComputedStyle(document.getElementById("closed")).display !== "none",
                                   { timeout: 5000 });
});
