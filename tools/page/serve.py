#!/usr/bin/env python3
"""Serves the web build for trying it on this machine: the files of build/web/ and, on the same port so
that the page's origin is its server's, every POST passed on to a game server on this machine.

    tools/page/serve.py [--port 8080] [--site build/web] [--server-program build/shiokaze-server]

It starts that game server on a free loopback port with a data folder of its own, unless --upstream names
one that is already running, and tells the page so by its server.json. With --static it serves only the
files, as a plain web host does, and the page plays on the server inside itself. Only for development: the
game server is to serve the web build itself.
"""

import argparse
import http.client
import http.server
import os
import pathlib
import signal
import socket
import subprocess
import sys
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".ogg": "audio/ogg",
    ".opus": "audio/ogg",
    ".m4a": "audio/mp4",
    ".ttf": "font/ttf",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
# Headers of a reply that are about its own connection, which the proxy makes anew.
HOP_BY_HOP = {"connection", "keep-alive", "transfer-encoding", "te", "trailer", "upgrade", "proxy-authenticate"}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for(host, port, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            socket.create_connection((host, port), timeout=0.2).close()
            return True
        except OSError:
            time.sleep(0.05)
    return False


def handler_for(site, upstream):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            if os.environ.get("SERVE_QUIET") != "1":
                super().log_message(format, *args)

        def do_GET(self):
            path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
            if path.endswith("/"):
                path += "index.html"
            # Only files within the site, whatever the path says.
            file = (site / path.lstrip("/")).resolve()
            if upstream and path == "/server.json" and not file.is_file():
                return self.reply(200, b'{"server": "./"}\n', "application/json")
            if site not in file.parents or not file.is_file():
                return self.reply(404, b"not found\n", "text/plain")
            self.reply(200, file.read_bytes(), TYPES.get(file.suffix, "application/octet-stream"))

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            if not upstream:
                return self.reply(405, b"a plain web host takes no requests\n", "text/plain")
            # The Host goes on as the page asked it, so that the game server takes the page's origin for its own.
            headers = {name: value for name, value in self.headers.items() if name.lower() not in HOP_BY_HOP}
            connection = http.client.HTTPConnection(*upstream, timeout=60)
            try:
                connection.request("POST", self.path, body, headers)
                answer = connection.getresponse()
                content = answer.read()
            except OSError:
                return self.reply(502, b"the game server does not answer\n", "text/plain")
            finally:
                connection.close()
            self.send_response(answer.status)
            for name, value in answer.getheaders():
                if name.lower() not in HOP_BY_HOP | {"content-length"}:
                    self.send_header(name, value)
            self.send_header("Content-Length", str(len(content)))
            self.end_headers()
            self.wfile.write(content)

        def reply(self, status, content, content_type):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(content)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(content)

    return Handler


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--site", type=pathlib.Path, default=root / "build/web")
    parser.add_argument("--server-program", type=pathlib.Path, default=root / "build/shiokaze-server")
    parser.add_argument("--data-dir", type=pathlib.Path, default=root / "build/web-server-data")
    parser.add_argument("--upstream", help="HOST:PORT of a game server already running")
    parser.add_argument("--static", action="store_true", help="only the files, with no game server")
    arguments = parser.parse_args()

    server = None
    if arguments.static:
        upstream = None
    elif arguments.upstream:
        host, port = arguments.upstream.rsplit(":", 1)
        upstream = (host, int(port))
    else:
        upstream = ("127.0.0.1", free_port())
        server = subprocess.Popen([str(arguments.server_program), "--listen", f"{upstream[0]}:{upstream[1]}",
                                   "--data-dir", str(arguments.data_dir)], stdout=sys.stderr)
        if not wait_for(*upstream, 10):
            server.terminate()
            sys.exit("serve.py: the game server did not start")

    site = arguments.site.resolve()
    web = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler_for(site, upstream))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    # The address is the first line of the output, for scripts that start this one.
    print(f"http://127.0.0.1:{web.server_address[1]}/", flush=True)
    try:
        web.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        web.server_close()
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
