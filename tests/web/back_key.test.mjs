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
const stillHere = (on = phone) => on.page.evaluate(() => window.backsSeen !== undefined).catch(() => false);
function countBacks(on) {
  return on.page.evaluate(() => {
    if (window.backsSeen !== undefined) return;
    window.backsSeen = 0;
    window.addEventListener("popstate", (event) => { if (event.state?.shiokaze === "page") ++window.backsSeen; });
  });
}

// Whether the element at `path` shows within a few seconds (its pictures may still be coming).
async function shows(path, on = phone) {
  for (const end = Date.now() + 5000; Date.now() < end; await wait(50)) {
    if (await on.page.evaluate((path) => Shiokaze.where(path) !== null, path)) return true;
  }
  return false;
}

// The browser's back, as a player presses it: once the page has taken the press before, as a person's
// second press comes a good while after the first. It waits until the page has seen it, or has gone.
async function back(on = phone) {
  await on.page.waitForFunction(() => history.state?.shiokaze === "game", { timeout: 2000 }).catch(() => {});
  const seen = await on.page.evaluate(() => window.backsSeen);
  if (engine === "chromium") {
    await on.page.mouse.click(5, 5, { button: "back" });
  } else if (engine === "webkit") {
    // Its driver answers a back within the document only once a load comes.
    on.page.call("POST", "/back", {}).catch(() => {});
  } else {
    on.page.goBack().catch(() => {});
  }
  for (const end = Date.now() + 5000; Date.now() < end; await wait(20)) {
    if (!(await stillHere(on))) return;
    if (await on.page.evaluate((seen) => window.backsSeen > seen, seen)) return;
  }
  throw new Error("the page never saw the back");
}

let url;
before(async () => {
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
  await countBacks(phone);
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

// A slow first visit: the player taps the launch picture, and the page's script comes only well after the
// while in which a browser takes a step of history pushed then as one that the player asked for (WebKit
// passes over one pushed 12 s after a tap). The page's next tap keeps the step, so that a back stays in the
// game.
test("a tap long before the page's script has come leaves the back button to the game all the same", async () => {
  const alone = await openPhone(url);
  let releaseScript;
  const script = new Promise((resolve) => { releaseScript = resolve; });
  try {
    await alone.page.setRequestInterception(true);
    alone.page.on("request", async (request) => {
      if (request.url().endsWith("/page.js")) await script;
      request.continue().catch(() => {});
    });
    await alone.page.goto(new URL("icon.svg", url).href);
    alone.page.goto(url, { waitUntil: "load" }).catch(() => {});
    await alone.page.waitForFunction(() => {
      const launch = document.getElementById("launch");
      return launch && getComputedStyle(launch).visibility === "visible";
    }, { timeout: 30000 });
    const [x, y] = await alone.page.evaluate(() => {
      const { left, top, width, height } = document.getElementById("launch").getBoundingClientRect();
      return [left + width / 2, top + height / 2];
    });
    await alone.page.touchscreen.tap(x, y);
    await wait(12000);
    releaseScript();
    await alone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 60000 });
    await alone.skipToTitle({ within: 120000 });
    await countBacks(alone);
    await back(alone);
    assert.ok(await stillHere(alone), "the back left the game");
    assert.ok(await shows(quitDialog, alone), "the back brought no quit dialog");
  } finally {
    await alone.close();
  }
});
