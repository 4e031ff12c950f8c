// The web build in a phone-sized browser (tools/page/phone.mjs) when things go wrong: the browser killed while the
// game saves, again and again; a storage that is full; a server that answers only after the time-out,
// or answers a page that is no reply, at start-up, at a resume and for the result at the end of a run.
// Each time the player sees the dialog for that failure, and the last confirmed save is still there.
//
//   KILL_ROUNDS=24 node --test tests/web/failures.test.mjs
//
// WEB_SITE, SHIOKAZE_SERVER and PLAYTEST name the web build, the game server and the desktop's test
// driver, as ctest sets them from the build's settings (with WEB_NODE_MODULES: tools/page/phone.mjs); SHOTS,
// when set, a folder for photographs of the dialogs at the end of a run.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { engine, openPhone, serve, wait, desktopGame, serverDataOf, aboutToEnd, letScriptsWatchWhatThePageSets, seedThePage, setting, fillTheSite, emptyTheSite } =
  await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const server = setting("SHIOKAZE_SERVER");
const playtest = setting("PLAYTEST");
const killRounds = Number(process.env.KILL_ROUNDS ?? 6);
const shots = process.env.SHOTS;

// The game's own time-out, and what the page may take beyond it under load.
const timeOut = 30000;
const slack = 30000;

// What a proxy or a crashed script might send: no variables, a broken escape and bytes that are no UTF-8.
const garbagePage = Buffer.from("<html><body>502 Bad Gateway %zz\xff\xfe</body></html>", "latin1");

const commandBar = "win_main.mc_cmdbtn1.btn_1";
const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-failures-"));
let serving;
let url;
// A browser profile that holds a saved run, and the clock that run was saved at.
const savedProfile = path.join(scratch, "saved");
let savedClock;

// The day and the time of the run on the play screen, as "day hh:mm".
async function clock(phone) {
  const bar = "win_main.mc_mainstat";
  const day = [3, 2, 1].map((place) => phone.text(`${bar}.mc_day.mc_d${place}`));
  const time = [4, 3, 2, 1].map((place) => phone.text(`${bar}.mc_t${place}`));
  const [d, t] = [await Promise.all(day), await Promise.all(time)];
  return `${d.join("")} ${t[0]}${t[1]}:${t[2]}${t[3]}`;
}

// From the title, つづきから, to the play screen; gives the clock there, or null where a new game began.
async function resume(phone) {
  await phone.skipToTitle();
  await phone.tapOn("win_title.mc_title.btn_start");
  const end = Date.now() + 60000;
  while (!(await phone.canTap(commandBar))) {
    if (await phone.canTap("win_title.btn_next")) return null;
    assert.ok(Date.now() < end, "the run was never resumed");
    await phone.tapIfThere("win_main.btn_msg_next");
    await wait(200);
  }
  return clock(phone);
}

// One exploring, through what it meets: messages, dialogs, and an animal fled from.
async function explore(phone) {
  await phone.tapOn(commandBar);
  const end = Date.now() + 60000;
  while (!(await phone.canTap(commandBar))) {
    assert.ok(Date.now() < end, "exploring never came back to the command bar");
    for (const path of ["win_dialog.btn_decide", "win_main.btn_msg_next", "win_main.mc_bat_cmdbtn.btn_2"]) {
      if (await phone.tapIfThere(path)) break;
    }
    await wait(200);
  }
}

// The save of a run as a player makes it: セーブ, then the choice to play on.
async function tapSave(phone) {
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
}

// A browser closed over play hides the page first, which keeps the run for the next start to come back to,
// past the title: a test that wants the title, and the save, next leaves for the title first.
const leaveForTitle = (phone) => phone.load();

// The page's requests to the game server go through `answer(request)`, which answers, holds or lets
// them go on.
async function intercept(phone, answer) {
  await phone.page.setRequestInterception(true);
  phone.page.on("request", (request) => {
    if (request.isInterceptResolutionHandled()) return;
    if (request.method() !== "POST") return request.continue();
    answer(request);
  });
}

const answers = {
  unreachable: (request) => request.abort("connectionrefused"),
  slow: () => {},  // held: the page gives up at its time-out
  garbage: (request) => request.respond({ status: 200, contentType: "text/html", body: garbagePage }),
};

async function photograph(phone, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await phone.page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// For a page's every document: the storage refuses to store, as the browser does when the origin's quota is
// spent, while the page has `storageIsFull` set; but for the room that the records deleted meanwhile gave
// back, which what is stored after them may take, byte for byte (a record put over another costs all of
// its bytes). `storedWhileFull` counts what it took.
function storageThatFills() {
  let room = 0;
  globalThis.storedWhileFull = 0;
  const sizes = new Map();  // of the records that this document stored, by store and key
  const put = IDBObjectStore.prototype.put;
  const remove = IDBObjectStore.prototype.delete;
  const size = (value) => value?.byteLength ?? 0;
  IDBObjectStore.prototype.put = function (value, key) {
    if (globalThis.storageIsFull) {
      if (size(value) > room) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      room -= size(value);
      globalThis.storedWhileFull += size(value);
    }
    sizes.set(`${this.name} ${key}`, size(value));
    return put.call(this, value, key);
  };
  IDBObjectStore.prototype.delete = function (key) {
    const known = `${this.name} ${key}`;
    if (globalThis.storageIsFull && sizes.has(known)) {
      room += sizes.get(known);
    } else if (globalThis.storageIsFull) {
      this.get(key).onsuccess = (event) => {
        room += size(event.target.result);
      };
    }
    sizes.delete(known);
    return remove.call(this, key);
  };
}

// The dialog's text once it can be left by one of its buttons, and that button.
async function dialog(phone, within) {
  const end = Date.now() + within;
  for (;;) {
    for (const button of ["win_dialog.btn_decide", "win_dialog.btn_cancel"]) {
      if (await phone.canTap(button)) return [await phone.text("win_dialog.tf_mes"), button];
    }
    assert.ok(Date.now() < end, "no dialog came");
    await wait(200);
  }
}
const dialogText = async (phone, within) => (await dialog(phone, within))[0];

// A copy of the profile with the saved run, for a test to spoil.
function profileCopy(name) {
  const copy = path.join(scratch, name);
  cpSync(savedProfile, copy, { recursive: true });
  return copy;
}

// That the profile still resumes the run saved at `expected`, with the server answering.
async function expectResumes(profile, expected) {
  const phone = await openPhone(url, { userDataDir: profile });
  try {
    await phone.load();
    assert.equal(await resume(phone), expected, "the saved run was lost");
  } finally {
    await phone.close();
  }
}

before(async () => {
  [serving, url] = await serve(site, "--server-program", server, "--data-dir", path.join(scratch, "server"));
  const phone = await openPhone(url, { userDataDir: savedProfile });
  try {
    await phone.load();
    await phone.skipToTitle();
    await phone.startNewGame();
    await phone.tapThrough(commandBar);
    await explore(phone);
    savedClock = await clock(phone);
    await tapSave(phone);
    await phone.tapThrough(commandBar);
    await leaveForTitle(phone);
  } finally {
    await phone.close();
  }
});

after(() => {
  serving?.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
});

test("the browser killed while the game saves, round after round, leaves the last confirmed save or the new one", async () => {
  const profile = profileCopy("killed");
  let confirmed = savedClock;
  let pending = savedClock;
  let newer = 0;
  const started = Date.now();
  for (let round = 0; round < killRounds; ++round) {
    const phone = await openPhone(url, { userDataDir: profile });
    await phone.load();
    const found = await resume(phone);
    assert.ok(found === confirmed || found === pending,
              `round ${round}: resumed at ${found}, saved at ${confirmed} and then at ${pending}`);
    if (found === pending && pending !== confirmed) ++newer;
    confirmed = found;
    await explore(phone);
    pending = await clock(phone);
    await tapSave(phone);
    // From at once to well after the save has been stored, spread over the rounds.
    await wait((round * 97) % 600);
    await phone.kill();
  }
  // The last round's save, kept or not.
  const phone = await openPhone(url, { userDataDir: profile });
  try {
    await phone.load();
    const found = await resume(phone);
    assert.ok(found === confirmed || found === pending, `at last: resumed at ${found}`);
  } finally {
    await phone.close();
  }
  const seconds = (Date.now() - started) / 1000;
  console.log(`${killRounds} rounds killed while saving in ${seconds.toFixed(1)} s; ${newer} found the newer save`);
});

test("a full storage gives the save-error dialog, play goes on, and the last save stays", async () => {
  const profile = profileCopy("full");
  const phone = await openPhone(url, { userDataDir: profile });
  try {
    await phone.page.evaluateOnNewDocument(storageThatFills);
    await phone.load();
    assert.equal(await resume(phone), savedClock);
    await explore(phone);
    const played = await clock(phone);
    await phone.page.evaluate(() => (globalThis.storageIsFull = true));
    await tapSave(phone);
    const [says, button] = await dialog(phone, 15000);
    assert.match(says, /セーブエラー/);
    await phone.tapOn(button);
    await phone.tapThrough(commandBar);
    assert.equal(await clock(phone), played, "the run did not go on where it was");
    await explore(phone);
    await leaveForTitle(phone);
  } finally {
    await phone.close();
  }
  await expectResumes(profile, savedClock);
});

// What the game says when its settings cannot be loaded at start-up, as the desktop's tests name it.
const atStartUp = [
  { failure: "slow", says: /サーバが停止しています/ },
  { failure: "garbage", says: /error_id=/ },
];

for (const { failure, says } of atStartUp) {
  test(`a server ${failure === "slow" ? "slow past the time-out" : "answering garbage"} at start-up gives its dialog, and the save stays`, async () => {
    const profile = profileCopy(`load-${failure}`);
    const phone = await openPhone(url, { userDataDir: profile });
    try {
      await intercept(phone, answers[failure]);
      const started = Date.now();
      await phone.load();
      assert.match(await dialogText(phone, timeOut + slack), says);
      if (failure === "slow") assert.ok(Date.now() - started >= timeOut - 1000, "the page gave up before its time-out");
    } finally {
      await phone.close();
    }
    await expectResumes(profile, savedClock);
  });
}

// Resuming a run tells the server, and a failure there only costs that: play goes on, as on the desktop.
for (const failure of ["slow", "garbage"]) {
  test(`a server ${failure === "slow" ? "slow past the time-out" : "answering garbage"} while a run resumes lets play go on, and the save stays`, async () => {
    const profile = profileCopy(`resume-${failure}`);
    const phone = await openPhone(url, { userDataDir: profile });
    let met = 0;
    try {
      await intercept(phone, (request) => {
        if (!new URL(request.url()).pathname.endsWith("/qor_saikai.php")) return request.continue();
        ++met;
        answers[failure](request);
      });
      await phone.load();
      assert.equal(await resume(phone), savedClock);
      assert.equal(met, 1, "the resume told the server nothing");
      await explore(phone);
      await leaveForTitle(phone);
    } finally {
      await phone.close();
    }
    await expectResumes(profile, savedClock);
  });
}

// The result request at the end of a run. The desktop saves a run that its next command ends, and the page
// resumes it on a server that knows its player. When the result does not get through, the rules give the
// run back as its last save, clean, and the dialog quits; the next launch resumes that save, and the run
// ends again with its result taken.
const forTheResult = [
  { failure: "unreachable", says: /通信エラーが発生しました/ },
  { failure: "slow", says: /通信エラーが発生しました/ },
  { failure: "garbage", says: /err_id=/ },
];
const describe = { unreachable: "unreachable", slow: "slow past the time-out", garbage: "answering garbage" };

// Each on a server and a browser of its own, all three at once: the slow one waits out the time-out.

test("the result of a run that does not get through", { concurrency: forTheResult.length }, async (t) => {
  await Promise.all(forTheResult.map(({ failure, says }) => t.test(
    `a server ${describe[failure]} for the result of a run gives its dialog, and the run is given back`, async () => {
      const [local] = desktopGame(playtest, path.join(scratch, `ending-${failure}`), aboutToEnd);
      const [own, at] = await serve(site, "--server-program", server, "--data-dir",
                                    serverDataOf(local, path.join(scratch, `ending-${failure}-server`)));
      const profile = path.join(scratch, `ending-${failure}-browser`);
      try {
        const phone = await openPhone(at, { userDataDir: profile });
        let saved;
        try {
          await phone.putSave(local);
          await phone.load();
          saved = await resume(phone);
          assert.ok(saved, "the desktop's save did not resume");
          // The run is on the command bar, so the next post to the game's main script is the result.
          let met = 0;
          await intercept(phone, (request) => {
            if (!new URL(request.url()).pathname.endsWith("/qor_base.php")) return request.continue();
            ++met;
            answers[failure](request);
          });
          await phone.tapOn(commandBar);
          const end = Date.now() + timeOut + slack;
          while (!(await phone.canTap("win_dialog.btn_decide"))) {
            assert.ok(Date.now() < end, "no dialog came");
            await phone.tapIfThere("win_main.btn_msg_next");
            await wait(200);
          }
          assert.match(await phone.text("win_dialog.tf_mes"), says);
          assert.equal(met, 1, "the result was not sent once");
          await phone.tapOn("win_dialog.btn_decide");
          await phone.page.waitForFunction(() => getComputedStyle(document.getElementById("closed")).display !== "none");
        } finally {
          await phone.close();
        }
        const again = await openPhone(at, { userDataDir: profile });
        try {
          await again.load();
          assert.equal(await resume(again), saved, "the run was not given back as it was saved");
          await again.tapOn(commandBar);
          await again.tapThrough("win_main.mc_gameover.btn_gotoresult");
          await again.tapOn("win_main.mc_gameover.btn_gotoresult");
          await again.tapThrough("win_main.mc_diary.btn_next2");
        } finally {
          await again.close();
        }
      } finally {
        own.kill("SIGTERM");
      }
    }),
  ));
});

// What the game server holds of the one player and its runs' results, read from its database as it stands.
function serverHolds(folder) {
  const read = "import json, sqlite3, sys\n" +
               "db = sqlite3.connect(sys.argv[1])\n" +
               "points, finished = db.execute('SELECT points, scored_finished FROM accounts').fetchone()\n" +
               "results = db.execute('SELECT count(*) FROM results').fetchone()[0]\n" +
               "print(json.dumps({'points': points, 'finished': finished, 'results': results}))\n";
  return JSON.parse(execFileSync("python3", ["-c", read, path.join(folder, "server.db")]).toString());
}

// The first rows of a list of the title's ranking screen (1 the overall ranking, 6 the own best results):
// the name, the score and the days of each.
async function rankingRows(phone, list) {
  await phone.skipToTitle();
  await phone.tapOn("win_title.mc_title.btn_ranking");
  await phone.tapThrough(`win_main.mc_ranking.btn_${list}`);  // past the explanation of a first visit
  await phone.tapOn(`win_main.mc_ranking.btn_${list}`);
  await phone.idle();  // the list is filled after the tap
  const rows = [];
  for (let row = 1; row <= 4; ++row) {
    const at = `win_main.mc_ranklist.li_${row}`;
    if (!(await phone.canTap(`${at}.btn_tapable_r`))) continue;
    rows.push({ name: await phone.text(`${at}.tf_name`), score: Number(await phone.text(`${at}.tf_score`)),
                days: Number.parseInt(await phone.text(`${at}.tf_result`), 10) });
  }
  return rows;
}

const ownResults = async (phone) => (await rankingRows(phone, 6)).map((row) => row.name);

// The player's JK points on the records screen, the balance that the server last gave.
async function balance(phone) {
  await phone.skipToTitle();
  await phone.tapOn("win_title.mc_title.btn_record");
  const shown = await phone.text("win_title.mc_record.mc_p2.li_7.tf_val");
  await phone.tapOn("win_title.mc_record.btn_back");
  return Number.parseInt(shown, 10);
}

// What the server credits for a run that died after so many days with this score.
const pointsForDeath = (row) =>
  Number(execFileSync(playtest, ["points", String(row.score), String(row.days)]).toString());

// The browser killed while the result of a run is on its way to a shared server: before the server has it,
// and once it has taken it but before its reply has come back. The next launch sends the same result again
// before anything else; the server ranks the run once and counts its points and its play once, the own best
// results hold it once, and the run stays ended. Before the server has it, a launch with the server away
// keeps it for the launch after.
const killedWhile = [
  { moment: "before the server has it", takes: false },
  { moment: "before the server's reply", takes: true },
];

test("the browser killed at the end of a run", { concurrency: killedWhile.length }, async (t) => {
  await Promise.all(killedWhile.map(({ moment, takes }) => t.test(
    `the browser killed ${moment} loses nothing and counts nothing twice`, async () => {
      const name = `killed-${takes ? "taken" : "held"}`;
      const [local] = desktopGame(playtest, path.join(scratch, name), aboutToEnd);
      const serverData = serverDataOf(local, path.join(scratch, `${name}-server`));
      const before = serverHolds(serverData);
      const [own, at] = await serve(site, "--server-program", server, "--data-dir", serverData);
      const profile = path.join(scratch, `${name}-browser`);
      try {
        const phone = await openPhone(at, { userDataDir: profile });
        let held = null;
        let taken = !takes;
        let atTaking = null;  // what the server held once it had taken the result
        try {
          await phone.putSave(local);
          await phone.load();
          assert.ok(await resume(phone), "the desktop's save did not resume");
          await intercept(phone, async (request) => {
            if (!new URL(request.url()).pathname.endsWith("/qor_base.php")) return request.continue();
            held = await request.fetchPostData();
            if (!takes) return;  // never answered
            await fetch(request.url(), { method: "POST", headers: request.headers(), body: held });
            atTaking = serverHolds(serverData);
            taken = true;
          });
          await phone.tapOn(commandBar);
          const end = Date.now() + slack;
          while (held === null || !taken) {
            assert.ok(Date.now() < end, "the result was never sent");
            await phone.tapIfThere("win_main.btn_msg_next");
            await wait(100);
          }
          await phone.kill();
        } finally {
          await phone.close().catch(() => {});
        }

        if (!takes) {
          // A launch with the server away: the game says that the connection failed and quits, keeping the
          // result and the ended run for the launch after.
          const away = await openPhone(at, { userDataDir: profile });
          try {
            await intercept(away, answers.unreachable);
            await away.load();
            assert.match(await dialogText(away, slack), /通信エラーが発生しました/);
            await photograph(away, "kept-result-with-the-server-away");
            await away.tapOn("win_dialog.btn_decide");
            await away.page.waitForFunction(() => getComputedStyle(document.getElementById("closed")).display !== "none");
          } finally {
            await away.close();
          }
          assert.equal(serverHolds(serverData).results, before.results, "the server had the result");
        }

        const again = await openPhone(at, { userDataDir: profile });
        const sent = [];
        try {
          again.page.on("request", (request) => {
            if (request.method() === "POST") sent.push(request.fetchPostData());
          });
          await again.load();
          assert.deepEqual(await ownResults(again), ["森 ひなた"], "the run is not once in the own best results");
          assert.equal(await sent[0], held, "the next launch did not send the same result first");
        } finally {
          await again.close();
        }
        const third = await openPhone(at, { userDataDir: profile });
        try {
          await third.load();
          assert.equal(await resume(third), null, "the ended run could be played on");
        } finally {
          await third.close();
        }
        const after = serverHolds(serverData);
        assert.equal(after.results, before.results + 1, "the run was not ranked once");
        assert.equal(after.finished, before.finished + 1, "the run was not counted once");
        assert.ok(after.points > before.points, "the run's points were not credited");
        if (atTaking) assert.deepEqual(after, atTaking, "the result was counted again");
      } finally {
        own.kill("SIGTERM");
      }
    }),
  ));
});

// The run's last command, its death's pages and the game-over screen, to its diary: the result is taken.
async function endTheRun(phone) {
  await phone.tapOn(commandBar);
  await phone.tapThrough("win_main.mc_gameover.btn_gotoresult");
  await phone.tapOn("win_main.mc_gameover.btn_gotoresult");
  await phone.tapThrough("win_main.mc_diary.btn_next2");
}

// A launch that finds the run offered again as it was saved, and ends it again.
async function endsAgain(at, profile, saved) {
  const phone = await openPhone(at, { userDataDir: profile });
  try {
    await phone.load();
    assert.equal(await resume(phone), saved, "the run was not offered again as it was saved");
    await endTheRun(phone);
  } finally {
    await phone.close();
  }
}

// After the run ended, once or again: the server ranks it once and counts its play and its points once,
// its last ending's; it is once in the own best results, and it stays ended.
async function expectCountedOnce(at, profile, serverData, before) {
  const phone = await openPhone(at, { userDataDir: profile });
  try {
    await phone.load();
    const own = await rankingRows(phone, 6);
    assert.deepEqual(own.map((row) => row.name), ["森 ひなた"], "the run is not once in the own best results");
    await phone.load();
    assert.equal(await resume(phone), null, "the ended run could be played on");
    assert.ok(await phone.page.evaluate(() => webStorage.holdsReserve()), "the storage holds no room for an end");
    const after = serverHolds(serverData);
    assert.equal(after.results, before.results + 1, "the run was not ranked once");
    assert.equal(after.finished, before.finished + 1, "the run was not counted once");
    assert.equal(after.points, before.points + pointsForDeath(own[0]), "the run's points were not credited once");
  } finally {
    await phone.close();
  }
}

// The storage full as she dies, on a shared server. The game gives up the room that it held back in the
// storage and keeps the end there, says that the storage is full, and sends the server the result all the
// same, its answer opening nothing; asked to go on with no room made, it says so again. Once room is made it
// takes the room back and sends the result again, which the server takes as the same; killed at the
// dialog, the next launch sends the kept result. Either way the run is ranked once, its points credited
// once, and it stays ended.
const atFullStorage = [
  { then: "room is made", name: "room" },
  { then: "the browser is killed at its dialog", name: "killed" },
];

test("a full storage at the end of a run", { concurrency: atFullStorage.length }, async (t) => {
  await Promise.all(atFullStorage.map(({ then, name }) => t.test(
    `a full storage at the end of a run, and ${then}: the run stays ended and counts once`, async () => {
      const [local] = desktopGame(playtest, path.join(scratch, `full-${name}`), aboutToEnd);
      const serverData = serverDataOf(local, path.join(scratch, `full-${name}-server`));
      const before = serverHolds(serverData);
      const [own, at] = await serve(site, "--server-program", server, "--data-dir", serverData);
      const profile = path.join(scratch, `full-${name}-browser`);
      try {
        const phone = await openPhone(at, { userDataDir: profile });
        try {
          await phone.page.evaluateOnNewDocument(storageThatFills);
          await phone.putSave(local);
          await phone.load();
          assert.ok(await resume(phone), "the desktop's save did not resume");
          let sent = 0;
          await intercept(phone, (request) => {
            if (new URL(request.url()).pathname.endsWith("/qor_base.php")) ++sent;
            request.continue();
          });
          await phone.page.evaluate(() => (globalThis.storageIsFull = true));
          await phone.tapOn(commandBar);  // the run's last command
          const end = Date.now() + slack;
          while (!(await phone.canTap("win_dialog.btn_decide"))) {
            assert.ok(Date.now() < end, "no dialog came");
            await phone.tapIfThere("win_main.btn_msg_next");
            await wait(200);
          }
          assert.match(await phone.text("win_dialog.tf_mes"), /空き容量.*予備の空きに保存しました/s);
          console.log(`the end took ${await phone.page.evaluate(() => globalThis.storedWhileFull)} bytes of the room held back`);
          // Within the game's own time-out for it, and what the page may take beyond that under load.
          for (const until = Date.now() + timeOut + slack; serverHolds(serverData).results === before.results;) {
            assert.ok(Date.now() < until, "the server was not sent the result");
            await wait(200);
          }
          await phone.idle();
          assert.equal(sent, 1, "the result was not sent once");
          assert.match(await phone.text("win_dialog.tf_mes"), /空き容量/, "the answer left the storage's dialog");
          await photograph(phone, `full-storage-at-the-end-${name}`);
          await phone.tapOn("win_dialog.btn_decide");
          await phone.idle();
          assert.match(await dialogText(phone, slack), /空き容量/, "no room was made, and the game went on");
          assert.equal(sent, 1, "the result was sent again with no room made");
          if (name === "killed") {
            await phone.kill();
          } else {
            await phone.page.evaluate(() => (globalThis.storageIsFull = false));
            await onToTheDiary(phone, "full-storage-at-the-end-room-made-diary");
            assert.equal(sent, 2, "the result was not sent once more once room was made");
          }
        } finally {
          await phone.close().catch(() => {});
        }
        await expectCountedOnce(at, profile, serverData, before);
      } finally {
        own.kill("SIGTERM");
      }
    }),
  ));
});

// The same with the browser's own quota, in Chromium: the site is given a quota of a little more than it
// holds, and another database of the site is filled until the browser refuses it more. The end of the run
// must find the room that the game held back given back by the browser on its delete. Killed at the
// dialog, the next launch sends the kept result; with the other database deleted, the game goes on and
// holds its room again. The storage may also fill in the middle of the run: the saves that it refuses then
// (each of which the browser counts against the room until it tidies its files) must not leave the end
// too little.
const quotaSet = engine === "chromium" ? false : "only Chromium lets the tests set a site's quota";
const atFullQuota = [
  ...atFullStorage,
  { then: "saves refused in the middle of the run, and the browser killed at its dialog", name: "refused", refused: 3 },
];

test("the browser's own quota full at the end of a run", { concurrency: atFullQuota.length, skip: quotaSet }, async (t) => {
  await Promise.all(atFullQuota.map(({ then, name, refused = 0 }) => t.test(
    `the browser's own quota full at the end of a run, and ${then}: the run stays ended and counts once`, async () => {
      const [local] = desktopGame(playtest, path.join(scratch, `quota-${name}`), aboutToEnd);
      const serverData = serverDataOf(local, path.join(scratch, `quota-${name}-server`));
      const before = serverHolds(serverData);
      const [own, at] = await serve(site, "--server-program", server, "--data-dir", serverData);
      const profile = path.join(scratch, `quota-${name}-browser`);
      const origin = new URL(at).origin;
      try {
        let held;  // what the site holds once the run has been resumed, and the worker has kept the build
        const first = await openPhone(at, { userDataDir: profile });
        try {
          await first.putSave(local);
          await first.load();
          assert.ok(await resume(first), "the desktop's save did not resume");
          await leaveForTitle(first);
          await first.skipToTitle();
          const browser = await first.page.createCDPSession();
          const usage = async () => (await browser.send("Storage.getUsageAndQuota", { origin })).usage;
          for (let last = -1; (held = await usage()) !== last; last = held) await wait(3000);
        } finally {
          await first.close();
        }
        const phone = await openPhone(at, { userDataDir: profile });
        try {
          // The browser reads a site's quota as it first opens its storage, so it is set before the load.
          const browser = await phone.page.createCDPSession();
          await browser.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: held + 1024 * 1024 });
          await phone.load();
          assert.ok(await resume(phone), "the desktop's save did not resume");
          assert.ok(await phone.page.evaluate(() => webStorage.holdsReserve()), "the storage holds no room for an end");
          const filled = await phone.page.evaluate(fillTheSite);
          assert.ok(filled > 0, "the browser refused nothing");
          for (let save = 0; save < refused; ++save) {
            await tapSave(phone);
            const [says, button] = await dialog(phone, slack);
            assert.match(says, /セーブエラー.*空き容量/s);
            await photograph(phone, `quota-save-refused-${save + 1}`);
            await phone.tapOn(button);
            await phone.tapThrough(commandBar);
          }
          let sent = 0;
          await intercept(phone, (request) => {
            if (new URL(request.url()).pathname.endsWith("/qor_base.php")) ++sent;
            request.continue();
          });
          await phone.tapOn(commandBar);  // the run's last command
          const end = Date.now() + slack;
          while (!(await phone.canTap("win_dialog.btn_decide"))) {
            assert.ok(Date.now() < end, "no dialog came");
            await phone.tapIfThere("win_main.btn_msg_next");
            await wait(200);
          }
          assert.match(await phone.text("win_dialog.tf_mes"), /空き容量.*予備の空きに保存しました/s);
          for (const until = Date.now() + timeOut + slack; serverHolds(serverData).results === before.results;) {
            assert.ok(Date.now() < until, "the server was not sent the result");
            await wait(200);
          }
          await phone.idle();
          assert.equal(sent, 1, "the result was not sent once");
          await photograph(phone, `quota-at-the-end-${name}`);
          await phone.tapOn("win_dialog.btn_decide");
          await phone.idle();
          assert.match(await dialogText(phone, slack), /空き容量/, "no room was made, and the game went on");
          if (name !== "room") {
            await phone.kill();
          } else {
            await phone.page.evaluate(emptyTheSite);
            await onToTheDiary(phone, "quota-at-the-end-room-made-diary", async () => {
              assert.ok(await phone.page.evaluate(() => webStorage.holdsReserve()), "the room was not held again");
            });
            assert.equal(sent, 2, "the result was not sent once more once room was made");
          }
        } finally {
          await phone.close().catch(() => {});
        }
        await expectCountedOnce(at, profile, serverData, before);
      } finally {
        own.kill("SIGTERM");
      }
    }),
  ));
});

// Once room is made at the full storage's dialog: 「もう一度」, the game-over screen (where `there` checks what
// it will), and the diary, photographed as `name`.
async function onToTheDiary(phone, name, there = async () => {}) {
  await phone.tapOn("win_dialog.btn_decide");
  await phone.tapThrough("win_main.mc_gameover.btn_gotoresult");
  await there();
  await phone.tapOn("win_main.mc_gameover.btn_gotoresult");
  await phone.tapThrough("win_main.mc_diary.btn_next2");
  await photograph(phone, name);
}

// The same run ended again, as the game lets it: after the server took its result but its reply was lost
// (the dialog of a failed transmission, and the run given back as its last save), and after the browser's
// storage was put back as it was before the end, as a restored backup of the phone would. Each time the
// run is ranked once, and its play and its points are credited once.
const endedAgain = [
  { after: "a reply lost once the server took the result", name: "lost-reply" },
  { after: "the storage put back as it was before the end", name: "rolled-back" },
];

test("a run ended again", { concurrency: endedAgain.length }, async (t) => {
  await Promise.all(endedAgain.map(({ after, name }) => t.test(`a run ended again after ${after} counts once`, async () => {
    const [local] = desktopGame(playtest, path.join(scratch, name), aboutToEnd);
    const serverData = serverDataOf(local, path.join(scratch, `${name}-server`));
    const before = serverHolds(serverData);
    const [own, at] = await serve(site, "--server-program", server, "--data-dir", serverData);
    const profile = path.join(scratch, `${name}-browser`);
    const earlier = path.join(scratch, `${name}-earlier`);
    try {
      const first = await openPhone(at, { userDataDir: profile });
      try {
        await first.putSave(local);
      } finally {
        await first.close();
      }
      cpSync(profile, earlier, { recursive: true });

      const phone = await openPhone(at, { userDataDir: profile });
      let saved;
      try {
        await phone.load();
        saved = await resume(phone);
        assert.ok(saved, "the desktop's save did not resume");
        if (name === "lost-reply") {
          let taken = 0;
          await intercept(phone, async (request) => {
            if (!new URL(request.url()).pathname.endsWith("/qor_base.php")) return request.continue();
            const body = await request.fetchPostData();
            await fetch(request.url(), { method: "POST", headers: request.headers(), body });
            ++taken;
            request.abort("connectionrefused");
          });
          await phone.tapOn(commandBar);
          const end = Date.now() + slack;
          while (!(await phone.canTap("win_dialog.btn_decide"))) {
            assert.ok(Date.now() < end, "no dialog came");
            await phone.tapIfThere("win_main.btn_msg_next");
            await wait(200);
          }
          assert.equal(taken, 1, "the server did not take the result");
          assert.match(await phone.text("win_dialog.tf_mes"), /通信エラーが発生しました/);
          await photograph(phone, "lost-reply-at-the-end");
          await phone.tapOn("win_dialog.btn_decide");
          await phone.page.waitForFunction(() => getComputedStyle(document.getElementById("closed")).display !== "none");
        } else {
          await endTheRun(phone);
        }
      } finally {
        await phone.close();
      }
      assert.equal(serverHolds(serverData).results, before.results + 1, "the server did not take the first ending");
      if (name === "rolled-back") {
        rmSync(profile, { recursive: true, force: true });
        cpSync(earlier, profile, { recursive: true });
      }

      await endsAgain(at, profile, saved);
      await expectCountedOnce(at, profile, serverData, before);
    } finally {
      own.kill("SIGTERM");
    }
  })));
});

// Taps on, as the case below plays a run to her death, until the page freezes after its server's commit
// (it says so on its console). Each tap goes in once the one before it has and the screen has changed since,
// and only while the page gives taps to the game at once: a tap that the page keeps while a screen's
// pictures come, or that lands after the screen has changed, hits what came next (the battle's commands lie
// where the command bar's are). Once the page freezes, its driver may fail what it was doing (WebKit's does)
// or never answer: that is the end looked for, not a fault.
async function playToTheFreeze(phone) {
  const order = ["win_dialog.btn_decide", "win_main.btn_msg_next", "win_main.mc_bat_cmdbtn.btn_2", commandBar,
                 "win_main.mc_msg"];
  let frozen = false;
  const freezing = new Promise((resolve) => phone.page.on("console", (message) => {
    if (!message.text().startsWith("frozen")) return;
    frozen = true;
    resolve(null);
  }));
  const started = Date.now();
  const most = 240000;
  let timer;
  const timeUp = new Promise((resolve) => (timer = setTimeout(resolve, most, null)));
  const trail = [];  // what was tapped, and when, for a run that never ends
  // The page's answer, or nothing once it has frozen or the time is up.
  const untilFrozen = (asked) => Promise.race([
    asked.catch(async (error) => {
      await Promise.race([freezing, wait(10000)]);  // its console's line may come a moment after
      if (!frozen) throw error;
    }),
    freezing,
    timeUp,
  ]);
  const look = () => untilFrozen(phone.page.evaluate((order) => {
    if (!Shiokaze.takesTaps()) return null;
    const path = order.find((each) => Shiokaze.where(each) !== null);
    if (path === undefined) return null;
    const shown = ["win_dialog.tf_mes", "win_main.mc_msg.tf_msg"].map((text) => Shiokaze.text(text));
    return { path, at: Shiokaze.onPage(...Shiokaze.where(path)), screen: [path, ...shown].join("|") };
  }, order));
  try {
    while (!frozen && Date.now() < started + most) {
      const seen = await look();
      if (frozen) break;
      if (!seen) {
        await wait(50);
        continue;
      }
      trail.push(`${((Date.now() - started) / 1000).toFixed(1)} s ${seen.path}`);
      await untilFrozen(phone.page.touchscreen.tap(...seen.at));
      for (const settled = Date.now() + 2000; !frozen && Date.now() < settled;) {
        if ((await look())?.screen !== seen.screen) break;
        await wait(50);
      }
    }
  } finally {
    clearTimeout(timer);
  }
  assert.ok(frozen, `the run never ended in 240 s; the last of ${trail.length} taps:\n${trail.slice(-20).join("\n")}`);
}

// With no game server anywhere, the page's own server commits the result to the page's storage apart from
// the game's database. The browser killed between the two, after the server's commit and before the game
// has heard of it: the next launch sends the result again, and the run is ranked once, its points credited
// once, in the own best results once, and ended. The run is a new game of the page's own, saved, then played on by taps to her death, as quickly as
// the rules allow (exploring on, never eating, drinking or sleeping, running from what she meets).
test("the browser killed between the commits of the page's own server and of the game", async () => {
  const [statics, at] = await serve(site, "--static");
  const profile = path.join(scratch, "own-server");
  let before;
  try {
    const phone = await openPhone(at, { userDataDir: profile });
    try {
      await letScriptsWatchWhatThePageSets(phone.page);
      await phone.page.evaluateOnNewDocument(() => {
        whenSet("webStorage", (storage) => {
          const store = storage.store;
          storage.store = (file, size, parts, done) => store(file, size, parts, (...answer) => {
            if (globalThis.freezeAfterServer && file.endsWith("server.db")) {
              console.log("frozen after the server's commit");
              for (;;);
            }
            done(...answer);
          });
        });
      });
      await seedThePage(phone.page, 1);
      await phone.load();
      before = await balance(phone);
      await phone.startNewGame();
      await phone.tapThrough(commandBar);
      await tapSave(phone);
      await phone.tapThrough(commandBar);
      // Nothing of the run posts to the server now until its result.
      await phone.page.evaluate(() => (globalThis.freezeAfterServer = true));
      await playToTheFreeze(phone);
      await phone.kill();
    } finally {
      await phone.close().catch(() => {});
    }

    const again = await openPhone(at, { userDataDir: profile });
    let credited;
    try {
      await again.load();
      credited = await balance(again);
      const own = await rankingRows(again, 6);
      // Each message gives what was found, so that a failure elsewhere names its cause.
      const seen = JSON.stringify(own);
      assert.deepEqual(own.map((row) => row.name), ["森 ひなた"], `the run is not once in the own best results: ${seen}`);
      const points = pointsForDeath(own[0]);
      assert.equal(credited - before, points,
                   `the run's points were not credited once: ${before} before, ${credited} after, ${points} for ${seen}`);
      await again.load();  // back to the title
      const overall = await rankingRows(again, 1);
      assert.equal(overall.filter((row) => row.name === "森 ひなた").length, 1,
                   `the run was not ranked once: ${JSON.stringify(overall)}`);
    } finally {
      await again.close();
    }
    const third = await openPhone(at, { userDataDir: profile });
    try {
      await third.load();
      const now = await balance(third);
      assert.equal(now, credited, `the run's points were credited again: ${credited}, then ${now}`);
      const own = await ownResults(third);
      assert.deepEqual(own, ["森 ひなた"], `the run was entered twice: ${JSON.stringify(own)}`);
      await third.load();
      const resumed = await resume(third);
      assert.equal(resumed, null, `the ended run could be played on, at ${resumed}`);
    } finally {
      await third.close();
    }
  } finally {
    statics.kill("SIGTERM");
  }
});
