// Lays out the stage, and the launch picture over it, as soon as the page has them: the build puts this
// script in the page itself, after the launch picture, so that the picture shows at the first paint that
// can have it. Only then does it ask for the rest of the page (the program, the page's own script page.js,
// and the fonts' rules and the game's fonts), and, should that take a while, shows over the picture how
// much of it has come. What the player does before page.js listens is kept for it, in order.
"use strict";

var Launch = (() => {
  const canvas = document.getElementById("stage");
  const element = document.getElementById("launch");
  // The stage's size in its units, as the build wrote it with the launch picture from the game's own.
  const [stageWidth, stageHeight] = element.dataset.stage.split(" ").map(Number);
  // How much of the program has come, a bar in the launch picture, which goes with it.
  const progress = document.getElementById("launch-progress");
  if (element && progress) element.append(progress);

  const types = ["pointerdown", "pointermove", "pointerup", "pointercancel", "keydown"];
  const early = [];
  const keep = (event) => early.push(event);
  for (const type of types) document.addEventListener(type, keep, true);

  // What the notch and the home bar take of each side, in CSS pixels.
  function insets() {
    const safe = getComputedStyle(document.getElementById("safe"));
    const inset = (side) => parseFloat(safe.getPropertyValue(`padding-${side}`)) || 0;
    return { top: inset("top"), right: inset("right"), bottom: inset("bottom"), left: inset("left") };
  }

  // The stage fills the width or the height of what the notch and the home bar leave, keeping its
  // proportions, centred; the canvas has a pixel for each of the device's. The launch picture lies where
  // the canvas does, a picture on whole device pixels and a shape where it falls, as the game's painter
  // lays them on the canvas. Gives where the stage lies, in CSS pixels, and how many of them make a unit.
  function placeStage() {
    const { top, right, bottom, left } = insets();
    const width = Math.max(window.innerWidth - left - right, 1);
    const height = Math.max(window.innerHeight - top - bottom, 1);
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(width / stageWidth, height / stageHeight);
    const pixelWidth = Math.max(Math.round(stageWidth * fit * ratio), 1);
    const pixelHeight = Math.max(Math.round(stageHeight * fit * ratio), 1);
    const cssWidth = pixelWidth / ratio;
    const cssHeight = pixelHeight / ratio;
    const place = {
      left: left + Math.round((width - cssWidth) / 2),
      top: top + Math.round((height - cssHeight) / 2),
      scale: cssWidth / stageWidth,
    };
    const placed = { left: `${place.left}px`, top: `${place.top}px`, width: `${cssWidth}px`, height: `${cssHeight}px` };
    Object.assign(canvas.style, placed);
    if (canvas.width !== pixelWidth || canvas.height !== pixelHeight) {
      canvas.width = pixelWidth;
      canvas.height = pixelHeight;
    }
    if (element?.isConnected) {
      Object.assign(element.style, placed);
      const pixels = pixelWidth / stageWidth;
      for (const item of element.children) {
        const [x, y, itemWidth, itemHeight] = item.dataset.box.split(" ").map(Number);
        const on = item.tagName === "IMG" ? (units) => Math.floor(units * pixels + 0.5) / ratio
                                          : (units) => units * pixels / ratio;
        Object.assign(item.style, { left: `${on(x)}px`, top: `${on(y)}px`, width: `${on(itemWidth)}px`,
                                    height: `${on(itemHeight)}px` });
      }
    }
    return place;
  }

  // The rest of the page, asked for once the launch picture has been painted: the program, page.js and the
  // game's script (run in that order), and the fonts once the program has come. Named in the page itself,
  // they would be asked for before its first paint, each request costing the page's thread a few
  // milliseconds then, and the program's compiling would share the processor with it; the fonts' rules
  // would hold up the paint and this script too. Asked for beside the program, the fonts would share a
  // poor line with it, and a browser may hold a fetch back until a style sheet has come: the bar would
  // stand still for seconds. After it, they come while the program compiles. fontRules settles once the
  // browser has the rules, or has given up.
  let fontRules = null;
  let gameFonts = null;
  let program = null;
  function loadTheRest() {
    if (program) return;
    // page.js looks for the elements that follow this script.
    if (document.readyState === "loading") return void document.addEventListener("DOMContentLoaded", loadTheRest);
    let programCame;
    const came = new Promise((resolve) => { programCame = resolve; });
    program = fetchProgram(programCame);
    for (const src of ["page.js", "shiokaze.js"]) {
      const script = Object.assign(document.createElement("script"), { src, async: false });
      script.addEventListener("load", () => loading.came(src));
      document.body.append(script);
    }
    fontRules = came.then(() => new Promise((resolve) => {
      const link = Object.assign(document.createElement("link"), { rel: "stylesheet", href: "fonts/fonts.css" });
      link.addEventListener("load", resolve);
      link.addEventListener("error", resolve);
      document.head.append(link);
    })).then(() => loading.came("rules"));
    // The cut of each font to the game's own characters: a kana asked for fetches the face that has it,
    // and no slice of the rest of the font.
    const cutOf = (family) => document.fonts.load(`16px "${family}"`, "あ").finally(() => loading.came(family));
    gameFonts = fontRules.then(() => Promise.all(["MotoyaLMaru", "SetoFont"].map(cutOf)));
    const remove = () => progress?.remove();
    Promise.all([came, gameFonts]).then(remove, remove);
  }

  // How much of what the game needs to start has come, as the bar shows it: the program as it comes, and
  // the page's scripts, the fonts' rules and each font's cut once each has come, each by its size as the
  // page says it (a server may compress them, and then says only how much it sends). The bar shows once
  // the picture has stood a quarter of a second without them, so that a quick start shows none.
  const loading = (() => {
    const sizes = Object.fromEntries((progress?.dataset.partBytes ?? "").split(" ").filter(Boolean)
      .map((item) => item.split(":")).map(([name, bytes]) => [name, Number(bytes) || 0]));
    const parts = Object.values(sizes).reduce((sum, bytes) => sum + bytes, 0);
    let program = 0;
    const bar = progress?.firstElementChild;
    let come = 0;
    let shown = false;
    const show = () => {
      if (!bar || !shown) return;
      const percent = Math.min(100, (100 * come) / Math.max(program + parts, 1));
      bar.style.width = `${percent.toFixed(1)}%`;
      progress.setAttribute("aria-valuenow", String(Math.floor(percent)));
    };
    return {
      // With the bytes that the program comes in.
      start(programBytes) {
        program = programBytes;
        setTimeout(() => {
          if (!progress || come >= program + parts) return;
          shown = true;
          show();
          progress.style.visibility = "visible";
        }, 250);
      },
      // The program came in `bytes` after all, as a host that packs what it sends unpacks it.
      programComesIn(bytes) {
        program = bytes;
        show();
      },
      // Bytes of the program.
      add(bytes) {
        come += bytes;
        show();
      },
      // A script, the fonts' rules ("rules") or a font's cut (by its family), whole.
      came(name) {
        come += sizes[name] ?? 0;
        sizes[name] = 0;
        show();
      },
    };
  })();

  // The program, fetched here so that what has come of it can be counted. Where the browser unpacks gzip
  // itself (DecompressionStream), it is the copy that the build packed, so that it comes packed whatever
  // the host and the browser agree on: WebKitGTK asks for no compression, and a static host may send none.
  // `came` is called once it has all come, or has failed.
  async function fetchProgram(came) {
    const rawBytes = Number(progress?.dataset.programBytes) || 0;
    const packedBytes = Number(progress?.dataset.packedBytes) || 0;
    const packed = typeof DecompressionStream === "function" && packedBytes > 0;
    loading.start(packed ? packedBytes : rawBytes);
    try {
      const reply = await fetch(packed ? "shiokaze.wasm.gz" : "shiokaze.wasm", { credentials: "same-origin" });
      if (!reply.ok || !reply.body) {
        came();
        return reply;
      }
      // Read on as it comes, whether the compiler is there yet or not, so that the count is what has come.
      const reader = reply.body.getReader();
      let next = await reader.read();
      // A host that sends the packed copy as encoded in gzip has had the browser unpack it: it is the program.
      const wasm = [0x00, 0x61, 0x73, 0x6d];
      const unpacked = !packed || wasm.every((byte, at) => next.value?.[at] === byte);
      if (packed && unpacked) loading.programComesIn(rawBytes);
      const counted = new ReadableStream({
        async start(controller) {
          try {
            for (; !next.done; next = await reader.read()) {
              loading.add(next.value.byteLength);
              controller.enqueue(next.value);
            }
            controller.close();
          } catch (error) {
            controller.error(error);
          }
          came();
        },
      });
      const program = unpacked ? counted : counted.pipeThrough(new DecompressionStream("gzip"));
      return new Response(program, { headers: { "Content-Type": "application/wasm" } });
    } catch (error) {
      came();
      throw error;
    }
  }
  // After the frame that paints the picture (a task queued by its animation frame), or at the latest a
  // moment after it was shown, for a page that is not painted, such as one opened behind another tab.
  function afterThePaint() {
    requestAnimationFrame(() => setTimeout(loadTheRest));
    setTimeout(loadTheRest, 200);
  }

  placeStage();
  if (element) {
    document.body.style.background = element.style.background;
    // Shown once its pictures are ready, so that it comes whole.
    Promise.all([...element.querySelectorAll("img")].map((image) => image.decode()))
      .catch(() => {})
      .then(() => {
        element.style.visibility = "visible";
        afterThePaint();
      });
  } else {
    loadTheRest();
  }

  return {
    element,
    insets,
    placeStage,
    // The stage's size in its units, which the page's script lays out by too.
    stage: { width: stageWidth, height: stageHeight },
    get fontRules() {
      return fontRules;
    },
    // Once the game's own characters can be drawn in both fonts.
    get gameFonts() {
      return gameFonts;
    },
    // The program's reply, for the page's compiler, as it comes.
    program() {
      return program;
    },
    // What came before page.js listened, in order; from then on, page.js listens itself.
    takeEarly() {
      for (const type of types) document.removeEventListener(type, keep, true);
      return early.splice(0);
    },
  };
})();
