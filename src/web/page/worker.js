// The page's service worker: it keeps one build of the game's files on the phone, so that after the
// first visit the game starts without the network, and it never mixes two builds in one run.
//
// The build writes the list of its files, each with its SHA-256 digest, in place of BUILD_FILES, so a
// new build is a new worker. That one installs in the background and waits; the page takes it only
// when it starts again, before the game runs (page.js). Music and the whole fonts are kept once the
// page has fetched them; the rest, at the install. Requests to the game server are never kept: they
// are POSTs, or go to another address, or are no file of the build.
"use strict";

const build = BUILD_FILES;  // { version, files: { path: { sha256, later } } }
const cachePrefix = "shiokaze-";
const cacheName = `${cachePrefix}${build.version}`;
const digestHeader = "X-Shiokaze-Sha256";
const scope = new URL(self.registration.scope);
let firstBuild = false;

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

// A reply to keep: the bytes, their type and their digest, when they are the build's file.
async function keepable(response, file) {
  if (response.status !== 200) return null;
  const bytes = await response.arrayBuffer();
  if ((await digestOf(bytes)) !== build.files[file].sha256) return null;
  const type = response.headers.get("Content-Type") ?? "application/octet-stream";
  return new Response(bytes, { headers: { "Content-Type": type, [digestHeader]: build.files[file].sha256 } });
}

// The file as an earlier build kept it, when it has not changed since.
async function keptBefore(file) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(cachePrefix) || name === cacheName) continue;
    const kept = await (await caches.open(name)).match(urlOf(file));
    if (kept?.headers.get(digestHeader) === build.files[file].sha256) return kept;
  }
  return null;
}

self.addEventListener("install", (event) => {
  firstBuild = !self.registration.active;
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await Promise.all(Object.entries(build.files).map(async ([file, { later }]) => {
      const kept = await keptBefore(file);
      if (kept) return cache.put(urlOf(file), kept);
      if (later) return;
      // Past the browser's own cache, and refused whole when the server has a file of another build.
      const reply = await keepable(await fetch(urlOf(file), { cache: "no-cache" }), file);
      if (!reply) throw new Error(`${file} is not the file of build ${build.version}`);
      return cache.put(urlOf(file), reply);
    }));
  })());
});

// The page asks for this build as it starts. It is taken only when that page is the only one open:
// another may be in the middle of a run on the files of the build before.
self.addEventListener("message", (event) => {
  if (event.data !== "take" || !event.ports[0]) return;
  event.waitUntil((async () => {
    const pages = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    const alone = pages.every((page) => page.id === event.source?.id);
    if (alone) await self.skipWaiting();
    event.ports[0].postMessage(alone ? "taken" : "kept");
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
    // The very first build also serves the page that installed it, which has no other.
    if (firstBuild) await self.clients.claim();
  })());
});

// Part of a kept file, as a media element asks for it.
function range(kept, header) {
  const [, from, to] = /^bytes=(\d*)-(\d*)$/.exec(header ?? "") ?? [];
  if (from === undefined) return kept;
  return kept.arrayBuffer().then((bytes) => {
    const start = from === "" ? Math.max(bytes.byteLength - Number(to), 0) : Number(from);
    const end = from === "" || to === "" ? bytes.byteLength - 1 : Math.min(Number(to), bytes.byteLength - 1);
    if (start > end) return new Response(null, { status: 416, headers: { "Content-Range": `bytes */${bytes.byteLength}` } });
    return new Response(bytes.slice(start, end + 1), {
      status: 206,
      headers: {
        "Content-Type": kept.headers.get("Content-Type"),
        "Content-Range": `bytes ${start}-${end}/${bytes.byteLength}`,
      },
    });
  });
}

async function serve(event, file) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(urlOf(file));
  if (kept) return range(kept, event.request.headers.get("Range"));
  // A file kept for later, or one that the browser has cleared: the network's, kept once it is whole.
  const reply = await fetch(event.request);
  const whole = reply.status === 200 ? reply.clone() : null;
  event.waitUntil((async () => {
    const keep = await keepable(whole ?? (await fetch(urlOf(file), { cache: "no-cache" })), file);
    if (keep) await cache.put(urlOf(file), keep);
  })().catch(() => {}));
  return reply;
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const file = fileOf(new URL(event.request.url));
  if (file === null || !Object.hasOwn(build.files, file)) return;
  event.respondWith(serve(event, file));
});
