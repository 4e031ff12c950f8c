// Measures the web build as a phone sees it, beside the desktop window in the same run: Debian's Chromium,
// headless, at a phone's size (390 × 844, a pixel ratio of 3, touch), with its processor slowed four
// times, on the web build that the game server serves from loopback.
//
//   node tools/page/bench.mjs BUILD [RUNS] [--opening | --saves | --session [--files] | --engines] [--site DIR]... [--profile DIR]
//                                              (ninja -C build bench_web; MEMORY_RUNS=N for other than 20)
//
// BUILD is the release build folder, with shiokaze-server, shiokaze, bench_window and bench in it, and the
// web build's site in its web/ folder unless --site names it; WEB_NODE_MODULES names the web build's npm
// packages (phone.mjs), as bench_web passes both from the release build's settings. Each figure is the
// median of RUNS (5 unless given), each on a browser of its own, that is a first visit; the return visits
// open the page anew in a new tab of the same browser, the one before closed, as the icon on the home screen
// does, once the service worker has kept the files: from the worker's files, and then from the browser's
// HTTP cache with the worker passed by.
// --opening measures only the way to the opening picture, --saves only the saves, --session only a first
// session's bytes (below), with --files each file's too. Each --site is a web build of its own (in place of
// BUILD/web), served by a server of its own and measured in turn within each run, so that builds are
// compared side by side. --profile writes a CPU profile of each visit there, and of each run's saves at full
// speed, for the browser's developer tools (a build with names: the web preset with
// -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs).
//
// - fetched: the bytes that came over the network, compressed, before the opening picture showed, and
//   before the game itself had drawn it.
// - first visit, return visits: navigation to the opening picture, which the page shows from its own files
//   before its program is there (its launch picture, as the browser's element timing says it was painted),
//   and navigation to the game's own frame of the same, the frame in which the game takes over from the
//   launch picture and from then on answers taps itself (for a build before the launch picture, the first
//   painted frame that stays for half a second, as bench_window takes the desktop's).
// - each press and release to the end of the frame that it changed, at full speed, from the moment that the
//   page is handed it, over a player's taps: exploring and reading, the food list, the handbook and the rest
//   menu opened and closed; and how long the browser held them before, and their frames' way to the screen.
// - while nothing moves: animation frames asked for and timers set over 30 s, at the title and in play.
// - the page's memory in play, the script heap (after a collection) and the WebAssembly memory, and the same
//   at the title after each of 20 runs played to their end in one page.
// - a save on day 1, from the tap on "save and go on" until its commit is durable (the storage's transaction
//   completed), at full speed and slowed, beside the desktop's from the tap until its commit is synced
//   (build/bench): the game writes the save in the tap's handler on both, so no timed step of its own lies
//   between. Then the same after a long stay: build/bench's saved run of day 199 put into the page, resumed
//   and saved, beside the desktop's saves of that stay.
// - a first session's bytes, every byte that the server sent to the browser (its page and its service
//   worker alike, counted by a proxy in front of the server), on a fresh profile: until the opening's first
//   frame, in the 11 s after it (the first tap, skipping the opening, comes a second in), and in all once the player has played one run to its end and the
//   worker has kept what it keeps for offline play; with whether every piece of music is then kept.
// --engines measures instead, in each run, a browser of each engine of phones' browsers in turn (Chromium,
// Firefox, WebKit; tools/page/phone.mjs), all at full speed: the opening picture on a first visit (where the
// browser has no element timing, its first painting of content), a player's presses and releases, memory in
// play (the script heap where the engine tells it) and a first session's bytes; each --site in turn within
// each engine's turn; with --presses, only the opening and the presses.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { cpus, loadavg, tmpdir } from "node:os";
import path from "node:path";
import { engine, letScriptsWatchWhatThePageSets, openPhone, phone as phoneScreen, serverDataOf, wait } from "./phone.mjs";

const given = process.argv.slice(2);
const option = (name) => {
  const found = [];
  for (let at = given.indexOf(name); at >= 0; at = given.indexOf(name)) found.push(...given.splice(at, 2).slice(1));
  return found;
};
const flag = (name) => given.includes(name) && given.splice(given.indexOf(name), 1).length > 0;
const openingOnly = flag("--opening");
const savesOnly = flag("--saves");
const sessionOnly = flag("--session");
const inEngines = flag("--engines");
const pressesOnly = flag("--presses");
const eachFile = flag("--files");
const profiles = option("--profile")[0];
const sitesGiven = option("--site");
const [build = "build", runsGiven = "5"] = given;
const runs = Number(runsGiven);
const sites = sitesGiven.length ? sitesGiven : [path.join(build, "web")];
const memoryRuns = Number(process.env.MEMORY_RUNS ?? 20);
const slowdown = 4;
const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-bench-web-"));
const loads = [loadavg()[0]];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const half = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
};
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
};
const ms = (value) => `${value.toFixed(value < 10 ? 1 : 0)} ms`;

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// What the page does that the figures need, set up before its own script runs: the time of each frame and
// of each press, and every animation frame and timer that it asks for.
function watch() {
  // waitFor: a path whose coming is timed from the last press, at the end of the frame that shows it.
  // inputs: each press and release, from the moment that the page is handed it to the end of the frame
  // that it changed, with how long the browser held it before (from the event's time stamp); screen: the
  // same from the event's time stamp to the frame on the screen, as Chromium's event timing reports it.
  window.bench = { frames: [], inputs: { pointerdown: [], pointerup: [] }, held: { pointerdown: [], pointerup: [] },
                   screen: { pointerdown: [], pointerup: [] }, waitFor: null, waited: [], animationFrames: 0, timers: 0 };
  const nextFrame = window.requestAnimationFrame.bind(window);
  const counted = (name, key) => {
    const original = window[name].bind(window);
    window[name] = (...args) => { ++window.bench[key]; return original(...args); };
  };
  counted("requestAnimationFrame", "animationFrames");
  counted("setTimeout", "timers");
  counted("setInterval", "timers");
  let input = null;  // { type, at }, until its frame
  let storing = 0;  // commits to the storage under way
  let lastPress = 0;
  for (const type of ["pointerdown", "pointerup"]) {
    addEventListener(type, (event) => {
      const now = performance.now();
      if (type === "pointerdown") lastPress = now;
      window.bench.held[type].push(now - event.timeStamp);
      input = { type, at: now };
    }, true);
    // An input that changed nothing has no frame: once the page has painted what it would, it is let go.
    // While the storage commits, the page asks for no frame, and neither does this: after an input, the
    // browser would hold the storage's answer until the frame was done.
    addEventListener(type, () => {
      const handled = input;
      const letGo = () => { if (input === handled) input = null; };
      if (handled) storing > 0 ? setTimeout(letGo, 50) : nextFrame(letGo);
    });
  }
  new PerformanceObserver((entries) => {
    for (const entry of entries.getEntries()) window.bench.screen[entry.name]?.push(entry.duration);
  }).observe({ type: "event", durationThreshold: 16 });
  // When each picture of the launch picture was painted.
  window.bench.launch = [];
  new PerformanceObserver((entries) => {
    for (const entry of entries.getEntries()) if (entry.identifier === "launch") window.bench.launch.push(entry.renderTime);
  }).observe({ type: "element", buffered: true });
  // The game takes a tap at its release: its handler runs between these two.
  let released = 0;
  addEventListener("pointerup", () => { released = performance.now(); window.bench.handler = null; }, true);
  addEventListener("pointerup", () => { window.bench.handler = performance.now() - released; });
  // Each commit to the browser's storage: when it was handed over and when it completed, both from the
  // last release.
  window.bench.commits = [];
  whenSet("webStorage", (storage) => {
    const store = storage.store;
    storage.store = (file, size, chunks, done) => {
      const started = performance.now();
      let put = null;
      ++storing;
      store(file, size, chunks, (...answer) => {
        --storing;
        const now = performance.now();
        window.bench.commits.push({ file, chunks: chunks.size, handed: started - released, put,
                                    durable: now - released, commit: now - started });
        done(...answer);
      });
      put = performance.now() - started;
    };
  });
  whenSet("Shiokaze", (shiokaze) => {
    const end = shiokaze.canvas.end;
    shiokaze.canvas.end = () => {
      end();
      const now = performance.now();
      window.bench.frames.push(now);
      if (input) window.bench.inputs[input.type].push(now - input.at);
      input = null;
      if (window.bench.waitFor && shiokaze.where(window.bench.waitFor) !== null) {
        window.bench.waited.push(now - lastPress);
        window.bench.waitFor = null;
      }
    };
  });
}

// The opening picture: when the page's launch picture was painted, and when the game drew its own frame of
// it and took over. A build without a launch picture shows the game's first frame that the next leaves
// alone for half a second.
async function openingPicture(phone, within = 60000) {
  const end = Date.now() + within;
  for (;;) {
    const found = await phone.page.evaluate(() => {
      const frames = window.bench?.frames ?? [];
      // A build without a launch picture shows the game's frames from the first.
      const handedOver = window.Shiokaze?.handedOver ? Shiokaze.handedOver() : 0;
      const now = performance.now();
      if (handedOver === null) return null;
      // The game took over at the end of a frame that it drew of its opening, as the launch picture shows
      // it (and it stays, the opening standing still for a second): the frames under the launch picture
      // are not seen.
      // Where the browser has no element timing (Firefox, WebKit), its first painting of content, which is
      // the launch picture, since the page paints nothing before it; null where it tells neither.
      if (handedOver > 0) {
        const launch = window.bench.launch.length ? Math.max(...window.bench.launch)
                                                  : performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? null;
        return { game: frames.findLast((frame) => frame <= handedOver), launch };
      }
      for (let index = 0; index < frames.length; ++index) {
        const next = index + 1 < frames.length ? frames[index + 1] : now;
        if (next - frames[index] >= 500) return { game: frames[index], launch: frames[index] };
      }
      return null;
    });
    if (found !== null) {
      if (engine !== "chromium" && found.launch === null) return found;
      if (!(found.launch <= found.game)) throw new Error(`the launch picture did not show before the game's (${JSON.stringify(found)})`);
      return found;
    }
    if (Date.now() > end) throw new Error("the opening picture never showed");
    await wait(50);
  }
}

// The bytes that came over the network for each request, compressed, with the times they came.
function countBytes(session) {
  const received = [];  // [monotonic seconds, bytes]
  const finished = new Map();
  session.on("Network.dataReceived", (event) => received.push([event.timestamp, event.encodedDataLength, event.requestId]));
  session.on("Network.loadingFinished", (event) => finished.set(event.requestId, [event.timestamp, event.encodedDataLength]));
  let navigationStart = null;
  session.on("Network.requestWillBeSent", (event) => {
    if (event.type === "Document" && navigationStart === null) navigationStart = event.timestamp;
  });
  return {
    reset() { received.length = 0; finished.clear(); navigationStart = null; },
    // Bytes before `after` milliseconds from the navigation: whole requests that had ended, and what had
    // come of those still coming.
    before(after) {
      const cutoff = navigationStart + after / 1000;
      let bytes = 0;
      const partial = new Map();
      for (const [time, length, id] of received) if (time <= cutoff) partial.set(id, (partial.get(id) ?? 0) + length);
      for (const [id, [time, length]] of finished) if (time <= cutoff) { bytes += length; partial.delete(id); }
      for (const length of partial.values()) bytes += length;
      return bytes;
    },
  };
}

async function phoneAt(url, rate) {
  const phone = await openPhone(url);
  return [phone, await watched(phone.page, rate)];
}

async function watched(page, rate) {
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  await session.send("Emulation.setCPUThrottlingRate", { rate });
  if (profiles) await session.send("Profiler.enable");
  await letScriptsWatchWhatThePageSets(page);
  await page.evaluateOnNewDocument(watch);
  return session;
}

// A return visit as the icon on the home screen makes one: the game's page closed, and a new one opened in
// the same browser, whose service worker and caches stay.
async function reopened(phone, rate) {
  await phone.page.close();
  phone.page = await phone.browser.newPage();
  await phone.page.setViewport(phoneScreen);
  return watched(phone.page, rate);
}

// Taps through messages and dialogs until `path` can be tapped.
async function tapThrough(phone, target, within = 60000) {
  const end = Date.now() + within;
  while (!(await phone.canTap(target))) {
    if (Date.now() > end) throw new Error(`${target} was never reached`);
    if (await phone.canTap("win_dialog.btn_decide")) await phone.tapOn("win_dialog.btn_decide");
    else if (await phone.canTap("win_main.btn_msg_next")) await phone.tapOn("win_main.btn_msg_next");
    // A creature met on the way is run from.
    else if (await phone.canTap("win_main.mc_bat_cmdbtn.btn_2")) await phone.tapOn("win_main.mc_bat_cmdbtn.btn_2");
    // A message that shows no mark, such as the one that tells of a command that has come, is tapped on.
    else if (await phone.canTap("win_main.mc_msg")) await phone.tapOn("win_main.mc_msg");
    await wait(100);
  }
}

async function newGame(phone) {
  await tapThrough(phone, "win_title.mc_title.btn_start");
  await phone.tapOn("win_title.mc_title.btn_start");
  // A resumed run begins at its command bar; a new one passes the wizard's pages.
  const end = Date.now() + 30000;
  while (!(await phone.canTap("win_main.mc_cmdbtn1.btn_1"))) {
    if (Date.now() > end) throw new Error("no run began");
    for (const next of ["win_title.btn_next", "win_dialog.btn_decide", "win_main.btn_msg_next"]) {
      if (await phone.canTap(next)) { await phone.tapOn(next); break; }
    }
    await wait(100);
  }
}

// Back from a screen of the run to its command bar.
async function backToBar(phone, within = 20000) {
  const end = Date.now() + within;
  while (!(await phone.canTap("win_main.mc_cmdbtn1.btn_1"))) {
    if (Date.now() > end) throw new Error("the command bar never came back");
    for (const back of ["win_dialog.btn_decide", "win_main.btn_msg_next", "win_main.mc_common.btn_back",
                        "win_main.mc_common.btn_back2", "win_main.mc_param.btn_cancel", "win_main.mc_msg"]) {
      if (await phone.canTap(back)) { await phone.tapOn(back); break; }
    }
    await phone.idle(150);
  }
}

// Saves from the command bar, `count` times, each one timed from the tap on "save and go on" until its
// commit is durable (the storage's transaction has completed), and on to the frame of the dialog that says
// so. Gives the median of each.
async function saves(phone, count, profiled = null) {
  if (profiled) {
    await profiled.session.send("Profiler.setSamplingInterval", { interval: 50 });
    await profiled.session.send("Profiler.start");
  }
  const moving = 2000;  // how long to wait for a scene that moves, such as rain, to rest
  const timed = [];
  for (let save = 0; save < count; ++save) {
    await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
    await phone.idle(200, moving);
    await phone.page.evaluate(() => { window.bench.commits = []; window.bench.waitFor = "win_dialog.btn_decide"; });
    await phone.tapOn("win_dialog.btn_1");
    // Looked at by a timer, not at each animation frame, which would give the page frames of its own.
    await phone.page.waitForFunction(() => window.bench.waitFor === null, { timeout: 10000, polling: 50 });
    timed.push(await phone.page.evaluate(() => {
      const [commit] = window.bench.commits.filter((commit) => commit.file.endsWith("jk.db"));
      return { ...commit, handler: window.bench.handler, dialog: window.bench.waited.at(-1) };
    }));
    await phone.tapOn("win_dialog.btn_decide");
    await phone.idle(200, moving);
  }
  if (profiled) {
    const { profile } = await profiled.session.send("Profiler.stop");
    writeFileSync(path.join(profiles, `${profiled.name}.cpuprofile`), JSON.stringify(profile));
  }
  const of = (key) => median(timed.map((save) => save[key]));
  return { durable: of("durable"), handed: of("handed"), put: of("put"), handler: of("handler"), commit: of("commit"),
           dialog: of("dialog"), chunks: of("chunks") };
}

const counts = (phone) => phone.page.evaluate(() => [window.bench.animationFrames, window.bench.timers]);

async function idleOver(phone, seconds) {
  const [frames, timers] = await counts(phone);
  await wait(seconds * 1000);
  const [framesAfter, timersAfter] = await counts(phone);
  return [framesAfter - frames, timersAfter - timers];
}

// The script heap after a collection and the WebAssembly memory, in MiB, and both together. What the bench
// itself keeps in the page (a time for every frame, press and commit since it opened) would grow with each
// run and count as the page's own, so it is let go first: the figures that need it have been taken.
async function memory(phone, session) {
  await phone.page.evaluate(() => {
    const { frames, inputs, held, screen, waited, commits } = window.bench;
    for (const list of [frames, waited, commits, ...Object.values(inputs), ...Object.values(held), ...Object.values(screen)]) {
      list.length = 0;
    }
  });
  await session.send("HeapProfiler.collectGarbage");
  const { usedSize } = await session.send("Runtime.getHeapUsage");
  const wasm = await phone.page.evaluate(() => Module.HEAPU8.length);
  return { script: usedSize / 2 ** 20, wasm: wasm / 2 ** 20, all: (usedSize + wasm) / 2 ** 20 };
}
const mb = (memory) => `${memory.all.toFixed(1)} MB`;

// The quickest end of a run that the rules allow, by taps: she explores on, never eating, drinking or
// sleeping, runs from whatever she meets, and reads every page, until she dies; then on through the end of
// the run to the title.
async function playToTheEnd(phone, within = 180000) {
  const order = ["win_dialog.btn_decide", "win_main.btn_msg_next", "win_main.mc_bat_cmdbtn.btn_2",
                 "win_main.mc_gameover.btn_gotoresult", "win_main.mc_diary.btn_title", "win_main.mc_cmdbtn1.btn_1",
                 "win_main.mc_msg"];
  const end = Date.now() + within;
  for (;;) {
    // The first that can be tapped, tapped where it is now: it may be gone a moment later.
    const place = await phone.page.evaluate((order) => {
      if (Shiokaze.where("win_title.mc_title.btn_start") !== null) return "title";
      for (const path of order) {
        const place = Shiokaze.where(path);
        if (place !== null) return place;
      }
      return null;
    }, order);
    if (place === "title") return;
    if (Date.now() > end) throw new Error("the run never ended");
    if (place) await phone.tap(...place);
    await wait(10);
  }
}

// The page's memory at the title after each of `count` runs played to their end in it, the first being the
// run in hand.
async function memoryOverRuns(phone, session, count) {
  const after = [];
  try {
    for (let run = 0; run < count; ++run) {
      if (run > 0) await newGame(phone);
      await playToTheEnd(phone);
      await phone.idle(300);
      after.push(await memory(phone, session));
      console.log(`  at the title after run ${run + 1} of ${count}: ${mb(after.at(-1))}`);
    }
  } catch (error) {
    console.log(`the runs stopped after ${after.length}: ${error.message}`);
  }
  return after;
}

// ---- The desktop, in the same run. ----

function desktop() {
  const window = savesOnly ? { stdout: "" } :
    spawnSync(path.join(build, "bench_window"), [path.join(build, "shiokaze"), String(Math.max(runs, 5))], { encoding: "utf8" });
  const exec = Number(/exec to the opening picture: median (\d+) ms/.exec(window.stdout)?.[1]);
  // Saves by taps on day 1, from the tap to the commit synced, as the page's are timed below.
  const saves = spawnSync(path.join(build, "bench"), ["--benchmark_filter=^save_of_a_stay/played_days:0",
                                                      "--benchmark_format=json"], { encoding: "utf8" });
  const { tapped_p50_ms: save, record_kb: recordKb } = JSON.parse(saves.stdout).benchmarks[0];
  return { exec, save, recordKb };
}

// The long stay of build/bench, saved on day 199 of the survive player's run, with its saves by taps timed
// as on day 1; its data folder, in `folder`, goes into each page below, so that both save the same state.
function longStay(folder) {
  const saves = spawnSync(path.join(build, "bench"), ["--benchmark_filter=^save_of_a_stay/played_days:199",
                                                      "--benchmark_format=json"],
                          { encoding: "utf8", env: { ...process.env, STAY_DIR: folder } });
  const { tapped_p50_ms: save, record_kb: recordKb, seed } = JSON.parse(saves.stdout).benchmarks[0];
  return { save, recordKb, seed, local: path.join(folder, "local") };
}

// ---- The phone. ----

// The page's files kept by its service worker, which then answers the next navigation.
async function workerKeeps(phone) {
  await phone.page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (registration?.active?.state !== "activated" || registration.installing || registration.waiting) return false;
    return (await caches.keys()).some((name) => name.startsWith("shiokaze-build-"));
  }, { timeout: 120000, polling: 200 });
}

// Navigation to the opening picture, with a CPU profile of it when asked.
async function visit(phone, session, name) {
  if (profiles) await session.send("Profiler.start");
  await phone.page.goto(phone.url, { waitUntil: "load" });
  const seen = await openingPicture(phone);
  if (profiles) {
    const { profile } = await session.send("Profiler.stop");
    writeFileSync(path.join(profiles, `${name}.cpuprofile`), JSON.stringify(profile));
  }
  return seen;
}

// The saves of the last run, for its line.
const saved = (figure) => `a save ${ms(figure.save.at(-1).durable)} ` +
  `(its handler ${ms(figure.save.at(-1).handler)}, ${figure.save.at(-1).chunks} records, ` +
  `durable ${ms(figure.save.at(-1).commit)} after they were handed), ` +
  `${ms(figure.slowSave.at(-1).durable)} 4× slower, its dialog's frame ${ms(figure.save.at(-1).dialog)}; ` +
  `after the long stay ${ms(figure.longSave.at(-1).durable)} (its handler ` +
  `${ms(figure.longSave.at(-1).handler)}, ${figure.longSave.at(-1).chunks} records, ` +
  `durable ${ms(figure.longSave.at(-1).commit)} after they were handed), ` +
  `${ms(figure.slowLongSave.at(-1).durable)} 4× slower`;

// ---- A first session's bytes. ----

// What a file of the build is, for a first session's bytes by kind.
function kindOf(file) {
  if (file.startsWith("shiokaze.wasm")) return "program";
  if (/^fonts\/\w+-\d{3}\./.test(file)) return "fonts' slices";
  if (file.startsWith("fonts/")) return "fonts' cuts and rules";
  if (file.startsWith("music/")) return `music (.${file.split(".").at(-1)})`;
  if (file.startsWith("pictures/")) return "pictures";
  return "the rest";
}

// A proxy on loopback in front of `port`, counting the bytes that the server sends back, in all and by the
// kind of file asked for (`kinds`; a browser asks for one file at a time on a connection, so what the server
// sends on it is the answer to the last request), and the requests for each file (`asked`).
// Each file's bytes too (`files`: its bytes in all, and whether the server sent it packed, as the head of its
// last answer said).
function countingProxy(port) {
  const counted = { bytes: 0, kinds: {}, asked: {}, files: {} };
  const proxy = createServer((client) => {
    const server = connect(port, "127.0.0.1");
    let kind = "the rest";
    let file = "";
    let head = "";
    let answerHead = null;  // the head of the answer to the last request, until it has all come
    client.on("data", (data) => {
      head = (head + data.toString("latin1")).slice(-4096);
      // Not only at the start of a line: a POST's body ends with no new line before the next request. A
      // body of the game's own is a form, which has no space in it.
      for (let match; (match = /(GET|POST|HEAD) \/([^ ?]*)\S* HTTP/.exec(head));) {
        file = `${match[1] === "POST" ? "POST " : ""}${decodeURIComponent(match[2]) || "index.html"}`;
        kind = kindOf(file);
        counted.asked[file] = (counted.asked[file] ?? 0) + 1;
        answerHead = "";
        head = head.slice(match.index + match[0].length);
      }
    });
    client.pipe(server);
    server.on("data", (data) => {
      counted.bytes += data.length;
      counted.kinds[kind] = (counted.kinds[kind] ?? 0) + data.length;
      const one = (counted.files[file] ??= { bytes: 0, packed: null });
      one.bytes += data.length;
      if (answerHead !== null) {
        answerHead += data.toString("latin1", 0, Math.min(data.length, 4096));
        const end = answerHead.indexOf("\r\n\r\n");
        if (end >= 0 || answerHead.length > 8192) {
          const status = Number(/^HTTP\/\S+ (\d+)/.exec(answerHead)?.[1]);
          if (status !== 304) one.packed = /\r\ncontent-encoding: *(\S+)/i.exec(answerHead.slice(0, end))?.[1] ?? "";
          answerHead = null;
        }
      }
    });
    server.pipe(client);
    for (const [one, other] of [[client, server], [server, client]]) {
      one.on("error", () => other.destroy());
      one.on("close", () => other.destroy());
    }
  });
  return new Promise((resolve) => proxy.listen(0, "127.0.0.1", () => {
    counted.url = `http://127.0.0.1:${proxy.address().port}/`;
    counted.close = () => proxy.close();
    resolve(counted);
  }));
}

// Until the worker keeps every file of its build that offline play needs (the fonts' slices aside, and of
// the music only what this browser plays, where the build has two encodings), or `within` has passed;
// gives whether it does.
async function keptForOffline(phone, within) {
  return phone.page.waitForFunction(async () => {
    // The worker's list of its build, fetched once: it counts in the session's bytes.
    if (!window.benchBuild) {
      const registration = await navigator.serviceWorker.getRegistration();
      if (!registration?.active) return false;
      const source = await (await fetch(registration.active.scriptURL)).text();
      window.benchBuild = JSON.parse(/const build = (\{.*?\});/.exec(source)[1]);
    }
    const build = window.benchBuild;
    const playsOpus = new Audio().canPlayType('audio/ogg; codecs="opus"') !== "";
    const music = Object.keys(build.files).filter((file) => file.startsWith("music/"));
    const twoEncodings = music.some((file) => file.endsWith(".opus"));
    for (const [file, { asked }] of Object.entries(build.files)) {
      if (asked || (twoEncodings && file.startsWith("music/") && file.endsWith(playsOpus ? ".m4a" : ".opus"))) continue;
      if ((await caches.match(file)) === undefined) return false;
    }
    return true;
  }, { timeout: within, polling: 1000 }).then(() => true, () => false);
}

// On a fresh profile in a folder, as a phone's browser has one, with its cache: without a folder WebKit's
// browser keeps nothing, not even what the worker then asks for again.
async function firstSession(site, serverUrl, offlineWithin = 300000) {
  const counted = await countingProxy(Number(new URL(serverUrl).port));
  const phone = await openPhone(counted.url, { userDataDir: mkdtempSync(path.join(scratch, "profile-")) });
  try {
    await phone.load();
    const toFrame = counted.bytes;
    // The opening takes a tap once it has stood still a moment, which skipToTitle gives it at once.
    let afterTap = null;
    const counting = wait(11000).then(() => { afterTap = counted.bytes - toFrame; });
    await phone.skipToTitle();
    await counting;
    await newGame(phone);
    await playToTheEnd(phone);
    const whole = await keptForOffline(phone, offlineWithin);
    await wait(2000);
    // The files asked for more than once, with how often: a browser that fetches one anew pays for it again.
    const again = Object.fromEntries(Object.entries(counted.asked).filter(([, times]) => times > 1));
    return { toFrame, afterTap, all: counted.bytes, whole, kinds: counted.kinds, again, files: counted.files, asked: counted.asked };
  } finally {
    await phone.close();
    counted.close();
  }
}

const byKind = (kinds) => Object.entries(kinds).sort(([, a], [, b]) => b - a)
  .map(([kind, bytes]) => `${kind} ${(bytes / 1e6).toFixed(2)} MB`).join(", ");

async function firstSessions() {
  const servers = [];
  const results = sites.map(() => []);
  try {
    for (const [index, site] of sites.entries()) {
      const port = await freePort();
      servers.push(spawn(path.join(build, "shiokaze-server"),
                         ["--listen", `127.0.0.1:${port}`, "--data-dir", path.join(scratch, `session${index}`), "--web", site],
                         { stdio: "ignore" }));
      for (let at = Date.now(); ;) {
        try { await fetch(`http://127.0.0.1:${port}/`); break; } catch { if (Date.now() - at > 10000) throw new Error("the server did not start"); await wait(100); }
      }
      servers.at(-1).url = `http://127.0.0.1:${port}/`;
    }
    for (let run = 0; run < runs; ++run) {
      for (const [index, site] of sites.entries()) {
        const result = await firstSession(site, servers[index].url);
        results[index].push(result);
        console.log(`run ${run + 1} ${site}: to the first frame ${(result.toFrame / 1e6).toFixed(2)} MB, in the 11 s after ` +
                    `it, from the first tap ${(result.afterTap / 1e6).toFixed(2)} MB, in all ${(result.all / 1e6).toFixed(2)} MB; ` +
                    `offline ${result.whole ? "whole" : "not whole"}; by kind ${byKind(result.kinds)}` +
                    (Object.keys(result.again).length ? `; asked again ${JSON.stringify(result.again)}` : ""));
        if (eachFile) {
          for (const [file, { bytes, packed }] of Object.entries(result.files).sort(([, a], [, b]) => b.bytes - a.bytes)) {
            console.log(`  ${file}: ${bytes} bytes, asked ${result.asked[file] ?? 0}×, ${packed === null ? "not modified" : packed || "not packed"}`);
          }
        }
      }
    }
  } finally {
    for (const server of servers) server.kill("SIGTERM");
    rmSync(scratch, { recursive: true, force: true });
  }
  for (const [index, site] of sites.entries()) {
    const of = (key) => (median(results[index].map((result) => result[key])) / 1e6).toFixed(2);
    console.log(`${site}: a first session of one run, median of ${runs}: ${of("toFrame")} MB to the first frame, ` +
                `${of("afterTap")} MB in the 11 s after it, from the first tap, ${of("all")} MB in all; offline whole in ` +
                `${results[index].filter((result) => result.whole).length} of ${runs}`);
  }
}
if (sessionOnly) {
  await firstSessions();
  process.exit(0);
}

// ---- The engines of phones' browsers, side by side. ----

// One run in the engine that WEB_ENGINE names, on the game server at `url`: the first visit to the opening
// picture, a player's taps, memory in play, and a first session's bytes. Gives the figures.
async function inThisEngine(url) {
  const phone = await openPhone(url);
  const figures = {};
  try {
    await letScriptsWatchWhatThePageSets(phone.page);
    await phone.page.evaluateOnNewDocument(watch);
    await phone.page.goto(url, { waitUntil: "load" });
    const seen = await openingPicture(phone);
    Object.assign(figures, { launch: seen.launch, game: seen.game });
    await newGame(phone);
    await phone.idle();
    const timed = await playersTaps(phone, 120);
    const inputs = [...timed.inputs.pointerdown, ...timed.inputs.pointerup];
    Object.assign(figures, { presses: inputs.length, pressP99: percentile(inputs, 0.99), pressMedian: median(inputs) });
    // The WebAssembly memory in every engine; the script heap only where the engine tells it (Chromium).
    figures.wasm = (await phone.page.evaluate(() => Module.HEAPU8.length)) / 2 ** 20;
    if (engine === "chromium") figures.script = (await memory(phone, await phone.page.createCDPSession())).script;
  } finally {
    await phone.close();
  }
  if (process.env.BENCH_PRESSES_ONLY) return figures;
  const session = await firstSession(null, url, 180000);
  return { ...figures, sessionBytes: session.all / 1e6, toFrame: session.toFrame / 1e6, whole: session.whole,
           sessionKinds: session.kinds, askedAgain: session.again };
}

// Each run has one browser of each engine in turn, each in a process of its own (the engine is the
// process's), all at full speed, since Chromium alone can slow its processor.
async function enginesSideBySide() {
  const engines = ["chromium", "firefox", "webkit"];
  const servers = [];
  const urls = [];
  for (const [index, site] of sites.entries()) {
    const port = await freePort();
    urls.push(`http://127.0.0.1:${port}/`);
    servers.push(spawn(path.join(build, "shiokaze-server"),
                       ["--listen", `127.0.0.1:${port}`, "--data-dir", path.join(scratch, `engines-${index}`), "--web", site],
                       { stdio: "ignore" }));
  }
  const results = sites.map(() => Object.fromEntries(engines.map((name) => [name, []])));
  try {
    for (const url of urls) {
      for (let at = Date.now(); ;) {
        try { await fetch(url); break; } catch { if (Date.now() - at > 10000) throw new Error("the server did not start"); await wait(100); }
      }
    }
    for (let run = 0; run < runs; ++run) {
      for (const name of engines) {
        for (const [index, url] of urls.entries()) {
          const child = spawnSync(process.execPath, [process.argv[1], build], {
            encoding: "utf8", stdio: ["ignore", "pipe", "inherit"],
            env: { ...process.env, WEB_ENGINE: name, BENCH_IN_ENGINE: url, ...(pressesOnly ? { BENCH_PRESSES_ONLY: "1" } : {}) } });
          const line = child.stdout.trim().split("\n").at(-1);
          loads.push(loadavg()[0]);
          const which = sites.length > 1 ? ` ${sites[index]}` : "";
          if (child.status !== 0 || !line.startsWith("{")) {
            console.log(`run ${run + 1} ${name}${which}: failed: ${child.stdout.trim().split("\n").slice(-3).join(" / ")}`);
            continue;
          }
          results[index][name].push(JSON.parse(line));
          console.log(`run ${run + 1} ${name}${which}: ${line}`);
        }
      }
    }
  } finally {
    for (const server of servers) server.kill("SIGTERM");
    rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`\nthe machine: ${cpus().length} cores (${cpus()[0].model}), load average ${Math.min(...loads).toFixed(1)} to ${Math.max(...loads).toFixed(1)}`);
  const spread = (values) => values.length ? `${ms(median(values))} (${ms(Math.min(...values))} to ${ms(Math.max(...values))})` : "not told";
  for (const [index, name] of sites.flatMap((_site, index) => engines.map((name) => [index, name]))) {
    const of = results[index][name];
    const told = (key) => of.map((result) => result[key]).filter((value) => typeof value === "number");
    const which = sites.length > 1 ? `, ${sites[index]}` : "";
    console.log(`| ${name}${which} (${of.length} of ${runs} runs) | opening picture ${spread(told("launch"))}, the game's own frame ` +
                `${spread(told("game"))} | presses and releases p99 ${spread(told("pressP99"))}, median ${spread(told("pressMedian"))} | ` +
                `memory in play: WebAssembly ${median(told("wasm"))?.toFixed(1)} MB` +
                `${told("script").length ? `, script heap ${median(told("script")).toFixed(2)} MB` : ", script heap not told"} | ` +
                (told("sessionBytes").length
                  ? `a first session ${median(told("sessionBytes")).toFixed(2)} MB (${median(told("toFrame")).toFixed(2)} MB to the first frame), ` +
                    `offline whole in ${of.filter((result) => result.whole).length} |`
                  : "no first session |"));
  }
}

if (process.env.BENCH_IN_ENGINE) {
  const figures = await inThisEngine(process.env.BENCH_IN_ENGINE);
  rmSync(scratch, { recursive: true, force: true });
  console.log(JSON.stringify(figures));
  process.exit(0);
}
if (inEngines) {
  await enginesSideBySide();
  process.exit(0);
}

// The long stay of build/bench, whose saved data goes into each site's server and page.
const stay = openingOnly ? null : longStay(path.join(scratch, "stay"));
const servers = [];
const tapsTimed = 120;
const figures = sites.map(() => ({ fetched: [], fetchedForGame: [], first: [], worker: [], back: [], game: { first: [], worker: [], back: [] },
                                   pressMedian: [], pressP99: [], pressMost: [],
                                   releaseP99: [], presses: [], held: { pointerdown: [], pointerup: [] },
                                   screen: { pointerdown: [], pointerup: [] }, memory: [], save: [], slowSave: [],
                                   longSave: [], slowLongSave: [] }));
let idle = null;
let desktopFigures = [];
if (profiles) mkdirSync(profiles, { recursive: true });
try {
  for (const [index, site] of sites.entries()) {
    const port = await freePort();
    const url = `http://127.0.0.1:${port}/`;
    servers.push(spawn(path.join(build, "shiokaze-server"),
                       ["--listen", `127.0.0.1:${port}`, "--data-dir",
                        stay ? serverDataOf(stay.local, path.join(scratch, `server${index}`)) : path.join(scratch, `server${index}`),
                        "--web", site],
                       { stdio: "ignore" }));
    for (let at = Date.now(); ;) {
      try { await fetch(url); break; } catch { if (Date.now() - at > 10000) throw new Error("the server did not start"); await wait(100); }
    }
    servers.at(-1).url = url;
  }
  desktopFigures.push(desktop());
  for (let run = 0; run < runs; ++run) {
    for (const [index, site] of sites.entries()) {
      const figure = figures[index];
      const [phone, firstSession] = await phoneAt(servers[index].url, slowdown);
      let session = firstSession;
      const bytes = countBytes(session);
      const name = (what) => `${sites.length > 1 ? `${path.basename(site)}-` : ""}${what}-${run + 1}`;
      try {
        if (savesOnly) {
          await phone.load();
          await daySaves(phone, session, figure, { name });
          await longStaySaves(phone, session, figure, name);
          loads.push(loadavg()[0]);
          console.log(`run ${run + 1}${sites.length > 1 ? ` ${site}` : ""}: ${saved(figure)}`);
          continue;
        }
        const take = (visit, seen) => {
          figure[visit].push(seen.launch);
          figure.game[visit].push(seen.game);
        };
        const first = await visit(phone, session, name("first"));
        take("first", first);
        figure.fetched.push(bytes.before(first.launch) / 1e6);
        figure.fetchedForGame.push(bytes.before(first.game) / 1e6);
        // The same page again once its service worker has kept its files, which it then answers from.
        await tapThrough(phone, "win_title.mc_title.btn_start");
        await workerKeeps(phone);
        session = await reopened(phone, slowdown);
        take("worker", await visit(phone, session, name("worker")));
        if (!(await phone.page.evaluate(() => navigator.serviceWorker.controller !== null))) {
          throw new Error("the service worker did not answer the return visit");
        }
        // And again with the worker passed by, the files from the browser's HTTP cache.
        await tapThrough(phone, "win_title.mc_title.btn_start");
        session = await reopened(phone, slowdown);
        await session.send("Network.setBypassServiceWorker", { bypass: true });
        take("back", await visit(phone, session, name("cache")));
        await session.send("Network.setBypassServiceWorker", { bypass: false });
        if (!openingOnly) await measurePlay(phone, session, figure, run === 0 && index === 0, name);
      } finally {
        await phone.close();
      }
      loads.push(loadavg()[0]);
      console.log(`run ${run + 1}${sites.length > 1 ? ` ${site}` : ""}: fetched ${figure.fetched.at(-1).toFixed(2)} MB ` +
                  `(${figure.fetchedForGame.at(-1).toFixed(2)} MB for the game's own), ` +
                  `first visit ${ms(figure.first.at(-1))} (the game's own ${ms(figure.game.first.at(-1))}), ` +
                  `return from the worker ${ms(figure.worker.at(-1))} (${ms(figure.game.worker.at(-1))}), ` +
                  `from the HTTP cache ${ms(figure.back.at(-1))} (${ms(figure.game.back.at(-1))})` +
                  (openingOnly ? "" : `, presses and releases median ${ms(figure.pressMedian.at(-1))}, ` +
                   `p99 ${ms(figure.pressP99.at(-1))} (releases ${ms(figure.releaseP99.at(-1))}), ` +
                   `slowest ${ms(figure.pressMost.at(-1))} of ${figure.presses.at(-1)}; held by the browser ` +
                   `${ms(figure.held.pointerdown.at(-1))} and ${ms(figure.held.pointerup.at(-1))}; to the screen ` +
                   `${figure.screen.pointerdown.at(-1).map(ms).join(" and ")}, ${figure.screen.pointerup.at(-1).map(ms).join(" and ")}; ` +
                   `memory ${mb(figure.memory.at(-1))}, ${saved(figure)}`));
    }
  }
  desktopFigures.push(desktop());
} finally {
  for (const server of servers) server.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
}
loads.push(loadavg()[0]);

// A player's taps from the command bar, at least `count` of them, each press and release timed: exploring
// and reading what it brings, and the food list, the handbook and the rest menu opened and closed again,
// round after round. Gives what the page timed.
async function playersTaps(phone, count) {
  await phone.page.evaluate(() => {
    for (const kind of ["inputs", "held", "screen"]) for (const list of Object.values(window.bench[kind])) list.length = 0;
  });
  const tapped = () => phone.page.evaluate(() => window.bench.held.pointerup.length);
  try {
    while (await tapped() < count) {
      await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
      await tapThrough(phone, "win_main.mc_cmdbtn1.btn_1");
      for (const open of ["win_main.mc_cmdbtn1.btn_3", "win_main.mc_cmdbtn1.btn_param", "win_main.mc_cmdbtn1.btn_2"]) {
        await phone.tapOn(open);
        await phone.idle(150);
        await backToBar(phone);
      }
    }
  } catch (error) {
    console.log(`the taps stopped after ${await tapped()}: ${error.message}`);
  }
  return phone.page.evaluate(() => window.bench);
}

// At full speed, once the return visits are done: the idle page, saves, a player's taps, memory over
// runs and saves after the long stay.
async function measurePlay(phone, session, figure, first, name) {
  await daySaves(phone, session, figure, { first, name });

  const timed = await playersTaps(phone, tapsTimed);
  const inputs = [...timed.inputs.pointerdown, ...timed.inputs.pointerup];
  figure.presses.push(inputs.length);
  figure.pressMedian.push(median(inputs));
  figure.pressP99.push(percentile(inputs, 0.99));
  figure.pressMost.push(Math.max(...inputs));
  figure.releaseP99.push(percentile(timed.inputs.pointerup, 0.99));
  for (const type of ["pointerdown", "pointerup"]) {
    figure.held[type].push(median(timed.held[type]));
    // Event timing reports only what took 16 ms or more; the rest count as under it.
    const screen = [...timed.screen[type], ...Array(Math.max(timed.held[type].length - timed.screen[type].length, 0)).fill(0)];
    figure.screen[type].push([median(screen), percentile(screen, 0.99)]);
  }
  figure.memory.push(await memory(phone, session));
  // Memory over 20 whole runs in this page: the run in hand and 19 new ones, each played to its end.
  if (first) figure.memoryOver = await memoryOverRuns(phone, session, memoryRuns);

  await longStaySaves(phone, session, figure, name);
}

// From the title: a new game, saved on day 1 at full speed and slowed (and, in the first run, the page
// left alone at the title and in play).
async function daySaves(phone, session, figure, { first = false, name }) {
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await tapThrough(phone, "win_title.mc_title.btn_start");
  await phone.idle();
  // While nothing moves: at the title, and in play with its first message settled.
  if (first) idle = { title: await idleOver(phone, 30) };
  await newGame(phone);
  await phone.idle();
  if (first) idle.play = await idleOver(phone, 30);
  figure.save.push(await saves(phone, 10, profiles && { session, name: name("saves") }));
  // The same with the processor slowed as a phone's is.
  await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  figure.slowSave.push(await saves(phone, 5));
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
}

// The long stay, put into the page, resumed and saved.
async function longStaySaves(phone, session, figure, name) {
  await phone.putSave(stay.local);
  await phone.load();
  await newGame(phone);
  await phone.idle();
  figure.longSave.push(await saves(phone, 10, profiles && { session, name: name("long-saves") }));
  await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  figure.slowLongSave.push(await saves(phone, 5));
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
}

const exec = median(desktopFigures.map((figure) => figure.exec));
const desktopSave = median(desktopFigures.map((figure) => figure.save));
console.log(`\nthe machine: ${cpus().length} cores (${cpus()[0].model}), load average ${Math.min(...loads).toFixed(1)} to ${Math.max(...loads).toFixed(1)}`);
console.log(`the desktop window: exec to the opening picture ${desktopFigures.map((figure) => ms(figure.exec)).join(" and ")} ` +
            `(medians); a save on day 1, from the tap to its commit synced, ` +
            `${desktopFigures.map((figure) => ms(figure.save)).join(" and ")} (medians; its record ` +
            `${desktopFigures[0].recordKb.toFixed(0)} KiB)`);
if (stay) {
  console.log(`the desktop's long stay: seed ${stay.seed} saved on day 199, its record ${stay.recordKb.toFixed(0)} KiB; ` +
              `a save from the tap to its commit synced ${ms(stay.save)} (median)`);
}
const save = (key, of) => ms(median(of.map((run) => run[key])));
const range = (values) => `${ms(median(values))} (${ms(Math.min(...values))} to ${ms(Math.max(...values))})`;
for (const [index, site] of sites.entries()) {
  const figure = figures[index];
  if (sites.length > 1) console.log(`\n${site}:`);
  const rows = savesOnly ? [] : [
    ["fetched before the opening picture, compressed", "4 MB",
     `${median(figure.fetched).toFixed(2)} MB; before the game's own frame of it ${median(figure.fetchedForGame).toFixed(2)} MB`],
    ["navigation to the opening picture, first visit, 4× slower", `${ms(2 * exec)} (twice the desktop's)`, range(figure.first)],
    ["the same, return visit from the service worker's files, 4× slower", `${ms(exec)} (the desktop's)`, range(figure.worker)],
    ["the same, return visit from the HTTP cache, 4× slower", `${ms(exec)} (the desktop's)`, range(figure.back)],
    ["navigation to the game's own frame of the opening picture, from which it answers taps, first visit, 4× slower",
     "", range(figure.game.first)],
    ["the same, return visit from the service worker's files, 4× slower", "", range(figure.game.worker)],
    ["the same, return visit from the HTTP cache, 4× slower", "", range(figure.game.back)],
  ];
  if (!openingOnly && !savesOnly) {
    rows.push(
      ["a press or a release to its painted frame, full speed", "16 ms at the 99th percentile, never 100 ms",
       `${ms(median(figure.pressP99))} at the 99th percentile (${figure.pressP99.map(ms).join(", ")}), ` +
       `${ms(median(figure.pressMedian))} at the median, slowest ${ms(Math.max(...figure.pressMost))}, ` +
       `over ${Math.min(...figure.presses)} to ${Math.max(...figure.presses)} presses and releases a run`]);
  }
  if (!openingOnly) {
    rows.push(
      ["a save on day 1, from the tap to its commit durable, full speed", `${ms(3 * desktopSave)} (3 times the desktop's)`,
       `${save("durable", figure.save)}: the tap's handler ${save("handler", figure.save)}, of which ` +
       `${save("handed", figure.save)} before the storage had the records and ${save("put", figure.save)} handing them over, ` +
       `durable ${save("commit", figure.save)} after they were handed; ${save("durable", figure.slowSave)} 4× slower; ` +
       `the saved dialog's frame ${save("dialog", figure.save)} after the tap`],
      ["the same after a long stay (day 199)", `${ms(3 * stay.save)} (3 times the desktop's)`,
       `${save("durable", figure.longSave)}: the tap's handler ${save("handler", figure.longSave)}, of which ` +
       `${save("handed", figure.longSave)} before the storage had the records (${median(figure.longSave.map((run) => run.chunks))} of them) ` +
       `and ${save("put", figure.longSave)} handing them over, durable ${save("commit", figure.longSave)} after they were handed; ` +
       `${save("durable", figure.slowLongSave)} 4× slower`]);
  }
  if (!openingOnly && !savesOnly) {
    if (index === 0) {
      rows.push(
        ["animation frames and timers over 30 s, nothing moving", "none",
         `title ${idle.title[0]} frames, ${idle.title[1]} timers; in play ${idle.play[0]} frames, ${idle.play[1]} timers`],
        ["memory in play, script heap and WebAssembly", "64 MB, no growth over 20 runs",
         `${median(figure.memory.map((memory) => memory.all)).toFixed(1)} MB; at the title after each of ${figure.memoryOver.length} runs played ` +
         `to their end in one page ${figure.memoryOver.map((memory) => memory.all.toFixed(1)).join(", ")} MB (script heap ` +
         `${figure.memoryOver.map((memory) => memory.script.toFixed(2)).join(", ")}; WebAssembly ` +
         `${[...new Set(figure.memoryOver.map((memory) => memory.wasm.toFixed(1)))].join(", ")})`]);
    }
  }
  for (const [what, limit, measured] of rows) console.log(`| ${what} | ${limit} | ${measured} |`);
  if (!openingOnly && !savesOnly) {
    const screen = (type) => `median ${ms(median(figure.screen[type].map(([half]) => half)))}, ` +
      `99th percentile ${ms(median(figure.screen[type].map(([, most]) => most)))}`;
    console.log(`\nbefore the page had them, the browser held presses ${ms(median(figure.held.pointerdown))} and releases ` +
                `${ms(median(figure.held.pointerup))} (medians); from the event to its frame on the screen, as Chromium's ` +
                `event timing reports it in steps of 8 ms (under 16 ms counted as 0): presses ${screen("pointerdown")}, ` +
                `releases ${screen("pointerup")}`);
  }
}
