// The web build's storage in a browser of the engine that WEB_ENGINE names (tools/page/phone.mjs), over its
// own IndexedDB, Web Crypto and Web Locks: a reload finds the key and the save, the key cannot be read back, a second tab is told so,
// and a browser killed while it saves, KILL_ROUNDS times, comes back with the last confirmed save or the
// new one.
//
//   CHROMIUM=/usr/bin/chromium WEB_STORAGE_PAGE=…/web_storage_page.js WEB_NODE_MODULES=…/deps/npm \
//   node --test tests/web/storage.browser.mjs
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {key, saveText, tables, versionOf} from './support/save_file.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const {engine, openPhone} = await import(path.join(root, 'tools/page/phone.mjs'));
const program = process.env.WEB_STORAGE_PAGE;
const killRounds = Number(process.env.KILL_ROUNDS || 6);

// The page only starts the storage and gives the test a way to call the driver.
const name = path.basename(program, '.js');
const index = `<!doctype html><meta charset="utf-8"><script src="${name}.js"></script><script>
  const saveText = ${saveText};
  const answers = new Map();
  let last = 0;
  window.ready = createDriver({answer: (id, ok, error, rows) => {
    answers.get(id)({ok, error, rows});
    answers.delete(id);
  }}).then((module) => {
    setInterval(() => module._driver_pump(), 1);
    window.persist = () => module.storage.persist();
    window.call = (name, ...texts) => new Promise((resolve) => {
      answers.set(++last, resolve);
      module.ccall(name, null, ['number', ...texts.map(() => 'string')], [last, ...texts]);
    });
    return module.storage.start();
  });
  // Saves one version after another, each a transaction of a few pages, and says how far it got.
  window.saveFrom = async (first) => {
    for (let version = first;; ++version) {
      console.log('attempt ' + version);
      const result = await call('driver_transaction',
          ['INSERT OR REPLACE INTO savedata VALUES(1,:v,1)', 'INSERT INTO t_rankdata(score,name) VALUES(' + version + ',:v)'].join('\\n'),
          saveText(version));
      if (!result.ok) return console.log('failed ' + result.error);
      console.log('confirmed ' + version);
    }
  };
</script>`;

let server;
let origin;
const profiles = mkdtempSync(path.join(tmpdir(), 'web-storage-browser-'));

before(async () => {
  const files = {
    '/': [index, 'text/html'],
    [`/${name}.js`]: [readFileSync(program), 'text/javascript'],
    [`/${name}.wasm`]: [readFileSync(program.replace(/\.js$/, '.wasm')), 'application/wasm'],
  };
  server = createServer((request, reply) => {
    const file = files[request.url];
    reply.writeHead(file ? 200 : 404, {'content-type': file ? file[1] : 'text/plain'});
    reply.end(file ? file[0] : '');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}/`;
});

after(() => {
  server.close();
  rmSync(profiles, {recursive: true, force: true});
});

// A browser of its own on the profile; its first tab is left blank.
function launch(profile) {
  return openPhone(origin, {userDataDir: path.join(profiles, profile)});
}

async function openPage(phone) {
  const page = await phone.browser.newPage();
  await page.goto(origin);
  return {page, started: await page.evaluate(() => window.ready)};
}

const call = (page, name, ...texts) => page.evaluate((name, texts) => window.call(name, ...texts), name, texts);
const run = (page, sql, value = null) => call(page, 'driver_execute', sql, value);

test('a reload finds the key and the save, and the key cannot be read back', async () => {
  const browser = await launch('reload');
  try {
    const {page, started} = await openPage(browser);
    assert.deepEqual(started, {ready: true});
    assert.equal((await call(page, 'driver_write_key', 'molvar2localDB', key)).ok, true);
    assert.equal((await call(page, 'driver_open', 'jk.db', key)).ok, true);
    assert.equal((await run(page, tables[0])).ok, true);
    assert.equal((await run(page, 'INSERT INTO savedata VALUES(1,:v,1)', 'セーブ')).ok, true);

    await page.reload();
    assert.deepEqual(await page.evaluate(() => window.ready), {ready: true});
    assert.deepEqual((await call(page, 'driver_read_key', 'molvar2localDB')).rows, [[key]]);
    assert.equal((await call(page, 'driver_open', 'jk.db', key)).ok, true);
    assert.deepEqual((await run(page, 'SELECT data FROM savedata')).rows, [['セーブ']]);

    const wrapping = await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open('shiokaze').onsuccess = (event) => {
        const reading = event.target.result.transaction('wrapping').objectStore('wrapping').get('key');
        reading.onsuccess = async () => {
          const stored = reading.result;
          const exported = await crypto.subtle.exportKey('raw', stored).then(() => 'exported', () => 'refused');
          resolve({type: stored.constructor.name, extractable: stored.extractable, exported});
        };
      };
    }));
    assert.deepEqual(wrapping, {type: 'CryptoKey', extractable: false, exported: 'refused'});
    // Firefox asks the player first, and a headless one has nobody to answer: there the answer may wait.
    const persisted = await page.evaluate(() => Promise.race([
      window.persist(), new Promise((resolve) => setTimeout(() => resolve('waits for the player'), 3000))]));
    assert.ok(typeof persisted === 'boolean' || (engine === 'firefox' && persisted === 'waits for the player'),
              `persist() gave ${persisted}`);
  } finally {
    await browser.close();
  }
});

test('a second tab of the game is told so, and starts once the first has closed', async () => {
  const browser = await launch('tabs');
  try {
    const first = await openPage(browser);
    const second = await openPage(browser);
    assert.deepEqual(first.started, {ready: true});
    assert.deepEqual(second.started, {ready: false, reason: 'another tab'});
    await first.page.close();
    await second.page.reload();
    assert.deepEqual(await second.page.evaluate(() => window.ready), {ready: true});
  } finally {
    await browser.close();
  }
});

test('a browser killed while it saves comes back with the last confirmed save or the new one', async () => {
  let confirmed = 0;
  let attempted = 0;
  for (let round = 0; round <= killRounds; ++round) {
    const browser = await launch('killed');
    let found;
    let page;
    try {
      let started;
      ({page, started} = await openPage(browser));
      assert.deepEqual(started, {ready: true}, `round ${round}`);
      assert.equal((await call(page, 'driver_open', 'jk.db', key)).ok, true);
      for (const sql of tables) await run(page, sql);
      assert.deepEqual((await run(page, 'PRAGMA integrity_check')).rows, [['ok']]);
      const rows = (await run(page, 'SELECT data FROM savedata')).rows;
      found = rows.length ? versionOf(rows[0][0]) : 0;
      console.log(`round ${round}: found save ${found}; ${confirmed} confirmed, ${attempted} attempted`);
      assert.ok(confirmed <= found && found <= attempted,
                `round ${round}: ${found}, confirmed ${confirmed}, attempted ${attempted}`);
      if (found) assert.equal(rows[0][0], saveText(found));
      const ranks = (await run(page, 'SELECT count(*), max(score) FROM t_rankdata')).rows;
      assert.deepEqual(ranks, [[String(found), found ? String(found) : '']]);
    } catch (error) {
      await browser.close();
      throw error;
    }
    if (round === killRounds) {
      await browser.close();
      break;
    }

    confirmed = attempted = found;
    page.on('console', (message) => {
      const [word, version] = message.text().split(' ');
      if (word === 'attempt') attempted = Number(version);
      if (word === 'confirmed') confirmed = Number(version);
    });
    page.evaluate((first) => window.saveFrom(first), found + 1).catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 150 + (97 * round) % 400));
    await browser.kill();
    // A message on its way may die with the browser: the last confirmation heard is a floor, and the
    // save attempted may be one past the last attempt heard.
    ++attempted;
  }
});
