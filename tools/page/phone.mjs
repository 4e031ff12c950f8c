// A phone-sized browser on the web build, and what scripts and tests do with it: tap in stage units,
// type, press the back key, wait for the canvas to rest, and photograph the stage. The browser is
// Debian's (never one that a tool downloads), of the engine that WEB_ENGINE names: chromium (headless,
// the phone emulated, touch and pixel ratio too), firefox (headless, over WebDriver BiDi) or webkit
// (WebKitGTK over WebDriver, webdriver.mjs). Firefox emulates the phone as Chromium does; WebKitGTK does
// not emulate a phone's touch: its taps are a mouse's, in a window of a phone's size at three pixels a CSS
// pixel.
import { execFileSync, spawn } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchWebKit } from "./webdriver.mjs";

// What the build tells the tests and the tools through their environment: where its folders and programs
// are (ctest sets them from the build's settings: WEB_SITE, WEB_NODE_MODULES, SHIOKAZE_SERVER, PLAYTEST).
export function setting(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: it names a folder or a program of a build`);
  return value;
}

// The web build installs the npm packages of tools/web/package.json into its folder, deps/npm.
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const modules = path.resolve(setting("WEB_NODE_MODULES"));
const puppeteer = createRequire(path.join(modules, "package.json"))("puppeteer-core");

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const engine = process.env.WEB_ENGINE ?? "chromium";

// With `userDataDir`, the browser keeps the page's storage there, for another browser after it.
// With `soundAfterTap`, the browser lets a page's sound start only in a tap's handler, as a phone's does;
// else it lets the page start it at once.
export async function openPhone(url, { log = () => {}, userDataDir, soundAfterTap = false } = {}) {
  if (engine === "webkit") {
    const browser = await launchWebKit(phone, { soundAfterTap, userDataDir });
    const opened = new Phone(browser, browser.page, url);
    everyPhone.push(opened);
    // The policy's refusals are kept in the page, for takeViolations to read.
    browser.page.on("console", (message) => log(`page: ${message.text()}`));
    await browser.page.evaluateOnNewDocument(() => {
      window.shiokazeRefusals = [];
      document.addEventListener("securitypolicyviolation", (event) => {
        window.shiokazeRefusals.push(`${event.effectiveDirective} ${event.blockedURI} at ${event.sourceFile}:${event.lineNumber}`);
      }, true);
    });
    return opened;
  }
  const browser = engine === "firefox"
    ? await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      headless: true,
      userDataDir,
      extraPrefsFirefox: { "media.autoplay.default": soundAfterTap ? 1 : 0, "media.autoplay.blocking_policy": 0,
                           "media.volume_scale": "0.0" },
    })
    : await puppeteer.launch({
      executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
      headless: true,
      userDataDir,
      args: ["--no-sandbox", `--autoplay-policy=${soundAfterTap ? "user-gesture-required" : "no-user-gesture-required"}`,
             "--mute-audio"],
    });
  const page = await browser.newPage();
  await page.setViewport(phone);
  page.on("console", (message) => log(`page: ${message.text()}`));
  page.on("pageerror", (error) => log(`page error: ${error.message}`));
  const opened = new Phone(browser, page, url);
  opened.userDataDir = userDataDir;
  everyPhone.push(opened);
  // What the page's Content-Security-Policy refused, in every document that the page loads: the test
  // fails on any that it has not taken (takeViolations).
  await page.exposeFunction("shiokazeRefused", (what) => {
    log(`page refused: ${what}`);
    opened.violations.push(what);
  });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (event) => {
      const where = `${event.sourceFile}:${event.lineNumber}`;
      window.shiokazeRefused(`${event.effectiveDirective} ${event.blockedURI} at ${where}`);
    }, true);
  });
  return opened;
}

// Every phone opened, for the refusals of its page's policy that no test took: they fail the test's run,
// whatever its tests said, once it ends.
const everyPhone = [];
process.on("exit", () => {
  const refused = everyPhone.flatMap((phone) => phone.violations);
  if (!refused.length) return;
  console.error(`the page's policy refused: ${refused.join("; ")}`);
  process.exitCode = 1;
});

// Where the element at `path` takes a tap, in stage units, or null; null too while the page keeps taps
// for later (as while a screen's pictures are still coming), since a tap then would reach the game only
// once the page gives it, and a test that looked at the game meanwhile would see it as before the tap.
const whereNow = (path) => {
  if (Shiokaze.takesTaps && !Shiokaze.takesTaps()) return null;
  return Shiokaze.where(path);
};

export class Phone {
  constructor(browser, page, url) {
    this.browser = browser;
    this.page = page;
    this.url = url;
    this.violations = [];
  }

  // The policy's refusals so far, which the run then passes over. They come a moment after what was
  // refused: with `atLeast`, waits up to a few seconds for that many.
  async takeViolations(atLeast = 0) {
    const fromThePage = async () => {
      if (engine !== "webkit") return;
      const refused = await this.page.evaluate(() => window.shiokazeRefusals?.splice(0) ?? []).catch(() => []);
      this.violations.push(...refused);
    };
    await fromThePage();
    for (const end = Date.now() + 5000; this.violations.length < atLeast && Date.now() < end;) {
      await wait(50);
      await fromThePage();
    }
    return this.violations.splice(0);
  }

  // Loads the page and waits for its first frame; gives how long that took, in milliseconds.
  async load() {
    const started = Date.now();
    await this.page.goto(this.url, { waitUntil: "load" });
    await this.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
    return Date.now() - started;
  }

  paints() {
    return this.page.evaluate(() => Shiokaze.paints);
  }

  // The page opened in another tab of the same browser, as a phone of its own; closing it leaves the
  // browser to this phone.
  async secondTab() {
    const page = await this.browser.newPage();
    if (engine !== "webkit") await page.setViewport(phone);
    const tab = new Phone(this.browser, page, this.url);
    tab.close = () => page.close();
    return tab;
  }

  // Until the game waits for no timer of its own and the canvas has been left alone for `quiet`
  // milliseconds.
  async idle(quiet = 500, most = 20000) {
    const end = Date.now() + most;
    let seen = -1;
    let since = Date.now();
    while (Date.now() < end) {
      const [paints, busy] = await this.page.evaluate(() => [Shiokaze.paints, Shiokaze.busy()]);
      if (paints !== seen || busy) {
        seen = paints;
        since = Date.now();
      } else if (Date.now() - since >= quiet) {
        return;
      }
      await wait(50);
    }
  }

  async tap(x, y) {
    const [pageX, pageY] = await this.page.evaluate((x, y) => Shiokaze.onPage(x, y), x, y);
    await this.page.touchscreen.tap(pageX, pageY);
  }

  // Taps the element at `path` of the stage once it can be tapped.
  async tapOn(path, { within = 15000 } = {}) {
    const end = Date.now() + within;
    for (;;) {
      const place = await this.page.evaluate(whereNow, path);
      if (place) return this.tap(...place);
      if (Date.now() > end) throw new Error(`${path} cannot be tapped`);
      await wait(100);
    }
  }

  // Taps the element at `path` if it can be tapped at this moment, and gives whether it did: unlike a
  // canTap before a tapOn, it does not wait for one that went in between.
  async tapIfThere(path) {
    const place = await this.page.evaluate(whereNow, path);
    if (place) await this.tap(...place);
    return place !== null;
  }

  // Whether the element at `path` can be tapped now.
  canTap(path) {
    return this.page.evaluate(whereNow, path).then((place) => place !== null);
  }

  text(path) {
    return this.page.evaluate((path) => Shiokaze.text(path), path);
  }

  // Replaces the text of the input that is open, as a player would by selecting it all and typing.
  async replaceText(text) {
    await this.page.keyboard.down("Control");
    await this.page.keyboard.press("KeyA");
    await this.page.keyboard.up("Control");
    await this.type(text);
  }

  // What an input method sends once a word is chosen, and what it shows while it is being composed.
  async type(text) {
    if (this.composing === undefined) {
      // A character at a time, as Firefox's driver takes them.
      for (const character of text) await this.page.keyboard.sendCharacter(character);
      return;
    }
    const composed = this.composing;
    this.composing = undefined;
    return this.page.evaluate((composed, text) => {
      const field = document.activeElement;
      field.setRangeText(text, field.selectionEnd - composed.length, field.selectionEnd, "end");
      field.dispatchEvent(new CompositionEvent("compositionend", { data: text }));
      field.dispatchEvent(new InputEvent("input", { data: text, inputType: "insertFromComposition" }));
    }, composed, text);
  }
  // Only Chromium lets a test drive an input method; elsewhere the page is given what an input method
  // gives it while a word is being composed: the text in the input, marked as composing.
  async compose(text) {
    if (engine !== "chromium") {
      this.composing = text;
      return this.page.evaluate((text) => {
        const field = document.activeElement;
        field.setRangeText(text, field.selectionStart, field.selectionEnd, "end");
        field.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
        field.dispatchEvent(new InputEvent("input", { data: text, isComposing: true, inputType: "insertCompositionText" }));
      }, text);
    }
    const session = await this.page.createCDPSession();
    await session.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
  }

  // As when the phone turns to another app and back: the page says it is hidden, or seen again.
  setVisible(visible) {
    return this.page.evaluate((state) => {
      Object.defineProperty(document, "visibilityState", { value: state, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, visible ? "visible" : "hidden");
  }

  back() {
    return this.page.goBack();
  }

  async turn() {
    const { width, height } = this.page.viewport();
    await this.page.setViewport({ ...phone, width: height, height: width });
  }

  shot(path) {
    return this.page.screenshot({ path });
  }

  // The canvas's pixels, as a PNG in a data URL.
  stage() {
    return this.page.evaluate(() => document.getElementById("stage").toDataURL("image/png"));
  }

  // From the page's start to the title as a player in a hurry goes: the opening tapped away (a tap takes
  // once its picture has stood still a moment), then the launch messages. Gives the messages read.
  async skipToTitle({ within = 40000 } = {}) {
    const title = "win_title.mc_title.btn_start";
    const end = Date.now() + within;
    while (!(await this.canTap(title)) && !(await this.canTap("win_dialog.btn_decide"))) {
      if (Date.now() > end) throw new Error("the opening never went");
      if (await this.canTap("mc_oped")) await this.tapOn("mc_oped");
      await wait(100);
    }
    return this.tapThrough(title);
  }

  // Until the page's service worker serves it and is active. The registration is asked afresh each time:
  // Firefox leaves the page's view of its worker's state as it was until the page next asks its worker
  // container something, so a page that asks nothing would seem to stay served by a worker still activating.
  async servedByWorker({ within = 60000 } = {}) {
    await this.page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return navigator.serviceWorker.controller !== null && registration?.active?.state === "activated";
    }, { timeout: within, polling: 250 });
  }

  // From the title through the new-game wizard with her name, up to the run's first message.
  async startNewGame(family = "森", given = "ひなた") {
    await this.tapOn("win_title.mc_title.btn_start");
    await this.tapOn("win_title.mc_d1.tf_sei");
    await this.replaceText(family);
    await this.tapOn("win_title.mc_d1.tf_mei");
    await this.replaceText(given);
    await this.tap(205, 200);
    for (let page = 0; page < 3; ++page) await this.tapOn("win_title.btn_next");
  }

  // Taps through messages and dialogs until `path` can be tapped; gives the messages read on the way. It
  // looks afresh each time and taps only what is there at that moment, since a dialog may come only once a
  // wait (a save, a request) has ended, and may stay a while after its tap, which on a loaded machine
  // takes seconds; after a tap it waits for the dialog or the message to change, so as not to tap one
  // twice. It fails once there has been nothing to tap for `within` milliseconds, or as soon as `never`
  // can be tapped. `dialog` is given the text of each dialog before it is tapped away, to refuse one.
  async tapThrough(path, { within = 40000, never, dialog = () => {} } = {}) {
    const read = [];
    let end = Date.now() + within;
    while (!(await this.canTap(path))) {
      if (never && (await this.canTap(never))) throw new Error(`${never} came where ${path} was to`);
      const [button, text] = (await this.canTap("win_dialog.btn_decide"))
                               ? ["win_dialog.btn_decide", "win_dialog.tf_mes"]
                               : ["win_main.btn_msg_next", "win_main.mc_msg.tf_msg"];
      const seen = () => this.page.evaluate((button, text) => [
        Shiokaze.takesTaps && !Shiokaze.takesTaps() ? null : Shiokaze.where(button), Shiokaze.text(text)],
                                            button, text);
      const before = await seen();
      if (before[0] !== null) {
        if (button === "win_dialog.btn_decide") await dialog(before[1]);
        else read.push(before[1]);
        await this.tap(...before[0]);
        end = Date.now() + within;
        for (const settled = Date.now() + 10000; Date.now() < settled;) {
          const now = await seen();
          if (now[0] === null || now[1] !== before[1] || now[0].join() !== before[0].join()) break;
          await wait(100);
        }
      } else if (Date.now() > end) {
        throw new Error(`${path} was never reached`);
      }
      await wait(200);
    }
    return read;
  }

  // Puts the game's files of a desktop data folder (`local`, as desktopGame leaves it) into the page's
  // storage, as the page's own storage script stores them and under the names that the page gives them for
  // its server, so that the next load() finds them as its own and つづきから resumes the desktop's save.
  // The page's server must know the desktop's account: serve it the desktop's server database
  // (serverDataOf). This is done from a page of the site that is not the game, with the game's program
  // loaded but not run, so that no game holds the storage meanwhile; the phone is left there.
  async putSave(local) {
    const files = { "jk.db": readFileSync(path.join(local, "jk.db")).toString("base64") };
    const key = readFileSync(path.join(local, "molvar2localDB.key")).toString("base64");
    // A file of the build, not a missing one: the game server answers that with an empty 404, which the
    // browser replaces with its own error page, of no origin and so with no storage. And one that every
    // browser shows as a page (some take the manifest or a style sheet for a download).
    await this.page.goto(new URL("page.js", this.url).href);
    const failure = await this.page.evaluate(async (pageUrl, files, key) => {
      const bytes = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      window.Module = { noInitialRun: true };
      await new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = new URL("shiokaze.js", pageUrl).href;
        script.onload = resolve;
        script.onerror = () => reject(new Error("shiokaze.js did not load"));
        (document.head ?? document.documentElement).append(script);
      });
      const started = await Module.storage.start();
      if (!started.ready) return `the storage did not open: ${started.reason}`;
      // Under the name that earlier builds gave the folder of a server's files (web/server_folders.h): its
      // host as the address writes it, port and all, and a digest of the address. The page still finds
      // them there, as it finds what a player kept under that name.
      const answer = await fetch(new URL("server.json", pageUrl), { cache: "no-cache" });
      let folder = "";
      if (answer.ok) {
        const server = new URL((await answer.json()).server, pageUrl).href.replace(/\/?$/, "/");
        const host = server.split("://")[1].split("/")[0].replace(/[^A-Za-z0-9.-]/g, "");
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(server)));
        folder = `${host}-${[...digest.slice(0, 6)].map((b) => b.toString(16).padStart(2, "0")).join("")}/`;
      }
      for (const [name, base64] of Object.entries(files)) {
        const file = bytes(base64);
        const done = (resolve) => (...result) => resolve(result);
        // An earlier build, measured beside this one, stores a file only chunk by chunk.
        const chunks = new Map();
        if (!webStorage.put) for (let at = 0; at < file.length; at += 1024) chunks.set(at / 1024, file.slice(at, at + 1024));
        const [ok] = await new Promise((resolve) => webStorage.put ? webStorage.put(folder + name, file, done(resolve))
                                                                   : webStorage.store(folder + name, file.length, chunks, done(resolve)));
        if (!ok) return `${name} was not stored`;
      }
      return (await webStorage.writeKey("molvar2localDB", bytes(key))) ? null : "the key was not stored";
    }, this.url, files, key);
    if (failure) throw new Error(failure);
  }

  close() {
    return this.browser.close();
  }

  // Kills the browser's process, as the phone's system does, and waits until it has gone.
  async kill() {
    if (engine === "webkit") return this.browser.kill();
    const process = this.browser.process();
    const gone = new Promise((resolve) => process.once("exit", resolve));
    process.kill("SIGKILL");
    await gone;
    // Puppeteer puts Firefox's own settings of the profile back once the browser has gone, which the next
    // browser on the profile must not meet half done.
    const backups = ["prefs.js", "user.js"].map((file) => path.join(this.userDataDir ?? "", `${file}.puppeteer`));
    for (const end = Date.now() + 5000; this.userDataDir && backups.some(existsSync) && Date.now() < end;) await wait(20);
  }
}

// From now on, in every document that the page loads, `whenSet(name, wrap)` in a script given to
// evaluateOnNewDocument has `wrap` called with what the page's own scripts put on `window` under `name`, as
// they put it there, so that it can wrap the functions of it that a test or a measurement watches. (Where
// the script comes only after the page's own, as it may in WebKit, `wrap` is called at once.)
export function letScriptsWatchWhatThePageSets(page) {
  return page.evaluateOnNewDocument(() => {
    window.whenSet = (name, wrap) => {
      if (name in window) return wrap(window[name]);
      let value;
      Object.defineProperty(window, name, {
        configurable: true,
        get: () => value,
        set(given) {
          value = given;
          wrap(given);
        },
      });
    };
  });
}

// From now on, in every document that the page loads, `window.playedMusic` lists the music files that
// the page asked for, by name, in the order asked: from its worker, as an element's source, or whole, by
// a fetch, before the worker serves the page (not every engine times a media file's fetch).
export function listMusicPlayed(page) {
  return page.evaluateOnNewDocument(() => {
    window.playedMusic = [];
    const played = (source) => {
      const { pathname } = new URL(source, location.href);
      if (pathname.includes("/music/")) window.playedMusic.push(pathname.split("/").at(-1));
    };
    const Played = window.Audio;
    window.Audio = function (source) {
      if (source) played(String(source));
      return new Played(source);
    };
    window.Audio.prototype = Played.prototype;
    const fetched = window.fetch;
    window.fetch = function (input, ...rest) {
      played(String(input?.url ?? input));
      return fetched.call(this, input, ...rest);
    };
  });
}

// Fills another database of the page's site with records until the browser refuses one for its quota;
// gives the bytes that it took. For `page.evaluate`: it runs in the page.
export async function fillTheSite() {
  const opened = await new Promise((resolve, reject) => {
    const opening = indexedDB.open("filler", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("filler");
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
  });
  let taken = 0;
  for (const size of [65536, 4096, 256]) {
    for (;;) {
      const bytes = crypto.getRandomValues(new Uint8Array(size));
      const writing = opened.transaction("filler", "readwrite", { durability: "strict" });
      writing.objectStore("filler").put(bytes, taken);
      const ok = await new Promise((resolve) => {
        writing.oncomplete = () => resolve(true);
        writing.onabort = () => resolve(false);
      });
      if (!ok) break;
      taken += size;
    }
  }
  opened.close();
  return taken;
}

// Deletes what fillTheSite stored. For `page.evaluate` too.
export function emptyTheSite() {
  return new Promise((resolve, reject) => {
    const deleting = indexedDB.deleteDatabase("filler");
    deleting.onsuccess = resolve;
    deleting.onerror = () => reject(deleting.error);
  });
}

// The page has no seed that a player could set: it draws its game's seed from the browser's secure random
// bytes, the first eight that it asks for, read as one big-endian number. This hands it `seed` as those
// eight in every document that the page loads from now on, so that it plays the game that `playtest
// --seed` plays; every other request gets the browser's own.
export function seedThePage(page, seed) {
  return page.evaluateOnNewDocument((seed) => {
    const own = crypto.getRandomValues.bind(crypto);
    let given = false;
    crypto.getRandomValues = (array) => {
      if (given || array.byteLength !== 8) return own(array);
      given = true;
      const bytes = new Uint8Array(array.buffer, array.byteOffset, 8);
      new DataView(bytes.buffer, bytes.byteOffset, 8).setBigUint64(0, BigInt(seed));
      return array;
    };
  }, seed);
}

// The lines of a playtest script that start a new game as startNewGame does, up to the last page of the
// wizard; and a run saved with no stamina left on landing, so that its first command ends it.
export const wizardScript = "title\ntap win_title.mc_title.btn_start\ntype win_title.mc_d1.tf_sei 森\n" +
                            "type win_title.mc_d1.tf_mei ひなた\nsettle";
export const aboutToEnd = `${wizardScript}\n${"tap win_title.btn_next\n".repeat(3)}settle\nread\nset 体力 0\n` +
                          "tap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\nsettle";

// Plays `script` (the lines of `playtest script`) on the desktop build's test driver with `seed`, in the
// data folder `folder`; gives the folder of the game's files there ("local": its database, the key of it,
// and the server's database that the game played against) and what the script printed.
export function desktopGame(playtest, folder, script, seed = 1) {
  const printed = execFileSync(playtest, ["--seed", String(seed), "--data-dir", folder, "script", "-"],
                               { input: `${script}\n` });
  return [path.join(folder, "local"), printed.toString()];
}

// A data folder for a game server (serve's --data-dir) holding a copy of the server's database of a
// desktop game: the accounts and runs of its save.
export function serverDataOf(local, folder) {
  mkdirSync(folder, { recursive: true });
  copyFileSync(path.join(local, "server.db"), path.join(folder, "server.db"));
  return folder;
}

// Serves the web build in `site` with the arguments of serve.py beside this file, and gives the process
// and its address.
export async function serve(site, ...options) {
  const serving = spawn("python3", [path.join(root, "tools/page/serve.py"), "--port", "0", "--site", site, ...options],
                        { env: { ...process.env, SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve) => createInterface({ input: serving.stdout }).once("line", resolve));
  return [serving, url];
}

export function wait(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// How far two photographs of the stage differ, both brought to one pixel a unit: the mean difference of
// red, green and blue over the whole stage, and the largest over any block of 10 × 10 units, each from 0
// to 255. A missing text or picture shows in its block even where the whole hardly changes. Blocks
// within the rectangles `ignored` ({x, y, width, height} in units), such as a decoration placed by
// chance, are left out.
export async function difference(phone, first, second, ignored = []) {
  return phone.page.evaluate(async (first, second, ignored) => {
    const width = 410;
    const height = 730;
    const block = 10;
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(width, height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0, width, height);
      return context.getImageData(0, 0, width, height).data;
    };
    const [a, b] = await Promise.all([pixels(first), pixels(second)]);
    const blocks = new Float64Array(Math.ceil(width / block) * Math.ceil(height / block));
    let total = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const at = 4 * (y * width + x);
        const off = (Math.abs(a[at] - b[at]) + Math.abs(a[at + 1] - b[at + 1]) + Math.abs(a[at + 2] - b[at + 2])) / 3;
        total += off;
        blocks[Math.floor(y / block) * Math.ceil(width / block) + Math.floor(x / block)] += off;
      }
    }
    const across = Math.ceil(width / block);
    let worstBlock = 0;
    let where = null;
    blocks.forEach((sum, index) => {
      const [x, y] = [(index % across) * block, Math.floor(index / across) * block];
      const skipped = ignored.some((area) => x + block > area.x && x < area.x + area.width &&
                                             y + block > area.y && y < area.y + area.height);
      if (skipped || sum / (block * block) <= worstBlock) return;
      worstBlock = sum / (block * block);
      where = { x, y };
    });
    return { mean: total / (width * height), worstBlock, where };
  }, first, second, ignored);
}

// The page's question whether to change the game's server, once it shows: gives what it says (why, and
// the host that it names) after tapping the answer, `change` or keeping the current server.
export async function answerServerQuestion(phone, change, { within = 30000 } = {}) {
  await phone.page.waitForFunction(() => document.getElementById("server-question")?.style.display === "block",
                                   { timeout: within });
  const said = await phone.page.evaluate(() => ({
    why: document.getElementById("server-question-why").textContent,
    host: document.getElementById("server-question-host").textContent,
    now: document.getElementById("server-question-now").textContent,
  }));
  const [x, y] = await phone.page.evaluate((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2];
  }, change ? "server-change" : "server-keep");
  await phone.page.touchscreen.tap(x, y);
  await phone.page.waitForFunction(() => document.getElementById("server-question").style.display === "none");
  return said;
}

// Whether the page's question whether to change the server shows.
export function asksAboutServer(phone) {
  return phone.page.evaluate(() => document.getElementById("server-question")?.style.display === "block");
}

// The title's note of the server that the game plays on, when it shows: its text and its box on the page.
export function serverNote(phone) {
  return phone.page.evaluate(() => {
    const note = document.getElementById("server-note");
    if (!note || note.style.display !== "block") return null;
    const box = note.getBoundingClientRect();
    return { text: note.textContent, box: { x: box.x, y: box.y, width: box.width, height: box.height } };
  });
}

// Starts the game server `program` on a free port of this machine with its data in `folder`, letting pages
// of `webOrigins` post to it, and with `web`, serving that build too. Gives the process and its address.
// A server that lets a page of any origin post knows no list of them, and starts without one.
export async function startGameServer(program, folder, { webOrigins = [], web } = {}) {
  const tries = [[]];
  if (webOrigins.length) {
    const settings = `${folder}.toml`;
    writeFileSync(settings, `[server]\nweb_origins = ${JSON.stringify(webOrigins)}\n`);
    tries.unshift(["--settings", settings]);
  }
  let said = "";
  for (const options of tries) {
    said = "";
    const serving = web ? ["--web", web] : [];
    const game = spawn(program, ["--listen", "127.0.0.1:0", "--data-dir", folder, ...options, ...serving],
                       { stdio: ["ignore", "pipe", "pipe"] });
    game.stderr.on("data", (data) => { said += data; });
    const line = await new Promise((resolve) => {
      createInterface({ input: game.stdout }).once("line", resolve);
      game.once("exit", () => resolve(null));
    });
    if (line) return [game, line.replace("listening on ", "")];
    if (!/web_origins/.test(said)) break;
  }
  throw new Error(`the game server did not start: ${said}`);
}
