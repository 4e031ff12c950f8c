// The web build in a phone-sized browser (tools/page/phone.mjs) when its storage fails it, on the server in the page
// (the files served as a plain web host serves them): a storage that is full at launch, a storage that
// has lost or spoilt a part of the game's database or its key, and a second tab of the game.
//
//   node --test tests/web/storage_trouble.test.mjs
//
// WEB_SITE names the web build, as ctest sets it (with WEB_NODE_MODULES: tools/page/phone.mjs); SHOTS, when set, a folder for the photographs of
// each message.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { engine, openPhone, seedThePage, wait, setting, fillTheSite, emptyTheSite } = await import(path.join(root, "tools/page/phone.mjs"));
const site = setting("WEB_SITE");
const shots = process.env.SHOTS;

const scratch = mkdtempSync(path.join(tmpdir(), "shiokaze-storage-trouble-"));
const savedProfile = path.join(scratch, "saved");
const commandBar = "win_main.mc_cmdbtn1.btn_1";
const title = "win_title.mc_title.btn_start";
const wizard = "win_title.mc_d1.tf_sei";
let serving;
let url;

async function open(profile) {
  const phone = await openPhone(url, { userDataDir: profile });
  await seedThePage(phone.page, 1);
  return phone;
}

async function photograph(phone, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await phone.page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// The dialog's text once one of its buttons can be tapped.
async function dialog(phone, within = 60000) {
  const end = Date.now() + within;
  for (;;) {
    for (const button of ["win_dialog.btn_decide", "win_dialog.btn_cancel"]) {
      if (await phone.canTap(button)) return phone.text("win_dialog.tf_mes");
    }
    assert.ok(Date.now() < end, "no dialog came");
    if (await phone.canTap("mc_oped")) await phone.tapOn("mc_oped");
    await wait(200);
  }
}

// From the title, つづきから, until the run's command bar; false where the new game's wizard came instead.
async function resumes(phone) {
  await phone.tapOn(title);
  const end = Date.now() + 60000;
  while (!(await phone.canTap(commandBar))) {
    if (await phone.canTap(wizard)) return false;
    assert.ok(Date.now() < end, "the run was never resumed");
    for (const button of ["win_dialog.btn_decide", "win_main.btn_msg_next"]) {
      if (await phone.tapIfThere(button)) break;
    }
    await wait(200);
  }
  return true;
}

// Runs `work(indexedDB database)` in a page of the site that is not the game, so that no game holds the
// storage meanwhile, and one that every browser shows as a page; the phone is left there.
async function inStorage(phone, work, ...values) {
  await phone.page.goto(new URL("page.js", url).href);
  return phone.page.evaluate(async (work, ...values) => {
    const database = await new Promise((resolve, reject) => {
      const opening = indexedDB.open("shiokaze");
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
    try {
      return await new Function("database", "values", `return (${work})(database, values);`)(database, values);
    } finally {
      database.close();
    }
  }, work.toString(), ...values);
}

// Every record of the game's files and keys, by store and key, its bytes in hexadecimal.
const readRecords = async (database) => {
  const hex = (value) => value instanceof Uint8Array
    ? [...value].map((byte) => byte.toString(16).padStart(2, "0")).join("")
    : typeof value === "object" ? Object.fromEntries(Object.entries(value).map(([k, v]) => [k, hex(v)])) : value;
  const all = {};
  const reading = database.transaction(["files", "chunks", "keys"], "readonly");
  await Promise.all(["files", "chunks", "keys"].map((name) => new Promise((resolve) => {
    const store = reading.objectStore(name);
    const keys = store.getAllKeys();
    const values = store.getAll();
    values.onsuccess = () => {
      keys.result.forEach((key, at) => (all[`${name} ${key}`] = hex(values.result[at])));
      resolve();
    };
  })));
  return all;
};

before(async () => {
  serving = spawn("python3", [path.join(root, "tools/page/serve.py"), "--port", "0", "--site", site, "--static"],
                  { env: { ...process.env, SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  url = await new Promise((resolve) => createInterface({ input: serving.stdout }).once("line", resolve));
  const phone = await open(savedProfile);
  try {
    await phone.load();
    await phone.skipToTitle({ within: 120000 });
    await phone.startNewGame();
    await phone.tapThrough(commandBar, { within: 60000 });
    await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
    await phone.tapOn("win_dialog.btn_1");
    await phone.tapThrough(commandBar, { within: 60000 });
    // Left for the title: a browser closed over play hides the page first, which keeps the run for the
    // next start to come back to, past the title.
    await phone.load();
  } finally {
    await phone.close();
  }
});

after(() => {
  serving?.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
});

function profileCopy(name) {
  const copy = path.join(scratch, name);
  cpSync(savedProfile, copy, { recursive: true });
  return copy;
}

// For every document of the page: the clock a day on, so that the launch has the visit to write.
function aDayLater() {
  const day = 24 * 60 * 60 * 1000;
  const RealDate = Date;
  globalThis.Date = class extends RealDate {
    constructor(...values) {
      values.length ? super(...values) : super(RealDate.now() + day);
    }
    static now() {
      return RealDate.now() + day;
    }
  };
}

// The launch's dialog of a full storage (photographed as `name`), which says so again while it stays full;
// once `makeRoom` has made room, the title and the saved run resumed.
async function toldFullUntilRoomIsMade(phone, name, makeRoom) {
  const says = await dialog(phone);
  assert.match(says, /空き容量が足りない/);
  assert.match(says, /セーブデータは無事/);
  assert.doesNotMatch(says, /通信障害/);
  await photograph(phone, name);
  await phone.tapOn("win_dialog.btn_decide");
  assert.match(await dialog(phone), /空き容量が足りない/, "still full: told again");

  await makeRoom();
  await phone.tapOn("win_dialog.btn_decide");
  await phone.tapThrough(title, { within: 60000, dialog: (text) => assert.doesNotMatch(text, /空き容量|通信障害/) });
  assert.equal(await resumes(phone), true, "the saved run was lost");
}

test("a storage full at a new day's launch is told as full, and once room is made the saved run goes on", async () => {
  const phone = await open(profileCopy("full"));
  try {
    // As the browser refuses when the origin's quota is spent, from the start, and on the next day, when
    // the launch's request has the visit to write.
    await phone.page.evaluateOnNewDocument(aDayLater);
    await phone.page.evaluateOnNewDocument(() => {
      globalThis.storageIsFull = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...values) {
        if (globalThis.storageIsFull) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        return put.apply(this, values);
      };
    });
    await phone.load();
    await toldFullUntilRoomIsMade(phone, "storage-full", () => phone.page.evaluate(() => (globalThis.storageIsFull = false)));

    // Full again: the save says so, and that the save before it is kept.
    await phone.page.evaluate(() => (globalThis.storageIsFull = true));
    await phone.tapOn("win_main.mc_cmdbtn1.btn_save");
    await phone.tapOn("win_dialog.btn_1");
    const error = await dialog(phone);
    assert.match(error, /^セーブエラー\(00A\)が発生しました。/);
    assert.match(error, /空き容量が足りません/);
    assert.match(error, /前回のセーブデータは\nそのまま残っています。$/);
    await photograph(phone, "save-error-full");
  } finally {
    await phone.close();
  }
});

// The same with the browser's own quota, in Chromium: the site is given a quota of a little more than it
// holds, and another database of the site is filled until the browser refuses it more, before the launch.
test("the browser's own quota full at a new day's launch is told as full, and once room is made the saved run goes on",
     { skip: engine === "chromium" ? false : "only Chromium lets the tests set a site's quota" }, async () => {
  const profile = profileCopy("quota");
  const origin = new URL(url).origin;
  let held;  // what the site holds once the game has started, and the worker has kept the build
  const first = await open(profile);
  try {
    await first.load();
    await first.skipToTitle({ within: 120000 });
    const browser = await first.page.createCDPSession();
    const usage = async () => (await browser.send("Storage.getUsageAndQuota", { origin })).usage;
    for (let last = -1; (held = await usage()) !== last; last = held) await wait(3000);
  } finally {
    await first.close();
  }
  const phone = await open(profile);
  try {
    // The browser reads a site's quota as it first opens its storage, so it is set before the page is.
    const browser = await phone.page.createCDPSession();
    await browser.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: held + 1024 * 1024 });
    await phone.page.goto(new URL("page.js", url).href);  // a file of the site, not the game
    assert.ok((await phone.page.evaluate(fillTheSite)) > 0, "the browser refused nothing");
    await phone.page.evaluateOnNewDocument(aDayLater);
    await phone.load();
    await toldFullUntilRoomIsMade(phone, "quota-full-at-launch", () => phone.page.evaluate(emptyTheSite));
    await photograph(phone, "quota-room-made-resumed");
  } finally {
    await phone.close();
  }
});

// The ways in which the storage can lose or spoil a part of the game's database or its key, as the
// storage keeps them: the file in records of 32 KiB, and the key wrapped.
const spoilings = [
  ["a record gone", (database) => new Promise((resolve) => {
    const writing = database.transaction("chunks", "readwrite");
    const store = writing.objectStore("chunks");
    const count = store.count(IDBKeyRange.only("jk.db/1"));
    count.onsuccess = () => store.delete(count.result ? "jk.db/1" : "jk.db/0");
    writing.oncomplete = resolve;
  })],
  ["a record short", (database) => new Promise((resolve) => {
    const writing = database.transaction("chunks", "readwrite");
    const store = writing.objectStore("chunks");
    const first = store.get("jk.db/0");
    first.onsuccess = () => store.put(first.result.slice(0, 5000), "jk.db/0");
    writing.oncomplete = resolve;
  })],
  ["its key gone", (database) => new Promise((resolve) => {
    const writing = database.transaction("keys", "readwrite");
    writing.objectStore("keys").delete("molvar2localDB");
    writing.oncomplete = resolve;
  })],
  ["a byte flipped", (database) => new Promise((resolve) => {
    const writing = database.transaction("chunks", "readwrite");
    const store = writing.objectStore("chunks");
    const first = store.get("jk.db/0");
    first.onsuccess = () => {
      const bytes = first.result;
      bytes[1024 + 300] ^= 0x5a;
      store.put(bytes, "jk.db/0");
    };
    writing.oncomplete = resolve;
  })],
];

for (const [name, spoil] of spoilings) {
  test(`a database with ${name} is told as unreadable, set aside byte for byte, and a new game starts`, async () => {
    const phone = await open(profileCopy(name.replaceAll(" ", "-")));
    try {
      await inStorage(phone, spoil);
      const spoilt = await inStorage(phone, readRecords);

      await phone.load();
      const says = await dialog(phone);
      assert.match(says, /読み込めませんでした/);
      assert.match(says, /別の名前で残し/);
      if (name === "a record gone") await photograph(phone, "unreadable");
      assert.deepEqual(await inStorage(phone, readRecords), spoilt, "nothing changed before the player chose");

      await phone.load();
      await dialog(phone);
      await phone.tapOn("win_dialog.btn_decide");
      await phone.tapThrough(title, { within: 60000, dialog: (text) => assert.doesNotMatch(text, /読み込めません/) });
      assert.equal(await resumes(phone), false, "a new game, since the old one cannot be read");

      const after = await inStorage(phone, readRecords);
      const aside = Object.keys(after).find((at) => /^files unreadable-.*\/jk\.db$/.test(at));
      assert.ok(aside, "the file is set aside");
      const prefix = aside.slice("files ".length, -"jk.db".length);
      for (const [at, value] of Object.entries(spoilt)) {
        const [store, record] = at.split(" ");
        if (store !== "keys" && !record.startsWith("jk.db")) continue;
        if (store === "keys" && record !== "molvar2localDB") continue;
        assert.deepEqual(after[`${store} ${prefix}${record}`], value, `${at} is kept under ${prefix}`);
      }
    } finally {
      await phone.close();
    }
  });
}

test("a second tab says that the game is open in another, and takes over within a second of its closing", async () => {
  const phone = await open(profileCopy("tabs"));
  try {
    await phone.load();
    const second = await phone.browser.newPage();
    await second.setViewport(phone.page.viewport());
    await second.goto(url, { waitUntil: "load" });
    await second.waitForFunction(() => document.getElementById("elsewhere")?.style.display === "flex",
                                 { timeout: 30000 });
    await photograph({ page: second }, "another-tab");

    const closed = Date.now();
    await phone.page.close();
    await second.waitForFunction(
      () => document.getElementById("elsewhere").style.display === "none" && window.Shiokaze?.paints > 0,
      { timeout: 1000, polling: 20 });
    console.log(`the second tab painted ${Date.now() - closed} ms after the first closed`);
    phone.page = second;
    await phone.skipToTitle({ within: 120000 });
    assert.equal(await resumes(phone), true, "the second tab did not resume the run");
  } finally {
    await phone.close();
  }
});
