// The page on a phone's data, in a phone-sized browser (tools/page/phone.mjs): a slow first visit shows how much of the
// program has come over the launch picture, from its first second; the program comes packed, however the
// host sends it, or as it is where the browser cannot unpack it; what the worker keeps for offline play
// waits while the browser says that data is to be saved and while the player taps, and comes once the game
// is idle, of the one encoding of the music that the page plays; and a name with a character beyond the game's own brings the
// slices of the fonts that hold it, and only then.
//
//   node --test tests/web/data.test.mjs
import assert from "node:assert/strict";
import { readFile, stat } from "node:fs/promises";
import { createServer as createHttpServer } from "node:http";
import { connect, createServer } from "node:net";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { listMusicPlayed, openPhone, serve, wait, setting } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const shots = process.env.SHOTS;

let serving;
let url;

before(async () => {
  [serving, url] = await serve(site, "--static");
});

after(() => serving?.kill("SIGTERM"));

// A proxy on loopback in front of the site that makes it a phone's poor line while `slow` is set: every
// packet `latency` milliseconds late, and what the site sends no faster than `bytesPerSecond` in all, the
// connections taking turns; once `slow` is cleared, what waits goes at once. A packet never passes one
// before it. `carried` counts what the site has sent through it.
function poorLine(site, { latency, bytesPerSecond }) {
  const line = { slow: true, credit: 0, waiting: new Set(), carried: 0 };
  let last = Date.now();
  const pump = setInterval(() => {
    const now = Date.now();
    line.credit = Math.min(line.credit + ((now - last) * bytesPerSecond) / 1000, 16384);
    last = now;
    // A piece of each connection in turn, as the line shares itself between them: one that has sent goes
    // to the back.
    for (let moved = true; moved;) {
      moved = false;
      for (const queue of [...line.waiting]) {
        if (!queue.length) continue;
        const { due, piece, paced, to } = queue[0];
        if (line.slow && due > now) continue;
        if (line.slow && paced && piece && line.credit < piece.length) continue;
        if (line.slow && paced && piece) line.credit -= piece.length;
        queue.shift();
        moved = true;
        if (to.destroyed) continue;
        if (line.waiting.delete(queue)) line.waiting.add(queue);
        if (piece && paced) line.carried += piece.length;
        if (piece) to.write(piece);
        else to.end();
      }
    }
  }, 5);
  const sockets = new Set();
  const proxy = createServer((client) => {
    const server = connect(Number(new URL(site).port), "127.0.0.1");
    for (const socket of [client, server]) {
      sockets.add(socket);
      socket.on("close", () => sockets.delete(socket));
    }
    const delay = (from, to, paced) => {
      const queue = [];
      line.waiting.add(queue);
      const put = (piece) => queue.push({ due: Date.now() + latency / 2, piece, paced, to });
      from.on("data", (data) => {
        for (let at = 0; at < data.length; at += 4096) put(data.subarray(at, at + 4096));
      });
      from.on("end", () => put(null));
      to.on("close", () => line.waiting.delete(queue));
    };
    delay(client, server, false);
    delay(server, client, true);
    for (const [one, other] of [[client, server], [server, client]]) one.on("error", () => other.destroy());
  });
  return new Promise((resolve) => proxy.listen(0, "127.0.0.1", () => {
    line.url = `http://127.0.0.1:${proxy.address().port}/`;
    line.close = () => {
      clearInterval(pump);
      for (const socket of sockets) socket.destroy();
      proxy.close();
    };
    resolve(line);
  }));
}

// The bar over the launch picture: whether it shows, and how far it has come, from 0 to 1, as the page
// counts it (the bar's own width follows it with a short transition); and the bytes that it stands for in all.
function progress(phone) {
  return phone.page.evaluate(() => {
    const bar = document.getElementById("launch-progress");
    if (!bar?.isConnected || document.getElementById("launch") === null) return { shows: false, share: 1 };
    const box = bar.getBoundingClientRect();
    const parts = (bar.dataset.partBytes ?? "").split(" ").filter(Boolean).map((part) => Number(part.split(":")[1]));
    return { shows: getComputedStyle(bar).visibility === "visible" && box.width > 0,
             share: parseFloat(bar.firstElementChild.style.width) / 100,
             bytes: parts.reduce((sum, bytes) => sum + bytes, Number(bar.dataset.packedBytes ?? bar.dataset.programBytes)) };
  });
}

test("a slow first visit shows how much of the program has come, from its first second, and the game then takes over", async () => {
  // 400 kbit/s with 400 ms to each answer, as a phone on a poor line.
  const line = await poorLine(url, { latency: 400, bytesPerSecond: 400000 / 8 });
  const phone = await openPhone(line.url);
  try {
    const started = Date.now();
    phone.page.goto(line.url, { waitUntil: "load" }).catch(() => {});
    let first = null;
    while (!(first = await progress(phone).catch(() => null))?.shows) {
      assert.ok(Date.now() - started < 3000, "no progress showed in the first seconds");
      await wait(50);
    }
    const shownAfter = Date.now() - started;
    const carriedBefore = line.carried;
    // The page takes 400 ms to come at all, and the bar waits a quarter of a second over the picture.
    assert.ok(shownAfter < 1800, `the progress came only after ${shownAfter} ms`);
    await wait(6000);
    const later = await progress(phone);
    const carried = line.carried - carriedBefore;
    if (shots) await phone.shot(path.join(shots, "slow-first-visit.png"));
    assert.ok(later.shows && later.share > first.share && later.share < 1,
              `the bar did not move: ${JSON.stringify([first, later])}`);
    // What the line carried meanwhile was most of it what the bar counts, the program first: nothing else,
    // such as the fonts, shared the line with it.
    const counted = (later.share - first.share) * later.bytes;
    assert.ok(counted > 0.7 * carried, `the bar counted ${Math.round(counted)} bytes of the ${carried} that came`);
    // A tap meanwhile is held, as before the program has come.
    await phone.page.touchscreen.tap(195, 500);
    line.slow = false;
    await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0 && Shiokaze.handedOver() !== null,
                                     { timeout: 60000 });
    assert.equal(await phone.page.evaluate(() => document.getElementById("launch-progress")), null,
                 "the bar stayed once the game had taken over");
  } finally {
    await phone.close();
    line.close();
  }
});

// A plain host of the site on loopback that names what it is asked for (`asked`), with the bytes that it
// sent of each (`sent`), and answers a range as hosts do: with `encodes`, it sends a packed file (NAME.gz) as
// NAME encoded in gzip, as some hosts are set up to, which the browser unpacks.
function plainHost(site, { encodes = false } = {}) {
  const types = { html: "text/html", js: "text/javascript", css: "text/css", json: "application/json", svg: "image/svg+xml",
                  wasm: "application/wasm", woff2: "font/woff2", opus: "audio/ogg", webmanifest: "application/manifest+json" };
  const host = { asked: [], sent: {} };
  const server = createHttpServer(async (request, reply) => {
    const file = decodeURIComponent(new URL(request.url, "http://host").pathname.slice(1)) || "index.html";
    host.asked.push(file);
    const bytes = await readFile(path.join(site, path.normalize(file))).catch(() => null);
    if (!bytes || file.includes("..")) return reply.writeHead(404).end();
    const encoded = encodes && file.endsWith(".gz");
    const type = types[(encoded ? file.slice(0, -3) : file).split(".").at(-1)] ?? "application/octet-stream";
    const headers = { "Content-Type": type, "Cache-Control": "no-store", ...(encoded ? { "Content-Encoding": "gzip" } : {}) };
    const [, from, to] = /^bytes=(\d+)-(\d*)$/.exec(request.headers.range ?? "") ?? [];
    const last = Math.min(to ? Number(to) : bytes.length - 1, bytes.length - 1);
    const sent = from === undefined ? bytes : bytes.subarray(Number(from), last + 1);
    host.sent[file] = (host.sent[file] ?? 0) + sent.length;
    if (from === undefined) reply.writeHead(200, headers);
    else reply.writeHead(206, { ...headers, "Content-Range": `bytes ${from}-${last}/${bytes.length}` });
    reply.end(sent);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    host.url = `http://127.0.0.1:${server.address().port}/`;
    host.close = () => server.close();
    resolve(host);
  }));
}

// The program and the pictures come packed, which the page unpacks; from a host that sends them encoded in
// gzip, which the browser has unpacked already; or as they are, to a browser that cannot unpack gzip itself.
for (const [how, { encodes = false, unpacks = true, fetched, pictures }] of Object.entries({
  "packed": { fetched: "shiokaze.wasm.gz", pictures: ".svg.gz" },
  "packed, from a host that sends it encoded": { encodes: true, fetched: "shiokaze.wasm.gz", pictures: ".svg.gz" },
  "as it is, to a browser that cannot unpack it": { unpacks: false, fetched: "shiokaze.wasm", pictures: ".svg" },
})) {
  test(`the program and the pictures come ${how}, and the game plays`, async () => {
    const host = await plainHost(site, { encodes });
    const phone = await openPhone(host.url);
    try {
      if (!unpacks) await phone.page.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
      await phone.load();
      await phone.skipToTitle();
      await phone.tapOn("win_title.mc_title.btn_start");
      await phone.idle();
      const program = host.asked.filter((file) => file.startsWith("shiokaze.wasm"));
      assert.deepEqual(program.slice(0, 1), [fetched], `the page fetched ${program}`);
      // The title's pictures, each drawn once it has come: where they come packed, none failed and was asked
      // for again as it is (the worker keeps the packed copies whatever the page fetches).
      const asked = host.asked.filter((file) => file.startsWith("pictures/"));
      assert.ok(asked.includes(`pictures/title/logo${pictures}`), `the page fetched ${asked}`);
      if (unpacks) assert.deepEqual(asked.filter((file) => file.endsWith(".svg")), [], "pictures came as they are");
      assert.equal(await phone.page.evaluate(() => Shiokaze.lacking()), 0, "pictures were still missing");
    } finally {
      await phone.close();
      host.close();
    }
  });
}

// The files of music that the page's worker keeps, by name.
function keptMusic(phone) {
  return phone.page.evaluate(async () => {
    const names = [];
    for (const cache of (await caches.keys()).filter((name) => name.startsWith("shiokaze-build-"))) {
      for (const request of await (await caches.open(cache)).keys()) {
        const { pathname } = new URL(request.url);
        if (pathname.startsWith("/music/")) names.push(pathname.slice("/music/".length));
      }
    }
    return names.sort();
  });
}

test("what is kept for offline play waits while data is to be saved and while the player taps, then comes, of the one encoding played", async () => {
  const phone = await openPhone(url);
  try {
    // The browser's setting, as Chromium's connection reports it, and its change; a browser that reports no
    // connection (Firefox, WebKit) is given one.
    await phone.page.evaluateOnNewDocument(() => {
      window.savingData = true;
      if (!navigator.connection) Object.defineProperty(Navigator.prototype, "connection", { value: new EventTarget() });
      const reports = window.NetworkInformation?.prototype ?? navigator.connection;
      Object.defineProperty(reports, "saveData", { get: () => window.savingData, configurable: true });
    });
    await listMusicPlayed(phone.page);
    await phone.load();
    await phone.skipToTitle();
    // The worker keeps its build a few files at a time, which a busy WebKit takes minutes over.
    await phone.servedByWorker({ within: 150000 });
    const played = await phone.page.evaluate(() => window.playedMusic);
    // Idle well past the wait between pieces: nothing but what the page played may be kept.
    await wait(8000);
    const meanwhile = await keptMusic(phone);
    assert.ok(meanwhile.every((file) => played.includes(file)), `music was fetched while data was to be saved: ${meanwhile}`);

    await phone.page.evaluate(() => {
      window.savingData = false;
      navigator.connection.dispatchEvent(new Event("change"));
    });
    // While the player taps, the game is not idle, and nothing more comes.
    for (const end = Date.now() + 6000; Date.now() < end;) {
      await phone.tap(8, 8);
      await wait(400);
    }
    assert.deepEqual(await keptMusic(phone), meanwhile, "music was fetched while the player tapped");
    await phone.page.waitForFunction(() => Shiokaze.keeping.finished, { timeout: 120000, polling: 500 });
    const kept = await keptMusic(phone);
    assert.deepEqual(kept, Array.from({ length: 14 }, (_, index) => `my_snd${index + 1}.opus`).sort());
  } finally {
    await phone.close();
  }
});

// The music that the page plays comes once, for the page and for offline play, whether the worker served
// the page then or not: the page fetches each piece whole and hands over to the worker what came before it.
test("the music first played is fetched once, for the page and for offline play", async () => {
  const host = await plainHost(site);
  const phone = await openPhone(host.url);
  try {
    await phone.load();
    await phone.skipToTitle();
    await phone.servedByWorker({ within: 150000 });
    await phone.page.waitForFunction(() => Shiokaze.keeping.finished, { timeout: 120000, polling: 500 });
    const music = Object.entries(host.sent).filter(([file]) => file.startsWith("music/"));
    assert.ok(music.length > 0, "no music was fetched");
    for (const [file, bytes] of music) {
      const { size } = await stat(path.join(site, file));
      assert.ok(bytes <= size * 1.2, `${file} was fetched more than once: ${bytes} bytes of ${size}`);
    }
  } finally {
    await phone.close();
    host.close();
  }
});

test("a name with a character beyond the game's own comes with the slices of the fonts that hold it, and is drawn in them", async () => {
  const phone = await openPhone(url);
  try {
    // The slices that the page asked for, as its own timing of what it fetched tells them, whoever answered
    // (its worker or the network), as they come.
    await phone.page.evaluateOnNewDocument(() => {
      window.slicesAsked = [];
      new PerformanceObserver((entries) => {
        for (const { name } of entries.getEntries()) {
          if (/\/fonts\/\w+-\d{3}\.[0-9a-f]+\.woff2$/.test(name)) window.slicesAsked.push(name.split("/").at(-1));
        }
      }).observe({ type: "resource", buffered: true });
    });
    const sliceAsked = () => phone.page.evaluate(() => window.slicesAsked);
    await phone.load();
    await phone.skipToTitle();
    await phone.tapOn("win_title.mc_title.btn_start");
    await phone.idle();
    assert.deepEqual(await sliceAsked(), [], "the game's own texts fetched a slice");
    // 翔 is in both fonts, and no text of the game has it.
    const name = "翔";
    await phone.tapOn("win_title.mc_d1.tf_sei");
    await phone.replaceText(name);
    await phone.tap(205, 200);
    await phone.idle(800);
    if (shots) await phone.shot(path.join(shots, "name-beyond-the-cut.png"));
    assert.equal(await phone.text("win_title.mc_d1.tf_sei"), name);
    const slices = await sliceAsked();
    assert.deepEqual(slices.map((file) => file.split("-")[0]).sort(), ["MotoyaLMaru", "SetoFont"],
                     `not one slice of each font: ${slices}`);
    // The canvas draws it in them: each family's face for it is loaded.
    const faces = await phone.page.evaluate((code) => [...document.fonts]
      .filter((face) => face.unicodeRange.split(", ").some((range) => {
        const [from, to = from] = range.slice(2).split("-").map((hex) => parseInt(hex, 16));
        return from <= code && code <= to;
      }))
      .map((face) => `${face.family.replace(/^"(.*)"$/, "$1")} ${face.status}`).sort(), name.codePointAt(0));
    assert.deepEqual(faces, ["MotoyaLMaru loaded", "SetoFont loaded"]);
  } finally {
    await phone.close();
  }
});
