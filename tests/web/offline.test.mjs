// The web build as a phone keeps it, in a phone-sized headless Chromium: installable (the manifest and
// the service worker, as Chromium reports them); a copy on a static host started again with the network
// gone, with all of its music, playing a new game to a save on the server in the page and finding it
// after a reload; the deployment's server.json taken afresh at each start, another server that it names
// only once the player says yes, and as last seen offline; a copy given a game server of another origin,
// playing on it once the player says yes; and a new build taken when the page starts again, never in the
// middle of a run.
//
//   node --test tests/web/offline.test.mjs
//
// WEB_SITE and SHIOKAZE_SERVER name the web build and the game server, as ctest sets them from the build's
// settings (with WEB_NODE_MODULES: tools/page/phone.mjs).
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, seedThePage, wait, answerServerQuestion, asksAboutServer, startGameServer, engine, setting } =
  await import(path.join(root, "tools/page/phone.mjs"));
// What only Chromium's DevTools protocol tells (the manifest and installability as the browser finds them,
// the app's id, each request and whether the worker answered it) is checked in Chromium alone; the other
// engines are driven over WebDriver, which does not tell it (WebKit's tells nothing of requests at all).
const devTools = engine === "chromium";
const { writeWorker } = await import(path.join(root, "tools/page/worker_files.mjs"));
const site = setting("WEB_SITE");
const server = setting("SHIOKAZE_SERVER");
const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-offline-"));
const running = [];
// The game that the page draws from its own random seed may meet an animal on the first exploring, and the
// run offline, which only taps through messages and dialogs, would wait there for a choice that it never
// makes: the seed of one that finds things there, as in web_builtin.
const seed = 1;

after(async () => {
  for (const { phone, serving } of running) {
    await phone.close();
    await stop(serving);
  }
  rmSync(scratch, { recursive: true, force: true });
});

// The list of files that the build wrote into its worker.
function buildOf(folder) {
  return JSON.parse(/const build = (\{.*?\});/.exec(readFileSync(path.join(folder, "worker.js"), "utf8"))[1]);
}

// The site served on a port of its own (so an origin, and a worker, of its own), in a browser of its own;
// from `within` that folder of the host.
// `plain`, as a plain web host serves it, with no game server; `seeded`, playing the game of `seed`;
// `port`, on that port; with `change`, the page's question whether to change its server answered so.
async function open(folder, name, within = "", { plain = false, seeded = false, port = 0, change } = {}) {
  const serving = spawn("python3", [path.join(root, "tools/page/serve.py"), "--port", String(port), "--site", folder,
                                    ...(plain ? ["--static"] : ["--server-program", server, "--data-dir", path.join(scratch, name)])],
                        { env: { ...process.env, SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve) => createInterface({ input: serving.stdout }).once("line", resolve));
  const phone = await openPhone(new URL(within, url).href, { log: process.env.PAGE_LOG ? console.log : () => {} });
  running.push({ phone, serving });
  if (seeded) await seedThePage(phone.page, seed);
  if (process.env.PAGE_LOG && devTools) phone.browser.on("targetcreated", async (target) => {
    if (target.type() !== "service_worker") return;
    const worker = await target.worker();
    console.log("worker target", target.url(), Date.now());
    worker.on("console", (message) => console.log("worker:", message.text()));
  });
  if (change === undefined) {
    await phone.load();
  } else {
    await phone.page.goto(phone.url, { waitUntil: "load" });
    await answerServerQuestion(phone, change);
    await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  }
  return { phone, serving };
}

function stop(serving) {
  if (serving.exitCode !== null) return Promise.resolve();
  return new Promise((resolve) => serving.once("exit", resolve).kill("SIGTERM"));
}

// Until the worker has kept the build's files and serves the page.
async function installed(phone) {
  await phone.servedByWorker({ within: 30000 });
}

// What the worker keeps of each build, by path within the site.
function kept(phone) {
  return phone.page.evaluate(async () => {
    const all = {};
    for (const name of (await caches.keys()).filter((name) => name.startsWith("shiokaze-build-"))) {
      const cache = await caches.open(name);
      all[name.slice("shiokaze-build-".length)] = (await cache.keys()).filter((request) => !request.url.includes("?"))
        .map((request) => new URL(request.url).pathname.slice(1));
    }
    return all;
  });
}

// A GET of the page's own, as the page would make it, by its text.
function fetched(phone, file) {
  return phone.page.evaluate((file) => fetch(file).then((reply) => reply.text()), file);
}

// The packed copy of a file (NAME.gz), as the page fetches it, unpacked.
function fetchedPacked(phone, file) {
  return phone.page.evaluate(async (file) => {
    const reply = await fetch(`${file}.gz`);
    return new Response(reply.body.pipeThrough(new DecompressionStream("gzip"))).text();
  }, file);
}

// Through the launch's messages and dialogs to the title; when not `online`, failing on a dialog that
// says that a server is not there.
// The opening goes on by its own timers, as slowly as the machine is busy.
async function reachTitle(phone, { online = true } = {}) {
  const end = Date.now() + 120000;
  while (!(await phone.canTap("win_title.mc_title.btn_start"))) {
    assert.ok(Date.now() < end, "the title never came");
    if (await phone.canTap("win_dialog.btn_decide")) {
      if (!online) assert.doesNotMatch(await phone.text("win_dialog.tf_mes"), /通信障害|サーバが停止/);
      await phone.tapOn("win_dialog.btn_decide");
    }
    await wait(300);
  }
}

// Through a run's messages and dialogs to its command bar, failing on a dialog of a server not there.
function untilCommandBar(phone) {
  return phone.tapThrough("win_main.mc_cmdbtn1.btn_1", {
    within: 60000,
    dialog: (text) => assert.doesNotMatch(text, /通信障害|サーバが停止/),
  });
}

// The page loaded again, to its first frame; with `change`, its question whether to change its server
// answered so on the way, and gives what it said.
async function startAgain(phone, { change } = {}) {
  await phone.page.reload({ waitUntil: "load" });
  const said = change === undefined ? null : await answerServerQuestion(phone, change);
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  return said;
}

// A port that nothing listens on now.
function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The server that the page chose when it started: its address, or "" for the one in the page.
function serverOf(phone) {
  return phone.page.evaluate(() => Shiokaze.server_url());
}

test("the page is installable (its manifest and its worker, as Chromium finds them), and its worker keeps the build", async () => {
  const { phone } = await open(site, "installed");
  await installed(phone);
  if (devTools) await installable(phone);

  // It keeps the build's files at once, but music only once it is played, and nothing else: the page may
  // have played the opening's piece by now, before the worker served it or through it.
  const build = buildOf(site);
  const files = Object.keys(build.files);
  const now = files.filter((file) => !build.files[file].later);
  const later = files.filter((file) => build.files[file].later);
  assert.ok(later.some((file) => file.startsWith("music/")));
  // What is kept of those kept only later, which is only what `asked` fetched or music that the page played.
  const keptLater = async (asked = []) => {
    const keptNow = await kept(phone);
    const played = await phone.page.evaluate(() => performance.getEntriesByType("resource")
      .map((entry) => new URL(entry.name).pathname.slice(1)).filter((file) => file.startsWith("music/")));
    assert.deepEqual(Object.keys(keptNow), [build.version]);
    assert.deepEqual(keptNow[build.version].filter((file) => now.includes(file)).sort(), now.sort());
    const keptThen = keptNow[build.version].filter((file) => !now.includes(file));
    assert.deepEqual(keptThen.filter((file) => !asked.includes(file) && !played.includes(file)), [],
                     "kept though the page did not fetch it");
    return keptThen;
  };
  const another = later.find((file) => !file.startsWith("music/"));
  assert.equal((await keptLater()).includes(another), false);
  await fetched(phone, another);
  await phone.page.waitForFunction(async (file) => (await caches.match(file)) !== undefined, {}, another);
  assert.ok((await keptLater([another])).includes(another));
});

test("served by the game server, which answers a media element's ranges, every piece of music is kept, the one played too", async () => {
  const [serving, url] = await startGameServer(server, path.join(scratch, "ranges"), { web: site });
  const phone = await openPhone(url);
  running.push({ phone, serving });
  await phone.load();
  await phone.skipToTitle();
  // The title's piece has played, asked for by ranges, and the taps have started the keeping.
  await phone.page.waitForFunction(() => Shiokaze.keeping.finished, { timeout: 150000, polling: 500 });
  const build = buildOf(site);
  const playsOpus = await phone.page.evaluate(() => new Audio().canPlayType('audio/ogg; codecs="opus"') !== "");
  const music = Object.keys(build.files).filter((file) => file.startsWith("music/") && file.endsWith(playsOpus ? ".opus" : ".m4a"));
  assert.equal(music.length, 14);
  assert.deepEqual((await kept(phone))[build.version].filter((file) => music.includes(file)).sort(), music.sort());
});

async function installable(phone) {
  const session = await phone.page.createCDPSession();

  const manifest = await session.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  const data = JSON.parse(manifest.data);
  assert.equal(data.name, "しおかぜ日記");
  assert.equal(data.orientation, "portrait");
  assert.equal(data.display, "fullscreen");
  // The phone's status bar takes the theme colour, so it is the colour that the page shows at its top: at a
  // phone's size, the band above the stage. The page's own theme-color says the same.
  const [top, meta] = await phone.page.evaluate(() => {
    const rgb = getComputedStyle(document.body).backgroundColor.match(/\d+/g).slice(0, 3);
    return [`#${rgb.map((channel) => Number(channel).toString(16).padStart(2, "0")).join("")}`,
            document.querySelector('meta[name="theme-color"]').content];
  });
  assert.ok((await phone.page.evaluate(() => document.getElementById("stage").getBoundingClientRect().top)) > 0);
  assert.equal(data.theme_color, top);
  assert.equal(meta, top);
  // Relative, so that the build plays from any folder of a host.
  for (const address of [data.start_url, data.scope, ...data.icons.map((icon) => icon.src)]) {
    assert.doesNotMatch(address, /^\/|:/, `${address} is not relative`);
  }
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);

  // The icons are pictures of the sizes that they say.
  for (const icon of data.icons.filter((icon) => icon.type === "image/png")) {
    const size = await phone.page.evaluate(async (src) => {
      const picture = await createImageBitmap(await (await fetch(src)).blob());
      return `${picture.width}x${picture.height}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }

  const versions = [];
  session.on("ServiceWorker.workerVersionUpdated", (event) => versions.push(...event.versions));
  await session.send("ServiceWorker.enable");
  const activated = () => versions.some((version) => version.scriptURL.endsWith("/worker.js") && version.status === "activated");
  for (const end = Date.now() + 30000; !activated() && Date.now() < end;) await wait(100);
  assert.ok(activated(), `no activated worker among ${JSON.stringify(versions)}`);
}

test("started with the network gone after the first visit, it plays a new game to a save on the server in it", async () => {
  // Deep in a static host's folders, as any copy of the build plays: every path of it is relative.
  const host = path.join(scratch, "host");
  cpSync(site, path.join(host, "games/shiokaze"), { recursive: true });
  const { phone, serving } = await open(host, "offline", "games/shiokaze/", { plain: true, seeded: true });
  await reachTitle(phone);
  await installed(phone);
  // Installed from there, it is an app of its own, not one with whatever else the host serves.
  if (devTools) {
    const { appId } = await (await phone.page.createCDPSession()).send("Page.getAppId");
    assert.equal(new URL(appId).pathname, "/games/shiokaze/");
  }
  // Once the game runs, what the install left out comes too, the music among it, played or not: of the one
  // encoding that the page plays (Opus, in Chromium), not the other. The fonts' slices come only for a text
  // that needs them.
  const build = buildOf(site);
  const otherMusic = (file) => file.startsWith("music/") && !file.endsWith(".opus");
  const offline = Object.keys(build.files).filter((file) => !build.files[file].asked && !otherMusic(file));
  await phone.page.waitForFunction(async (files) => {
    for (const file of files) if ((await caches.match(file)) === undefined) return false;
    return true;
  }, { timeout: 120000, polling: 500 }, offline);
  // Once the worker serves the page, the manifest names that app by an id of its own, the same one.
  if (devTools) {
    await phone.load();
    const served = await (await phone.page.createCDPSession()).send("Page.getAppManifest");
    assert.equal(JSON.parse(served.data).id, "/games/shiokaze/");
    assert.equal(new URL((await (await phone.page.createCDPSession()).send("Page.getAppId")).appId).pathname,
                 "/games/shiokaze/");
  }
  await stop(serving);

  const replies = [];
  const posts = [];
  if (devTools) {
    phone.page.on("response", (reply) => replies.push(reply));
    phone.page.on("request", (request) => request.method() === "POST" && posts.push(request.url()));
  }
  await startAgain(phone);
  await reachTitle(phone, { online: false });
  await phone.startNewGame();
  await untilCommandBar(phone);
  await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
  await untilCommandBar(phone);
  await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
  await phone.tapOn("win_dialog.btn_1");
  await untilCommandBar(phone);
  await phone.idle();
  await phone.shot(path.join(process.env.SHOTS ?? scratch, "offline.png"));

  // Reloaded, still with no network: つづきから asks the server in the page for the run that it kept.
  await startAgain(phone);
  await reachTitle(phone, { online: false });
  await phone.tapOn("win_title.mc_title.btn_start");
  await untilCommandBar(phone);
  assert.equal(await phone.canTap("win_title.mc_d1.tf_sei"), false, "a new game started instead");

  // Every piece of music is there whole and plays, though the run played only a few; the other encoding
  // was never fetched.
  const music = Object.keys(build.files).filter((file) => file.startsWith("music/"));
  assert.equal(music.filter((file) => !otherMusic(file)).length, 14);
  for (const file of music.filter((file) => !otherMusic(file))) {
    const size = await phone.page.evaluate(async (file) => (await (await fetch(file)).arrayBuffer()).byteLength, file);
    assert.equal(size, statSync(path.join(site, file)).size, file);
    // Each element is let go once it has played, as the page lets go of its own, so that the players of
    // those before it do not hold up its start (WebKit, at a load, started one late often without this).
    const played = await phone.page.evaluate((file) => new Promise((resolve) => {
      const audio = new Audio(file);
      audio.muted = true;
      const done = (result) => {
        clearTimeout(given);
        audio.pause();
        audio.removeAttribute("src");
        audio.load();
        resolve(result);
      };
      const given = setTimeout(() => done(`${audio.currentTime} s, error ${audio.error?.code}`), 15000);
      audio.addEventListener("timeupdate", () => {
        if (audio.currentTime >= 0.2) done("played");
      });
      audio.play().catch((error) => done(String(error)));
    }), file);
    assert.equal(played, "played", file);
  }
  for (const file of music.filter(otherMusic)) {
    assert.equal(await phone.page.evaluate((file) => caches.match(file).then((kept) => kept !== undefined), file), false,
                 `${file} was kept, which the page does not play`);
  }

  if (!devTools) return;
  assert.deepEqual(posts, [], "the page posted to a server");
  // The launch picture's pictures are in the page itself, as data: addresses, and the music that it plays
  // is the bytes that it fetched, as blob: addresses: neither fetches anything.
  const files = replies.filter((reply) => reply.request().method() === "GET" && !/^(data|blob):/.test(reply.url()));
  assert.ok(files.some((reply) => reply.url().endsWith("/games/shiokaze/shiokaze.wasm.gz")));
  // The deployment's server.json is no file of the build: the worker answers that the host is not there.
  for (const reply of files) {
    const fromTheBuild = !reply.url().endsWith("/server.json");
    assert.ok(reply.fromServiceWorker() && (fromTheBuild ? reply.ok() : reply.status() === 504),
              `${reply.url()} did not come from the worker (${reply.status()})`);
  }
});

test("the deployment's server.json is no file of the build: another server that it names is taken once the player says yes, the last one offline", async () => {
  const folder = path.join(scratch, "deployment");
  cpSync(site, folder, { recursive: true });
  const answer = (server) => writeFileSync(path.join(folder, "server.json"), JSON.stringify({ server }));
  answer("./");
  writeWorker(folder, path.join(root, "src/web/page/worker.js"), ["music/"]);
  assert.equal(Object.hasOwn(buildOf(folder).files, "server.json"), false, "the worker keeps server.json");

  // The first answer is where the page comes from: nothing to ask.
  const { phone, serving } = await open(folder, "deployment");
  const origin = new URL(phone.url).origin;
  assert.equal(await serverOf(phone), `${origin}/`);
  await installed(phone);
  // The deployment names another server: the page asks when it next starts, though the worker serves the
  // rest. Kept as it is, it stays, and is not asked about again.
  answer("http://127.0.0.1:9/shiokaze/");
  const said = await startAgain(phone, { change: false });
  assert.equal(said.host, "127.0.0.1:9");
  assert.equal(said.now, `いまのサーバ：${new URL(origin).host}`);
  assert.equal(await serverOf(phone), `${origin}/`);
  await startAgain(phone);
  assert.equal(await asksAboutServer(phone), false);
  assert.equal(await serverOf(phone), `${origin}/`);
  // Another again, and the player says yes: it is where the page now comes from, so the title says nothing.
  answer("http://127.0.0.1:9/elsewhere/");
  await startAgain(phone, { change: true });
  assert.equal(await serverOf(phone), "http://127.0.0.1:9/elsewhere/");
  // Offline, as it said when it last could; not the server in the page, which knows nothing of the player.
  await stop(serving);
  await startAgain(phone);
  assert.equal(await asksAboutServer(phone), false);
  assert.equal(await serverOf(phone), "http://127.0.0.1:9/elsewhere/");
  // The worker answers that the host cannot be reached, rather than failing the request.
  assert.equal(await phone.page.evaluate(() => fetch("server.json", { cache: "no-cache" }).then((reply) => reply.status, String)), 504);
});

test("a copy on a static host, given the address of a game server elsewhere, plays on that server once the player says yes", async () => {
  // The game server lets the copy's origin post to it.
  const port = await freePort();
  const [game, address] = await startGameServer(server, path.join(scratch, "elsewhere"),
                                                { webOrigins: [`http://127.0.0.1:${port}`] });
  running.push({ phone: { close: () => {} }, serving: game });
  const replies = [];
  const { phone } = await open(site, "elsewhere-page", `?server=${encodeURIComponent(address)}`,
                               { plain: true, seeded: true, port, change: true });
  if (devTools) phone.page.on("response", (reply) => reply.request().method() === "POST" && replies.push(reply));
  assert.equal(await serverOf(phone), address);
  assert.notEqual(new URL(phone.url).origin, new URL(address).origin);
  // Its requests carry the player's bearer, which the browser lets go to another origin only once the
  // server has allowed it.
  await reachTitle(phone, { online: false });
  await phone.startNewGame();
  await untilCommandBar(phone);
  if (devTools) assert.ok(replies.length >= 1 && replies.every((reply) => reply.url().startsWith(address) && reply.status() === 200),
            replies.map((reply) => `${reply.url()} ${reply.status()}`).join(", "));
});

test("a new build reaches a page that starts again, and never one in the middle of a run", async () => {
  const folder = path.join(scratch, "site");
  cpSync(site, folder, { recursive: true });
  const { phone } = await open(folder, "update");
  await installed(phone);
  const first = buildOf(folder).version;

  // Into a run.
  await reachTitle(phone);
  await phone.tapOn("win_title.mc_title.btn_start");
  await phone.tapOn("win_title.mc_d1.tf_mei");
  await phone.type("ひなた");
  for (let page = 0; page < 3; ++page) await phone.tapOn("win_title.btn_next");
  await phone.tapThrough("win_main.mc_cmdbtn1.btn_1", { within: 60000 });
  await phone.page.evaluate(() => { window.sameDocument = true; });

  // A new build on the server, with a picture and the page changed; the worker finds it. The picture
  // changes as the build changes it, with its packed copy, which is what the page fetches.
  const picture = "pictures/title/logo.svg";
  appendFileSync(path.join(folder, picture), "<!-- build 2 -->\n");
  writeFileSync(path.join(folder, `${picture}.gz`), gzipSync(readFileSync(path.join(folder, picture))));
  appendFileSync(path.join(folder, "index.html"), "<!-- build 2 -->\n");
  const second = writeWorker(folder, path.join(root, "src/web/page/worker.js"), ["music/"]);
  assert.notEqual(second, first);
  await phone.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await phone.page.waitForFunction(async (second) => {
    const registration = await navigator.serviceWorker.getRegistration();
    const list = await (await caches.open(`shiokaze-build-${second}`)).match(new URL("?build", location.href));
    return list && !registration.installing && !registration.waiting && registration.active.state === "activated";
  }, { timeout: 30000 }, second);

  // The run goes on, on the build that it started with.
  const painted = await phone.paints();
  await phone.tapOn("win_main.mc_cmdbtn1.btn_1");
  await phone.page.waitForFunction((painted) => Shiokaze.paints > painted, {}, painted);
  assert.ok(await phone.page.evaluate(() => window.sameDocument === true), "the page started again by itself");
  assert.doesNotMatch(await fetchedPacked(phone, picture), /build 2/);
  assert.doesNotMatch(await fetched(phone, "./"), /build 2/);
  assert.ok((await kept(phone))[first], "the run's build was let go");

  // Started again, the page is the new build's, and only its files are kept.
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0 && [...document.childNodes].some(
    (node) => node.nodeType === Node.COMMENT_NODE && node.data.includes("build 2")), { timeout: 30000 });
  assert.match(await fetchedPacked(phone, picture), /build 2/);
  await phone.page.waitForFunction(async () => (await caches.keys()).filter((name) => name.startsWith("shiokaze-build-")).length === 1,
                                   { timeout: 30000 });
  assert.deepEqual(Object.keys(await kept(phone)), [second]);

  // As a player meets one: a build put on the server while no page is open is found by the browser when
  // the page starts, and taken at the start after, even one that comes soon, while the worker before is
  // still looking for the page that the reload replaced.
  appendFileSync(path.join(folder, "index.html"), "<!-- build 3 -->\n");
  const third = writeWorker(folder, path.join(root, "src/web/page/worker.js"), ["music/"]);
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  // Installed whole: the newest build as the worker notes it once its files are kept.
  await phone.page.waitForFunction(async (third) =>
    (await (await (await caches.open("shiokaze-pages")).match(new URL("?newest", location.href)))?.text()) === third,
                                   { timeout: 30000 }, third);
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  assert.ok(await phone.page.evaluate(() => [...document.childNodes].some(
    (node) => node.nodeType === Node.COMMENT_NODE && node.data.includes("build 3"))), "the build found at the start before was not taken");
});
