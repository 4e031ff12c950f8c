// Measures the web build at a phone's size in headless Chromium: the bytes fetched before the title,
// the time to the first frame and to the title's first dialog, and presses to their painted frames.
//
//   node tools/page/measure.mjs URL [RUNS]
import { openPhone, wait } from "./phone.mjs";

const [url, runs = "3"] = process.argv.slice(2);
for (let run = 0; run < Number(runs); ++run) {
  const phone = await openPhone(url);
  try {
    const started = Date.now();
    const firstFrame = await phone.load();
    // The opening plays to its end, untouched, and the launch messages begin.
    while (!(await phone.canTap("win_dialog.btn_decide"))) await wait(20);
    const toDialog = Date.now() - started;
    const fetched = await phone.page.evaluate(() => performance.getEntriesByType("resource")
      .reduce((sum, entry) => sum + entry.transferSize, 0));
    while (!(await phone.canTap("win_title.mc_title.btn_start"))) {
      await phone.tapOn("win_dialog.btn_decide");
      await wait(100);
    }
    await phone.idle();
    // From the pointer's press to the end of the frame that it changed, as the page sees them.
    await phone.page.evaluate(() => {
      window.pressToFrame = [];
      document.getElementById("stage").addEventListener("pointerdown", () => { window.pressed = performance.now(); }, true);
      const end = Shiokaze.canvas.end;
      Shiokaze.canvas.end = () => {
        end();
        if (window.pressed) window.pressToFrame.push(performance.now() - window.pressed);
        window.pressed = 0;
      };
    });
    for (const path of ["win_title.mc_title.btn_ranking", "win_dialog.btn_decide", "win_main.mc_common.btn_back"]) {
      await phone.tapOn(path);
      await phone.idle();
    }
    const presses = await phone.page.evaluate(() => window.pressToFrame.map((ms) => ms.toFixed(1)));
    console.log(`run ${run + 1}: first frame ${firstFrame} ms, the first dialog ${toDialog} ms, ` +
                `${(fetched / 1e6).toFixed(2)} MB fetched by then, presses to their frames ${presses.join(", ")} ms`);
  } finally {
    await phone.close();
  }
}
