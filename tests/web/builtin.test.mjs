// The web build on a plain web host, with no game server anywhere: the page runs the built-in server in
// itself. A new game played by taps to a save, found after a reload; and the browser killed while the
// server in the page writes, again and again (KILL_ROUNDS), after which it still knows the player and
// the run.
//
//   node --test tests/web/builtin.test.mjs
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, seedThePage, wait, engine, setting } = await import(path.join(root, "tools/page/phone.mjs"));
// WebKit's driver tells nothing of the page's requests.
const seesRequests = engine !== "webkit";
const site = setting("WEB_SITE");
const killRounds = Number(process.env.KILL_ROUNDS || 4);

const profile = mkdtempSync(path.join(tmpdir(), "shiokaze-builtin-"));
let serving;
let url;
let phone;
let posts = 0;  // the requests that left the page for a server

// The game that the page draws from its own random seed may meet an animal on the first exploring, whose
// choice this test does not make: the seed of one that finds things there.
const seed = 1;

async function open() {
  phone = await openPhone(url, { userDataDir: profile });
  await seedThePage(phone.page, seed);
  if (seesRequests) phone.page.on("request", (request) => {
    if (request.method() === "POST") ++posts;
  });
  await phone.load();
}

// A dialog of a server that is not there fails the test; so does the new game's wizard where a run was to
// go on, which is what a lost save gives. The waits are long, as a loaded machine slows the opening and a
// save a great deal.
const noServerDialog = (text) => assert.doesNotMatch(text, /通信障害/);
const reachTitle = () =>
  phone.tapThrough("win_title.mc_title.btn_start", { within: 120000, dialog: noServerDialog });
const untilCommandBar = () => phone.tapThrough("win_main.mc_cmdbtn1.btn_1", {
  within: 60000, dialog: noServerDialog, never: "win_title.mc_d1.tf_sei",
});

before(async () => {
  // Only the files, as a static host serves them; a POST there is refused.
  serving = spawn("python3", [path.join(root, "tools/page/serve.py"), "--port", "0", "--site", site, "--static"],
                  { env: { ...process.env, SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  url = await new Promise((resolve) => createInterface({ input: serving.stdout }).once("line", resolve));
  await open();
});

after(async () => {
  await phone?.close();
  serving?.kill("SIGTERM");
  rmSync(profile, { recursive: true, force: true });
});

test("a new game plays to a save on the server in the page, and a reload continues it", async () => {
  await reachTitle();
  await phone.startNewGame();
  await untilCommandBar();
  await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
  await untilCommandBar();
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
  await untilCommandBar();

  await phone.page.reload({ waitUntil: "load" });
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  await reachTitle();
  // つづきから asks the server for the run, which it knows only from before the reload.
  await phone.tapOn("win_title.mc_title.btn_start");
  await untilCommandBar();
  assert.equal(await phone.canTap("win_title.mc_d1.tf_sei"), false, "a new game started instead");
  assert.equal(posts, 0, "the page posted to a server");
});

test("the browser killed while the server in the page writes leaves it knowing the player and the run", async () => {
  // Left for the title: a browser closed over play hides the page first, which keeps the run for the next
  // start to come back to, past the title.
  await phone.load();
  for (let round = 0; round < killRounds; ++round) {
    await phone.close();
    await open();
    // A launch's request writes the day of the visit; kill the browser at a moment of it or after.
    await wait(round * 150);
    await phone.kill();
    await phone.browser.close().catch(() => {});
  }
  await open();
  await reachTitle();
  await phone.tapOn("win_title.mc_title.btn_start");
  await untilCommandBar();
  assert.equal(await phone.canTap("win_title.mc_d1.tf_sei"), false, "the run was lost");
  assert.equal(posts, 0, "the page posted to a server");
});
