// Plays the web build in a phone-sized browser by a list of steps, and saves photographs of the page on
// the way. The browser is headless Chromium, or the engine that WEB_ENGINE names (phone.mjs).
//
//   node tools/page/look.mjs URL STEP...
//
// Steps: `tap:X,Y` (in stage units), `type:TEXT` (into the input that is open), `compose:TEXT` (a word
// that the input method is composing, not yet chosen), `back`, `wait:MS`, `idle` (until nothing has
// been painted for a while), `shot:FILE.png`, `reload`, `turn` (the phone on its side, or back),
// `size:WIDTHxHEIGHT` (another phone's screen, in CSS pixels), `answer:yes` or `answer:no` (to the page's
// question whether to change its server) and `paints:MS` (prints how many frames were painted in that time).
//
// With ASKS=1 the page is expected to ask that question before its first frame, and the steps begin there.
//
// With PROFILE=FOLDER the browser keeps the page's storage there, so that a later look goes on from
// the save (and the account) that an earlier one left.
import { answerServerQuestion, openPhone, phone as phoneSize, wait } from "./phone.mjs";

const [url, ...steps] = process.argv.slice(2);
if (!url) {
  console.error("usage: look.mjs URL STEP...");
  process.exit(2);
}

const phone = await openPhone(url, { log: console.log, userDataDir: process.env.PROFILE || undefined });
try {
  if (process.env.ASKS) await phone.page.goto(url, { waitUntil: "load" });
  else console.log(`first frame after ${await phone.load()} ms`);
  for (const step of steps) {
    const [name, argument = ""] = step.split(/:(.*)/s);
    const actions = {
      tap: () => phone.tap(...argument.split(",").map(Number)),
      type: () => phone.type(argument),
      compose: () => phone.compose(argument),
      back: () => phone.back(),
      wait: () => wait(Number(argument)),
      idle: () => phone.idle(),
      shot: () => phone.shot(argument),
      reload: () => phone.load(),
      turn: () => phone.turn(),
      size: () => {
        const [width, height] = argument.split("x").map(Number);
        return phone.page.setViewport({ ...phoneSize, width, height });
      },
      answer: async () => console.log(JSON.stringify(await answerServerQuestion(phone, argument === "yes"))),
      paints: async () => {
        const before = await phone.paints();
        await wait(Number(argument));
        console.log(`${(await phone.paints()) - before} frames painted in ${argument} ms`);
      },
    };
    if (!actions[name]) throw new Error(`unknown step ${step}`);
    await actions[name]();
  }
} finally {
  await phone.close();
}
