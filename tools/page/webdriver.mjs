// WebKitGTK's browser driven over WebDriver, behind the part of a puppeteer page that the page's tests and
// tools use, so that one test runs in Chromium, in Firefox and here alike. The browser is a bare one of
// ours (webkit_browser.py: a window that is all page, which WebKitGTK's own test browser is not, with its
// toolbar, nor does that one keep a profile). It wants a display: each one gets an Xvfb of its own, on a
// display number that Xvfb finds free, ended with the browser.
//
// The window is sized as a phone's, with three of its pixels a CSS pixel (GTK's scale), as the phone that
// Chromium and Firefox emulate. What WebDriver cannot do here, and the tests say so where it matters:
// emulate a phone's touch (taps are a mouse's, which the page takes through the same pointer events); run a
// script in a document before the page's own (a script given to evaluateOnNewDocument comes in the page
// itself, through a proxy of this harness, where the network serves the page; where a service worker
// serves it, the script runs once the driver lets it, and fails should the page's program have begun by
// then); tell which of the page's requests the browser refused. The page's requests are the proxy's, which
// can hold them back, answer or fail them; its console is what the browser writes.
import { spawn } from "node:child_process";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { createServer as createHttpServer, request as httpRequest } from "node:http";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const browserBinary = fileURLToPath(new URL("webkit_browser.py", import.meta.url));
const elementKey = "element-6066-11e4-a52e-4f735466cecf";

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The window's pixels a CSS pixel (GTK's own scale, which the browser takes for its pixel ratio), and a
// screen that holds the window at that scale.
const pixelRatio = 3;
const screenPixels = { width: 1000 * pixelRatio, height: 1000 * pixelRatio };

// An Xvfb on a display that it finds free (-displayfd), and its number.
async function startDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${screenPixels.width}x${screenPixels.height}x24`, "-nolisten", "tcp"],
                     { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const number = await new Promise((resolve, reject) => {
    let said = "";
    xvfb.stdio[3].on("data", (chunk) => {
      said += chunk;
      if (said.includes("\n")) resolve(said.trim());
    });
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended (${code}) before it had a display`)));
  });
  return [xvfb, `:${number}`];
}

function wait(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

function ended(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once("exit", resolve);
    child.kill("SIGTERM");
  });
}

// The WebDriver keys of the names that puppeteer's keyboard takes.
const keys = { Control: "\uE009", Shift: "\uE008", Enter: "\uE007", Escape: "\uE00C", Backspace: "\uE003" };
const keyOf = (name) => keys[name] ?? (/^Key[A-Z]$/.test(name) ? name.slice(3).toLowerCase() : name);

// Glyphs as a phone draws them: smoothed, not fitted to the pixel grid, which a desktop's settings may ask.
const fontSettings = path.join(tmpdir(), "shiokaze-webkit-fonts.conf");
writeFileSync(fontSettings, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
</fontconfig>
`);

// The browser's requests go through this proxy, which puts the test's early scripts at the head of each
// page, as a script of the page's own origin (at earlyPath), so that they run before the page's own: in a
// page that the network serves, and, through a few lines put before the page's service worker, in one
// that the worker serves. Where the host cannot be reached, the request fails, as it would without it.
const earlyPath = "/.webdriver-early.js";
const earlyTag = `<script src="${earlyPath}"></script>`;
const workerPatch = `(() => {
  const listen = self.addEventListener.bind(self);
  self.addEventListener = (type, listener, ...options) => {
    if (type !== "fetch") return listen(type, listener, ...options);
    return listen("fetch", (event) => {
      if (event.request.mode === "navigate") {
        const respondWith = event.respondWith.bind(event);
        event.respondWith = (answer) => respondWith(Promise.resolve(answer).then(async (reply) => {
          if (!(reply.headers.get("Content-Type") ?? "").startsWith("text/html")) return reply;
          const html = (await reply.text()).replace(/<head>/i, "<head>" + ${JSON.stringify(earlyTag)});
          return new Response(html, { status: reply.status, statusText: reply.statusText, headers: reply.headers });
        }));
      }
      return listener(event);
    }, ...options);
  };
})();
`;
// The proxy also stands in for a puppeteer page's requests: each is handed to the listeners of "request", and with
// interception on it waits for one of them to let it go on, answer it or fail it.
export function startProxy(earlyScript, requests) {
  const pages = new Map();  // URL → the page as the host sent it and with the early scripts, by its ETag
  const proxy = createHttpServer((request, reply) => {
    const target = new URL(request.url);
    if (target.pathname === earlyPath) {
      reply.writeHead(200, { "Content-Type": "text/javascript", "Cache-Control": "no-store" });
      return reply.end(earlyScript());
    }
    let handled = false;
    const settle = (then) => async (...values) => {
      if (handled) return;
      handled = true;
      then(...values);
    };
    let body = null;  // the request's body, once a listener has read it
    const seen = {
      url: () => request.url,
      method: () => request.method,
      headers: () => ({ ...request.headers }),
      fetchPostData: () => {
        body ??= new Promise((resolve) => {
          const chunks = [];
          request.on("data", (chunk) => chunks.push(chunk));
          request.on("end", () => resolve(Buffer.concat(chunks)));
        });
        return body.then((bytes) => bytes.toString("utf8"));
      },
      isInterceptResolutionHandled: () => handled,
      continue: settle(() => passOn(request, reply, target, body, pages)),
      abort: settle(() => {
        for (const listener of requests.failed) listener(seen);
        request.socket.destroy();
      }),
      respond: settle(({ status = 200, contentType = "text/plain", headers = {}, body = "" }) => {
        reply.writeHead(status, { "Content-Type": contentType, ...headers });
        reply.end(body);
      }),
    };
    for (const listener of requests.listeners) listener(seen);
    if (!requests.intercepted) seen.continue();
  });
  return new Promise((resolve) => proxy.listen(0, "127.0.0.1", () => resolve(proxy)));
}

// What the browser asked for goes on to the host on a connection that an earlier request left open where
// there is one, as a browser's own do. What the browser says of its connection to the proxy is not the
// host's: WebKit asks some requests to close it, and the host, told so, closed its connection to the proxy,
// which had already sent the next request on it. A host may still close such a connection just as a
// request goes out on it, which fails the request before any of it has been read: the request is then sent
// again, once, on a connection of its own, as a browser does, rather than failed as though the host could
// not be reached.
function passOn(request, reply, target, body, pages) {
  const headers = { ...request.headers };
  for (const name of ["connection", "keep-alive", "proxy-connection"]) delete headers[name];
  // Only the script that the browser fetches as the worker, not one that the page fetches as a file.
  delete headers["accept-encoding"];
  // A page that this proxy has not seen, which a browser before it on the same profile may have kept
  // either way, comes whole, so that the early scripts are put in it.
  if (headers["sec-fetch-dest"] === "document" && !pages.has(target.href)) {
    delete headers["if-none-match"];
    delete headers["if-modified-since"];
  }
  body ??= new Promise((resolve) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", () => resolve(Buffer.concat(chunks)));
  });
  const send = (again) => {
    const onward = httpRequest(target, { method: request.method, headers, ...(again ? { agent: false } : {}) },
                               (answer) => answerWith(request, reply, target, answer, pages));
    onward.on("error", (error) => {
      if (!again && onward.reusedSocket && error.code === "ECONNRESET") return send(true);
      request.socket.destroy();
    });
    body.then((bytes) => onward.end(bytes));
  };
  send(false);
}

// The browser's HTTP cache holds a page as this proxy changed it, which is not the host's file: when the
// host says that a page is unchanged, a navigation is given the page with the early scripts, and any other
// request (the page's worker, which checks each file's digest, asking whether its copy is current) the
// host's own bytes, as a browser without this proxy would have them from its cache. Only the host's "not
// modified" goes over the network, as it would on a phone.
function answerWith(request, reply, target, answer, pages) {
  const type = answer.headers["content-type"] ?? "";
  const navigation = request.headers["sec-fetch-dest"] === "document";
  const known = pages.get(target.href);
  if (answer.statusCode === 304 && known && answer.headers.etag === known.tag) {
    answer.resume();
    reply.writeHead(200, known.headers);
    return reply.end(navigation ? known.changed : known.plain);
  }
  const page = navigation && type.startsWith("text/html");
  const worker = request.headers["service-worker"] === "script" && answer.statusCode === 200;
  if (!page && !worker) {
    reply.writeHead(answer.statusCode, answer.headers);
    return answer.pipe(reply);
  }
  const chunks = [];
  answer.on("data", (chunk) => chunks.push(chunk));
  answer.on("end", () => {
    const text = Buffer.concat(chunks).toString("utf8");
    // After the worker's "use strict", which must come first.
    const changed = page ? text.replace(/<head>/i, `<head>${earlyTag}`)
                         : text.replace(/^("use strict";\n)?/, (strict) => strict + workerPatch);
    const { "content-length": _, ...kept } = answer.headers;
    if (page && answer.statusCode === 200 && kept.etag) {
      pages.set(target.href, { tag: kept.etag, headers: kept, plain: Buffer.concat(chunks), changed: Buffer.from(changed) });
    }
    reply.writeHead(answer.statusCode, kept);
    reply.end(changed);
  });
}

// With `userDataDir`, the browser keeps the site's storage in that folder, for a browser after it on the same
// folder; else it keeps nothing.
export async function launchWebKit({ width, height }, { soundAfterTap = false, userDataDir } = {}) {
  const [xvfb, display] = await startDisplay();
  let browser = null;
  const requests = { listeners: [], failed: [], intercepted: false };
  const proxy = await startProxy(() => browser?.page.earlyScript() ?? "", requests);
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env: { ...process.env, DISPLAY: display,
                                                                        GDK_SCALE: String(pixelRatio),
                                                                        FONTCONFIG_FILE: fontSettings },
                                                                 stdio: ["ignore", "pipe", "pipe"] });
  // The page's console, as the browser writes it ("source:line:column: CONSOLE LOG text"); the rest that the
  // driver and the browser say goes on to this process's.
  const consoleListeners = [];
  for (const [from, to] of [[driver.stdout, process.stdout], [driver.stderr, process.stderr]]) {
    createInterface({ input: from }).on("line", (line) => {
      const said = /^(?:\S*:\d+:\d+: )?CONSOLE \w+ (.*)$/.exec(line);
      if (!said) return to.write(`${line}\n`);
      for (const listener of consoleListeners) listener({ text: () => said[1] });
    });
  }
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const reply = await fetch(`${base}${path}`, { method, headers: { "Content-Type": "application/json" },
                                                  body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await reply.json();
    if (reply.status !== 200) throw new Error(`WebDriver ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };
  const args = ["--automation", `--media-playback-requires-user-gesture=${soundAfterTap}`];
  if (userDataDir) args.push("--data-dir", userDataDir);
  let session;
  for (const end = Date.now() + 10000; !session;) {
    try {
      session = await call("POST", "/session", { capabilities: { alwaysMatch: {
        browserName: "MiniBrowser",
        // Each command that loads a page answers at once, and the page's new document is looked for
        // (newDocument), so that a test's early scripts run in it while it is still being parsed.
        pageLoadStrategy: "none",
        proxy: { proxyType: "manual", httpProxy: `127.0.0.1:${proxy.address().port}`, noProxy: [] },
        "webkitgtk:browserOptions": { binary: browserBinary, args },
      } } });
    } catch (error) {
      if (Date.now() > end) {
        await ended(driver);
        await ended(xvfb);
        proxy.close();
        throw error;
      }
      await wait(100);
    }
  }
  browser = new WebKitBrowser(call, `/session/${session.sessionId}`, [driver, xvfb], proxy,
                              { requests, consoleListeners });
  await browser.page.setViewport({ width, height });
  return browser;
}

function childrenOf(pid) {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean).map(Number));
  } catch {
    return [];
  }
}

// The browser that the driver started: its process, a child of the driver's.
function browserProcessOf(driver) {
  return childrenOf(driver.pid).find((pid) => /webkit_browser/.test(readFileSync(`/proc/${pid}/cmdline`, "utf8")));
}

// Every process below the driver: the browser, and the browser's own for its pages and its network and
// storage, which end a moment after it.
function processesBelow(pid) {
  const below = childrenOf(pid);
  return [...below, ...below.flatMap(processesBelow)];
}

function isPageProcess(pid) {
  try {
    return /WebKitWebProcess/.test(readFileSync(`/proc/${pid}/cmdline`, "utf8"));
  } catch {
    return false;
  }
}

function gone(pid) {
  try {
    return readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].startsWith("Z");
  } catch {
    return true;
  }
}

class WebKitBrowser {
  constructor(call, session, processes, proxy, heard) {
    this.call = (method, path, body) => call(method, `${session}${path}`, body);
    this.processes = processes;
    this.proxy = proxy;
    this.heard = heard;
    this.page = new WebKitPage(this, null);
    this.current = null;  // the window that the driver's commands go to, once there are two
  }

  // Kills the browser's process, as the phone's system does, with its pages' processes, and waits until it
  // has gone; the driver and the display go with it. Left alone, a page's process whose script never
  // returns (a page frozen in a loop) outlives the browser by WebKit's own ten seconds, which the wait for
  // the browser's processes to end would not always outlast, beside the next browser on the profile.
  async kill() {
    const pid = browserProcessOf(this.processes[0]);
    if (!pid) throw new Error("the browser's process was not found");
    const all = processesBelow(this.processes[0].pid);
    process.kill(pid, "SIGKILL");
    for (const page of all.filter(isPageProcess)) {
      try {
        process.kill(page, "SIGKILL");
      } catch {
        // it had gone with the browser
      }
    }
    while (!gone(pid)) await wait(10);
    await this.ended(all);
  }

  on() {}

  // Another tab of this browser, as the player opens one.
  async newPage() {
    if (this.page.handle === null) {
      this.page.handle = await this.call("GET", "/window");
      this.current = this.page.handle;
    }
    const { handle } = await this.call("POST", "/window/new", { type: "tab" });
    const page = new WebKitPage(this, handle);
    await page.setViewport(this.page.viewport());
    return page;
  }

  async close() {
    const all = processesBelow(this.processes[0].pid);
    await this.call("DELETE", "").catch(() => {});
    await this.ended(all);
  }

  // Until the driver, the display and `all` the browser's processes have gone: the storage's process
  // still writes the profile's files a moment after the browser itself has ended, and a test that copies
  // the profile, or starts another browser on it, next must not meet them half written.
  async ended(all) {
    for (const child of this.processes) await ended(child);
    for (const end = Date.now() + 10000; all.some((pid) => !gone(pid)) && Date.now() < end;) await wait(20);
    this.proxy.closeAllConnections();
    this.proxy.close();
  }
}

class WebKitPage {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.call = async (method, path, body) => {
      if (this.handle !== null && browser.current !== this.handle) {
        await browser.call("POST", "/window", { handle: this.handle });
        browser.current = this.handle;
      }
      return browser.call(method, path, body);
    };
    this.early = [];  // the scripts of evaluateOnNewDocument, with their arguments
    this.size = null;
    this.touchscreen = { tap: (x, y) => this.tapAt(x, y) };
    const press = (type, name) => this.actions([{ type: "key", id: "keyboard",
                                                  actions: [{ type, value: keyOf(name) }] }]);
    this.keyboard = {
      down: (name) => press("keyDown", name),
      up: (name) => press("keyUp", name),
      press: async (name) => {
        await press("keyDown", name);
        await press("keyUp", name);
      },
      sendCharacter: (text) => this.actions([{ type: "key", id: "keyboard", actions: [...text].flatMap(
        (character) => [{ type: "keyDown", value: character }, { type: "keyUp", value: character }]) }]),
    };
  }

  // The page's console ("console"), and its requests as the proxy sees them ("request", "requestfailed"
  // for those that a listener failed), of every tab of the browser alike.
  on(event, listener) {
    const lists = { console: this.browser.heard.consoleListeners, request: this.browser.heard.requests.listeners,
                    requestfailed: this.browser.heard.requests.failed };
    lists[event]?.push(listener);
  }

  async setRequestInterception(on) {
    this.browser.heard.requests.intercepted = on;
  }

  actions(actions) {
    return this.call("POST", "/actions", { actions });
  }

  tapAt(x, y) {
    const at = { type: "pointerMove", duration: 0, x: Math.round(x), y: Math.round(y), origin: "viewport" };
    return this.actions([{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
                           actions: [at, { type: "pointerDown", button: 0 }, { type: "pause", duration: 30 },
                                     { type: "pointerUp", button: 0 }] }]);
  }

  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      const given = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${fn}).apply(null, given)).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String((error && error.stack) || error) }));`;
    const { value, error } = await this.call("POST", "/execute/async", { script, args });
    if (error !== undefined) throw new Error(`in the page: ${error}`);
    return value;
  }

  async evaluateOnNewDocument(fn, ...args) {
    this.early.push([fn, args]);
  }

  // The scripts of evaluateOnNewDocument as the proxy puts them in a page.
  earlyScript() {
    return this.early.map(([fn, args]) => `(${fn}).apply(null, ${JSON.stringify(args)});\n`).join("") +
           "window.__webdriverEarly = true;\n";
  }

  // The scripts of evaluateOnNewDocument in a new document that came without them, before the program
  // has begun.
  async runEarly() {
    const had = await this.evaluate(() => {
      window.__webdriverDocument = true;
      return window.__webdriverEarly === true;
    });
    if (had) return;
    for (const [fn, args] of this.early) await this.evaluate(fn, ...args);
    if (this.early.length && (await this.evaluate(() => window.Module?.calledRun === true))) {
      throw new Error("the page's program began before the early scripts ran");
    }
  }

  // Until the browser has a document other than the one that the last runEarly marked, and not the blank
  // one that it starts with.
  async newDocument(timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
      const fresh = await this.evaluate(() => window.__webdriverDocument !== true && location.href !== "about:blank")
        .catch(() => false);
      if (fresh) return;
      if (Date.now() > end) throw new Error("the page did not go to another document");
      await wait(2);
    }
  }

  async goto(url) {
    await this.call("POST", "/url", { url });
    await this.newDocument();
    await this.runEarly();
    await this.loaded();
  }

  async reload() {
    await this.call("POST", "/refresh", {});
    await this.newDocument();
    await this.runEarly();
    await this.loaded();
  }

  // As a puppeteer page's goto answers: once the page's load event has come.
  async loaded(timeout = 60000) {
    const end = Date.now() + timeout;
    while (!(await this.evaluate(() => document.readyState === "complete").catch(() => false))) {
      if (Date.now() > end) throw new Error("the page never loaded");
      await wait(20);
    }
  }

  // The driver answers a back within the document only once a load comes, which never does: the back is
  // asked for, and taken as done once the page has seen it.
  async goBack() {
    const before = await this.evaluate(() => [location.href, history.state]);
    const asked = this.call("POST", "/back", {}).catch(() => {});
    for (const end = Date.now() + 5000; Date.now() < end;) {
      const now = await Promise.race([this.evaluate(() => [location.href, history.state]).catch(() => null), asked]);
      if (now && JSON.stringify(now) !== JSON.stringify(before)) return;
      await wait(50);
    }
  }

  // Until the page has gone to another document, which it began itself.
  async waitForNavigation({ timeout = 30000 } = {}) {
    await this.newDocument(timeout);
    await this.runEarly();
    await this.loaded(timeout);
  }

  async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch(() => null);
      // As puppeteer's handle to the value.
      if (value) return { jsonValue: async () => value };
      if (Date.now() > end) throw new Error(`waiting for ${String(fn).slice(0, 120)} timed out`);
      await wait(typeof polling === "number" ? polling : 100);
    }
  }

  // The accessible name of the element that `selector` finds, as the browser gives it to a screen reader.
  async computedLabel(selector) {
    const element = await this.call("POST", "/element", { using: "css selector", value: selector });
    return this.call("GET", `/element/${element[elementKey]}/computedlabel`);
  }

  async click(selector) {
    const element = await this.call("POST", "/element", { using: "css selector", value: selector });
    await this.call("POST", `/element/${element[elementKey]}/click`, {});
  }

  // The window made as large as the page's viewport is to be, as far as the browser lets it go. A window
  // that a loaded machine has not laid out yet tells sizes that give none, and is asked again a moment later.
  async setViewport({ width, height }) {
    for (let round = 0, looks = 0; round < 3 && looks < 50; ++looks) {
      const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (innerWidth === width && innerHeight === height) break;
      const rect = await this.call("GET", "/window/rect");
      const wanted = { width: rect.width + width - innerWidth, height: rect.height + height - innerHeight };
      if (!(wanted.width > 0 && wanted.height > 0)) {
        await wait(100);
        continue;
      }
      await this.call("POST", "/window/rect", wanted);
      ++round;
    }
    this.size = { width, height };
  }

  viewport() {
    return { ...this.size };
  }

  // The window's viewport, or the part of it that `clip` gives in CSS pixels, cut out in the page.
  async screenshot({ path, clip, encoding } = {}) {
    let png = Buffer.from(await this.call("GET", "/screenshot"), "base64");
    if (clip) {
      png = Buffer.from(await this.evaluate(async (shot, clip) => {
        const image = new Image();
        image.src = `data:image/png;base64,${shot}`;
        await image.decode();
        const ratio = image.width / innerWidth;
        const canvas = document.createElement("canvas");
        canvas.width = Math.round(clip.width * ratio);
        canvas.height = Math.round(clip.height * ratio);
        canvas.getContext("2d").drawImage(image, clip.x * ratio, clip.y * ratio, canvas.width, canvas.height,
                                          0, 0, canvas.width, canvas.height);
        return canvas.toDataURL("image/png").split(",")[1];
      }, png.toString("base64"), clip), "base64");
    }
    if (path) writeFileSync(path, png);
    return encoding === "base64" ? png.toString("base64") : png;
  }

  createCDPSession() {
    throw new Error("WebKit has no DevTools protocol");
  }

  // A tab is closed, the browser's first too once another has been opened; the last goes with the browser.
  async close() {
    if (this.handle === null) return;
    await this.call("DELETE", "/window");
    this.browser.current = null;
  }
}
