// The game's storage in the browser, in the IndexedDB of the page's origin: the files of its database,
// chunk by chunk, and the entries of its key store. It also holds the lock that keeps a second tab of the
// game out. The build loads it with --pre-js, so that database.cpp and key_store.cpp reach it as
// `webStorage`; the page sees Module.storage:
//
//   Module.storage.start({whileElsewhere})
//                             resolves to {ready: true}, or {ready: false, reason} with the reason
//                             "another tab" (the game is open in another tab of this address),
//                             "unsupported" (no IndexedDB, Web Crypto or Web Locks: an old browser or a
//                             page not served over https) or "failed". The page calls it once, before the
//                             game starts, and starts the game only when it is ready. Given
//                             `whileElsewhere`, it calls that when another tab has the game, waits until
//                             that tab lets it go, and then goes on, so that this tab takes over.
//   Module.storage.persist()  asks the browser to keep the storage when it runs short of space, and
//                             resolves to whether it will.
//
// Web Crypto cannot encrypt the database's pages: its calls all answer later, and the database asks for
// a page and needs it at once. So the pages are encrypted in WebAssembly (crypto.h), and Web Crypto holds
// only the key store's own key, which it never lets the page read.

var webStorage = (() => {
  const databaseName = 'shiokaze';
  // A file is stored as its size in 'files' and its bytes in 'chunks', a record a part: `partSize` bytes
  // (part_size in stored.h), the last one shorter, under the file's name and the part's number. An earlier
  // build stored a record for each 1 KiB, and only the size; such a file is read as it is, and its next
  // commit writes every part.
  const partSize = 32768;
  const earlierPart = 1024;
  const stored = new Map();  // file name → {size, part} as stored
  const loaded = new Map();  // file name → its bytes, until the database takes them
  // Stored files that cannot be put together (a record missing or short): left as they are, for the game
  // to say so and set them aside.
  const damaged = new Set();
  const encoder = new TextEncoder();
  let database = null;

  const chunkKey = (file, index) => file + '/' + index;
  // The room held back for the end of a run (of the program's size, reserve_bytes), a record in 'chunks'
  // under a key that no file's chunk has. Its bytes look random: a browser that packs its records would
  // keep zeros in next to nothing.
  const reserveKey = 'reserve';
  let reserveHeld = false;
  const isFull = (error) => !!error && error.name === 'QuotaExceededError';
  // Chromium counts what a refused write put in records kept with its index (those under 64 KiB, such as a
  // file's parts) against the room until it tidies its files, and a record written over another up to a
  // few times its bytes: saves refused one after another would eat the room that the reserve gives back
  // for the end of a run. So once a change has been refused for want of room, a file's parts are stored
  // only once a probe has found room for them: one record of their size, at least 64 KiB, which the browser
  // keeps apart, so that its refusal costs nothing, and which is deleted in the same transaction. A probe
  // costs more than the parts' own commit, so it is made only then. Any change kept, the reserve given up
  // included, ends that. A reload remembers it (`shortKey` in the origin's localStorage), so that each
  // launch does not spend a refusal of its own.
  const shortKey = 'shiokaze-storage-short';
  let short = false;
  const probeKey = 'probe';
  const leastProbe = 65536;

  function answer(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function completion(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('aborted'));
    });
  }

  // A transaction that failed as it was being made, unless it has ended already.
  function abandon(transaction) {
    try {
      if (transaction) transaction.abort();
    } catch (ended) {
      // nothing of it is left to undo
    }
  }

  // A commit must be on the disk before the game hears that it is: the browser is told so.
  function writing(stores, durability = 'strict') {
    return database.transaction(stores, 'readwrite', {durability});
  }

  function beShort(now) {
    if (short === now) return;
    short = now;
    try {
      now ? localStorage.setItem(shortKey, '1') : localStorage.removeItem(shortKey);
    } catch (error) {
      // kept for this page only
    }
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      const opening = indexedDB.open(databaseName, 1);
      opening.onupgradeneeded = () => {
        const made = opening.result;
        made.createObjectStore('files');  // name → size
        made.createObjectStore('chunks');  // name/index → bytes
        made.createObjectStore('keys');  // entry → {iv, wrapped}
        made.createObjectStore('wrapping');  // "key" → the CryptoKey that wraps the entries
      };
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
  }

  // Held while the page lives: the browser lets it go when the tab closes or dies. With `whileElsewhere`,
  // a tab that finds it held says so and waits for its turn.
  function claimTheGame(whileElsewhere) {
    return new Promise((resolve) => {
      const hold = () => {
        resolve(true);
        return new Promise(() => {});
      };
      navigator.locks
          .request('shiokaze', {ifAvailable: true}, (lock) => {
            if (lock) return hold();
            if (!whileElsewhere) return resolve(false);
            whileElsewhere();
            navigator.locks.request('shiokaze', hold).catch(() => resolve(false));
          })
          .catch(() => resolve(false));
    });
  }

  const layout = (record) => typeof record === 'number' ? {size: record, part: earlierPart} : record;

  async function loadFiles() {
    const reading = database.transaction(['files', 'chunks'], 'readonly');
    const files = reading.objectStore('files');
    const chunks = reading.objectStore('chunks');
    const [names, records, reserve] = await Promise.all(
        [answer(files.getAllKeys()), answer(files.getAll()), answer(chunks.getKey(reserveKey))]);
    reserveHeld = reserve !== undefined;
    await Promise.all(names.map(async (name, at) => {
      const {size, part} = layout(records[at]);
      const bytes = new Uint8Array(size);
      const count = Math.ceil(size / part);
      const parts = await Promise.all(
          Array.from({length: count}, (_, index) => answer(chunks.get(chunkKey(name, index)))));
      stored.set(name, {size, part});
      const whole = parts.every(
          (bytesOfPart, index) => bytesOfPart && bytesOfPart.length === Math.min(part, size - index * part));
      if (!whole) return damaged.add(name);
      parts.forEach((bytesOfPart, index) => bytes.set(bytesOfPart, index * part));
      loaded.set(name, bytes);
    }));
  }

  async function start({whileElsewhere} = {}) {
    if (!globalThis.indexedDB || !globalThis.crypto || !crypto.subtle || !globalThis.navigator ||
        !navigator.locks) {
      return {ready: false, reason: 'unsupported'};
    }
    if (!(await claimTheGame(whileElsewhere))) return {ready: false, reason: 'another tab'};
    try {
      database = await openDatabase();
      await loadFiles();
      try {
        short = localStorage.getItem(shortKey) === '1';
      } catch (error) {
        short = false;
      }
      return {ready: true};
    } catch (error) {
      return {ready: false, reason: 'failed'};
    }
  }

  // A browser may put the question to the player and answer only once she has, or never: the note that
  // the storage may be cleared waits for no such answer, only for a browser that answers at once.
  const promptlyMs = 500;
  async function persist() {
    const mayBeCleared = () => globalThis.Shiokaze && Shiokaze.mayBeCleared && Shiokaze.mayBeCleared();
    try {
      const storage = globalThis.navigator && navigator.storage;
      if (!storage || !storage.persist) {
        mayBeCleared();
        return false;
      }
      if (await storage.persisted()) return true;
      const asked = storage.persist();
      const promptly = await Promise.race([asked, new Promise((done) => setTimeout(done, promptlyMs, null))]);
      if (promptly !== true) mayBeCleared();
      return await asked;
    } catch (error) {
      mayBeCleared();
      return false;
    }
  }

  // -1 for a file that is not stored, -2 before start(), when nobody can tell, and -3 for one that is
  // stored but cannot be put together.
  function size(file) {
    if (!database) return -2;
    if (damaged.has(file)) return -3;
    if (loaded.has(file)) return loaded.get(file).length;
    return stored.has(file) ? stored.get(file).size : -1;
  }

  // The size of the file's records as stored, 0 for a file that is not.
  function part(file) {
    return stored.has(file) ? stored.get(file).part : 0;
  }

  function take(file) {
    const bytes = loaded.get(file) || new Uint8Array(0);
    loaded.delete(file);
    return bytes;
  }

  // Stores a file's changed parts (a Map from the part's number to its bytes), its size and the end of
  // its old records in one transaction, then calls done(ok, full) once it has completed, or failed. A
  // file that is not stored in parts yet is given every part. After a refusal for want of room, a probe
  // that finds too little room refuses it the same way, and nothing of it is written.
  function store(file, size, parts, done) {
    if (!short) return storeParts(file, size, parts, done);
    let bytes = 0;
    parts.forEach((part) => (bytes += part.length));
    change(['chunks'], (transaction) => {
      const chunks = transaction.objectStore('chunks');
      chunks.put(randomBytes(Math.max(bytes, leastProbe)), probeKey);
      chunks.delete(probeKey);
    }, () => {}, (ok, full) => ok ? storeParts(file, size, parts, done) : done(false, full), 'relaxed');
  }

  function storeParts(file, size, parts, done) {
    const before = stored.get(file) || {size: 0, part: partSize};
    const count = Math.ceil(size / partSize);
    // A file that keeps its size and layout keeps its record in 'files' too.
    const sameRecord = stored.has(file) && before.size === size && before.part === partSize;
    change(sameRecord ? ['chunks'] : ['files', 'chunks'], (transaction) => {
      if (before.part !== partSize && parts.size !== count) throw new Error('a part is missing');
      const chunks = transaction.objectStore('chunks');
      parts.forEach((bytes, index) => chunks.put(bytes, chunkKey(file, index)));
      const oldCount = Math.ceil(before.size / before.part);
      for (let index = count; index < oldCount; ++index) chunks.delete(chunkKey(file, index));
      if (!sameRecord) transaction.objectStore('files').put({size, part: partSize}, file);
    }, () => stored.set(file, {size, part: partSize}), done);
  }

  // Makes the changes of `make` in one transaction over `stores`, then calls done(ok, full) once that has
  // completed, `then` first, or failed, also as it was being made: then the changes made before the one
  // that failed go too.
  function change(stores, make, then, done, durability) {
    let transaction;
    try {
      transaction = writing(stores, durability);
      make(transaction);
      // Committed now, rather than once the page has heard of every put, which waits for it to be idle.
      if (transaction.commit) transaction.commit();
    } catch (error) {
      abandon(transaction);
      setTimeout(() => refused(error, done));
      return;
    }
    completion(transaction).then(() => {
      beShort(false);
      then();
      done(true, false);
    }, (error) => refused(error, done));
  }

  function refused(error, done) {
    const full = isFull(error);
    if (full) beShort(true);
    done(false, full);
  }

  // Bytes that look random, so that no browser that packs what it stores keeps them smaller.
  function randomBytes(count) {
    const bytes = new Uint8Array(count);
    const most = 65536;  // what getRandomValues fills at a time
    for (let at = 0; at < count; at += most) crypto.getRandomValues(bytes.subarray(at, Math.min(count, at + most)));
    return bytes;
  }

  // Stores a whole file, as the game would: for the tests and tools that hand the page a file.
  function put(file, bytes, done) {
    const parts = new Map();
    for (let at = 0; at < bytes.length; at += partSize) parts.set(at / partSize, bytes.slice(at, at + partSize));
    store(file, bytes.length, parts, done);
  }

  // Moves a file that cannot be read, whole or not, to `aside` in one transaction, with a copy of the
  // key store's entry `keyEntry` as `asideEntry`, and calls done(ok). Every record keeps its bytes: the
  // entry is still bound to its first name, under which it was encrypted.
  function setAside(file, aside, keyEntry, asideEntry, done) {
    let transaction;
    try {
      transaction = writing(['files', 'chunks', 'keys']);
      const files = transaction.objectStore('files');
      const chunks = transaction.objectStore('chunks');
      const keys = transaction.objectStore('keys');
      answer(files.get(file)).then((record) => {
        if (record === undefined) return;
        const {size, part} = layout(record);
        files.put(record, aside);
        files.delete(file);
        for (let index = 0; index < Math.ceil(size / part); ++index) {
          answer(chunks.get(chunkKey(file, index))).then((bytes) => {
            if (bytes === undefined) return;
            chunks.put(bytes, chunkKey(aside, index));
            chunks.delete(chunkKey(file, index));
          });
        }
      });
      answer(keys.get(keyEntry)).then((entry) => {
        if (entry !== undefined) keys.put(entry, asideEntry);
      });
    } catch (error) {
      setTimeout(() => done(false, isFull(error)));
      return;
    }
    completion(transaction).then(() => {
      stored.delete(file);
      loaded.delete(file);
      damaged.delete(file);
      done(true, false);
    }, (error) => done(false, isFull(error)));
  }

  // Gives the reserve up or takes it back in a transaction of its own.
  function changeReserve(held, done, size = 0) {
    const bytes = held ? randomBytes(size) : null;
    change(['chunks'], (transaction) => {
      const chunks = transaction.objectStore('chunks');
      held ? chunks.put(bytes, reserveKey) : chunks.delete(reserveKey);
    }, () => (reserveHeld = held), done);
  }

  const giveUpReserve = (done) => changeReserve(false, done);
  const takeReserve = (size, done) => changeReserve(true, done, size);
  const holdsReserve = () => reserveHeld;

  async function wrappingKey() {
    const reading = database.transaction('wrapping', 'readonly');
    return answer(reading.objectStore('wrapping').get('key'));
  }

  // The entry's name is bound into its encryption, so that one entry cannot be passed off as another.
  async function readKey(entry) {
    try {
      const reading = database.transaction(['wrapping', 'keys'], 'readonly');
      const [key, record] = await Promise.all([
        answer(reading.objectStore('wrapping').get('key')), answer(reading.objectStore('keys').get(entry))
      ]);
      if (!key || !record) return null;
      const plain = await crypto.subtle.decrypt(
          {name: 'AES-GCM', iv: record.iv, additionalData: encoder.encode(entry)}, key, record.wrapped);
      return new Uint8Array(plain);
    } catch (error) {
      return null;
    }
  }

  async function writeKey(entry, bytes) {
    try {
      let key = await wrappingKey();
      const made = !key;
      if (made) {
        key = await crypto.subtle.generateKey({name: 'AES-GCM', length: 256}, false, ['encrypt', 'decrypt']);
      }
      const iv = crypto.getRandomValues(new Uint8Array(12));
      const wrapped = new Uint8Array(await crypto.subtle.encrypt(
          {name: 'AES-GCM', iv, additionalData: encoder.encode(entry)}, key, bytes));
      const transaction = writing(['wrapping', 'keys']);
      if (made) transaction.objectStore('wrapping').put(key, 'key');
      transaction.objectStore('keys').put({iv, wrapped}, entry);
      await completion(transaction);
      return true;
    } catch (error) {
      return false;
    }
  }

  return {start, persist, size, part, take, store, put, setAside, holdsReserve, giveUpReserve, takeReserve,
          readKey, writeKey};
})();

Module['storage'] = {start: webStorage.start, persist: webStorage.persist};
