// The page's own defences, in a phone-sized browser (tools/page/phone.mjs): the policy that the build writes into it,
// which lets nothing run but its own scripts and connects only to its own origin and the server that it
// chose; a link to another game server, taken only once the player says yes in the page's dialog, after
// which the title names that server; and a game server that refuses a page of an origin that it does not
// name.
//
//   node --test tests/web/defences.test.mjs
//
// WEB_SITE and SHIOKAZE_SERVER name the web build and the game server, as ctest sets them from the build's
// settings (with WEB_NODE_MODULES: tools/page/phone.mjs). With SHOTS, the photographs of the dialog and of the title's note, on two phones, are kept in that folder.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { engine, openPhone, phone: phoneSize, seedThePage, serve, wait, answerServerQuestion, asksAboutServer, serverNote,
        startGameServer, setting } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const serverProgram = setting("SHIOKAZE_SERVER");
const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-defences-"));
const shots = process.env.SHOTS ?? scratch;
const running = [];

after(async () => {
  for (const item of running.reverse()) await item.close().catch(() => {});
  rmSync(scratch, { recursive: true, force: true });
});

function stopOnExit(child) {
  running.push({
    close: async () => child.exitCode === null && new Promise((resolve) => child.once("exit", resolve).kill("SIGTERM")),
  });
  return child;
}

// A static host of the build, as a player's link would name it.
async function staticHost() {
  const [serving, url] = await serve(site, "--static");
  stopOnExit(serving);
  return url;
}

// A game server on a port of its own, which lets pages of `webOrigins` post to it; with `web`, it serves
// the build too. Gives its address.
async function gameServer(name, { webOrigins = [], web = false } = {}) {
  const [child, address] = await startGameServer(serverProgram, path.join(scratch, name),
                                                 { webOrigins, web: web ? site : undefined });
  stopOnExit(child);
  return address;
}

async function open(url, { size = {} } = {}) {
  const phone = await openPhone(url, { log: process.env.PAGE_LOG ? console.log : () => {} });
  running.push(phone);
  await phone.page.setViewport({ ...phoneSize, ...size });
  await seedThePage(phone.page, 1);
  return phone;
}

// Loads the page, which may ask a question before it paints.
async function load(phone, url = phone.url) {
  await phone.page.goto(url, { waitUntil: "load" });
}
async function painted(phone) {
  await phone.page.waitForFunction(() => window.Shiokaze?.paints > 0, { timeout: 30000 });
}

const serverOf = (phone) => phone.page.evaluate(() => Shiokaze.server_url());
// Through the opening, tapped away, and the launch's messages to the title, failing on a dialog that says
// that the server did not answer.
async function reachTitle(phone) {
  const title = "win_title.mc_title.btn_start";
  const end = Date.now() + 120000;
  while (!(await phone.canTap(title)) && !(await phone.canTap("win_dialog.btn_decide"))) {
    assert.ok(Date.now() < end, "the opening never went");
    if (await phone.canTap("mc_oped")) await phone.tapOn("mc_oped");
    await wait(100);
  }
  const noServer = (text) => assert.doesNotMatch(text, /通信障害|サーバが停止/);
  await phone.tapThrough(title, { within: 120000, dialog: noServer });
}

// The requests that the page makes to `address`, from now on.
function requestsTo(phone, address) {
  const seen = [];
  phone.page.on("request", (request) => request.url().startsWith(address) && seen.push(request.url()));
  return seen;
}

// Whether the note on the title lies clear of every button of the title: above the highest of them.
async function clearOfTheButtons(phone, note) {
  const buttons = ["btn_start", "btn_ranking", "btn_record", "btn_credit", "btn_delete", "btn_reward_title",
                   "btn_vis_website", "btn_vis_twitter"];
  const tops = [];
  for (const name of buttons) {
    const at = await phone.page.evaluate((name) => Shiokaze.where(`win_title.mc_title.${name}`), name);
    // A button's centre, less half of the least height that a button has.
    if (at) tops.push(await phone.page.evaluate((x, y) => Shiokaze.onPage(x, y - 22)[1], ...at));
  }
  assert.ok(tops.length >= 4, "the title's buttons were not found");
  return note.box.y + note.box.height <= Math.min(...tops);
}

test("the page states its policy, keeps to it, and connects only to the server that it chose", async () => {
  const page = readFileSync(path.join(site, "index.html"), "utf8");
  const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(page);
  assert.ok(policy, "the page has no policy");
  // Ahead of every script and style, which it governs only from where it stands.
  assert.ok(policy.index < page.search(/<(script|style|link rel="stylesheet")/));
  assert.match(policy[1], /default-src 'none'/);
  assert.doesNotMatch(policy[1], /'unsafe-inline'|'unsafe-eval'|\s\*(;|\s|$)/);

  const url = await staticHost();
  const phone = await open(url);
  await load(phone);
  await painted(phone);
  await reachTitle(phone);
  assert.deepEqual(await phone.takeViolations(), [], "the page's own files broke its policy");

  // What found its way into the page does not run, and is reported.
  const ran = await phone.page.evaluate(async () => {
    const script = document.createElement("script");
    script.textContent = "window.injected = true;";
    document.body.append(script);
    const attribute = document.createElement("div");
    attribute.setAttribute("onclick", "window.injected = true;");
    document.body.append(attribute);
    attribute.click();
    await new Promise((resolve) => setTimeout(resolve, 100));
    return window.injected === true;
  });
  assert.equal(ran, false);
  const scripts = await phone.takeViolations(2);
  assert.equal(scripts.filter((refused) => refused.startsWith("script-src")).length, 2, scripts.join("; "));

  // Playing on the server in the page, it reaches nothing but its own origin: not even a server on this
  // machine, which the build's policy would let a page that chose one reach.
  const [reached, policies] = await phone.page.evaluate(async () => {
    const by = [];
    document.addEventListener("securitypolicyviolation", (event) => by.push(event.originalPolicy));
    const tries = {};
    for (const address of ["manifest.webmanifest", "http://127.0.0.1:9/qor_base.php", "https://example.invalid/"]) {
      tries[address] = await fetch(address).then(() => "reached", () => "refused");
    }
    await new Promise((resolve) => setTimeout(resolve, 500));
    return [tries, by];
  });
  assert.deepEqual(reached, { "manifest.webmanifest": "reached", "http://127.0.0.1:9/qor_base.php": "refused",
                              "https://example.invalid/": "refused" });
  // Refused by the policy that the page added once it had chosen, not by the build's, nor by the network.
  assert.deepEqual(policies, ["connect-src 'self'", "connect-src 'self'"]);
  const refused = await phone.takeViolations(2);
  assert.equal(refused.filter((what) => what.startsWith("connect-src")).length, 2, refused.join("; "));
});

test("a link to another server is asked about first: kept, nothing changes and nothing goes there", async () => {
  const url = await staticHost();
  const other = await gameServer("declined", { webOrigins: [new URL(url).origin] });
  const link = `${url}?server=${encodeURIComponent(other)}`;
  for (const size of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    const phone = await open(link, { size });
    const sent = requestsTo(phone, other);
    await load(phone);
    await phone.page.waitForFunction(() => document.getElementById("server-question")?.style.display === "block");
    await wait(300);  // its fonts
    await phone.shot(path.join(shots, `server-question-${size.width}x${size.height}.png`));
    // The buttons are the stage's 44 units at the least, each way, and alike.
    const buttons = await phone.page.evaluate(() => ["server-keep", "server-change"].map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return [box.width, box.height];
    }));
    const unit = await phone.page.evaluate(() => Shiokaze.onPage(1, 0)[0] - Shiokaze.onPage(0, 0)[0]);
    assert.ok(buttons[0].every((length, index) => Math.abs(length - buttons[1][index]) < 1), `${buttons}`);
    assert.ok(buttons[0][0] >= 44 * unit && buttons[0][1] >= 44 * unit, `${buttons[0]} at ${unit} a unit`);

    // On the smaller phone, Escape keeps it, and is not the game's back key. (The back button is kept in hand
    // only from the player's first tap on, which the question comes before: a back then leaves the page.)
    const byEscape = size.width === 360;
    if (byEscape) {
      await phone.page.keyboard.press("Escape");
      await phone.page.waitForFunction(() => document.getElementById("server-question").style.display === "none");
    } else {
      const said = await answerServerQuestion(phone, false);
      assert.equal(said.host, new URL(other).host);
      assert.equal(said.now, "いまのサーバ：この端末の中");
    }
    await painted(phone);
    assert.equal(await serverOf(phone), "");
    assert.doesNotMatch(await phone.page.evaluate(() => location.href), /server=/);
    await reachTitle(phone);
    assert.equal(await serverNote(phone), null);
    assert.equal(await phone.canTap("win_critical_dialog.mc_cri_dialog.btn_decide"), false, "the game was asked to quit");
    // Nor is it asked again, or kept, at the next start.
    await phone.page.reload({ waitUntil: "load" });
    await painted(phone);
    assert.equal(await asksAboutServer(phone), false);
    assert.equal(await serverOf(phone), "");
    assert.deepEqual(sent, []);
  }
});

test("a link to another server, once the player says yes, plays there, and the title names it", async () => {
  const url = await staticHost();
  const other = await gameServer("accepted", { webOrigins: [new URL(url).origin] });
  const phone = await open(`${url}?server=${encodeURIComponent(other)}`);
  const sent = requestsTo(phone, other);
  await load(phone);
  await answerServerQuestion(phone, true);
  await painted(phone);
  assert.equal(await serverOf(phone), other);
  await reachTitle(phone);
  assert.ok(sent.length >= 1, "nothing was sent to the server chosen");

  // At the title, a note of the server, in the room above the stage, or else clear of the buttons.
  for (const size of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    await phone.page.setViewport({ ...phoneSize, ...size });
    await phone.idle();
    const note = await serverNote(phone);
    assert.equal(note?.text, `${new URL(other).host} のサーバで遊んでいます`);
    assert.ok(await clearOfTheButtons(phone, note), `the note lies over a button at ${size.width}x${size.height}`);
    await phone.shot(path.join(shots, `server-note-${size.width}x${size.height}.png`));
  }
  // Not over the wizard, where the title's menu has gone.
  await phone.tapOn("win_title.mc_title.btn_start");
  await phone.page.waitForFunction(() => document.getElementById("server-note").style.display === "none");

  // Kept for the next start, without a question; `?server=` alone goes back, also without one.
  await phone.page.reload({ waitUntil: "load" });
  await painted(phone);
  assert.equal(await asksAboutServer(phone), false);
  assert.equal(await serverOf(phone), other);
  // A link to a server that would be spoken to in the clear is not asked about, and changes nothing.
  await load(phone, `${url}?server=${encodeURIComponent("http://example.com/")}`);
  await painted(phone);
  assert.equal(await asksAboutServer(phone), false);
  assert.equal(await serverOf(phone), other);
  await load(phone, `${url}?server=`);
  await painted(phone);
  assert.equal(await asksAboutServer(phone), false);
  assert.equal(await serverOf(phone), "");
  await reachTitle(phone);
  assert.equal(await serverNote(phone), null);
});

// With the game server's own list of origins left as it comes, none but its own.
test("a game server refuses a page of an origin that it does not name", async () => {
  const server = await gameServer("unlisted", { web: true });
  // Its own page plays on it.
  const own = await open(server);
  await load(own);
  await painted(own);
  assert.equal(await serverOf(own), server);
  await reachTitle(own);

  // A page of another origin, though the player said yes to it, gets no reply that it may read.
  const url = await staticHost();
  const phone = await open(`${url}?server=${encodeURIComponent(server)}`);
  const failed = [];
  phone.page.on("requestfailed", (request) => request.url().startsWith(server) && failed.push(request.url()));
  await load(phone);
  await answerServerQuestion(phone, true);
  await painted(phone);
  // So the game hears no answer, and says so.
  const said = await phone.page.waitForFunction(
    () => Shiokaze.where("win_dialog.btn_decide") && Shiokaze.text("win_dialog.tf_mes"), { timeout: 120000, polling: 200 });
  // Only Chromium's protocol tells of a reply that the browser kept from the page: elsewhere the dialog alone.
  if (engine === "chromium") assert.ok(failed.length >= 1, "the browser let the page post to the server");
  assert.match(await said.jsonValue(), /通信障害/);
});

test("the page takes a server as the desktop does: any over https, over http only one on this machine", async () => {
  const table = readFileSync(path.join(root, "tests/support/server_addresses.txt"), "utf8").split("\n")
    .filter((line) => line && !line.startsWith("#")).map((line) => line.split(" "));
  assert.ok(table.length > 10, "the table of addresses was not read");
  const phone = await open(await staticHost());
  await load(phone);
  await phone.page.waitForFunction(() => window.Shiokaze?.safeServer, { timeout: 30000 });
  for (const [verdict, address] of table) {
    const taken = await phone.page.evaluate((address) => Shiokaze.safeServer(address), address);
    assert.equal(taken !== null, verdict === "safe", address);
  }
});
