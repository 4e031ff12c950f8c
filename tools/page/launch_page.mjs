// Writes the page with its launch picture, the opening's first frame that the build's launch_picture draws
// from the game's own layouts, and the script that lays it out (launch.js), each where the page's template
// has its marker, so that the picture shows before any other file than the page has come.
//
//   node tools/page/launch_page.mjs LAUNCH_PICTURE.js TEMPLATE.html LAUNCH.js OUT.html
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";

const [tool, template, script, out] = process.argv.slice(2);
let page = readFileSync(template, "utf8");
const put = (marker, what) => {
  if (!page.includes(marker)) throw new Error(`${template} has no ${marker}`);
  page = page.replace(marker, () => what);
};
put("<!-- the launch picture -->", execFileSync(process.execPath, [tool], { encoding: "utf8" }).trim());
put("<!-- the launch script -->", `<script>\n${readFileSync(script, "utf8")}</script>`);
writeFileSync(out, page);
