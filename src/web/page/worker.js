// The page's service worker: it keeps builds of the game's files on the phone, so that after the first
// visit the game starts without the network, and it never mixes two builds in one run.
//
// The build writes the list of its files, each with its SHA-256 digest, in place of BUILD_FILES, so a
// new build is a new worker. It fetches its files in the background, then takes over at once; but each
// page is served the build that it started on, until it closes, so a new build reaches a page only when
// the page starts again. A build's files stay while a page uses them. They are kept at the install,
// but for music and the fonts' slices, which would hold it up: each is kept once a page has fetched it
// (through this worker, or before it served the page, and then handed over), and the music, of the one
// encoding that the page plays, a piece at a time as the page asks for it while its game is idle.
// Requests to the game server are never
// kept: they are POSTs, or go to another address, or are no file of a build. Nor is server.json, the
// deployment's choice of server, which the page asks the host for afresh each time that it starts.
"use strict";

const build = BUILD_FILES;  // { version, files: { path: { sha256, later } } }
const buildPrefix = "shiokaze-build-";
const digestHeader = "X-Shiokaze-Sha256";
const scope = new URL(self.registration.scope);
// Within a build's cache, its list; in the pages' cache, which build each open page started on.
const listKey = new URL("?build", scope).href;
const pagesCache = "shiokaze-pages";
const pageKey = (id) => new URL(`?page=${encodeURIComponent(id)}`, scope).href;
// In the pages' cache, the version of the build installed last, once its files are whole.
const newestKey = new URL("?newest", scope).href;
const lists = new Map([[build.version, build]]);
const pages = new Map();  // page id → the version of its build, as the pages' cache holds it

function urlOf(file) {
  return new URL(file, scope).href;
}

// The build's path of a URL of this origin within the scope, or null.
function fileOf(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const file = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  return file === "" ? "index.html" : file;
}

async function digestOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Whether a reply carries a whole file: a plain one, or one part that is the whole of it. A browser that
// has a file in its HTTP cache from a media element's ranges may give that part even for a plain request
// (Firefox does, once the server says that the file has not changed).
function whole(response) {
  if (response.status === 200) return true;
  const [, from, to, size] = /^bytes (\d+)-(\d+)\/(\d+)$/.exec(response.headers.get("Content-Range") ?? "") ?? [];
  return response.status === 206 && from === "0" && Number(to) + 1 === Number(size);
}

// A reply to keep: the bytes, their type and their digest, when they are the file of that build.
async function keepable(response, list, file) {
  if (!whole(response)) return null;
  const bytes = await response.arrayBuffer();
  const sha256 = list.files[file].sha256;
  if ((await digestOf(bytes)) !== sha256) return null;
  const type = response.headers.get("Content-Type") ?? "application/octet-stream";
  return new Response(bytes, { headers: { "Content-Type": type, [digestHeader]: sha256 } });
}

// A file of the list fetched afresh (past the browser's own cache), to keep, or null when the host has
// another build's. The page from the folder's own address, which the player opened, so that the browser
// only asks whether its copy is still this build's rather than fetching it all again; by its name where
// the folder answers otherwise.
async function fetchKeepable(list, file) {
  if (file === "index.html") {
    const reply = await fetch(scope.href, { cache: "no-cache" }).then((reply) => keepable(reply, list, file), () => null);
    if (reply) return reply;
  }
  return keepable(await fetch(urlOf(file), { cache: "no-cache" }), list, file);
}

// The file as an earlier build kept it, when it has not changed since.
async function keptBefore(file) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(buildPrefix) || name === buildPrefix + build.version) continue;
    const kept = await (await caches.open(name)).match(urlOf(file));
    if (kept?.headers.get(digestHeader) === build.files[file].sha256) return kept;
  }
  return null;
}

// The install fetches this many of the build's files at a time, not all of them at once: a browser queues
// the page's own requests behind those it already has, and the page that installs the worker is playing,
// asking for the pictures that its screens are about to show.
const installFetches = 4;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(buildPrefix + build.version);
    const files = Object.entries(build.files);
    const keepEach = async () => {
      for (let next = files.shift(); next; next = files.shift()) {
        const [file, { later }] = next;
        const kept = await keptBefore(file);
        if (kept) {
          await cache.put(urlOf(file), kept);
          continue;
        }
        if (later) continue;
        // Refused whole when the server has a file of another build.
        const reply = await fetchKeepable(build, file);
        if (!reply) throw new Error(`${file} is not the file of build ${build.version}`);
        await cache.put(urlOf(file), reply);
      }
    };
    await Promise.all(Array.from({ length: installFetches }, keepEach));
    // Written last: a build with its list is whole.
    await cache.put(listKey, new Response(JSON.stringify(build)));
    await (await caches.open(pagesCache)).put(newestKey, new Response(build.version));
    await self.skipWaiting();
  })());
});

// The version of the build that a page started on, if it is known.
async function pinned(id) {
  let version = pages.get(id);
  if (version === undefined && id) {
    version = await (await (await caches.open(pagesCache)).match(pageKey(id)))?.text();
    if (version !== undefined) pages.set(id, version);
  }
  return version;
}

async function pin(id, version = build.version) {
  pages.set(id, version);
  await (await caches.open(pagesCache)).put(pageKey(id), new Response(version));
}

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    await self.clients.claim();
    // A page that was open before the first build came from the network: it goes on with this one.
    for (const page of await self.clients.matchAll({ type: "window", includeUncontrolled: true })) {
      if ((await pinned(page.id)) === undefined) await pin(page.id);
    }
    await tidy();
  })());
});

// The list of a build that is kept whole, or null.
async function listOf(version) {
  if (!lists.has(version)) {
    const list = await (await (await caches.open(buildPrefix + version)).match(listKey))?.json();
    if (!list) return null;
    lists.set(version, list);
  }
  return lists.get(version);
}

// The list of the build that a page started on.
async function listFor(id) {
  const version = await pinned(id);
  return (version !== undefined && (await listOf(version))) || build;
}

// Whether a newer build is being installed or waits to take over: it takes over only once this worker
// has no work left.
function newerBuildComing() {
  const { installing, waiting } = self.registration;
  return [installing, waiting].some((worker) => worker && worker !== self.serviceWorker);
}

// The build that a page starting now is given: this worker's, unless a newer one is installed whole and
// waits to take over, so that a page that starts while this worker still has work gets the newer build.
async function buildToStart() {
  if (!newerBuildComing()) return build;
  const newest = await (await (await caches.open(pagesCache)).match(newestKey))?.text();
  return (newest !== undefined && (await listOf(newest))) || build;
}

// The page that a new one replaces, on a reload, is gone a moment later: a moment that a busy phone
// draws out, so it is looked for again a while. Not as work of the navigation: Chromium hands over to a
// newer worker only once this one has no work left, and a page that reloads within those seconds would
// start on this build again. Should the browser stop this worker before, the next start tidies.
function lookAgainForClosedPages() {
  let pause = 1000;
  const look = async () => {
    await tidy().catch(() => {});
    pause *= 2;
    if (pause <= 8000) setTimeout(look, pause);
  };
  setTimeout(look, pause);
}

// Whether this worker is the one in charge: none is being installed or waits, and the build installed
// whole last is this one. An older worker may still run a moment after a newer one took over, and it must
// not take the newer build for one that no page uses. (Not every browser tells a worker which one it is.)
async function inCharge() {
  const registration = self.registration;
  if (registration.installing || registration.waiting || !registration.active) return false;
  const newest = await (await (await caches.open(pagesCache)).match(newestKey))?.text();
  return newest === build.version;
}

// Lets go of the pages that have closed and of the builds that no open page uses. Only the worker in
// charge does, so that a build being installed is never taken for an old one.
async function tidy() {
  if (!(await inCharge())) return;
  const open = new Set((await self.clients.matchAll({ type: "window", includeUncontrolled: true })).map((page) => page.id));
  const used = new Set([build.version]);
  const pagesKept = await caches.open(pagesCache);
  for (const request of await pagesKept.keys()) {
    const id = new URL(request.url).searchParams.get("page");
    if (id === null) continue;  // the newest build's version, which stays
    if (open.has(id)) {
      used.add(await (await pagesKept.match(request)).text());
    } else {
      pages.delete(id);
      await pagesKept.delete(request);
    }
  }
  for (const name of await caches.keys()) {
    const version = name.slice(buildPrefix.length);
    if (name.startsWith(buildPrefix) && !used.has(version)) {
      lists.delete(version);
      await caches.delete(name);
    }
  }
}

// Part of a kept file, as a media element asks for it.
async function range(kept, header) {
  const [, from, to] = /^bytes=(\d*)-(\d*)$/.exec(header ?? "") ?? [];
  if (from === undefined) return kept;
  const bytes = await kept.arrayBuffer();
  const start = from === "" ? Math.max(bytes.byteLength - Number(to), 0) : Number(from);
  const end = from === "" || to === "" ? bytes.byteLength - 1 : Math.min(Number(to), bytes.byteLength - 1);
  if (start > end) return new Response(null, { status: 416, headers: { "Content-Range": `bytes */${bytes.byteLength}` } });
  return new Response(bytes.slice(start, end + 1), {
    status: 206,
    headers: { "Content-Type": kept.headers.get("Content-Type"), "Content-Range": `bytes ${start}-${end}/${bytes.byteLength}` },
  });
}

// Keeps a file of the list in `cache`, from a whole reply or fetched afresh; a file that is being kept is
// not fetched a second time.
const keeping = new Map();  // "version file" → its keeping
function keep(cache, list, file, reply = null) {
  const key = `${list.version} ${file}`;
  if (!keeping.has(key)) {
    keeping.set(key, (async () => {
      const whole = await (reply ? keepable(reply, list, file) : fetchKeepable(list, file));
      if (whole) await cache.put(urlOf(file), whole);
    })().finally(() => keeping.delete(key)));
  }
  return keeping.get(key);
}

// The music is in two encodings, of which a page plays one: the other is never fetched for it.
const musicFolder = "music/";

// The next file of the page's build that is kept only once fetched, in the background: so that offline
// the game has all of its music, played before or not. The page asks for one at a time, while its game
// is idle, and is told how many are left; none are once a newer build is being installed, which fetches
// what it lacks itself. The fonts' slices are fetched only for a text that needs them. What fails now is
// fetched at the next start.
async function keepNext(id, music) {
  const list = await listFor(id);
  if (newerBuildComing()) return 0;
  const cache = await caches.open(buildPrefix + list.version);
  const missing = [];
  for (const [file, { later, asked }] of Object.entries(list.files)) {
    if (!later || asked || (file.startsWith(musicFolder) && (!music || !file.endsWith(music)))) continue;
    if (!(await cache.match(urlOf(file)))) missing.push(file);
  }
  if (!missing.length) return 0;
  const kept = await keep(cache, list, missing[0]).then(() => true, () => false);
  return missing.length - (kept && (await cache.match(urlOf(missing[0]))) ? 1 : 0);
}

// The network's reply, or, when there is no network, an answer that says so (504, as a proxy that
// cannot reach the host answers), so that the page hears a reply rather than a failed request.
async function fromNetwork(request) {
  try {
    return await fetch(request);
  } catch (error) {
    return new Response(null, { status: 504, statusText: "Offline" });
  }
}

async function serve(event, file) {
  const navigation = event.request.mode === "navigate";
  const list = navigation ? await buildToStart() : await listFor(event.clientId);
  if (navigation && event.resultingClientId) {
    event.waitUntil(pin(event.resultingClientId, list.version));
    lookAgainForClosedPages();
  }
  if (!Object.hasOwn(list.files, file)) return fromNetwork(event.request);
  const cache = await caches.open(buildPrefix + list.version);
  const kept = await cache.match(urlOf(file));
  if (kept) return range(kept, event.request.headers.get("Range"));
  // A range of a file that is not kept yet, as a media element asks for one, is answered from the whole
  // file once it is kept: the element asks for several ranges and drops each one as it goes on (an Ogg
  // file's end for its length first), so that answering them from the network and then keeping the file
  // would fetch it twice.
  const asked = event.request.headers.get("Range");
  if (asked) {
    const whole = await keep(cache, list, file).then(() => cache.match(urlOf(file)), () => undefined);
    if (whole) return range(whole, asked);
  }
  // A file kept for later, or one that the browser has cleared: the network's, kept once it is whole.
  const reply = await fromNetwork(event.request);
  event.waitUntil(keep(cache, list, file, reply.status === 200 ? reply.clone() : null).catch(() => {}));
  return reply;
}

// The manifest names the app by the folder that this copy of the build lies in, which only the worker knows:
// a copy can lie in any folder of a host, and an id written in the file would be read against the host's
// root, making every copy on the host one app with whatever the root serves. A page that no worker serves
// yet reads the file without an id, which names the same app, by its start address in that folder.
async function withId(reply) {
  if (reply.status !== 200) return reply;
  const manifest = await reply.json();
  manifest.id = scope.pathname;
  return new Response(JSON.stringify(manifest), { headers: { "Content-Type": "application/manifest+json" } });
}

// A file kept only once fetched that the page fetched whole before this worker served it (a piece of music
// on its first visit): kept from its bytes, when they are its build's, so that it is not fetched again.
async function keepFetched(id, { file, bytes, type }) {
  const list = await listFor(id);
  if (typeof file !== "string" || !Object.hasOwn(list.files, file) || !list.files[file].later) return false;
  if (!(bytes instanceof ArrayBuffer)) return false;
  const cache = await caches.open(buildPrefix + list.version);
  if (!(await cache.match(urlOf(file)))) {
    const headers = { "Content-Type": typeof type === "string" && type ? type : "application/octet-stream" };
    await keep(cache, list, file, new Response(bytes, { headers }));
  }
  return Boolean(await cache.match(urlOf(file)));
}

// With a port for the answer: {keep: "next", music: the ending of the music files that the page plays},
// answered by how many files are left to keep after this one; {keep: "played", file, bytes, type}, the
// bytes of a file that the page fetched before this worker served it, answered by whether it is kept.
self.addEventListener("message", (event) => {
  const [port] = event.ports;
  if (!port) return;
  if (event.data?.keep === "next") {
    const music = String(event.data.music ?? "");
    event.waitUntil(keepNext(event.source?.id, music).catch(() => -1).then((left) => port.postMessage({ left })));
  } else if (event.data?.keep === "played") {
    event.waitUntil(keepFetched(event.source?.id, event.data).catch(() => false).then((kept) => port.postMessage({ kept })));
  }
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const file = fileOf(new URL(event.request.url));
  if (file === "manifest.webmanifest") event.respondWith(serve(event, file).then(withId));
  else if (file !== null) event.respondWith(serve(event, file));
});
