// The page around the game: it lays the canvas out, turns taps, keys and the back button into the game's
// input, and does for the game what only the browser can: paint the canvas, measure text, post forms,
// play music and show the input over a field. The game itself is the WebAssembly module (shiokaze.js).
"use strict";

var Module = {
  preRun: [() => {
    // The text layout measures with the page's fonts, so the game starts once they are there: their cuts
    // to the game's characters, which launch.js asks for beside the program; the rest of each font comes
    // in slices, as a text needs them (fontsByNeed).
    Module.addRunDependency("fonts");
    Launch.gameFonts
      .catch((error) => console.error("shiokaze: a font did not load", error))
      .finally(() => Module.removeRunDependency("fonts"));
    // And once the saves' storage is open. While another tab of the game keeps it, this one says so and
    // waits, and takes over as soon as that tab lets it go.
    Module.addRunDependency("storage");
    Module.storage.start({ whileElsewhere: () => Shiokaze.elsewhere() }).then((started) => {
      if (!started.ready) return Shiokaze.refused(started.reason);
      Shiokaze.takeOver();
      Module.removeRunDependency("storage");
    });
    // And once it knows its server.
    Module.addRunDependency("server");
    Shiokaze.chooseServer().finally(() => Module.removeRunDependency("server"));
  }],
  // The program as launch.js fetches it, counting what has come for the launch picture, compiled as it
  // comes where the browser can (Safari before 15 only once it has all come).
  instantiateWasm(imports, done) {
    Launch.program()
      .then((reply) => (WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(reply, imports)
                                                          : reply.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports))))
      .then((made) => done(made.instance, made.module))
      .catch((error) => Shiokaze.fault(`the program did not load: ${error}`));
    return {};
  },
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
};

var Shiokaze = (() => {
  // The fields and notices, which the page keeps unparsed for this script (index.html).
  document.body.append(document.getElementById("page-parts").content);

  let serverUrl = "";  // none: the server in the page

  const { width: stageWidth, height: stageHeight } = Launch.stage;
  const canvasElement = document.getElementById("stage");
  const context = canvasElement.getContext("2d", { alpha: false });
  const fonts = ['"MotoyaLMaru", "SetoFont"', '"SetoFont", "MotoyaLMaru"'];
  const heap = () => Module.HEAPU8;
  // Whether the page unpacks gzip itself, as every browser of today's phones can: the pictures and the
  // server's replies then come packed whatever the browser asks for (WebKitGTK asks for no compression,
  // and a static host may send none), as launch.js fetches the program.
  const unpacksGzip = typeof DecompressionStream === "function";

  // ---- The launch picture: the opening's first frame, which the build drew from the game's layouts into
  // this page, shown while the program loads and starts, as a phone app shows its launch screen. It goes
  // in the frame in which the game has drawn the same (or anything but its loading layer), so the eye sees
  // no change; what the player tapped or pressed meanwhile is kept, and given to the game then, in order.
  const launch = {
    element: Launch.element,
    // Its images by the name of their picture, which the game draws from them too: loaded and decoded.
    pictures: new Map([...document.querySelectorAll("#launch img")].map((image) => [image.dataset.picture, image])),
    drawn: new Set(),  // the launch picture's pictures that the game has drawn on the canvas
    held: [],          // input that came before the hand-over
    // When the game drew its own opening and took over, on the page's clock.
    handedOver: null,
  };
  // Called while the game paints, so the input kept is given once the frame is done and before the
  // browser shows it.
  function handOver() {
    if (!launch.element) return;
    canvasElement.style.opacity = "1";
    launch.element.remove();
    launch.element = null;
    launch.handedOver = performance.now();
    queueMicrotask(giveHeld);
  }
  function giveHeld() {
    while (running && !launch.element && launch.held.length && !waitingForPictures()) launch.held.shift()();
  }

  // A screen takes taps once it shows its pictures: while a frame waits for pictures that it drew without
  // (they are still being fetched and parsed, which takes some browsers a good part of a second for a
  // screen's worth), input is kept, and given once they are painted, or after a while at the latest.
  const missing = new Set();  // the pictures that a frame lacked, until they are there
  let missingSince = 0;
  const longestWaitMs = 1000;
  function waitingForPictures() {
    return missing.size > 0 && performance.now() - missingSince < longestWaitMs;
  }
  function lacked(name) {
    if (!missing.size) {
      missingSince = performance.now();
      setTimeout(giveHeld, longestWaitMs);
    }
    missing.add(name);
  }
  // Called once the frame after the picture came has been painted.
  function came(name) {
    missing.delete(name);
    if (!missing.size) giveHeld();
  }

  // Input for the game: at once once it shows itself, else kept until then, in order; none once the page
  // shows something else instead (showInstead).
  let stopped = false;
  function give(input) {
    if (stopped) return;
    if (running && !launch.element && !launch.held.length && !waitingForPictures()) input();
    else launch.held.push(input);
  }

  // Where the canvas lies in the page, in CSS pixels, and how many of them make a unit of the stage.
  let place = { left: 0, top: 0, scale: 1 };
  let running = false;
  let closed = false;

  // The note that the browser may clear the save, once the title can be tapped.
  const toldMayBeCleared = "shiokaze.told-may-be-cleared";
  let noteWaits = false;
  function tellOnTitle() {
    if (!api.where("win_title.mc_title.btn_start")) return;
    noteWaits = false;
    localStorage.setItem(toldMayBeCleared, "1");
    const note = document.getElementById("may-be-cleared");
    noteText(note);
    note.style.display = "block";
    placeNote();
    // Gone after a while, or at the next press, before the screen that it brings, whose buttons it could lie over.
    const hide = () => { note.style.display = "none"; };
    setTimeout(hide, 8000);
    document.addEventListener("pointerdown", hide, { once: true, capture: true });
  }

  // Safari's engine clears what a page stores once it has gone seven days without a visit, unless the game
  // has been put on the home screen: the note then says so, and what to do, in place of the plain one.
  function clearedWhenAway() {
    const standalone = navigator.standalone === true || matchMedia("(display-mode: standalone)").matches;
    return !standalone && /^Apple/.test(navigator.vendor ?? "");
  }
  function noteText(note) {
    if (clearedWhenAway()) note.replaceChildren(document.getElementById("away-note").content.cloneNode(true));
  }

  // The note goes in the room that the page leaves below the stage, or else above it, so that it covers
  // nothing of the game. On a narrow or short phone its type is made smaller, down to a size still read with
  // ease, until it fits that room on the lines that its text gives; only a screen with no such room has it
  // over the stage's top edge, the title's sky, where the title has no button.
  function placeNote() {
    const note = document.getElementById("may-be-cleared");
    if (note.style.display !== "block") return;
    Object.assign(note.style, { top: "", bottom: "", fontSize: "" });
    const inset = Launch.insets();
    const stage = canvasElement.getBoundingClientRect();
    const below = window.innerHeight - inset.bottom - stage.bottom;
    const above = stage.top - inset.top;
    const room = Math.max(below, above) - 2;  // a hair of the band's colour on either side
    const heightOf = () => note.getBoundingClientRect().height;
    const onItsLines = () => linesOf(note) === note.querySelectorAll("br").length + 1;
    const shrinkUntil = (fits) => {
      for (let size = parseFloat(getComputedStyle(note).fontSize); size > 11 && !fits(); size -= 0.5) {
        note.style.fontSize = `${size - 0.5}px`;
      }
      return fits();
    };
    if (!shrinkUntil(() => heightOf() <= room && onItsLines())) {
      note.style.fontSize = "";
      shrinkUntil(onItsLines);
    }
    const height = heightOf();
    let top = Math.max(stage.top, inset.top) + 4;
    if (height <= below) top = stage.bottom + (below - height) / 2;
    else if (height <= above) top = inset.top + (above - height) / 2;
    Object.assign(note.style, { top: `${top}px`, bottom: "auto" });
  }

  // How many lines the text of `element` takes as laid out.
  function linesOf(element) {
    const range = document.createRange();
    range.selectNodeContents(element);
    return new Set([...range.getClientRects()].filter((box) => box.width > 0).map((box) => Math.round(box.top))).size;
  }

  function css(packed) {
    const value = packed >>> 0;
    return `rgba(${value >>> 24},${(value >>> 16) & 255},${(value >>> 8) & 255},${(value & 255) / 255})`;
  }

  // The stage laid out again on a resize or a rotation (launch.js, which the build puts in the page).
  function layOut() {
    place = Launch.placeStage();
    placeNote();
    if (!running) return;
    editor.follow();
    Module._web_resize(canvasElement.width, canvasElement.height, canvasElement.width / stageWidth);
  }

  function onStage(event) {
    const bounds = canvasElement.getBoundingClientRect();
    return [(event.clientX - bounds.left) / place.scale, (event.clientY - bounds.top) / place.scale];
  }

  // ---- The game's server, and the player's say over changing it. ----
  //
  // The game plays on the server that the page came from: the one that the deployment's server.json
  // names (beside this page, as {"server": "URL"}, relative to it; a game server that serves the page
  // says "./"), or the server in the page when the deployment names none; or on another that the player
  // chose by a link (`?server=URL`, kept for this origin; `?server=` alone goes back). The deployment's
  // first answer is taken as it is, there being nothing to change from; a link to another server, or a
  // later answer that names another one, only once the player has said yes in the page's dialog, so that
  // neither a link nor a changed file moves the player's game, and the account's password with it, to a
  // server that the player never chose. The title says where the game plays while it is not the server
  // that the page came from. Only https, or http on this machine, as on the desktop.
  const servers = (() => {
    const chosenKey = "shiokaze.server";    // the player's own choice, over the page's
    const homeKey = "shiokaze.home";        // the server that the page came from, as the player took it
    const seenKey = "shiokaze.deployment";  // what server.json said when it last could
    const inPage = "";                      // the server in the page
    let away = null;                        // where the game plays, when not where the page came from
    // The link's address leaves the address bar at once, before the page keeps its steps of history for
    // the back button, so that neither of them brings it back.
    const given = new URLSearchParams(location.search).get("server");
    if (given !== null) history.replaceState(history.state, "", location.pathname);
    // While the question is open, the back button keeps the current server, and is not the game's back
    // key: this listener comes before the page's own (listen), and stops it.
    let answering = null;
    window.addEventListener("popstate", (event) => {
      if (!answering) return;
      event.stopImmediatePropagation();
      history.forward();
      answering(false);
    });

    // An address as the game takes it, whole, or null: the servers that are safe for the account's password
    // are those of the definition that the build put into the page, which the desktop reads too.
    const safe = JSON.parse(document.getElementById("safe-servers").textContent);
    function safeServer(address) {
      try {
        const url = new URL(address, location.href);
        const scheme = url.protocol.slice(0, -1);
        if (safe.secure_schemes.includes(scheme) || (safe.local_schemes.includes(scheme) && isThisMachine(url))) {
          return url.href;
        }
      } catch (error) {}
      console.error(`shiokaze: not a server address: ${address}`);
      return null;
    }
    // By a name that means this machine, or at an address in one of its blocks.
    function isThisMachine(url) {
      const host = url.hostname.replace(/^\[(.*)\]$/, "$1");
      return safe.this_machine.some((entry) => {
        if (!entry.includes("/")) return host === entry;
        const [base, length] = entry.split("/");
        const [bits, blockBits] = [bitsOf(host), bitsOf(base)];
        return bits?.length === blockBits.length && bits.slice(0, length) === blockBits.slice(0, length);
      });
    }
    // An address's bits, or null for a name. The browser has already written an IPv4 address in four
    // decimal parts and an IPv6 one in hexadecimal groups, at most one run of them left out as "::".
    function bitsOf(host) {
      const binary = (parts, radix, width) => parts.map((part) => parseInt(part, radix).toString(2).padStart(width, "0")).join("");
      if (/^\d+(\.\d+){3}$/.test(host)) return binary(host.split("."), 10, 8);
      if (!host.includes(":")) return null;
      const groups = (part) => (part ? part.split(":") : []);
      const [head, tail] = host.split("::").map(groups);
      const left = tail ? Array(8 - head.length - tail.length).fill("0") : [];
      return binary([...head, ...left, ...(tail ?? [])], 16, 16);
    }
    // A kept address; an earlier build kept what it was given, and took one that was not safe for the
    // server in the page, as it still does.
    function kept(key) {
      const address = localStorage.getItem(key);
      return address === null || address === inPage ? address : (safeServer(address) ?? inPage);
    }
    function keep(key, address) {
      address === null ? localStorage.removeItem(key) : localStorage.setItem(key, address);
    }

    // The server that the deployment names now: an address, the server in the page when it has no
    // server.json, or null offline or when the file is not what it should be.
    async function deploymentSays() {
      try {
        const answer = await fetch("server.json", { cache: "no-cache", redirect: "error" });
        if (answer.status === 404) return inPage;
        if (!answer.ok) return null;
        const address = String((await answer.json()).server ?? "");
        return address === inPage ? inPage : safeServer(address);
      } catch (error) {
        return null;
      }
    }

    // What the player reads for a server: its host, with its port, as the browser reads it, so that a name
    // made of look-alike letters shows as the xn-- form that it is.
    const nameOf = (address) => (address === inPage ? "この端末の中" : new URL(address).host);

    async function choose() {
      let chosen = kept(chosenKey);
      // An earlier build took each answer of the deployment as it came: the last one is where it came from.
      let home = kept(homeKey) ?? kept(seenKey);
      const now = () => chosen ?? home ?? inPage;
      const says = await deploymentSays();
      if (home === null && says !== null) home = says;
      if (says !== null && says !== kept(seenKey)) {
        // Asked once for each new answer, and again only if the page was closed before the player said.
        const moved = "このページのサーバが、\nつぎのサーバに変わりました。";
        if (says !== home && (says === now() || await ask(moved, says, now()))) {
          home = says;
          chosen = null;
        }
        keep(seenKey, says);
      }
      if (given === "") chosen = null;
      const asked = given ? safeServer(given) : null;
      if (asked !== null && asked !== now() &&
          await ask("開いたリンクが、\nこのサーバで遊ぶように言っています。", asked, now())) {
        chosen = asked === home ? null : asked;
      }
      if (chosen === home) chosen = null;
      keep(chosenKey, chosen);
      keep(homeKey, home);
      away = now() === (home ?? inPage) ? null : now();
      return now();
    }

    // The page's dialog: whether to play on `next` rather than on `now`. Keeping the current server is
    // as easy as changing it, and is what the back button (above), Escape and Enter on its focused button do.
    function ask(why, next, now) {
      const question = document.getElementById("server-question");
      document.getElementById("server-question-why").textContent = why;
      document.getElementById("server-question-host").textContent = nameOf(next);
      document.getElementById("server-question-now").textContent = `いまのサーバ：${nameOf(now)}`;
      question.style.display = "block";
      placeQuestion();
      document.getElementById("server-keep").focus({ preventScroll: true });
      return new Promise((resolve) => {
        const done = new AbortController();
        const on = { signal: done.signal };
        const answer = (change) => {
          done.abort();
          answering = null;
          question.style.display = "none";
          resolve(change);
        };
        answering = answer;
        document.getElementById("server-keep").addEventListener("click", () => answer(false), on);
        document.getElementById("server-change").addEventListener("click", () => answer(true), on);
        // Not the game's keys: it has not started, and would take them once it has.
        question.addEventListener("keydown", (event) => {
          if (event.key !== "Escape" && event.key !== "Enter") return;
          event.stopPropagation();
          if (event.key === "Escape") answer(false);
        }, on);
        window.addEventListener("resize", placeQuestion, on);
      });
    }

    // Over the middle of the stage, in its units, as the game's own dialog lies.
    function placeQuestion() {
      const question = document.getElementById("server-question");
      question.style.setProperty("--unit", `${place.scale}px`);
      Object.assign(question.querySelector(".sheet").style, {
        left: `${place.left + (stageWidth / 2) * place.scale}px`,
        top: `${place.top + (stageHeight / 2) * place.scale}px`,
      });
    }

    // After each frame: the note shows while the title can be tapped.
    let following = false;
    function followTitle() {
      if (away === null) return;
      const note = document.getElementById("server-note");
      const onTitle = running && api.where("win_title.mc_title.btn_start") !== null;
      if (!onTitle) return void (note.style.display = "none");
      if (note.style.display === "block") return;
      note.textContent = `${nameOf(away)} のサーバで遊んでいます`;
      note.style.display = "block";
      placeTitleNote();
      // After the page's own listener, which lays the stage out again.
      if (!following) window.addEventListener("resize", placeTitleNote);
      following = true;
    }
    // In the room above the stage, or else over the sky at the stage's top, where the title has no
    // button; its type made smaller, down to a size still read with ease, until the host fits on one line.
    function placeTitleNote() {
      const note = document.getElementById("server-note");
      if (note.style.display !== "block") return;
      note.style.fontSize = "";
      const fits = () => note.scrollWidth <= note.clientWidth;
      for (let size = parseFloat(getComputedStyle(note).fontSize); size > 11 && !fits(); size -= 0.5) {
        note.style.fontSize = `${size - 0.5}px`;
      }
      const inset = Launch.insets();
      const stage = canvasElement.getBoundingClientRect();
      const above = stage.top - inset.top - 2;
      const height = note.getBoundingClientRect().height;
      note.style.top = `${height <= above ? inset.top + (above - height) / 2 : stage.top + 6 * place.scale}px`;
    }

    // From now on, connections only to this page's origin and to the server chosen: a second policy,
    // which the browser enforces beside the page's own (index.html), so that a request must pass both.
    function narrowConnections(server) {
      const policy = document.createElement("meta");
      policy.httpEquiv = "Content-Security-Policy";
      policy.content = `connect-src 'self'${server === inPage ? "" : ` ${new URL(server).origin}`}`;
      document.head.append(policy);
    }

    return { choose, followTitle, narrowConnections, safeServer };
  })();

  // ---- The canvas: the game's painter says what to draw and where. ----

  function enterLook(look) {
    context.save();
    if (look[9] >= 0) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.beginPath();
      context.rect(look[7], look[8], look[9], look[10]);
      context.clip();
    }
    context.setTransform(look[0], look[1], look[2], look[3], look[4], look[5]);
    context.globalAlpha = look[6];
  }

  function traceRoundedRect(x, y, width, height, radius) {
    context.moveTo(x + radius, y);
    context.arcTo(x + width, y, x + width, y + height, radius);
    context.arcTo(x + width, y + height, x, y + height, radius);
    context.arcTo(x, y + height, x, y, radius);
    context.arcTo(x, y, x + width, y, radius);
    context.closePath();
  }

  // The canvas's pixels kept aside (the screen beneath a panel, for when it goes), copied whole.
  let kept = null;

  const canvas = {
    begin(rects, background) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.save();
      context.beginPath();
      for (let index = 0; index < rects.length; index += 4) {
        context.rect(rects[index], rects[index + 1], rects[index + 2], rects[index + 3]);
      }
      context.clip();
      if (background < 0) return;
      context.fillStyle = css(background);
      context.fillRect(0, 0, canvasElement.width, canvasElement.height);
    },

    keep() {
      kept ??= document.createElement("canvas").getContext("2d", { alpha: false });
      if (kept.canvas.width !== canvasElement.width || kept.canvas.height !== canvasElement.height) {
        kept.canvas.width = canvasElement.width;
        kept.canvas.height = canvasElement.height;
      }
      kept.drawImage(canvasElement, 0, 0);
    },

    putBack() {
      context.drawImage(kept.canvas, 0, 0);
    },

    end() {
      context.restore();
      ++api.paints;
      pictures.painted();
      if (noteWaits) tellOnTitle();
      servers.followTitle();
    },

    shape(look, form, x, y, width, height, radius, fill, fillBottom, stroke, strokeWidth, dash, points) {
      const polygon = form === 2;
      if (!polygon && (width <= 0 || height <= 0)) return;
      enterLook(look);
      context.beginPath();
      if (polygon) {
        for (let index = 0; index < points.length; index += 2) {
          index === 0 ? context.moveTo(points[0], points[1]) : context.lineTo(points[index], points[index + 1]);
        }
        if (points.length > 4) context.closePath();
      } else if (form === 1) {
        context.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
      } else {
        const corner = Math.min(radius, width / 2, height / 2);
        corner > 0 ? traceRoundedRect(x, y, width, height, corner) : context.rect(x, y, width, height);
      }
      // A line of two points is only stroked.
      if (fill >= 0 && !(polygon && points.length === 4)) {
        if (fillBottom >= 0) {
          const gradient = context.createLinearGradient(x, y, x, y + height);
          gradient.addColorStop(0, css(fill));
          gradient.addColorStop(1, css(fillBottom));
          context.fillStyle = gradient;
        } else {
          context.fillStyle = css(fill);
        }
        context.fill("evenodd");
      }
      if (stroke >= 0) {
        context.lineWidth = strokeWidth;
        context.lineCap = "round";
        context.lineJoin = "round";
        context.setLineDash(dash > 0 ? [dash, dash + strokeWidth] : []);
        context.strokeStyle = css(stroke);
        context.stroke();
      }
      context.restore();
    },

    // Gives false while the picture is still coming, as it is drawn once it has come.
    picture(look, name, x, y, width, height, pixelX, pixelY, pixelWidth, pixelHeight, straight, tint) {
      const raster = pictures.get(name, pixelWidth, pixelHeight, tint);
      // A picture only being prepared is drawn through a clip that shows nothing.
      const shown = look[9] !== 0 || look[10] !== 0;
      if (!raster && shown && pictures.loading(name)) lacked(name);
      if (!raster) return !pictures.loading(name);
      if (launch.element) launch.drawn.add(name);
      enterLook(look);
      if (straight) {
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.drawImage(raster, pixelX, pixelY);
      } else {
        context.drawImage(raster, x, y, width, height);
      }
      context.restore();
      return true;
    },

    text(look, font, pixelSize, color, outline, outlineWidth, spread, places, lines) {
      enterLook(look);
      context.font = `${pixelSize}px ${fonts[font]}`;
      context.fontKerning = "none";
      context.textBaseline = "alphabetic";
      context.textAlign = "left";
      if (outline >= 0) {
        context.lineWidth = outlineWidth;
        context.lineJoin = "round";
        context.strokeStyle = css(outline);
        lines.forEach((line, index) => asLaidOut(line, font, pixelSize, places[2 * index], places[2 * index + 1],
                                                 (text, x, y) => context.strokeText(text, x, y)));
      }
      context.fillStyle = css(color);
      lines.forEach((line, index) => asLaidOut(line, font, pixelSize, places[2 * index], places[2 * index + 1],
                                               (text, x, y) => {
                                                 context.fillText(text, x - spread, y);
                                                 if (spread) context.fillText(text, x + spread, y);
                                               }));
      context.restore();
    },
  };

  // ---- Fonts: the game's own characters are there before the game starts (launch.js); any other, such as
  // of a name typed or received, comes with the slice of each font that holds it, fetched as it is met.
  // Until then it is measured and drawn in the other family or the browser's own; once the slices have
  // come, the game measures and paints its texts again.
  const fontsByNeed = (() => {
    const asked = new Set();  // characters whose slices have been asked for
    let faces = null;         // each face of the fonts' rules with its ranges of code points
    let cameSoon = false;
    function facesOf() {
      if (!faces && document.fonts.size > 0) {
        faces = [...document.fonts].map((face) => ({
          face,
          ranges: face.unicodeRange.split(",").map((range) => {
            const [from, to = from] = range.trim().slice(2).split("-").map((hex) => parseInt(hex, 16));
            return [from, to];
          }),
        }));
      }
      return faces ?? [];
    }
    return {
      // Asks for the faces of the characters of `text` that are not loaded; gives a promise that settles
      // once they have come or failed, or null when there is nothing to wait for.
      need(text) {
        const wanted = [...new Set(text)].filter((character) => character > "\x7e" && !asked.has(character));
        if (!wanted.length || !facesOf().length) return null;
        const loading = new Set();
        for (const character of wanted) {
          asked.add(character);
          const code = character.codePointAt(0);
          for (const { face, ranges } of faces) {
            if (face.status === "unloaded" && ranges.some(([from, to]) => from <= code && code <= to)) loading.add(face);
          }
        }
        if (!loading.size) return null;
        return Promise.all([...loading].map((face) => face.load().catch(() => {}))).then(() => {
          // Once for all that came together.
          if (cameSoon) return;
          cameSoon = true;
          setTimeout(() => {
            cameSoon = false;
            advances.clear();
            drawnWhole.clear();
            if (running) Module._web_fonts_came();
          }, 0);
        });
      },
    };
  })();


  // A line drawn where the game's text layout put its characters: their advances at 100 pixels, scaled.
  // A browser that rounds each advance to whole pixels at small sizes draws a line longer or shorter than
  // that, so where the line's own width differs from the layout's it is drawn a character at a time.
  const drawnWhole = new Map();  // "font size line" → whether the line as a whole is as wide as laid out
  function asLaidOut(line, font, pixelSize, x, y, draw) {
    const key = `${font} ${pixelSize} ${line}`;
    let whole = drawnWhole.get(key);
    if (whole === undefined) {
      let laid = 0;
      for (const character of line) laid += advance(font, character);
      whole = Math.abs(context.measureText(line).width - laid * pixelSize / 100) < 0.5;
      if (drawnWhole.size >= 4096) drawnWhole.clear();
      drawnWhole.set(key, whole);
    }
    if (whole) return draw(line, x, y);
    let at = x;
    for (const character of line) {
      draw(character, at, y);
      at += advance(font, character) * pixelSize / 100;
    }
  }

  // The advance of a character at 100 pixels, as the canvas draws it; kept, as the game's text layout keeps
  // it, so that a line is drawn as it was laid out.
  const measuring = document.createElement("canvas").getContext("2d");
  const advances = new Map();
  function advance(font, character) {
    const key = font + character;
    const kept = advances.get(key);
    if (kept !== undefined) return kept;
    fontsByNeed.need(character);
    measuring.font = `100px ${fonts[font]}`;
    measuring.fontKerning = "none";
    const width = measuring.measureText(character).width;
    advances.set(key, width);
    return width;
  }

  // ---- Pictures: the SVG files, drawn by the browser, rasterised once per size. ----

  // The stage painted again whole, as a picture that it lacked has come; while the page is hidden, once it
  // is seen again, since a hidden page paints nothing.
  let repaintWhenSeen = false;
  function repaint() {
    repaintWhenSeen = document.visibilityState !== "visible";
    if (running && !repaintWhenSeen) Module._web_repaint();
  }

  const pictures = (() => {
    const budgetBytes = 64 << 20;
    const images = new Map();   // name → { image, state: "loading" | "ready" | "missing" }
    const rasters = new Map();  // key → canvas, the least recently used first
    let bytes = 0;
    let repaintSoon = false;
    const cameNow = new Set();  // the pictures that came since the last repaint

    function image(name) {
      let entry = images.get(name);
      if (entry) return entry;
      const launched = launch.pictures.get(name);
      if (launched?.complete && launched.naturalWidth > 0) {
        entry = { image: launched, state: "ready" };
        images.set(name, entry);
        return entry;
      }
      entry = { image: new Image(), state: "loading" };
      images.set(name, entry);
      // What was painted without it is painted again, once for all that came together. One that only
      // covered places asked for changes nothing on the canvas: the game rasterises it once the canvas
      // stands still, and a repaint now would only put that off.
      entry.image.onload = () => {
        entry.state = "ready";
        if (!missing.has(name)) {
          if (running) Module._web_picture_came();
          return;
        }
        cameNow.add(name);
        if (repaintSoon) return;
        repaintSoon = true;
        setTimeout(() => {
          repaintSoon = false;
          repaint();
        }, 0);
      };
      entry.image.onerror = () => {
        entry.state = "missing";
        came(name);
      };
      const file = `pictures/${name}.svg`;
      if (!unpacksGzip) entry.image.src = file;
      else packedPicture(file).then((address) => { entry.image.src = address; }, () => { entry.image.src = file; });
      return entry;
    }

    // The picture from the packed copy that the build made beside it (FILE.gz), as a data: address, which
    // the image draws as it would the file; it fails where the host has no packed copy, or the phone is
    // offline without it, and then the file itself is asked for. A host that sends the copy as encoded in
    // gzip has had the browser unpack it already.
    async function packedPicture(file) {
      const reply = await fetch(`${file}.gz`, { credentials: "same-origin" });
      if (!reply.ok) throw new Error(`${file}.gz: ${reply.status}`);
      let bytes = new Uint8Array(await reply.arrayBuffer());
      if (bytes[0] === 0x1f && bytes[1] === 0x8b) {
        const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
        bytes = new Uint8Array(await new Response(stream).arrayBuffer());
      }
      return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(new TextDecoder().decode(bytes))}`;
    }

    // A colour tint (each channel times its multiplier, plus its offset, as the desktop tints) laid over a
    // raster that holds the plain picture, by compositing alone, which every engine has alike (a canvas
    // filter is not in all of them). The game's tints take one multiplier for all three channels and an
    // offset within what it leaves, C·m + O = C·(1 - a) + K·a with a = 1 - m: the tint's colour K drawn
    // over the picture's own pixels at opacity a, exact at every edge. Any other tint multiplies by its
    // colour, adds its offset and is cut back to the picture's shape, which is exact where it is opaque.
    function tintOver(drawing, tint, source) {
      const { width, height } = drawing.canvas;
      const [red, green, blue, ...offset] = tint;
      const a = 1 - red;
      const colour = (channels, alpha = 1) => `rgba(${channels.map((value) => Math.min(Math.max(value, 0), 255)).join(",")},${alpha})`;
      drawing.save();
      if (red === green && red === blue && a > 0 && offset.every((value) => value >= 0 && value <= 255 * a + 1e-9)) {
        drawing.globalCompositeOperation = "source-atop";
        drawing.fillStyle = colour(offset.map((value) => value / a), a);
        drawing.fillRect(0, 0, width, height);
      } else {
        drawing.globalCompositeOperation = "multiply";
        drawing.fillStyle = colour([red, green, blue].map((value) => value * 255));
        drawing.fillRect(0, 0, width, height);
        drawing.globalCompositeOperation = "lighter";
        drawing.fillStyle = colour(offset);
        drawing.fillRect(0, 0, width, height);
        drawing.globalCompositeOperation = "destination-in";
        drawing.drawImage(source, 0, 0);
      }
      drawing.restore();
    }

    function keep(key, raster) {
      rasters.set(key, raster);
      bytes += raster.width * raster.height * 4;
      for (const [oldest, old] of rasters) {
        if (bytes <= budgetBytes || rasters.size <= 1) break;
        bytes -= old.width * old.height * 4;
        rasters.delete(oldest);
      }
    }

    return {
      loading(name) {
        return images.get(name)?.state === "loading";
      },
      // After a frame: the pictures that had come before it are on the canvas now.
      painted() {
        for (const name of cameNow) came(name);
        cameNow.clear();
      },
      get(name, width, height, tint) {
        const plain = tint[0] === 1 && tint[1] === 1 && tint[2] === 1 && !tint[3] && !tint[4] && !tint[5];
        const key = `${name} ${width} ${height}${plain ? "" : " " + Array.from(tint).join(" ")}`;
        const kept = rasters.get(key);
        if (kept) {
          rasters.delete(key);
          rasters.set(key, kept);
          return kept;
        }
        // A tinted picture is its plain raster with the tint laid over it: no new rendering of the
        // picture, and no pixels read back, which a pressed button would wait for.
        const source = plain ? image(name) : { state: "ready", image: this.get(name, width, height, [1, 1, 1, 0, 0, 0]) };
        if (source.state !== "ready" || !source.image) return null;
        const raster = document.createElement("canvas");
        raster.width = width;
        raster.height = height;
        const drawing = raster.getContext("2d");
        drawing.drawImage(source.image, 0, 0, width, height);
        if (!plain) tintOver(drawing, tint, source.image);
        keep(key, raster);
        return raster;
      },
    };
  })();

  // ---- The input over a field that has the keyboard. ----

  const editor = (() => {
    const line = document.getElementById("line-field");
    const page = document.getElementById("page-field");
    const copy = document.getElementById("copy-field");
    const alignments = ["left", "center", "right"];
    let field = null;  // { element, x, y, width, height, size }
    let copyable = null;  // the same, for the text that may be copied

    function tell() {
      if (!field) return;
      fontsByNeed.need(field.element.value);
      Module.ccall("web_typed", null, ["string"], [field.element.value]);
    }
    for (const element of [line, page]) {
      // What is being composed shows in the input, and the field takes the word once it is chosen.
      element.addEventListener("input", (event) => { if (!event.isComposing) tell(); });
      element.addEventListener("compositionend", tell);
    }

    return {
      // A field of several lines spaces its lines as the game draws them, so that nothing moves when the
      // input closes and the game draws the text again.
      open(x, y, width, height, font, size, lineHeight, color, align, maxLength, isPage, text) {
        this.close();
        const element = isPage ? page : line;
        field = { element, x, y, width, height, size };
        element.value = text;
        element.maxLength = maxLength;
        Object.assign(element.style, {
          display: "block",
          fontFamily: fonts[font],
          color: `#${color.toString(16).padStart(6, "0")}`,
          textAlign: alignments[align],
          lineHeight: isPage ? String(lineHeight) : "normal",
        });
        this.follow();
        element.focus({ preventScroll: true });
        element.setSelectionRange(text.length, text.length);
      },
      close() {
        if (!field) return;
        field.element.blur();
        field.element.style.display = "none";
        field = null;
      },
      follow() {
        for (const over of [field, copyable]) {
          if (!over) continue;
          Object.assign(over.element.style, {
            left: `${place.left + over.x * place.scale}px`,
            top: `${place.top + over.y * place.scale}px`,
            width: `${over.width * place.scale}px`,
            height: `${over.height * place.scale}px`,
            fontSize: `${Math.max(Math.round(over.size), 1) * place.scale}px`,
          });
        }
      },
      // The text that may be copied, such as the transfer's password, under an input that shows nothing of
      // its own but the selection: a long press selects it, and the phone offers to copy it. No arguments
      // take it away.
      showCopyable(x, y, width, height, font, size, text) {
        if (text === undefined) {
          copy.style.display = "none";
          copyable = null;
          return;
        }
        copyable = { element: copy, x, y, width, height, size };
        copy.value = text;
        copy.style.display = "block";
        copy.style.fontFamily = fonts[font];
        this.follow();
      },
      // A tap elsewhere ends the word being composed, as on the desktop.
      commit() {
        if (field && document.activeElement === field.element) {
          field.element.blur();
          tell();
        }
      },
      refocus() {
        if (field && document.activeElement !== field.element) field.element.focus({ preventScroll: true });
      },
    };
  })();

  // ---- Music: one audio element at a time, started by the first tap at the latest. ----

  // The build has each piece in two encodings: Opus in Ogg, which most browsers play and which is the
  // lighter, and AAC in MP4 for those that play no Ogg (Safari before 18.4). The first that this browser
  // says it can play; none when it plays neither.
  const musicEnding = (() => {
    const probe = document.createElement("audio");
    const plays = (type) => typeof probe.canPlayType === "function" && probe.canPlayType(type) !== "";
    if (plays('audio/ogg; codecs="opus"')) return ".opus";
    if (plays('audio/mp4; codecs="mp4a.40.2"')) return ".m4a";
    return "";
  })();

  // A page that its worker serves plays each piece from the worker, which answers a media element's
  // ranges from the whole file, fetched once and kept for offline play. A page that no worker serves yet
  // (its first visit, until the worker has its build) would have its element fetch ranges past the worker,
  // which some browsers keep nowhere (WebKit keeps no media in its cache), so that offline play fetched
  // the same piece again: such a page fetches the piece whole, plays it from memory, and hands the bytes
  // to the worker once it is there (handOver), to be kept, checked against the build's digest, as if it
  // had fetched them itself.
  const pieces = (() => {
    const unkept = new Map();  // file → its bytes, fetched before a worker served the page
    let handing = Promise.resolve();

    // Answered once the worker has kept it; a worker of a build before, which does not answer, is waited
    // for only a while, so that what the page asks of it next is not held up for good.
    function send(worker, file, bytes, type) {
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        setTimeout(resolve, 10000);
        worker.postMessage({ keep: "played", file, bytes, type }, [channel.port2, bytes]);
      });
    }

    return {
      // Whether a piece is to come whole, past a worker that is on its way but does not serve the page yet.
      pastTheWorker(file) {
        return unkept.has(file) || (Boolean(navigator.serviceWorker) && !navigator.serviceWorker.controller);
      },
      async fetch(file) {
        if (unkept.has(file)) return unkept.get(file);
        // Past the worker when none served the page as it was asked for, even should one serve it by the end.
        const past = !navigator.serviceWorker.controller;
        const reply = await fetch(file);
        if (!reply.ok) throw new Error(`${file}: ${reply.status}`);
        const bytes = await reply.blob();
        if (past) {
          unkept.set(file, bytes);
          navigator.serviceWorker.ready.then(({ active }) => active && this.handOver(active));
        }
        return bytes;
      },
      // Gives the worker what came past it, once: before it fetches anything more for offline play.
      handOver(worker) {
        handing = handing.then(async () => {
          for (const [file, bytes] of unkept) {
            await send(worker, file, await bytes.arrayBuffer(), bytes.type);
            unkept.delete(file);
          }
        });
        return handing;
      },
    };
  })();

  const music = (() => {
    let audio = null;
    let source = null;  // the object URL of the piece that it plays
    let volume = 1;
    let waitingForTap = false;
    let pausedWhileHidden = false;

    let starting = false;  // a play() not answered yet, which a tap's own may replace

    // A play() before the piece has come is answered once it has: called within a tap, it is what lets an
    // iPhone's browser start this element's sound later.
    function start() {
      if (!audio || document.visibilityState !== "visible") return;
      starting = true;
      const playing = audio;
      playing.play().then(() => { if (audio === playing) waitingForTap = false; },
                          () => { if (audio === playing) waitingForTap = true; })
        .finally(() => { if (audio === playing) starting = false; });
    }

    // Lets an element go, silent at once. WebKit's media framework can lock up the page for good when an
    // element's source in memory is taken away while the element is still finding out what it holds (a
    // piece changed at once after it was given, as a tap on the opening does), so such an element is let
    // go only once it knows the piece's length, or has failed.
    function release(element, url) {
      element.pause();
      if (!url) {
        element.removeAttribute("src");
        element.load();
        return;
      }
      element.muted = true;
      let dropped = false;
      const drop = () => {
        if (dropped) return;
        dropped = true;
        element.removeAttribute("src");
        element.load();
        URL.revokeObjectURL(url);
      };
      if (element.readyState >= HTMLMediaElement.HAVE_METADATA) return drop();
      element.addEventListener("loadedmetadata", drop, { once: true });
      element.addEventListener("error", drop, { once: true });
    }

    return {
      play(track, positionMs, plays) {
        this.stop();
        if (!musicEnding) return;
        const file = `music/${track}${musicEnding}`;
        const fromMemory = pieces.pastTheWorker(file);
        const playing = fromMemory ? new Audio() : new Audio(file);
        audio = playing;
        playing.preload = "auto";
        playing.volume = volume;
        let left = plays > 0 ? plays : 1;
        playing.loop = plays < 0;
        if (positionMs > 0) {
          playing.addEventListener("loadedmetadata", () => { playing.currentTime = positionMs / 1000; }, { once: true });
        }
        playing.addEventListener("ended", () => {
          if (audio !== playing || --left <= 0) return;
          playing.currentTime = 0;
          start();
        });
        start();
        if (!fromMemory) return;
        pieces.fetch(file).then((bytes) => {
          if (audio !== playing) return;
          source = URL.createObjectURL(bytes);
          playing.src = source;
          start();
        }, (error) => console.error("shiokaze: no music", error));
      },
      stop() {
        if (!audio) return;
        release(audio, source);
        audio = null;
        source = null;
        starting = false;
        pausedWhileHidden = false;
      },
      position_ms() {
        return audio ? Math.max(0, Math.floor(audio.currentTime * 1000)) : 0;
      },
      volume(value) {
        volume = value;
        if (audio) audio.volume = value;
      },
      // Called while the browser handles the end of a tap, the one moment that lets every phone's browser
      // start sound: a press alone does not, on an iPhone.
      tapped() {
        if (waitingForTap || starting) start();
      },
      visibility(visible) {
        if (!audio) return;
        if (!visible && !audio.paused) {
          audio.pause();
          pausedWhileHidden = true;
        } else if (visible && pausedWhileHidden) {
          pausedWhileHidden = false;
          start();
        }
      },
    };
  })();

  // What the worker keeps for offline play beyond what the install took: the music, of the encoding that
  // this page plays, so that offline the game plays every piece, whether it was played online or not. It
  // starts at the player's first tap (which comes after the opening has shown) and comes a piece at a
  // time, each once the game has been idle a while (no tap or key, no post of its own under way), so that
  // it never holds up what the player waits for; and not at all while the browser says that data is to be
  // saved, going on once it no longer says so. What fails is fetched at the next start.
  const keeping = (() => {
    const idleMs = 2000;
    let started = false;
    let finished = false;
    let timer = null;
    let lastInput = -Infinity;
    let posts = 0;  // of the game, under way
    let left = Infinity;
    const saveData = () => navigator.connection?.saveData === true;

    function later(delay = idleMs) {
      if (!started || finished || timer !== null) return;
      timer = setTimeout(next, delay);
    }
    // Keeps one file, through the worker in charge; gives how many are left, or -1.
    function askWorker(worker) {
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = (event) => resolve(Number(event.data?.left ?? -1));
        worker.postMessage({ keep: "next", music: musicEnding }, [channel.port2]);
      });
    }
    async function next() {
      timer = null;
      if (saveData()) return;  // taken up again by the connection's change
      const quiet = performance.now() - lastInput;
      if (quiet < idleMs || posts > 0) return later(Math.max(idleMs - quiet, 250));
      const worker = (await navigator.serviceWorker.ready).active;
      if (worker) await pieces.handOver(worker);
      const now = worker ? await askWorker(worker) : -1;
      // None left; or none kept, as when the host has another build: the next start tries again.
      if (now <= 0 || now >= left) {
        finished = true;
        return;
      }
      left = now;
      later();
    }

    navigator.connection?.addEventListener?.("change", () => later());
    return {
      start() {
        if (started || !navigator.serviceWorker) return;
        started = true;
        later();
      },
      input() {
        lastInput = performance.now();
      },
      posting(change) {
        posts += change;
      },
      // For tests: whether it has kept all that it was to.
      get finished() {
        return finished;
      },
    };
  })();

  // The browser follows the release of a touch with a tap of its own (a click, with mouse events), which
  // it hands over only with the next frame, holding back what the page would hear meanwhile, such as the
  // storage's answer to a save. The stage takes its taps from the pointer events alone.
  // The end of a touch is also where sound may start (music.tapped), on every phone, and where a step of
  // history pushed counts as the player's (keepBackStep), whichever of its events a browser counts.
  canvasElement.addEventListener("touchend", (event) => {
    event.preventDefault();
    keepBackStep();
    music.tapped();
  }, { passive: false });

  // ---- Input. ----

  // From the page's start: what comes before the game shows itself is kept for it (give), and so is what
  // came before this script, which launch.js kept.
  function listen() {
    let pointer = null;  // the one pointer that is down
    const onPointer = {
      pointerdown(event) {
        event.preventDefault();
        if (closed || pointer !== null || !event.isPrimary || event.button !== 0) return;
        pointer = event.pointerId;
        // A press kept from before may have ended since.
        try { canvasElement.setPointerCapture(pointer); } catch (error) {}
        const at = onStage(event);
        keeping.input();
        give(() => {
          keeping.start();
          editor.commit();
          Module._web_press(...at);
          editor.refocus();
        });
      },
      pointermove(event) {
        if (event.pointerId !== pointer) return;
        const at = onStage(event);
        give(() => Module._web_move(...at));
      },
      pointerup(event) {
        if (event.pointerId !== pointer) return;
        pointer = null;
        keepBackStep();
        music.tapped();
        const at = onStage(event);
        give(() => {
          Module._web_release(...at);
          editor.refocus();
        });
      },
      pointercancel(event) {
        if (event.pointerId !== pointer) return;
        pointer = null;
        // Released far off the stage, so that nothing counts as tapped.
        give(() => Module._web_release(-stageWidth, -stageHeight));
      },
    };
    for (const [type, handler] of Object.entries(onPointer)) canvasElement.addEventListener(type, handler);
    for (const type of ["contextmenu", "selectstart", "dblclick", "gesturestart"]) {
      document.addEventListener(type, (event) => { if (!event.target.classList?.contains("field")) event.preventDefault(); });
    }
    document.addEventListener("touchmove", (event) => event.preventDefault(), { passive: false });

    const onKey = (event) => {
      if (closed || event.isComposing || event.repeat) return;
      const key = { Escape: 0, Enter: 1 }[event.key];
      if (key === undefined) return;
      // In a field of several lines, such as a letter, Enter starts a new line, as on the desktop.
      if (key === 1 && event.target instanceof HTMLTextAreaElement) return;
      event.preventDefault();
      keeping.input();
      give(() => Module._web_key(key));
    };
    document.addEventListener("keydown", onKey);
    for (const event of Launch.takeEarly()) {
      if (event.type === "keydown") onKey(event);
      else if (event.type !== "pointerdown" || event.target === canvasElement) onPointer[event.type](event);
    }

    listenForBack();

    // A phone may stop a page that it has put away, and discard it, with no word more: the game keeps the
    // run as it stands when the page is hidden (or frozen, where the browser says so), and drops it once
    // the page is seen again. A page that is left for good (a reload, a link, the tab closed) keeps
    // nothing: the browser says that it is leaving (beforeunload, pagehide) before it hides the page, or in
    // the same task, which is why the run is kept in a task of its own, at once after; a page frozen
    // meanwhile keeps it as it freezes. A browser closed with the page in it hides the page and says no
    // more, as a phone does before it kills one: the run is kept.
    let seen = document.visibilityState === "visible";
    let leaving = false;
    let keepTask = null;  // the task that keeps the run, until it has run
    const keepNow = () => {
      if (!keepTask) return;
      keepTask = null;
      if (running && !leaving && !seen) Module._web_keep_run(1);
    };
    const see = (visible) => {
      if (visible === seen) return;
      seen = visible;
      music.visibility(visible);
      if (running) Module._web_visible(visible ? 1 : 0);
      if (visible) {
        keepTask = null;
        if (running) Module._web_keep_run(0);
      } else if (!leaving) {
        keepTask = new MessageChannel();
        keepTask.port1.onmessage = keepNow;
        keepTask.port2.postMessage(null);
      }
      if (visible && repaintWhenSeen) repaint();
    };
    const seenNow = () => see(document.visibilityState === "visible");
    document.addEventListener("visibilitychange", seenNow);
    document.addEventListener("freeze", () => {
      see(false);
      keepNow();
    });
    document.addEventListener("resume", seenNow);
    const leave = () => {
      leaving = true;
      keepTask = null;
    };
    window.addEventListener("beforeunload", leave);
    window.addEventListener("pagehide", (event) => {
      if (event.persisted) return;
      leave();
      if (running) Module._web_keep_run(0);
    });
    // Back from the browser's cache of pages, or a leave that did not happen.
    window.addEventListener("pageshow", () => {
      leaving = false;
      seenNow();
    });
    canvasElement.addEventListener("pointerdown", () => { leaving = false; });

    window.addEventListener("resize", layOut);
    window.visualViewport?.addEventListener("resize", layOut);
    screen.orientation?.addEventListener("change", layOut);
  }

  // The back button or gesture is the game's back key: one step of history is kept in hand for it, on top
  // of the page's own. The browsers pass over a step that a page pushed while the player did nothing (at
  // its load, or as a back came), and a back would then leave the game; so the step is pushed while a tap
  // is handled. A back takes the page down to its own step, and the page goes forward again at once onto
  // the step kept in hand, which a page may do at any time: it adds no step. So every back finds the step
  // there, with no tap between; only a back before the first tap leaves the page. Once the game has quit,
  // the page steps down to its own, so that the next back leaves it.
  function listenForBack() {
    history.replaceState({ shiokaze: "page" }, "");
    window.addEventListener("popstate", (event) => {
      const step = event.state?.shiokaze;
      // As the forward that the back which quit asked for comes.
      if (closed && step === "game") return dropBackStep();
      if (closed || step !== "page") return;
      history.forward();
      give(() => Module._web_key(0));
    });
  }
  function keepBackStep() {
    if (!closed && history.state?.shiokaze !== "game") history.pushState({ shiokaze: "game" }, "");
  }
  function dropBackStep() {
    if (history.state?.shiokaze === "game") history.back();
  }

  function showInstead(id) {
    running = false;
    stopped = true;
    launch.element?.remove();
    launch.element = null;
    launch.held.length = 0;
    editor.close();
    editor.showCopyable();
    music.stop();
    canvasElement.style.display = "none";
    noteWaits = false;
    document.getElementById("may-be-cleared").style.display = "none";
    document.getElementById(id).style.display = "flex";
  }

  layOut();
  listen();
  document.getElementById("again").addEventListener("click", () => location.reload());
  document.getElementById("restart").addEventListener("click", () => location.reload());

  const api = {
    canvas,
    editor,
    keeping,
    music,
    advance,
    // How many frames have been painted, and where a point of the stage is on the page: for tests.
    paints: 0,
    // When the game took over from the launch picture, on the page's clock, or null: for tests.
    handedOver: () => launch.handedOver,
    // How many pictures that frames drew without are still coming, and whether a tap would reach the game
    // at once: for tests.
    lacking: () => missing.size,
    takesTaps: () => running && !launch.element && !launch.held.length && !waitingForPictures(),
    // After each frame while the launch picture shows, what the frame showed: 0 the game's loading layer,
    // 1 its opening, 2 anything else, such as a dialog. Gives whether the launch picture still shows.
    painted(shows) {
      if (shows === 2 || (shows === 1 && [...launch.pictures.keys()].every((name) => launch.drawn.has(name)))) handOver();
      return launch.element !== null;
    },
    onPage(x, y) {
      return [place.left + x * place.scale, place.top + y * place.scale];
    },
    // Whether the game waits for a timer of its own.
    busy() {
      return Module._web_busy() !== 0;
    },
    // The text of the element at `path`.
    text(path) {
      return Module.ccall("web_text", "string", ["string"], [path]);
    },
    // Where the element at `path` takes a tap, in stage units, or null.
    where(path) {
      const found = Module.ccall("web_where", "string", ["string"], [path]);
      return found ? found.split(",").map(Number) : null;
    },

    async chooseServer() {
      serverUrl = await servers.choose();
      servers.narrowConnections(serverUrl);
    },
    server_url() {
      return serverUrl;
    },
    // The address as the page would take it, or null: for tests.
    safeServer: (address) => servers.safeServer(address),

    ready(background) {
      document.body.style.background = `#${(background >>> 0).toString(16).padStart(6, "0")}`;
      running = true;
      if (!launch.element) canvasElement.style.opacity = "1";
      layOut();
      if (document.visibilityState !== "visible") Module._web_visible(0);
      if (clearedWhenAway()) api.mayBeCleared();
      // Once the game is up, the worker keeps its files, or fetches a newer build for the next start.
      navigator.serviceWorker?.register("worker.js").catch((error) => console.error("shiokaze: no service worker", error));
    },

    post(id, url, body, bearer, timeoutMs) {
      const abort = new AbortController();
      const deadline = setTimeout(() => abort.abort(), timeoutMs);
      const headers = { "Content-Type": "application/x-www-form-urlencoded" };
      if (bearer) headers.Authorization = `Bearer ${bearer}`;
      // A browser may ask the server for no compression: the page unpacks gzip itself where it can, and
      // says so, and the server then sends the reply packed as a gzip file where the browser would not
      // have unpacked it. Only to the page's own host: to a server elsewhere the header would need the
      // server's leave first (a preflight), which a server of an older build does not give.
      if (unpacksGzip && new URL(url, location.href).origin === location.origin) headers["X-Shiokaze-Unpacks"] = "gzip";
      keeping.posting(1);
      fetch(url, { method: "POST", headers, body, redirect: "error", signal: abort.signal, cache: "no-store", credentials: "omit" })
        .then((reply) => (reply.status !== 200 ? null
                          : /^application\/gzip\b/.test(reply.headers.get("Content-Type") ?? "") && unpacksGzip
                            ? new Response(reply.body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer()
                            : reply.arrayBuffer()))
        .catch(() => null)
        .then((reply) => {
          clearTimeout(deadline);
          keeping.posting(-1);
          if (!running) return;
          if (reply === null) return Module._web_http_reply(id, 0, -1);
          const bytes = new Uint8Array(reply);
          const at = Module._malloc(Math.max(bytes.length, 1));
          heap().set(bytes, at);
          Module._web_http_reply(id, at, bytes.length);
        });
    },

    // Only web pages: an address of another kind could run script in this page's name.
    open(url) {
      try {
        const address = new URL(url);
        if (address.protocol === "https:" || address.protocol === "http:") {
          window.open(address.href, "_blank", "noopener,noreferrer");
        }
      } catch (error) {
        console.error("shiokaze: not a web address", url);
      }
    },

    // The browser would not promise to keep the storage, or has no way to: said once for this origin, over
    // the title, without taking a tap from the game. The answer comes during the opening, so the note waits
    // for the title (tellOnTitle, after each frame).
    mayBeCleared() {
      if (localStorage.getItem(toldMayBeCleared)) return;
      noteWaits = true;
      tellOnTitle();
    },

    closed() {
      closed = true;
      dropBackStep();
      showInstead("closed");
    },

    // The game is open in another tab, which keeps the storage: said until that tab lets it go.
    elsewhere() {
      showInstead("elsewhere");
    },

    // The storage is this tab's now: what elsewhere() showed goes, and the game starts as it would have.
    takeOver() {
      const notice = document.getElementById("elsewhere");
      if (notice.style.display !== "flex") return;
      notice.style.display = "none";
      canvasElement.style.display = "";
      stopped = false;
    },

    // The saves' storage did not open: the game is open in another tab, or this browser keeps nothing.
    refused(reason) {
      showInstead(reason === "another tab" ? "elsewhere" : "no-storage");
    },

    fault(error) {
      console.error(`shiokaze: ${error}`);
      document.getElementById("fault-text").textContent = error;
      showInstead("fault");
    },
  };
  return api;
})();
