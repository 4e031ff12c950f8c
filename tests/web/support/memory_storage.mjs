// The browser's storage for the tests under Node, which has none: a small IndexedDB held in memory, with
// only what storage.js uses of it, and the Web Locks. Like the real one, a transaction that writes applies
// all of its writes at once when it commits, after its last request. A test can make commits fail as a
// full disk does, or stop them as a killed browser does.

function later(action) {
  setTimeout(action, 0);
}

class Request {
  constructor() {
    this.onsuccess = null;
    this.onerror = null;
    this.result = undefined;
    this.error = null;
  }
}

class Transaction {
  constructor(storage, database, names, mode) {
    this.storage = storage;
    this.database = database;
    this.names = new Set(typeof names === 'string' ? [names] : names);
    this.mode = mode;
    this.writes = [];  // [store, key, value or undefined for a deletion]
    this.open = 0;
    this.finished = false;
    this.oncomplete = null;
    this.onabort = null;
    this.error = null;
    this.checkSoon();
  }

  objectStore(name) {
    if (!this.names.has(name)) throw new DOMException('not in the transaction', 'NotFoundError');
    const read = (work) => this.request(() => work(this.database.stores.get(name)));
    const write = (key, value) => {
      if (this.mode !== 'readwrite') throw new DOMException('read only', 'ReadOnlyError');
      this.writes.push([name, key, value === undefined ? undefined : structuredClone(value)]);
      return this.request(() => undefined);
    };
    return {
      get: (key) => read((store) => structuredClone(store.get(key))),
      getAll: () => read((store) => [...store.values()].map((value) => structuredClone(value))),
      getAllKeys: () => read((store) => [...store.keys()]),
      getKey: (key) => read((store) => (store.has(key) ? key : undefined)),
      put: (value, key) => write(key, value),
      delete: (key) => write(key, undefined),
    };
  }

  request(work) {
    if (this.finished) throw new DOMException('finished', 'TransactionInactiveError');
    const request = new Request();
    ++this.open;
    later(() => {
      request.result = work();
      --this.open;
      if (request.onsuccess) request.onsuccess();
      this.checkSoon();
    });
    return request;
  }

  // Commits once no request is open and the callbacks of the last one have had their turn.
  checkSoon() {
    later(() => {
      if (this.open === 0 && !this.finished) this.commit();
    });
  }

  commit() {
    this.finished = true;
    setTimeout(() => this.settle(), this.storage.commitDelay);
  }

  settle() {
    if (this.writes.length === 0) return later(() => this.oncomplete && this.oncomplete());
    const storage = this.storage;
    if (storage.killed) return;
    if (storage.commitsBeforeKill === 0) {
      if (storage.killAfterCommit) this.apply();
      storage.killed = true;
      return;
    }
    --storage.commitsBeforeKill;
    if (storage.full) {
      storage.refused.push(this.writes.map(([name, key]) => `${name} ${key}`));
      this.error = new DOMException('the quota is used up', 'QuotaExceededError');
      return later(() => this.onabort && this.onabort());
    }
    this.apply();
    later(() => this.oncomplete && this.oncomplete());
  }

  apply() {
    for (const [name, key, value] of this.writes) {
      const store = this.database.stores.get(name);
      if (value === undefined) {
        store.delete(key);
      } else {
        store.set(key, value);
      }
    }
    ++this.storage.commits;
  }
}

export class MemoryStorage {
  constructor() {
    this.databases = new Map();
    this.commits = 0;
    this.full = false;
    this.refused = [];  // the records that each refused transaction wrote, as "store key"
    this.commitDelay = 0;  // ms that a commit takes to reach the disk
    // The browser dies at the commit of that number from now (0 is the next): before it is applied, or
    // after it is and before anybody hears of it.
    this.commitsBeforeKill = Infinity;
    this.killAfterCommit = false;
    this.killed = false;
    this.held = new Set();
    this.waiting = [];  // grants of locks asked for while held
    this.indexedDB = {open: (name, version) => this.open(name, version)};
    this.locks = {request: (name, options, callback) => this.lock(name, options, callback)};
  }

  open(name, version) {
    const request = new Request();
    later(() => {
      let database = this.databases.get(name);
      const upgrade = !database || database.version < version;
      if (!database) {
        database = {version, stores: new Map()};
        this.databases.set(name, database);
      }
      const connection = {
        createObjectStore: (store) => database.stores.set(store, new Map()),
        transaction: (names, mode = 'readonly') => new Transaction(this, database, names, mode),
      };
      request.result = connection;
      if (upgrade && request.onupgradeneeded) request.onupgradeneeded();
      database.version = version;
      request.onsuccess();
    });
    return request;
  }

  // Asked without `ifAvailable`, a lock that is held is granted once it is let go, in the order asked.
  lock(name, options, callback) {
    if (typeof options === 'function') [options, callback] = [{}, options];
    if (!this.held.has(name)) {
      this.held.add(name);
      return Promise.resolve(callback({name}));
    }
    if (options.ifAvailable) return Promise.resolve(callback(null));
    return new Promise((resolve) => this.waiting.push(() => {
      this.held.add(name);
      resolve(callback({name}));
    }));
  }

  // The tab closed, or its browser died and came back: its lock is gone, and the storage works again. A
  // tab that waits for the lock gets it.
  closeTab() {
    this.held.clear();
    if (this.waiting.length) this.waiting.shift()();
    this.killed = false;
    this.commitsBeforeKill = Infinity;
    this.killAfterCommit = false;
  }

  store(name) {
    return this.databases.get('shiokaze').stores.get(name);
  }

  // A stored file put together from its records, or put there from its bytes as an earlier build stored
  // it: a record for each 1 KiB, and the size alone.
  file(name) {
    const record = this.store('files').get(name);
    const {size, part} = typeof record === 'number' ? {size: record, part: 1024} : record;
    const bytes = new Uint8Array(size);
    for (let at = 0; at < size; at += part) bytes.set(this.store('chunks').get(name + '/' + at / part), at);
    return bytes;
  }

  // How many records the file takes.
  records(name) {
    return [...this.store('chunks').keys()].filter((key) => key.startsWith(name + '/')).length;
  }

  putFile(name, bytes) {
    for (let at = 0; at < bytes.length; at += 1024) {
      this.store('chunks').set(name + '/' + at / 1024, bytes.slice(at, at + 1024));
    }
    this.store('files').set(name, bytes.length);
  }
}
