// Writes the web build's service worker: the worker of src/web/page/ with the list of the build's files
// and their SHA-256 digests put in, and a version made of them all. Any file that changes changes the
// worker, and so a phone that has the game finds a new build the next time it opens it.
//
//   node tools/page/worker_files.mjs SITE TEMPLATE [LATER...]
//
// SITE is the folder of the build, TEMPLATE the worker to fill in. Each LATER is the start of the paths
// of files that the worker keeps only once the page has fetched them or asks for them while the game is
// idle (music), rather than all at once when it installs. The fonts' slices that fonts/fonts.json names
// are kept once the page has fetched them too, and only then: they hold what no text of the game needs;
// and so is a file with a packed copy beside it, which the page fetches in its place.
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const workerName = "worker.js";
// Not the build's, but the deployment's, and changed without a new build: which server the page plays on.
// The page asks the host for it each time that it starts.
const notOfTheBuild = [workerName, "server.json"];

// Every file of the site but the worker itself and the deployment's setting, by its path within the
// site, in a fixed order.
function filesOf(site, folder = "") {
  return readdirSync(path.join(site, folder), { withFileTypes: true })
    .flatMap((entry) => {
      const file = folder ? `${folder}/${entry.name}` : entry.name;
      if (entry.isDirectory()) return filesOf(site, file);
      return entry.isFile() && !notOfTheBuild.includes(file) ? [file] : [];
    })
    .sort();
}

// The fonts' slices, which the page fetches only for a character that the game's own cuts lack, as
// fonts.json of the font cutter names them.
function fontSlices(site) {
  const list = path.join(site, "fonts/fonts.json");
  if (!existsSync(list)) return new Set();
  return new Set(Object.values(JSON.parse(readFileSync(list, "utf8"))).flatMap((font) => font.slices.map((name) => `fonts/${name}`)));
}

export function writeWorker(site, template, later = []) {
  const slices = fontSlices(site);
  const all = filesOf(site);
  // A file that the build packed beside it (NAME.gz), as the program: the page fetches the packed copy
  // where it can unpack it, and the file itself only where it cannot, so that is kept once fetched.
  const packed = new Set(all.filter((file) => all.includes(`${file}.gz`)));
  const files = {};
  for (const file of all) {
    const sha256 = createHash("sha256").update(readFileSync(path.join(site, file))).digest("hex");
    if (slices.has(file) || packed.has(file)) files[file] = { sha256, later: true, asked: true };
    else files[file] = later.some((start) => file.startsWith(start)) ? { sha256, later: true } : { sha256 };
  }
  const version = createHash("sha256").update(JSON.stringify(files)).digest("hex").slice(0, 16);
  const source = readFileSync(template, "utf8");
  const slot = "const build = BUILD_FILES;";
  if (!source.includes(slot)) throw new Error(`${template} has no "${slot}" to fill in`);
  const list = JSON.stringify({ version, files });
  writeFileSync(path.join(site, workerName), source.replace(slot, () => `const build = ${list};`));
  return version;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, template, ...later] = process.argv.slice(2);
  if (!site || !template) {
    console.error("usage: worker_files.mjs SITE TEMPLATE [LATER...]");
    process.exit(2);
  }
  writeWorker(site, template, later);
}
