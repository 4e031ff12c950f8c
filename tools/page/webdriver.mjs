// WebKitGTK's browser driven over WebDriver, behind the part of a puppeteer page that the page's tests and
// tools use, so that one test runs in Chromium, in Firefox and here alike. The browser wants a display:
// each one gets an Xvfb of its own, on a display number that Xvfb finds free, ended with the browser.
//
// The window is sized as a phone's, with a phone's pixel ratio (GTK's scale), but no narrower than the
// browser's toolbar lets it be: 447 CSS pixels. What WebDriver cannot do here, and the tests say so where
// it matters: emulate a phone's touch (taps are a mouse's, which the page takes through the same pointer
// events); run a script in a document before the page's own
// (a script given to evaluateOnNewDocument runs as soon as each document has been parsed, before the
// page's own scripts load the program, and fails when the program had already begun); hear the page's
// console or its requests.
import { spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createServer } from "node:net";

const browserBinary = process.env.WEBKIT_BROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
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

// The window's pixels a CSS pixel, as a phone has (GTK's own scale, which the browser takes for its pixel
// ratio), and a screen that holds the window at that scale.
const pixelRatio = 3;
const screenPixels = { width: 600 * pixelRatio, height: 1000 * pixelRatio };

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

export async function launchWebKit({ width, height }, { soundAfterTap = false } = {}) {
  const [xvfb, display] = await startDisplay();
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env: { ...process.env, DISPLAY: display,
                                                                        GDK_SCALE: String(pixelRatio) },
                                                                 stdio: ["ignore", "ignore", "inherit"] });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const reply = await fetch(`${base}${path}`, { method, headers: { "Content-Type": "application/json" },
                                                  body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await reply.json();
    if (reply.status !== 200) throw new Error(`WebDriver ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };
  let session;
  for (const end = Date.now() + 10000; !session;) {
    try {
      session = await call("POST", "/session", { capabilities: { alwaysMatch: {
        browserName: "MiniBrowser",
        pageLoadStrategy: "eager",
        "webkitgtk:browserOptions": { binary: browserBinary, args: [
          "--automation", `--media-playback-requires-user-gesture=${soundAfterTap}`] },
      } } });
    } catch (error) {
      if (Date.now() > end) {
        await ended(driver);
        await ended(xvfb);
        throw error;
      }
      await wait(100);
    }
  }
  const browser = new WebKitBrowser(call, `/session/${session.sessionId}`, [driver, xvfb]);
  await browser.page.setViewport({ width, height });
  return browser;
}

class WebKitBrowser {
  constructor(call, session, processes) {
    this.call = (method, path, body) => call(method, `${session}${path}`, body);
    this.processes = processes;
    this.page = new WebKitPage(this, null);
    this.current = null;  // the window that the driver's commands go to, once there are two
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
    await this.call("DELETE", "").catch(() => {});
    for (const child of this.processes) await ended(child);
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

  on() {}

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

  // The scripts of evaluateOnNewDocument in the document just parsed, before the program has begun.
  async runEarly() {
    await this.evaluate(() => { window.__webdriverDocument = true; });
    for (const [fn, args] of this.early) await this.evaluate(fn, ...args);
    if (this.early.length && (await this.evaluate(() => window.Module?.calledRun === true))) {
      throw new Error("the page's program began before the early scripts ran");
    }
  }

  async goto(url) {
    await this.call("POST", "/url", { url });
    await this.runEarly();
  }

  async reload() {
    await this.call("POST", "/refresh", {});
    await this.runEarly();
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
    const end = Date.now() + timeout;
    for (;;) {
      const same = await this.evaluate(() => window.__webdriverDocument === true && document.readyState !== "loading")
        .catch(() => true);
      if (!same) break;
      if (Date.now() > end) throw new Error("the page did not go to another document");
      await wait(50);
    }
    for (;;) {
      if (await this.evaluate(() => document.readyState !== "loading").catch(() => false)) break;
      if (Date.now() > end) throw new Error("the page's new document was never parsed");
      await wait(20);
    }
    await this.runEarly();
  }

  async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch(() => null);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waiting for ${String(fn).slice(0, 120)} timed out`);
      await wait(typeof polling === "number" ? polling : 100);
    }
  }

  async click(selector) {
    const element = await this.call("POST", "/element", { using: "css selector", value: selector });
    await this.call("POST", `/element/${element[elementKey]}/click`, {});
  }

  // The window made as large as the page's viewport is to be, as far as the browser lets it go.
  async setViewport({ width, height }) {
    for (let round = 0; round < 3; ++round) {
      const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (innerWidth === width && innerHeight === height) break;
      const rect = await this.call("GET", "/window/rect");
      await this.call("POST", "/window/rect", { width: rect.width + width - innerWidth,
                                                height: rect.height + height - innerHeight });
    }
    this.size = { width, height };
  }

  viewport() {
    return { ...this.size };
  }

  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.call("GET", "/screenshot"), "base64");
    if (path) writeFileSync(path, png);
    return png;
  }

  createCDPSession() {
    throw new Error("WebKit has no DevTools protocol");
  }

  // A tab of its own is closed; the browser's first goes with the browser.
  async close() {
    if (this.handle === null || this.handle === this.browser.page.handle) return;
    await this.call("DELETE", "/window");
    this.browser.current = null;
  }
}
