// Checks the page's JavaScript, the tests' and the tools', with ESLint's recommended rules.
//
//   WEB_NODE_MODULES=FOLDER node tools/check/lint_js.mjs
//
// ESLint comes pinned with the web build's other npm packages (tools/web/package.json), whose folder
// WEB_NODE_MODULES names. Debian's own ESLint is too old to read what all three engines run and the page
// uses (optional chaining, `??`).
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const modules = process.env.WEB_NODE_MODULES;
if (!modules) throw new Error("WEB_NODE_MODULES names the web build's npm packages");
const from = (name, file) => import(pathToFileURL(path.join(modules, name, file)).href);
const { ESLint } = await from("eslint", "lib/api.js");
const { default: js } = await from("@eslint/js", "src/index.js");
const { default: globals } = await from("globals", "index.js");

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// What a test or a tool hands the page to run: it sees the page's own names.
const page = { Launch: "readonly", Module: "readonly", Shiokaze: "readonly", webStorage: "readonly",
  whenSet: "readonly", pictureLog: "readonly" };
const eslint = new ESLint({
  cwd: root,
  overrideConfigFile: true,
  overrideConfig: [
    js.configs.recommended,
    {
      rules: {
        // A page's script shares its globals; a catch that only stands aside names its error or not.
        "no-unused-vars": ["error", { vars: "local", caughtErrors: "none", argsIgnorePattern: "^_",
          varsIgnorePattern: "^_", destructuredArrayIgnorePattern: "^_" }],
        "no-empty": ["error", { allowEmptyCatch: true }],
      },
    },
    // The page's scripts share the page's globals: launch.js makes Launch, page.js makes Module and
    // Shiokaze, and the storage's script, which the build puts before the program, uses them and the
    // functions that the program gives its scripts.
    { files: ["src/web/**/*.js"], languageOptions: { sourceType: "script", globals: globals.browser } },
    { files: ["src/web/page/page.js"], languageOptions: { globals: { Launch: "readonly" } } },
    { files: ["src/web/storage/storage.js"], languageOptions: { globals: {
      Module: "readonly", Shiokaze: "readonly", _web_storage_stored: "readonly", _web_storage_failed: "readonly",
    } } },
    // The worker's list of files is written in by the build.
    { files: ["src/web/page/worker.js"], languageOptions: { globals: { ...globals.serviceworker, BUILD_FILES: "readonly" } } },
    { files: ["**/*.mjs"], languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser, ...page } } },
  ],
});
const results = await eslint.lintFiles(["src/web/**/*.js", "tools/**/*.mjs", "tests/web/**/*.mjs"]);
const formatter = await eslint.loadFormatter("stylish");
const text = await formatter.format(results);
if (text) console.log(text);
console.log(`${results.length} files checked`);
process.exitCode = results.some((result) => result.errorCount + result.warningCount > 0) ? 1 : 0;
