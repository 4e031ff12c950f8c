// The proxy through which the WebKit browser of the page's tests reaches the host (tools/page/webdriver.mjs),
// before a host that drops a kept-alive connection just as the next request goes out on it, as a busy one
// at times does. The request must reach the host all the same, once and whole, as a browser's own would:
// failed, the page took the result of a run as not sent, said so and quit.
//
//   node --test tests/web/webkit_proxy.test.mjs
import assert from "node:assert/strict";
import { request as httpRequest } from "node:http";
import { createServer } from "node:net";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { startProxy } = await import(path.join(root, "tools/page/webdriver.mjs"));

// A host that answers the first request on its first connection and keeps that connection, then drops it
// as the next request comes on it, unanswered; on any other connection it answers each request with its
// method and body. Gives the host and what it answered.
async function droppingHost() {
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
        const length = Number(/\r\ncontent-length: *(\d+)/i.exec(heard.slice(0, headEnd))?.[1] ?? 0);
        if (heard.length < headEnd + 4 + length) return;
        const method = heard.slice(0, heard.indexOf(" "));
        const body = heard.slice(headEnd + 4, headEnd + 4 + length);
        heard = heard.slice(headEnd + 4 + length);
        if (connection === 1 && ++requests === 2) return socket.destroy();
        const said = `${method} ${body}`;
        answered.push(said);
        socket.write(`HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: ${said.length}\r\n\r\n${said}`);
      }
    });
  });
  await new Promise((resolve) => host.listen(0, "127.0.0.1", resolve));
  return [host, answered];
}

// A request through the proxy, as a browser sends one to its proxy; gives the answer's text.
function through(proxy, target, method, body = "") {
  return new Promise((resolve, reject) => {
    const asked = httpRequest({ host: "127.0.0.1", port: proxy.address().port, path: target, method,
                                headers: { "Content-Length": Buffer.byteLength(body) } }, (answer) => {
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
    const [host, answered] = await droppingHost();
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
