// Lays out the stage, and the launch picture over it, as soon as the page has them: the build puts this
// script in the page itself, after the launch picture, so that the picture shows at the first paint that
// can have it, before the page's own script (page.js) has come. What the player does before page.js
// listens is kept for it, in order.
"use strict";

var Launch = (() => {
  const stageWidth = 410;
  const stageHeight = 730;
  const canvas = document.getElementById("stage");
  const element = document.getElementById("launch");

  const types = ["pointerdown", "pointermove", "pointerup", "pointercancel", "keydown"];
  const early = [];
  const keep = (event) => early.push(event);
  for (const type of types) document.addEventListener(type, keep, true);

  // The stage fills the width or the height of what the notch and the home bar leave, keeping its
  // proportions, centred; the canvas has a pixel for each of the device's. The launch picture lies where
  // the canvas does, a picture on whole device pixels and a shape where it falls, as the game's painter
  // lays them on the canvas. Gives where the stage lies, in CSS pixels, and how many of them make a unit.
  function placeStage() {
    const safe = getComputedStyle(document.getElementById("safe"));
    const inset = (side) => parseFloat(safe.getPropertyValue(`padding-${side}`)) || 0;
    const [top, right, bottom, left] = ["top", "right", "bottom", "left"].map(inset);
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

  placeStage();
  if (element) {
    document.body.style.background = element.style.background;
    // Shown once its pictures are ready, so that it comes whole.
    Promise.all([...element.querySelectorAll("img")].map((image) => image.decode()))
      .catch(() => {})
      .then(() => { element.style.visibility = "visible"; });
  }

  return {
    element,
    placeStage,
    // What came before page.js listened, in order; from then on, page.js listens itself.
    takeEarly() {
      for (const type of types) document.removeEventListener(type, keep, true);
      return early.splice(0);
    },
  };
})();
