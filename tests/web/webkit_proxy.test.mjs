// The proxy through which the WebKit browser of the page's tests reaches the host (tools/page/webdriver.mjs).
// A request must reach the host once and whole, as a browser's own would, before a host that drops a
// kept-alive connection just as the next request goes out on it, and when the browser asks to close its own
// connection to the proxy, which is not the host's: failed, the page took the result of a run as not sent,
// said so and quit. And a page that the browser keeps as the proxy changed it, with the early scripts, is
// still the host's own file to the page's worker, which checks its digest when it asks whether its copy is
// current: given the changed copy, the worker fetched the page whole a second time.
//
//   node --test tests/web/webkit_proxy.test.mjs
import assert from "node:assert/strict";
import { createServer as createHttpServer, request as httpRequest } from "node:http";
import { createServer } from "node:net";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { startProxy } = await import(path.join(root, "tools/page/webdriver.mjs"));

// A host that answers each request with its method and body, and closes its connection once it has
// answered one that asks it to, as a host does. With `dropsTheSecond`, it drops its first connection,
// unanswered, as the second request comes on it. Gives the host, what it answered and how many
// connections it took.
async function startHost({ dropsTheSecond = false } = {}) {
  const answered = [];
  let connections = 0;
  const host = createServer((socket) => {
    const connection = ++connections;
    let heard = "";
    let requests = 0;
    socket.on("data", (chunk) => {
      heard += chunk.toString("latin1");
      for (;;) {
        const headEnd = heard.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const head = heard.slice(0, headEnd);
        const length = Number(/\r\ncontent-length: *(\d+)/i.exec(head)?.[1] ?? 0);
        if (heard.length < headEnd + 4 + length) return;
        const method = heard.slice(0, heard.indexOf(" "));
        const body = heard.slice(headEnd + 4, headEnd + 4 + length);
        heard = heard.slice(headEnd + 4 + length);
        if (dropsTheSecond && connection === 1 && ++requests === 2) return socket.destroy();
        const said = `${method} ${body}`;
        answered.push(said);
        socket.write(`HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: ${said.length}\r\n\r\n${said}`);
        if (/\r\nconnection: *close/i.test(head)) return socket.end();
      }
    });
  });
  await new Promise((resolve) => host.listen(0, "127.0.0.1", resolve));
  return { host, answered, connections: () => connections };
}

// A request through the proxy, as a browser sends one to its proxy; gives the answer's text.
function through(proxy, target, method, body = "", headers = {}) {
  return new Promise((resolve, reject) => {
    const asked = httpRequest({ host: "127.0.0.1", port: proxy.address().port, path: target, method,
                                headers: { ...headers, "Content-Length": Buffer.byteLength(body) } }, (answer) => {
      const chunks = [];
      answer.on("data", (chunk) => chunks.push(chunk));
      answer.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    });
    asked.on("error", reject);
    asked.end(body);
  });
}

for (const [method, body] of [["GET", ""], ["POST", "result=1&score=120"]]) {
  test(`a ${method} on a kept connection that the host drops reaches the host once`, async () => {
    const { host, answered } = await startHost({ dropsTheSecond: true });
    const proxy = await startProxy(() => "", { listeners: [], failed: [], intercepted: false });
    try {
      const target = `http://127.0.0.1:${host.address().port}`;
      assert.equal(await through(proxy, `${target}/first`, "GET"), "GET ");
      assert.equal(await through(proxy, `${target}/second`, method, body), `${method} ${body}`);
      assert.deepEqual(answered, ["GET ", `${method} ${body}`]);
    } finally {
      proxy.closeAllConnections();
      proxy.close();
      host.close();
    }
  });
}

// WebKit asks some of its requests to close its connection to the proxy: that is not the host's connection,
// which stays, and the next request goes on it.
test("a browser's request to close its connection leaves the host's kept", async () => {
  const { host, answered, connections } = await startHost();
  const proxy = await startProxy(() => "", { listeners: [], failed: [], intercepted: false });
  try {
    const target = `http://127.0.0.1:${host.address().port}`;
    assert.equal(await through(proxy, `${target}/first`, "GET", "", { Connection: "close" }), "GET ");
    assert.equal(await through(proxy, `${target}/second`, "POST", "result=1"), "POST result=1");
    assert.deepEqual(answered, ["GET ", "POST result=1"]);
    assert.equal(connections(), 1, "the host was told to close its connection");
  } finally {
    proxy.closeAllConnections();
    proxy.close();
    host.close();
  }
});

// The host says that the page is unchanged (304) to a request that names its tag. What the browser is given
// is the page as a phone's browser would have it from its cache: a navigation the page with the early
// scripts, and any other request, the worker's among them, the host's own bytes.
test("a page that the host says is unchanged is the host's own to all but a navigation", async () => {
  const file = "<!doctype html>\n<html><head><title>t</title></head><body></body></html>\n";
  const tag = '"page-1"';
  const sent = [];
  const host = createHttpServer((request, reply) => {
    const unchanged = request.headers["if-none-match"] === tag;
    sent.push(unchanged ? 304 : 200);
    reply.writeHead(unchanged ? 304 : 200, { "Content-Type": "text/html; charset=utf-8", ETag: tag, "Cache-Control": "no-cache" });
    reply.end(unchanged ? undefined : file);
  });
  await new Promise((resolve) => host.listen(0, "127.0.0.1", resolve));
  const proxy = await startProxy(() => "", { listeners: [], failed: [], intercepted: false });
  try {
    const page = `http://127.0.0.1:${host.address().port}/`;
    const early = '<head><script src="/.webdriver-early.js"></script>';
    const navigation = { "Sec-Fetch-Dest": "document" };
    const asked = { "Sec-Fetch-Dest": "empty", "If-None-Match": tag };
    assert.equal(await through(proxy, page, "GET", "", { ...navigation, "If-None-Match": tag }), file.replace("<head>", early),
                 "a page that the proxy has not seen comes whole, with the early scripts");
    assert.equal(await through(proxy, page, "GET", "", asked), file);
    assert.equal(await through(proxy, page, "GET", "", { ...navigation, "If-None-Match": tag }), file.replace("<head>", early));
    assert.deepEqual(sent, [200, 304, 304]);
  } finally {
    proxy.closeAllConnections();
    proxy.close();
    host.close();
  }
});
