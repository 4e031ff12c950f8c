// The page's launch picture, in a phone-sized browser (WEB_ENGINE, tools/page/phone.mjs), with the game's program held back so that
// the page shows only what it has of its own: the picture is the game's first frame of the opening as the
// game then draws it, and what the player taps or presses before the game is there reaches it, in order.
// And the title's pictures, which the opening covers, ready in the frame of the tap that skips it.
//
//   node --test tests/web/launch.test.mjs
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { openPhone, difference, letScriptsWatchWhatThePageSets, wait, setting } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");

// How far the launch picture may differ from the game's frame, from 0 to 255, both photographed on the
// screen and brought to one pixel a unit (phone.mjs's difference): the mean over the stage and the worst
// block of 10 × 10 units. The two draw the same picture from the same file, the one as an image of the
// page and the other through the canvas, whose edges the browser smooths a little differently. The same
// frame moved by a unit goes past it.
const most = { mean: 1.5, worstBlock: 24 };

let serving;
let url;

before(async () => {
  serving = spawn("python3", [path.join(root, "tools/page/serve.py"), "--port", "0", "--site", site, "--static"],
                  { env: { ...process.env, SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  url = await new Promise((resolve) => createInterface({ input: serving.stdout }).once("line", resolve));
});

after(() => serving?.kill("SIGTERM"));

// A phone on the page whose program is held back until `release()`, and with `script` its script too, until
// `releaseScript()` (the launch picture has a script of its own, in the page); `log` has what the page gives the
// game (presses, releases and keys, with whether the launch picture still showed), and at the hand-over the
// game's clock is stopped, as when the page is hidden, so that its first frame stays to be photographed.
async function heldBack({ script = false } = {}) {
  const phone = await openPhone(url);
  const page = phone.page;
  let release;
  let releaseScript = () => {};
  const program = new Promise((resolve) => { release = resolve; });
  const pageScript = script ? new Promise((resolve) => { releaseScript = resolve; }) : null;
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (request.url().endsWith("/shiokaze.js")) await program;
    if (pageScript && request.url().endsWith("/page.js")) await pageScript;
    request.continue().catch(() => {});
  });
  await letScriptsWatchWhatThePageSets(page);
  await page.evaluateOnNewDocument(() => {
    window.log = [];
    whenSet("Module", (module) => {
      for (const name of ["_web_press", "_web_release", "_web_key"]) {
        let given;
        Object.defineProperty(module, name, {
          configurable: true,
          get: () => (...args) => {
            window.log.push([name, ...args, document.getElementById("launch") !== null]);
            return given(...args);
          },
          set(value) { given = value; },
        });
      }
    });
    whenSet("Shiokaze", (shiokaze) => {
      const painted = shiokaze.painted;
      shiokaze.painted = (shows) => {
        const still = painted(shows);
        if (!still && !window.frozen) {
          window.frozen = true;
          queueMicrotask(() => {
            Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));
          });
        }
        return still;
      };
    });
  });
  page.goto(url, { waitUntil: "load" }).catch(() => {});
  await page.waitForFunction(() => {
    const launch = document.getElementById("launch");
    return launch && getComputedStyle(launch).visibility === "visible" &&
           [...launch.querySelectorAll("img")].every((image) => image.complete);
  }, { timeout: 30000 });
  return { phone, release, releaseScript };
}

// The stage as it shows on the screen, as a data URL: photographed after a frame has been painted, and
// again until two photographs agree, since a busy WebKit may give what it had before its last paint.
async function onScreen(phone) {
  const clip = await phone.page.evaluate(() => {
    const { x, y, width, height } = document.getElementById("stage").getBoundingClientRect();
    return { x, y, width, height };
  });
  const shoot = async () => {
    await phone.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return phone.page.screenshot({ clip, encoding: "base64", captureBeyondViewport: false });
  };
  let shot = await shoot();
  for (let tries = 0; tries < 20; tries += 1) {
    const again = await shoot();
    if (again === shot) break;
    shot = again;
  }
  return `data:image/png;base64,${shot}`;
}

// A photograph moved down by `units` of the stage, the gap filled from its top row.
function moved(phone, photograph, units) {
  return phone.page.evaluate(async (photograph, units) => {
    const image = new Image();
    image.src = photograph;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    const by = Math.round(units * image.width / 410);
    context.drawImage(image, 0, 0, image.width, 1, 0, 0, image.width, by);
    context.drawImage(image, 0, by);
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = "";
    for (const byte of bytes) text += String.fromCharCode(byte);
    return `data:image/png;base64,${btoa(text)}`;
  }, photograph, units);
}

test("the launch picture is the game's first frame of the opening, and the game takes over without a change", async () => {
  const { phone, release } = await heldBack();
  try {
    const launch = await onScreen(phone);
    assert.equal(await phone.page.evaluate(() => getComputedStyle(document.getElementById("stage")).opacity), "0",
                 "the canvas shows before the game has drawn anything");
    release();
    await phone.page.waitForFunction(() => window.frozen, { timeout: 60000 });
    assert.equal(await phone.page.evaluate(() => document.getElementById("launch")), null);
    const game = await onScreen(phone);
    const measured = await difference(phone, launch, game);
    console.log(`the launch picture differs from the game's first frame of the opening by ${JSON.stringify(measured)}`);
    assert.ok(measured.mean <= most.mean && measured.worstBlock <= most.worstBlock,
              `the launch picture is not the game's frame: ${JSON.stringify(measured)}`);
    // What the measure would see of a picture out of place.
    const off = await difference(phone, launch, await moved(phone, game, 1));
    console.log(`and from the same frame moved by a unit by ${JSON.stringify(off)}`);
    assert.ok(off.mean > most.mean || off.worstBlock > most.worstBlock, `a frame moved by a unit passes: ${JSON.stringify(off)}`);
  } finally {
    await phone.close();
  }
});

test("a tap before the page's script and a key before the game reach the game, in order, once it shows", async () => {
  const { phone, release, releaseScript } = await heldBack({ script: true });
  try {
    // Where the stage lies, as the page's script will find it: the launch picture lies there.
    const [x, y] = await phone.page.evaluate(() => {
      const bounds = document.getElementById("launch").getBoundingClientRect();
      return [bounds.left + 205 * bounds.width / 410, bounds.top + 400 * bounds.height / 730];
    });
    await phone.page.touchscreen.tap(x, y);
    releaseScript();
    await phone.page.waitForFunction(() => window.Shiokaze !== undefined, { timeout: 30000 });
    await phone.page.keyboard.press("Escape");
    assert.deepEqual(await phone.page.evaluate(() => window.log), [], "the game had input before it was there");
    release();
    await phone.page.waitForFunction(() => window.log.length >= 3, { timeout: 60000 });
    const log = await phone.page.evaluate(() => window.log);
    assert.deepEqual(log.map(([name]) => name), ["_web_press", "_web_release", "_web_key"]);
    for (const [name, x, y] of log.slice(0, 2)) {
      assert.ok(Math.abs(x - 205) < 1 && Math.abs(y - 400) < 1, `${name} came at ${x}, ${y}`);
    }
    assert.equal(log[2][1], 0, "the key is not the back key");
    assert.ok(log.every((call) => call.at(-1) === false), "input reached the game under the launch picture");
    // The back key asks whether to quit, over the opening, as it does once the game shows.
    await phone.page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    const asked = "win_critical_dialog.mc_cri_dialog";
    await phone.page.waitForFunction((asked) => Shiokaze.where(`${asked}.btn_decide`) !== null, { timeout: 30000 }, asked);
    assert.match(await phone.text(`${asked}.tf_mes`), /終了しますか/);
  } finally {
    await phone.close();
  }
});

// A phone on the game whose painting is watched: `pictureLog` has, for each picture that the game asks the
// canvas for, the frame (the count of frames painted before it, or null between frames), whether it was
// only being prepared (drawn through a clip that lets nothing through, as a covered picture is) and whether
// any of it reached the stage; and, for each picture that the page rasterised from its file, the frame in
// which it did.
async function watchingPictures() {
  const phone = await openPhone(url);
  await letScriptsWatchWhatThePageSets(phone.page);
  await phone.page.evaluateOnNewDocument(() => {
    window.pictureLog = [];
    let onStage = false;
    let frame = null;
    const drawImage = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (source, ...rest) {
      if (this.canvas.id === "stage") onStage = true;
      else if (source instanceof HTMLImageElement) {
        window.pictureLog.push({ frame, rasterised: new URL(source.src).pathname });
      }
      return drawImage.call(this, source, ...rest);
    };
    whenSet("Shiokaze", (shiokaze) => {
      const { begin, end, picture } = shiokaze.canvas;
      shiokaze.canvas.begin = (...given) => {
        frame = shiokaze.paints;
        begin(...given);
      };
      shiokaze.canvas.end = () => {
        end();
        frame = null;
      };
      shiokaze.canvas.picture = (look, name, ...rest) => {
        onStage = false;
        const had = picture(look, name, ...rest);
        window.pictureLog.push({ frame, name, prepared: look[9] === 0, drawn: onStage });
        return had;
      };
    });
  });
  await phone.load();
  return phone;
}

// The title's logo is asked for only as the opening begins, and the browser takes a while to fetch and parse
// it (WebKit up to half a second): its coming must neither wait behind the files that the service worker
// fetches as it installs nor put off the still moment by repainting what it changes nothing of.
test("the title's pictures beneath the opening are ready when a tap skips it: none missing or rasterised in that frame",
     async () => {
  const phone = await watchingPictures();
  try {
    // Tapped away as soon as it takes a tap, once its picture has stood still for a second: the covered
    // pictures are rasterised meanwhile.
    await phone.page.waitForFunction(() => Shiokaze.where("mc_oped") !== null, { timeout: 60000 });
    for (const end = Date.now() + 30000; await phone.canTap("mc_oped");) {
      assert.ok(Date.now() < end, "the opening never went");
      await phone.tapIfThere("mc_oped");
      await wait(100);
    }
    await phone.idle();
    const log = await phone.page.evaluate(() => pictureLog);
    if (process.env.PICTURE_LOG) console.log(JSON.stringify(log));
    const uncovered = log.find((entry) => entry.name?.startsWith("title/") && !entry.prepared);
    assert.ok(uncovered, `no picture of the title was drawn: ${JSON.stringify(log)}`);
    const frame = log.filter((entry) => entry.frame === uncovered.frame);
    const shown = frame.filter((entry) => entry.name !== undefined && !entry.prepared);
    console.log(`the frame that uncovered the title drew ${shown.map((entry) => entry.name).join(", ")}`);
    assert.deepEqual(shown.filter((entry) => !entry.drawn).map((entry) => entry.name), [],
                     "pictures were missing from the frame that uncovered them");
    assert.deepEqual(frame.filter((entry) => entry.rasterised).map((entry) => entry.rasterised), [],
                     "pictures were rasterised in the frame that uncovered them");
  } finally {
    await phone.close();
  }
});
