// Writes the page with its launch picture, the opening's first frame that the build's launch_picture draws
// from the game's own layouts, and the script that lays it out (launch.js), each where the page's template
// has its marker, so that the picture shows before any other file than the page has come. Its pictures go
// into the page too, as data: addresses, each image named by its picture (data-picture), so that the
// browser decodes them as it parses the page, asking nothing of the network or the service worker.
//
// The page says how large PROGRAM (the WebAssembly) is, and its copy packed in gzip beside it (PROGRAM.gz),
// and the other files that the game needs to start, which lie beside OUT: the page's scripts, the fonts'
// rules and each font's cut to the game's characters (as fonts/fonts.json names them), so that the launch
// picture can show how much of them has come. Last it writes the page's Content-Security-Policy into its
// head, as a static host sends no headers: it allows only what the page uses, its inline script and styles
// by their SHA-256, so that text that found its way into the page could not run or restyle it.
//
// It puts in the definition of which servers are safe (SAFE_SERVERS.json) too, as data that page.js reads.
//
//   node tools/page/launch_page.mjs LAUNCH_PICTURE.js TEMPLATE.html LAUNCH.js PICTURES_DIR OUT.html PROGRAM \
//     SAFE_SERVERS.json
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";

const [tool, template, script, pictures, out, program, safeServers] = process.argv.slice(2);
let page = readFileSync(template, "utf8");
const put = (marker, what) => {
  if (!page.includes(marker)) throw new Error(`${template} has no ${marker}`);
  page = page.replace(marker, () => what);
};
const picture = execFileSync(process.execPath, [tool], { encoding: "utf8" }).trim();
put("<!-- the launch picture -->", picture.replace(/<img src="pictures\/([^"]+)\.svg"/g, (_, name) => {
  const svg = readFileSync(path.join(pictures, `${name}.svg`)).toString("base64");
  return `<img src="data:image/svg+xml;base64,${svg}" data-picture="${name}"`;
}));
put("<!-- the launch script -->", `<script id="launch-script">\n${readFileSync(script, "utf8")}</script>`);
put("<!-- the safe servers -->", `<script type="application/json" id="safe-servers">${JSON.stringify({ ...JSON.parse(readFileSync(safeServers, "utf8")), about: undefined })}</script>`);
const packed = `${program}.gz`;
put('data-program-bytes=""', `data-program-bytes="${statSync(program).size}"` +
                             (existsSync(packed) ? ` data-packed-bytes="${statSync(packed).size}"` : ""));
const site = path.dirname(out);
const fonts = JSON.parse(readFileSync(path.join(site, "fonts/fonts.json"), "utf8"));
const parts = [["page.js", "page.js"], ["shiokaze.js", "shiokaze.js"], ["rules", "fonts/fonts.css"],
               ...Object.entries(fonts).map(([family, { game }]) => [family, `fonts/${game}`])];
put('data-part-bytes=""', `data-part-bytes="${parts.map(([name, file]) => `${name}:${statSync(path.join(site, file)).size}`).join(" ")}"`);
put("<!-- the page's policy -->", `<meta http-equiv="Content-Security-Policy" content="${policyOf(page)}">`);
writeFileSync(out, page);

// What the page loads, and from where: its own files, the launch picture's data: images, and the game
// server, which page.js narrows to the one that it chose before the first request (a second policy, which
// the browser enforces beside this one). Before a worker serves the page, music plays from the blob:
// address of the bytes that page.js fetched. A server is https, or http on this machine by name or at 127.0.0.1:
// a policy can name no block of addresses.
function policyOf(page) {
  const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
  const each = (pattern) => [...new Set([...page.matchAll(pattern)].map((match) => hash(match[1])))];
  const scripts = each(/<script[^>]*>([^]*?)<\/script>/g);
  const styles = each(/<style>([^]*?)<\/style>/g);
  const attributes = each(/\sstyle="([^"]*)"/g);
  return [
    "default-src 'none'",
    `script-src 'self' 'wasm-unsafe-eval' ${scripts.join(" ")}`,
    `style-src 'self' ${styles.join(" ")}${attributes.length ? ` 'unsafe-hashes' ${attributes.join(" ")}` : ""}`,
    "img-src 'self' data:",
    "font-src 'self'",
    "media-src 'self' blob:",
    "connect-src 'self' https: http://127.0.0.1:* http://localhost:*",
    "worker-src 'self'",
    "manifest-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join("; ");
}
