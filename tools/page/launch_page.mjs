// Writes the page with its launch picture: the opening's first frame that the build's launch_picture draws
// from the game's own layouts, put where the page's template has its marker.
//
//   node tools/page/launch_page.mjs LAUNCH_PICTURE.js TEMPLATE.html OUT.html
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";

const [tool, template, out] = process.argv.slice(2);
const marker = "<!-- the launch picture -->";
const page = readFileSync(template, "utf8");
if (!page.includes(marker)) throw new Error(`${template} has no ${marker}`);
const picture = execFileSync(process.execPath, [tool], { encoding: "utf8" }).trim();
writeFileSync(out, page.replace(marker, picture));
