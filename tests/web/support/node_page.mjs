// One page of the web build under Node, for the tests of its storage and its server: a fresh module of a
// driver program over the origin's storage (a MemoryStorage), whose calls are answered later, by number,
// as the browser's would be.

// Starts the driver made by `createDriver` over `storage`. The driver answers a call by
// `answer(number, ...values)`; the call's promise gives `decode(...values)`. Gives the module, `call(name,
// ...texts)` for a driver function that takes the call's number and texts, and `close()`.
export async function openPage(createDriver, storage, decode) {
  globalThis.indexedDB = storage.indexedDB;
  Object.defineProperty(globalThis, 'navigator', {value: {locks: storage.locks}, configurable: true});
  const answers = new Map();
  let last = 0;
  const module = await createDriver({
    answer: (number, ...values) => {
      answers.get(number)(decode(...values));
      answers.delete(number);
    },
  });
  const pump = setInterval(() => module._driver_pump(), 1);
  const call = (name, ...texts) => new Promise((resolve) => {
    answers.set(++last, resolve);
    module.ccall(name, null, ['number', ...texts.map(() => 'string')], [last, ...texts]);
  });
  return {module, call, close: () => clearInterval(pump)};
}

// Where the page of round `round` dies: at its first, second or third commit from now, before that
// commit is applied or after it is and before anybody hears of it.
export function killInRound(storage, round) {
  storage.commitsBeforeKill = round % 3;
  storage.killAfterCommit = round % 2 === 1;
}

// What `promise` gives, or `none` when it gives nothing within `ms`, as when its page died.
export function withTimeout(promise, ms, none = null) {
  return Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve(none), ms))]);
}
