// Writes the page with its launch picture, the opening's first frame that the build's launch_picture draws
// from the game's own layouts, and the script that lays it out (launch.js), each where the page's template
// has its marker, so that the picture shows before any other file than the page has come. Its pictures go
// into the page too, as data: addresses, each image named by its picture (data-picture), so that the
// browser decodes them as it parses the page, asking nothing of the network or the service worker.
//
// The page says how large PROGRAM (the WebAssembly) is, as it comes to the page, so that the launch picture
// can show how much of it has come.
//
//   node tools/page/launch_page.mjs LAUNCH_PICTURE.js TEMPLATE.html LAUNCH.js PICTURES_DIR OUT.html PROGRAM
import { execFileSync } from "node:child_process";
import { readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";

const [tool, template, script, pictures, out, program] = process.argv.slice(2);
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
put('data-program-bytes=""', `data-program-bytes="${statSync(program).size}"`);
writeFileSync(out, page);
