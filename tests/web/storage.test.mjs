// The web build's storage under Node, over the IndexedDB of support/memory_storage.mjs: the key store, the
// database and its file in the page's storage, reloads, a second tab, a full storage, a browser killed
// while it saves, and one file format with the desktop.
//
//   WEB_STORAGE_DRIVER=…/storage_driver.js DESKTOP_FILE=…/desktop_file node --test tests/web/storage.test.mjs
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createCipheriv, createHmac, pbkdf2Sync, randomBytes} from 'node:crypto';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {MemoryStorage} from './support/memory_storage.mjs';
import {killInRound, openPage, withTimeout} from './support/node_page.mjs';
import {key, saveText, tables, versionOf} from './support/save_file.mjs';

const createDriver = createRequire(import.meta.url)(process.env.WEB_STORAGE_DRIVER);
const desktopFile = process.env.DESKTOP_FILE;
const killRounds = Number(process.env.KILL_ROUNDS || 12);

const save = 'INSERT OR REPLACE INTO savedata VALUES(1,:v,1)';
const readSave = 'SELECT data FROM savedata';

// One page of the game: a fresh module over the origin's storage.
async function launch(storage) {
  const {module, call, close} = await openPage(createDriver, storage, (ok, error, rows) => ({ok, error, rows}));
  return {
    started: await module.storage.start(),
    open: (file = 'jk.db', withKey = key) => call('driver_open', file, withKey),
    run: (sql, value = null) => call('driver_execute', sql, value),
    runFaulting: (sql, value = null) => call('driver_execute_faulting', sql, value),
    transaction: (sqls, value = null) => call('driver_transaction', sqls.join('\n'), value),
    readKey: (entry) => call('driver_read_key', entry),
    writeKey: (entry, hex) => call('driver_write_key', entry, hex),
    exists: (file) => module.ccall('driver_exists', 'number', ['string'], [file]) !== 0,
    setAside: (file, entry) => call('driver_set_aside', file, entry),
    full: () => module.ccall('driver_storage_full', 'number', [], []) !== 0,
    close,
  };
}

async function reload(storage, page) {
  page.close();
  storage.closeTab();
  return launch(storage);
}

function contains(haystack, needle) {
  return Buffer.from(haystack).includes(Buffer.from(needle));
}

test('a first start keeps the key wrapped and the save encrypted, and a reload finds both', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  assert.deepEqual(page.started, {ready: true});
  assert.equal((await page.readKey('molvar2localDB')).ok, false);
  assert.equal(page.exists('jk.db'), false);
  assert.equal((await page.writeKey('molvar2localDB', key)).ok, true);
  assert.equal((await page.open()).ok, true);
  for (const sql of tables) assert.equal((await page.run(sql)).ok, true);
  assert.equal((await page.run(save, '秘密のセーブ')).ok, true);

  page = await reload(storage, page);
  assert.deepEqual(await page.readKey('molvar2localDB'), {ok: true, error: '', rows: [[key]]});
  assert.equal(page.exists('jk.db'), true);
  assert.equal((await page.open()).ok, true);
  assert.deepEqual((await page.run(readSave)).rows, [['秘密のセーブ']]);

  // Neither the key nor the save can be read out of the storage.
  const record = storage.store('keys').get('molvar2localDB');
  assert.equal(contains(record.wrapped, Buffer.from(key, 'hex')), false);
  const wrapping = storage.store('wrapping').get('key');
  assert.equal(wrapping.extractable, false);
  await assert.rejects(crypto.subtle.exportKey('raw', wrapping));
  assert.equal(contains(storage.file('jk.db'), '秘密'), false);
  // Nor can one entry pass for another.
  storage.store('keys').set('other', record);
  assert.equal((await page.readKey('other')).ok, false);
  page.close();
});

test('before the storage has started, a file may exist and does not open', async () => {
  const storage = new MemoryStorage();
  globalThis.indexedDB = storage.indexedDB;
  let answered;
  const module = await createDriver({answer: (id, ok, error) => answered({ok, error})});
  assert.equal(module.ccall('driver_exists', 'number', ['string'], ['jk.db']), 1);
  const pump = setInterval(() => module._driver_pump(), 1);
  const opened = new Promise((resolve) => answered = resolve);
  module.ccall('driver_open', null, ['number', 'string', 'string'], [1, 'jk.db', key]);
  assert.deepEqual(await opened, {ok: false, error: 'the storage has not started'});
  clearInterval(pump);
});

test('a second tab of the game is told so and does not start', async () => {
  const storage = new MemoryStorage();
  const first = await launch(storage);
  const second = await launch(storage);
  assert.deepEqual(first.started, {ready: true});
  assert.deepEqual(second.started, {ready: false, reason: 'another tab'});
  first.close();
  second.close();
  storage.closeTab();
  const again = await launch(storage);
  assert.deepEqual(again.started, {ready: true});
  again.close();
});

test('a second tab that waits is told so, and takes over as soon as the first lets go', async () => {
  const storage = new MemoryStorage();
  const first = await launch(storage);
  let told = false;
  const second = await openPage(createDriver, storage, () => null);
  const starting = second.module.storage.start({whileElsewhere: () => told = true});
  assert.equal(await withTimeout(starting, 100, 'waiting'), 'waiting');
  assert.equal(told, true);
  first.close();
  storage.closeTab();
  assert.deepEqual(await withTimeout(starting, 1000, 'still waiting'), {ready: true});
  second.close();
});

// Every record of the storage, by store and key, as bytes or values.
function records(storage) {
  return new Map(['files', 'chunks', 'keys'].flatMap(
      (name) => [...storage.store(name)].map(([at, value]) => [`${name} ${at}`, structuredClone(value)])));
}

// The ways in which a storage can lose or spoil a part of the database or its key.
const spoilings = [
  ['a record gone', (storage) => storage.store('chunks').delete('jk.db/1')],
  ['a record short', (storage) => storage.store('chunks').set('jk.db/0', storage.store('chunks').get('jk.db/0').slice(0, 5000))],
  ['the key gone', (storage) => storage.store('keys').delete('molvar2localDB')],
  ['a byte flipped', (storage) => storage.store('chunks').get('jk.db/0')[1024 + 300] ^= 0x5a],
];

for (const [name, spoil] of spoilings) {
  test(`a database with ${name} cannot be read, and is set aside byte for byte before a fresh start`, async () => {
    const storage = new MemoryStorage();
    let page = await launch(storage);
    await page.writeKey('molvar2localDB', key);
    await page.open();
    for (const sql of tables) await page.run(sql);
    for (let row = 1; row <= 12; ++row) await page.run(`INSERT INTO savedata VALUES(${row},:v,1)`, saveText(row));
    assert.ok(storage.records('jk.db') >= 2);
    spoil(storage);
    const spoilt = records(storage);

    page = await reload(storage, page);
    assert.deepEqual(page.started, {ready: true});
    assert.equal(page.exists('jk.db'), true);
    const kept = await page.readKey('molvar2localDB');
    const readable = kept.ok && (await page.open()).ok && (await page.run(readSave)).ok;
    assert.equal(readable, false);
    assert.deepEqual(records(storage), spoilt, 'nothing is changed until the player says so');

    assert.equal((await page.setAside('jk.db', 'molvar2localDB')).ok, true);
    const after = records(storage);
    const aside = [...after.keys()].find((at) => at.startsWith('files unreadable-')).slice('files '.length, -'jk.db'.length);
    for (const [at, value] of spoilt) {
      const [store, record] = at.split(' ');
      assert.deepEqual(after.get(`${store} ${aside}${record}`), value, `${at} is kept under ${aside}`);
      if (store !== 'keys') assert.equal(after.has(at), false, `${at} is moved`);
    }
    assert.equal(page.exists('jk.db'), false);

    page = await reload(storage, page);
    if (!kept.ok) assert.equal((await page.writeKey('molvar2localDB', key)).ok, true);
    assert.equal((await page.open()).ok, true);
    for (const sql of tables) assert.equal((await page.run(sql)).ok, true);
    assert.deepEqual((await page.run(readSave)).rows, []);
    for (const [at, value] of spoilt) {
      const [store, record] = at.split(' ');
      assert.deepEqual(storage.store(store).get(aside + record), value);
    }
    page.close();
  });
}

test('completions come in order, each after its commit is stored', async () => {
  const storage = new MemoryStorage();
  const page = await launch(storage);
  await page.open();
  await page.run(tables[0]);
  storage.commitDelay = 20;
  const order = [];
  const commitsSeen = [];
  const statements = ['a', 'b', 'c'].map((value, at) => page.run(save, value).then((result) => {
    order.push(at);
    commitsSeen.push(storage.commits);
    return result;
  }));
  const reading = page.run(readSave).then((result) => {
    order.push('read');
    return result;
  });
  await Promise.all(statements);
  assert.deepEqual((await reading).rows, [['c']]);
  assert.deepEqual(order, [0, 1, 2, 'read']);
  const base = commitsSeen[0] - 1;
  assert.deepEqual(commitsSeen, [base + 1, base + 2, base + 3]);
  page.close();
});

test('a fault in a completion after its commit ends the game, and what was committed is kept', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  await page.open();
  await page.run(tables[0]);
  storage.commitDelay = 20;
  assert.equal((await withTimeout(page.runFaulting(save, 'a'), 2000))?.error, 'fault: the game failed');
  // Nothing of the game hears of the storage any more, but what it asked for still runs.
  assert.equal(await withTimeout(page.run(save, 'b'), 200), null);
  page = await reload(storage, page);
  await page.open();
  assert.deepEqual((await page.run(readSave)).rows, [['b']]);
  page.close();
});

test('a full storage fails the statement and leaves the save as it was', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  await page.open();
  await page.run(tables[0]);
  await page.run(save, 'one');
  const stored = storage.file('jk.db');

  storage.full = true;
  const failed = await page.transaction([save, 'INSERT INTO savedata VALUES(2,:v,0)'], 'x'.repeat(5000));
  assert.deepEqual(failed, {ok: false, error: 'the storage is full', rows: []});
  assert.equal(page.full(), true);
  assert.deepEqual(storage.file('jk.db'), stored);
  assert.deepEqual((await page.run(readSave)).rows, [['one']]);
  // Asked again while it is full, the storage is sent a probe for room, and none of the file's records.
  assert.deepEqual((await page.run(save, 'again')).error, 'the storage is full');
  assert.deepEqual(storage.refused.slice(1), [['chunks probe', 'chunks probe']]);

  storage.full = false;
  assert.equal((await page.run(save, 'two')).ok, true);
  assert.equal(page.full(), false);
  page = await reload(storage, page);
  await page.open();
  assert.deepEqual((await page.run(readSave)).rows, [['two']]);
  assert.deepEqual((await page.run('PRAGMA integrity_check')).rows, [['ok']]);
  page.close();
});

test('a transaction that fails changes nothing, stored or not', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  await page.open();
  await page.run(tables[0]);
  await page.run(save, 'one');
  const commits = storage.commits;
  const failed = await page.transaction([save, 'INSERT INTO savedata VALUES(1,:v,0)'], 'two');
  assert.equal(failed.ok, false);
  assert.match(failed.error, /UNIQUE/);
  assert.equal(storage.commits, commits);
  assert.deepEqual((await page.run(readSave)).rows, [['one']]);
  assert.equal((await page.run(save, 'three')).ok, true);
  page = await reload(storage, page);
  await page.open();
  assert.deepEqual((await page.run(readSave)).rows, [['three']]);
  page.close();
});

// Each save rewrites several pages and adds a row, so that half of one would show.
test('a browser killed while it saves leaves the last completed save or the new one', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  await page.open();
  for (const sql of tables) await page.run(sql);
  let confirmed = 0;
  let attempted = 0;
  for (let round = 0; round < killRounds; ++round) {
    killInRound(storage, round);
    for (;;) {
      const version = ++attempted;
      const saving = page.transaction(
          [save, `INSERT INTO t_rankdata(score,name) VALUES(${version},:v)`],
          saveText(version));
      const result = await withTimeout(saving, 100);
      if (!result) break;
      assert.equal(result.ok, true);
      confirmed = version;
    }
    page = await reload(storage, page);
    assert.equal((await page.open()).ok, true, `round ${round}`);
    assert.deepEqual((await page.run('PRAGMA integrity_check')).rows, [['ok']]);
    const rows = (await page.run(readSave)).rows;
    const found = rows.length ? versionOf(rows[0][0]) : 0;
    assert.ok(found === confirmed || found === attempted, `round ${round}: ${found} of ${confirmed}, ${attempted}`);
    if (found) assert.equal(rows[0][0], saveText(found));
    const ranks = (await page.run('SELECT count(*), max(score) FROM t_rankdata')).rows;
    assert.deepEqual(ranks, [[String(found), found ? String(found) : '']]);
    confirmed = attempted = found;
  }
  page.close();
});

// An earlier build stored a file as a record for each 1 KiB; this one stores it in parts of 32 KiB.
test('a file stored by an earlier build opens, and its next commit stores it anew whole or not at all', async () => {
  const text = `1:${'1'.repeat(40000)}`;
  const made = new MemoryStorage();
  const maker = await launch(made);
  await maker.open();
  for (const sql of tables) await maker.run(sql);
  await maker.run(save, text);
  maker.close();
  const earlier = made.file('jk.db');
  assert.ok(earlier.length > 32768);

  // A commit of a page or two on that file; the browser lives on, dies before the commit is applied, or
  // after it is and before anybody hears. Gives what the next start finds.
  async function commitOnEarlierFile(kill) {
    const storage = new MemoryStorage();
    (await launch(storage)).close();  // the storage now has its stores
    storage.closeTab();
    storage.putFile('jk.db', earlier);
    const pages = [await launch(storage)];
    try {
      assert.equal((await pages[0].open()).ok, true);
      assert.deepEqual((await pages[0].run(readSave)).rows, [[text]]);
      if (kill) Object.assign(storage, {commitsBeforeKill: 0, killAfterCommit: kill === 'after'});
      const ranked = await withTimeout(pages[0].run('INSERT INTO t_rankdata(score) VALUES(7)'), 200);
      assert.deepEqual(ranked, kill ? null : {ok: true, error: '', rows: []});
      pages.push(await reload(storage, pages[0]));
      assert.equal((await pages[1].open()).ok, true);
      assert.deepEqual((await pages[1].run('PRAGMA integrity_check')).rows, [['ok']]);
      assert.deepEqual((await pages[1].run(readSave)).rows, [[text]]);
      const [[ranks]] = (await pages[1].run('SELECT count(*) FROM t_rankdata')).rows;
      return {ranks, records: storage.records('jk.db'), size: storage.file('jk.db').length};
    } finally {
      for (const page of pages) page.close();
    }
  }

  for (const [kill, committed] of [[null, true], ['before', false], ['after', true]]) {
    const {ranks, records, size} = await commitOnEarlierFile(kill);
    assert.equal(ranks, committed ? '1' : '0', `killed ${kill}`);
    assert.equal(records, Math.ceil(size / (committed ? 32768 : 1024)), `killed ${kill}`);
  }
});

test('one file serves the desktop and the web build', {skip: !desktopFile}, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'web-storage-'));
  try {
    execFileSync(desktopFile, ['write', folder, 'jk.db', key, 'デスクトップ']);
    const storage = new MemoryStorage();
    let page = await launch(storage);
    page = await reload(storage, page);  // the storage now has its stores
    storage.putFile('jk.db', new Uint8Array(readFileSync(join(folder, 'jk.db'))));
    page = await reload(storage, page);
    assert.equal((await page.open()).ok, true);
    assert.deepEqual((await page.run('SELECT v FROM t')).rows, [['デスクトップ']]);
    assert.equal((await page.run('INSERT INTO t VALUES(:v)', 'ウェブ')).ok, true);
    page.close();

    writeFileSync(join(folder, 'jk.db'), storage.file('jk.db'));
    const read = execFileSync(desktopFile, ['read', folder, 'jk.db', key], {encoding: 'utf8'});
    assert.equal(read, 'デスクトップ\nウェブ\n');
    // A wrong key opens nothing.
    const wrong = await reload(storage, page);
    assert.equal((await wrong.open('jk.db', 'ff'.repeat(16))).ok, false);
    wrong.close();
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
});

// The ciphers as the web build compiled them, against Node's OpenSSL on random inputs.
test('the ciphers agree with OpenSSL', async () => {
  const module = await createDriver({answer: () => {}});
  const put = (bytes) => {
    const at = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, at);
    return at;
  };
  const take = (at, size) => Buffer.from(module.HEAPU8.slice(at, at + size));
  // Every other round's keys are those of the round before with their last byte changed: what the ciphers
  // keep of the last key must never serve another.
  const nextTo = (key) => Buffer.concat([key.subarray(0, -1), Buffer.from([key.at(-1) ^ 1])]);
  let key = null;
  let aesKey = null;
  for (let round = 0; round < 20; ++round) {
    key = round % 2 ? nextTo(key) : randomBytes(1 + (round * 37) % 200);
    const first = randomBytes((round * 53) % 300);
    const second = randomBytes(round % 3 ? 4 : 0);
    for (const [sha512, name, size] of [[1, 'sha512', 64], [0, 'sha1', 20]]) {
      const out = module._malloc(size);
      assert.equal(module._sql_crypto_hmac(sha512, put(key), key.length, put(first), first.length, put(second),
                                           second.length, out), 1);
      assert.deepEqual(take(out, size), createHmac(name, key).update(first).update(second).digest(), name);
      const derived = module._malloc(48);
      assert.equal(module._sql_crypto_pbkdf2(sha512, put(key), key.length, put(first), first.length, 1 + round, derived,
                                             48), 1);
      assert.deepEqual(take(derived, 48), pbkdf2Sync(key, first, 1 + round, 48, name), `pbkdf2 ${name}`);
    }
    aesKey = round % 2 ? nextTo(aesKey) : randomBytes(32);
    const iv = randomBytes(16);
    const plain = randomBytes(16 * (1 + round));
    const out = module._malloc(plain.length);
    assert.equal(module._sql_crypto_cbc(1, put(aesKey), 32, put(iv), put(plain), plain.length, out), 1);
    const cipher = createCipheriv('aes-256-cbc', aesKey, iv).setAutoPadding(false);
    const expected = Buffer.concat([cipher.update(plain), cipher.final()]);
    assert.deepEqual(take(out, plain.length), expected);
    assert.equal(module._sql_crypto_cbc(0, put(aesKey), 32, put(iv), put(expected), plain.length, out), 1);
    assert.deepEqual(take(out, plain.length), plain);
  }
});
