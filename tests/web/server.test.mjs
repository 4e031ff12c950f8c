// The game server in the page, under Node, over the IndexedDB of support/memory_storage.mjs: a player's
// load, init and write answered by the same service as the desktop's built-in server, its database kept
// encrypted in the page's storage beside the game's and found after a reload, a full storage, and the
// page killed while the server writes.
//
//   WEB_SERVER_DRIVER=…/web_server_driver.js node --test tests/web/server.test.mjs
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';

import {MemoryStorage} from './support/memory_storage.mjs';
import {killInRound, openPage, withTimeout} from './support/node_page.mjs';

const createDriver = createRequire(import.meta.url)(process.env.WEB_SERVER_DRIVER);
const killRounds = Number(process.env.KILL_ROUNDS || 12);
const file = 'server/server.db';

function decode(body) {
  return Object.fromEntries(new URLSearchParams(body));
}

// One page: a fresh module over the origin's storage, playing as the player with that device and account.
async function launch(storage, device = '0', user = '0') {
  const {module, call, close} = await openPage(createDriver, storage, (ok, body) => (ok ? decode(body) : null));
  assert.deepEqual(await module.storage.start(), {ready: true});
  module.ccall('driver_be', null, ['string', 'string'], [device, user]);
  return {post: (step) => call('driver_post', step), close};
}

async function reload(storage, page, account) {
  page.close();
  storage.closeTab();
  return launch(storage, account.device_id, account.usr_id);
}

test('a new player is given an account, a run and its result, and a reload finds them', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  const account = await page.post('load');
  assert.equal(account.err, '0');
  assert.match(account.device_id, /^[a-z2-9]{14}$/);
  const run = await page.post('init');
  assert.equal(run.err, '0');
  assert.equal(run.magic_no, '1');
  const result = await page.post('write');
  assert.equal(result.err, '0');

  page = await reload(storage, page, account);
  const again = await page.post('load');
  assert.equal(again.err, '0');
  assert.equal(again.device_id, undefined, 'the account is known: no new one');
  assert.equal((await page.post('init')).magic_no, '2');

  // The database is encrypted under its own key, which is kept wrapped.
  const stored = Buffer.from(storage.file(file));
  assert.ok(stored.length > 4096);
  assert.equal(stored.includes(Buffer.from('SQLite format 3')), false);
  assert.equal(stored.includes(Buffer.from('なぎさ')), false);
  assert.ok(storage.store('keys').get('server'));
  page.close();
});

test('a request that the storage refuses gets no reply and changes nothing', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  const account = await page.post('load');
  assert.equal((await page.post('init')).magic_no, '1');
  storage.full = true;
  assert.equal(await page.post('init'), null);
  storage.full = false;
  assert.equal((await page.post('init')).magic_no, '2', 'the refused run is gone, and the server goes on');

  page = await reload(storage, page, account);
  assert.equal((await page.post('init')).magic_no, '3');
  page.close();
});

// A run's number counts the runs stored before it, so the next one after a reload tells which survived.
test('a page killed while the server writes keeps the last confirmed request or the new one', async () => {
  const storage = new MemoryStorage();
  let page = await launch(storage);
  const account = await page.post('load');
  let confirmed = 0;
  let attempted = 0;
  for (let round = 0; round < killRounds; ++round) {
    killInRound(storage, round);
    for (;;) {
      ++attempted;
      const run = await withTimeout(page.post('init'), 200);
      if (!run) break;
      assert.equal(Number(run.magic_no), attempted, `round ${round}`);
      confirmed = attempted;
    }
    page = await reload(storage, page, account);
    assert.equal((await page.post('load')).err, '0', `round ${round}: the account is there`);
    const next = Number((await page.post('init')).magic_no);
    assert.ok(next === confirmed + 1 || next === attempted + 1, `round ${round}: ${next} after ${confirmed}, ${attempted}`);
    confirmed = attempted = next;
  }
  page.close();
});
