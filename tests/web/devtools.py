"""A headless chromium driven over the DevTools protocol, for the page's tests
and the benchmark.

The browser is Debian's chromium; the protocol runs over the pipe that
--remote-debugging-pipe opens (descriptors 3 and 4, one JSON message per
NUL-terminated chunk), so the driver needs nothing beyond Python's own
library: no WebSocket client, no package from any registry, and no browser
download.
"""

import base64
import fcntl
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class ProtocolError(RuntimeError):
    pass


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve_folder(folder):
    """Serves `folder` over HTTP on a free port of 127.0.0.1 from a thread of
    its own, as any static host would; the server and its address."""
    handler = functools.partial(_QuietHandler, directory=os.path.abspath(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


class Browser:
    """One chromium with one page: commands go to the page's session."""

    def __init__(self, width=1000, height=700, executable=None, arguments=()):
        self._profile = tempfile.mkdtemp(prefix="halvora-chromium-")
        to_browser = os.pipe()
        from_browser = os.pipe()
        # The child finds the pipe's ends on 3 and 4: they start above them,
        # so that neither dup2 overwrites the other's source, and they are
        # the only descriptors it inherits besides 0 to 2 (Python opens
        # every other one close-on-exec).
        command_end = fcntl.fcntl(to_browser[0], fcntl.F_DUPFD_CLOEXEC, 10)
        reply_end = fcntl.fcntl(from_browser[1], fcntl.F_DUPFD_CLOEXEC, 10)

        def on_three_and_four():
            os.dup2(command_end, 3)
            os.dup2(reply_end, 4)

        self._process = subprocess.Popen(
            [executable or os.environ.get("HALVORA_CHROMIUM", "chromium"),
             "--headless", "--remote-debugging-pipe",
             # Root (as in CI) has no user namespace sandbox to give.
             "--no-sandbox",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--no-first-run", "--disable-quic", "--disable-extensions", "--mute-audio",
             "--disable-dev-shm-usage",
             f"--user-data-dir={self._profile}", f"--window-size={width},{height}", *arguments, "about:blank"],
            close_fds=False, preexec_fn=on_three_and_four,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=None if os.environ.get("HALVORA_CHROMIUM_LOG") else subprocess.DEVNULL)
        for fd in (*to_browser, from_browser[1], command_end, reply_end):
            if fd != to_browser[1]:
                os.close(fd)
        self._writer = os.fdopen(to_browser[1], "wb", buffering=0)
        self._reader = os.fdopen(from_browser[0], "rb", buffering=0)
        self._next_id = 0
        self._replies = {}
        self._events = []
        self._lock = threading.Condition()
        self._closed = False
        threading.Thread(target=self._read_messages, daemon=True).start()

        target = self.send("Target.createTarget", {"url": "about:blank"}, session=None)["targetId"]
        self._session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                  session=None)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")

    # ---- The protocol. ----

    def _read_messages(self):
        buffered = b""
        while True:
            chunk = self._reader.read(1 << 16)
            if not chunk:
                break
            buffered += chunk
            *messages, buffered = buffered.split(b"\0")
            with self._lock:
                for raw in messages:
                    message = json.loads(raw)
                    if "id" in message:
                        self._replies[message["id"]] = message
                    else:
                        self._events.append(message)
                self._lock.notify_all()
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def send(self, method, params=None, session="page", timeout=60):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session == "page":
            message["sessionId"] = self._session
        self._writer.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._replies:
                if self._closed or not self._lock.wait(deadline - time.monotonic()):
                    raise ProtocolError(f"no reply to {method}")
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise ProtocolError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def events(self, method):
        with self._lock:
            return [e["params"] for e in self._events if e["method"] == method]

    def clear_events(self):
        with self._lock:
            self._events.clear()

    # ---- What the tests do with a page. ----

    def console_errors(self):
        """Console errors and uncaught exceptions since the last clear_events."""
        errors = [" ".join(str(a.get("value", a.get("description", ""))) for a in e["args"])
                  for e in self.events("Runtime.consoleAPICalled") if e["type"] in ("error", "assert")]
        errors += [e["exceptionDetails"].get("exception", {}).get("description", e["exceptionDetails"]["text"])
                   for e in self.events("Runtime.exceptionThrown")]
        errors += [e["entry"]["text"] for e in self.events("Log.entryAdded") if e["entry"]["level"] == "error"]
        return errors

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True, "userGesture": True})
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError(details.get("exception", {}).get("description", details["text"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        """Polls until `expression` is truthy; its value. A limit against a
        hang, never a measure: on a slow machine the wait is only longer."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"still false after {timeout} s: {expression}")
            time.sleep(0.05)

    def open(self, url, device_scale_factor=None, size=None):
        if device_scale_factor or size:
            width, height = size or self.evaluate("[innerWidth, innerHeight]")
            self.send("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": height, "deviceScaleFactor": device_scale_factor or 1,
                       "mobile": False})
        self.clear_events()
        self.send("Page.navigate", {"url": url})
        self.wait_for("document.readyState === 'complete' && "
                      "(window.halvora?.ready === true || !document.getElementById('refused').hidden)")

    def key(self, key, code, modifiers=0, text=None):
        """Presses and releases one key; modifiers: 1 Alt, 2 Ctrl, 8 Shift."""
        codes = {"Escape": 27, "Enter": 13}
        virtual = codes.get(key, ord(key.upper()) if len(key) == 1 else 0)
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "modifiers": modifiers, "windowsVirtualKeyCode": virtual}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code, "modifiers": modifiers,
                                             "windowsVirtualKeyCode": virtual})

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.send("Browser.close", session=None, timeout=10)
        except ProtocolError:
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._writer.close()
        self._reader.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    @property
    def pid(self):
        return self._process.pid
