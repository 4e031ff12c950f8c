// An error of the page's script in the step that hands the game the answer to a commit of its saves: the
// page shows its fault screen in the game's words, the game stops there, and what the commit kept is found
// after a reload. The same in the step of a game server's reply, and in the step of a tap. In every engine.
//
//   node --test tests/web/fault_page.test.mjs
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, serve, seedThePage, setting } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const server = setting("SHIOKAZE_SERVER");

const profile = mkdtempSync(path.join(tmpdir(), "shiokaze-fault-"));
let serving;
let withServer;
let url;
let phone;

// A seed whose first exploring finds things rather than an animal, whose fight the test does not take.
const seed = 1;
const commandBar = "win_main.mc_cmdbtn1.btn_1";
const untilCommandBar = () => phone.tapThrough(commandBar, { within: 60000, never: "win_title.mc_d1.tf_sei" });

// What the page shows: its fault screen's words, and whether the canvas has gone for them.
const faultScreen = () => phone.page.evaluate(() => ({
  words: document.querySelector("#fault p").innerText.replace(/\s/g, ""),
  detail: document.getElementById("fault-text").textContent,
  button: document.getElementById("restart").textContent,
  canvas: getComputedStyle(document.querySelector("canvas")).display,
}));
const faultWords = "しおかぜ日記に問題が起きて、止まりました。";
const faultShown = () => phone.page.waitForFunction(
  () => getComputedStyle(document.getElementById("fault")).display !== "none", { timeout: 30000 });

async function save() {
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
}

// The day and the time of day that the play screen shows, which each exploring moves on.
const status = async () => {
  const digits = [];
  for (const digit of ["mc_d3", "mc_d2", "mc_d1", "mc_t4", "mc_t3", "mc_t2", "mc_t1"]) {
    digits.push(await phone.text(`win_main.mc_mainstat.${digit}`));
  }
  return digits.join("");
};

before(async () => {
  [serving, url] = await serve(site, "--static");
  phone = await openPhone(url, { userDataDir: profile });
  await seedThePage(phone.page, seed);
  await phone.load();
});

after(async () => {
  await phone?.close().catch(() => {});
  serving?.kill("SIGTERM");
  withServer?.kill("SIGTERM");
  rmSync(profile, { recursive: true, force: true });
});

// The game's clock, as the page gives it to the program, fails once while `trapped.answering` (which each
// test sets around the answer that it traps); `trapped.faults` has each fault told to the page, with
// whether it came within that answer and after the throw.
const clockError = "an error of the page: Error: the clock could not be read";
function trapTheClock() {
  return phone.page.evaluate(() => {
    const trapped = { answers: 0, replies: 0, presses: 0, thrown: 0, answering: false, faults: [] };
    window.trapped = trapped;
    const now = performance.now;
    performance.now = function () {
      if (trapped.answering && trapped.thrown === 0) {
        ++trapped.thrown;
        throw new Error("the clock could not be read");
      }
      return now.call(this);
    };
    const fault = Shiokaze.fault;
    Shiokaze.fault = (error) => {
      trapped.faults.push({ error, inAnswer: trapped.answering, afterThrow: trapped.thrown });
      fault(error);
    };
  });
}

// The clock trapped within each call of the program's entry `entry`, which `trapped[count]` counts.
async function trapTheClockWithin(entry, count) {
  await trapTheClock();
  await phone.page.evaluate((entry, count) => {
    const trapped = window.trapped;
    const call = Module[entry];
    Module[entry] = (...values) => {
      ++trapped[count];
      trapped.answering = true;
      try {
        return call(...values);
      } finally {
        trapped.answering = false;
      }
    };
  }, entry, count);
}

// The one fault was told to the page by the step that met the error, while it ran.
function assertOneFaultWithin(trapped) {
  assert.equal(trapped.thrown, 1);
  assert.deepEqual(trapped.faults.map(({ inAnswer, afterThrow }) => ({ inAnswer, afterThrow })),
                   [{ inAnswer: true, afterThrow: 1 }]);
}

test("an error in the step of a commit's answer shows the fault screen, and the commit is kept", async () => {
  await phone.tapThrough("win_title.mc_title.btn_start", { within: 120000 });
  await phone.startNewGame();
  await untilCommandBar();
  await save();
  await untilCommandBar();
  const first = await status();
  await phone.tapOn(commandBar);
  await untilCommandBar();
  const saved = await status();
  console.log(`the play screen says ${JSON.stringify(first)} at the first save and ${JSON.stringify(saved)} at the next`);
  assert.notEqual(saved, first);

  // Once the storage has answered the next commit, the game's clock fails as the step that hands the game
  // that answer reads it: the one thing of the page's script that the step calls, and the first that the
  // program calls once the answer has come. The fault is told to the page within that answer, and so by
  // that step.
  await trapTheClock();
  await phone.page.evaluate(() => {
    const store = webStorage.store;
    webStorage.store = (file, size, parts, done) => store(file, size, parts, (ok, full) => {
      ++trapped.answers;
      trapped.answering = ok;
      try {
        done(ok, full);
      } finally {
        trapped.answering = false;
      }
    });
  });
  await save();
  await faultShown();
  const trapped = await phone.page.evaluate(() => trapped);
  console.log(`trapped ${JSON.stringify(trapped)}`);
  assert.equal(trapped.thrown, 1);
  assertOneFaultWithin(trapped);
  const screen = await faultScreen();
  console.log(`the fault screen ${JSON.stringify(screen)}`);
  assert.deepEqual(screen, { words: faultWords, detail: clockError, button: "もう一度遊ぶ", canvas: "none" });

  // The page loaded again goes on from the save that the failing step answered.
  await phone.page.reload({ waitUntil: "load" });
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  await phone.skipToTitle({ within: 120000 });
  await phone.tapOn("win_title.mc_title.btn_start");
  await untilCommandBar();
  assert.equal(await status(), saved, "the run came back otherwise than it was saved");
});

test("an error in the step of a game server's reply shows the fault screen", async () => {
  await phone.close();
  let served;
  [withServer, served] = await serve(site, "--server-program", server, "--data-dir", path.join(profile, "server"));
  phone = await openPhone(served);
  await seedThePage(phone.page, seed);
  await phone.load();
  await phone.tapThrough("win_title.mc_title.btn_start", { within: 120000 });

  // As the new run's request to the server is answered, the game's clock fails as the step that hands
  // the game that reply reads it.
  await trapTheClockWithin("_web_http_reply", "replies");
  await phone.startNewGame();
  await faultShown();
  const trapped = await phone.page.evaluate(() => trapped);
  console.log(`trapped ${JSON.stringify(trapped)}`);
  assert.equal(trapped.replies, 1);
  assertOneFaultWithin(trapped);
  assert.deepEqual(await faultScreen(), { words: faultWords, detail: clockError, button: "もう一度遊ぶ", canvas: "none" });
});

test("an error in the step of a tap shows the fault screen", async () => {
  await phone.close();
  phone = await openPhone(url);
  await seedThePage(phone.page, seed);
  await phone.load();
  await phone.skipToTitle({ within: 120000 });

  // As the player presses on the title, the game's clock fails as the step of that press reads it.
  await trapTheClockWithin("_web_press", "presses");
  await phone.tapOn("win_title.mc_title.btn_start");
  await faultShown();
  const trapped = await phone.page.evaluate(() => trapped);
  console.log(`trapped ${JSON.stringify(trapped)}`);
  assert.equal(trapped.presses, 1);
  assertOneFaultWithin(trapped);
  assert.deepEqual(await faultScreen(), { words: faultWords, detail: clockError, button: "もう一度遊ぶ", canvas: "none" });
});
