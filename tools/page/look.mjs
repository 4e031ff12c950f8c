// Plays the web build in Debian's Chromium, headless, at a phone's size, by a list of steps, and saves
// photographs of the page on the way.
//
//   node tools/page/look.mjs URL STEP...
//
// Steps: `tap:X,Y` (in stage units), `type:TEXT` (into the input that is open), `compose:TEXT` (a word
// that the input method is composing, not yet chosen), `back`, `wait:MS`,
// `idle` (until nothing has been painted for a while), `shot:FILE.png`, `reload`, `turn` (the phone
// on its side, or back), `paints:MS` (prints how many frames were painted in that time).
import puppeteer from "puppeteer-core";

const [url, ...steps] = process.argv.slice(2);
if (!url) {
  console.error("usage: look.mjs URL STEP...");
  process.exit(2);
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", "--mute-audio"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  page.on("console", (message) => console.log(`page: ${message.text()}`));
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));

  const load = async () => {
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
  };
  // Until the canvas has been left alone for `quiet` milliseconds.
  const idle = async (quiet = 700, most = 20000) => {
    const end = Date.now() + most;
    let seen = -1;
    let since = Date.now();
    while (Date.now() < end) {
      const paints = await page.evaluate(() => Shiokaze.paints);
      if (paints !== seen) {
        seen = paints;
        since = Date.now();
      } else if (Date.now() - since >= quiet) {
        return;
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  const onPage = (x, y) => page.evaluate((x, y) => Shiokaze.onPage(x, y), x, y);

  const started = Date.now();
  await load();
  console.log(`first frame after ${Date.now() - started} ms`);
  for (const step of steps) {
    const [name, argument = ""] = step.split(/:(.*)/s);
    if (name === "tap") {
      const [x, y] = argument.split(",").map(Number);
      const [pageX, pageY] = await onPage(x, y);
      await page.touchscreen.tap(pageX, pageY);
    } else if (name === "type") {
      await page.keyboard.sendCharacter(argument);
    } else if (name === "compose") {
      const session = await page.createCDPSession();
      await session.send("Input.imeSetComposition", {
        text: argument, selectionStart: argument.length, selectionEnd: argument.length,
      });
    } else if (name === "back") {
      await page.goBack();
    } else if (name === "wait") {
      await new Promise((resolve) => setTimeout(resolve, Number(argument)));
    } else if (name === "idle") {
      await idle();
    } else if (name === "shot") {
      await page.screenshot({ path: argument });
      console.log(`shot ${argument}`);
    } else if (name === "turn") {
      const { width, height } = page.viewport();
      await page.setViewport({ width: height, height: width, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    } else if (name === "paints") {
      const before = await page.evaluate(() => Shiokaze.paints);
      await new Promise((resolve) => setTimeout(resolve, Number(argument)));
      console.log(`${(await page.evaluate(() => Shiokaze.paints)) - before} frames painted in ${argument} ms`);
    } else if (name === "reload") {
      await load();
    } else {
      throw new Error(`unknown step ${step}`);
    }
  }
} finally {
  await browser.close();
}
