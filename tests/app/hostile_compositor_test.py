#!/usr/bin/env python3
"""--wallpaper against a Wayland compositor that misbehaves on purpose, in
ways no real compositor does on demand, and under hostile values of the
variables that name the compositor.

The compositor is our own, a little of the wire protocol: each message is
32-bit words in the machine's order, the object's id, then the message's
size (high half) and opcode (low half), then its arguments; a string is its
length with the terminating zero, then its bytes padded to a whole word.
It announces what the wallpaper needs, describes one output, configures
each layer surface at once and notes each picture committed; each case
bends one of those (or says nothing at all).

Usage: hostile_compositor_test.py PROGRAM GROUP, GROUP one of the keys of
GROUPS below; every case of the group runs, and the first failure ends the
test with status 1.
"""
import os
import select
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

WORD = struct.Struct("=I")
HEADER = struct.Struct("=II")
# A little over the largest picture the program paints, and far under the
# gigabytes that a picture of a huge size would take.
MEMORY_BOUND_KB = 400 * 1024


def message(object_id, opcode, *arguments, size=None):
    """An event; `size` overrides the true size, to lie about it."""
    body = b""
    for argument in arguments:
        if isinstance(argument, str):
            text = argument.encode() + b"\0"
            body += WORD.pack(len(text)) + text + b"\0" * (-len(text) % 4)
        else:
            body += WORD.pack(argument & 0xFFFFFFFF)
    return HEADER.pack(object_id, ((size or 8 + len(body)) << 16) | opcode) + body


def string_at(body, offset):
    """The string argument at `offset` of a request's body, and the offset after it."""
    (length,) = WORD.unpack_from(body, offset)
    text = body[offset + 4:offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


class Compositor(threading.Thread):
    """Serves one client on `listener` (or on the socket `connected`) as the
    options say:
      silent      accept and then never read or write
      outputs     how many outputs to announce (each at `scale`)
      deaf        read nothing more once the outputs are announced
      configure   the (width, height) each layer surface gets
      preferred   a fractional scale in 120ths: offers fractional scales
                  (and viewports) and names it for every surface
      hostile     raw bytes sent once a layer surface exists (a function
                  of its id)
    `pictures` collects (width, height, buffer scale) of each commit with a
    buffer."""

    def __init__(self, listener=None, connected=None, silent=False, outputs=1, scale=1, deaf=False,
                 configure=(320, 200), preferred=None, hostile=None):
        super().__init__(daemon=True)
        self.listener, self.client = listener, connected
        self.silent, self.outputs, self.scale, self.deaf = silent, outputs, scale, deaf
        self.configure, self.preferred, self.hostile = configure, preferred, hostile
        self.objects = {1: "wl_display"}
        self.buffers = {}
        self.attached = {}
        self.buffer_scale = {}
        self.pictures = []
        self.announced = False
        self.ending = threading.Event()

    def run(self):
        if self.client is None:
            self.client, _ = self.listener.accept()
        if self.silent:
            self.ending.wait()
            return
        data = b""
        while not self.ending.is_set():
            if not select.select([self.client], [], [], 0.1)[0]:
                continue
            try:
                chunk, fds, _, _ = socket.recv_fds(self.client, 65536, 16)
            except OSError:
                return
            for fd in fds:
                os.close(fd)
            if not chunk:
                return
            data += chunk
            while len(data) >= 8:
                object_id, size_opcode = HEADER.unpack_from(data)
                size = size_opcode >> 16
                if len(data) < size:
                    break
                self.request(object_id, size_opcode & 0xFFFF, data[8:size])
                data = data[size:]
                if self.deaf and self.announced:
                    self.ending.wait()
                    return

    def send(self, *messages):
        try:
            self.client.sendall(b"".join(messages))
        except OSError:
            pass

    def request(self, object_id, opcode, body):
        interface = self.objects.get(object_id)
        words = [WORD.unpack_from(body, i)[0] for i in range(0, len(body) - len(body) % 4, 4)]
        if interface == "wl_display" and opcode == 1:  # get_registry
            self.objects[words[0]] = "wl_registry"
            self.announce(words[0])
        elif interface == "wl_display" and opcode == 0:  # sync
            self.send(message(words[0], 0, 0), message(1, 1, words[0]))
        elif interface == "wl_registry" and opcode == 0:  # bind
            name, offset = words[0], 4
            bound, offset = string_at(body, offset)
            _, new_id = struct.unpack_from("=II", body, offset)
            self.objects[new_id] = bound
            if bound == "wl_output":
                self.send(message(new_id, 3, self.scale), message(new_id, 4, f"OUT-{name}"), message(new_id, 2))
        elif interface == "wl_compositor":  # create_surface, create_region
            self.objects[words[0]] = "wl_surface" if opcode == 0 else "wl_region"
        elif interface == "wl_shm" and opcode == 0:  # create_pool
            self.objects[words[0]] = "wl_shm_pool"
        elif interface == "wl_shm_pool" and opcode == 0:  # create_buffer
            self.buffers[words[0]] = (words[2], words[3])
        elif interface == "wl_surface" and opcode == 1:  # attach
            self.attached[object_id] = words[0]
        elif interface == "wl_surface" and opcode == 8:  # set_buffer_scale
            self.buffer_scale[object_id] = words[0]
        elif interface == "wl_surface" and opcode == 6:  # commit
            buffer = self.attached.pop(object_id, 0)
            if buffer in self.buffers:
                self.pictures.append(self.buffers[buffer] + (self.buffer_scale.get(object_id, 1),))
        elif interface == "wp_fractional_scale_manager_v1" and opcode == 1:  # get_fractional_scale
            self.send(message(words[0], 0, self.preferred))
        elif interface == "zwlr_layer_shell_v1" and opcode == 0:  # get_layer_surface
            layer = words[0]
            self.objects[layer] = "zwlr_layer_surface_v1"
            self.send(message(layer, 0, 1, *self.configure))
            if self.hostile:
                self.send(self.hostile(layer))

    def announce(self, registry):
        names = [("wl_compositor", 4), ("wl_shm", 1), ("zwlr_layer_shell_v1", 1)]
        if self.preferred is not None:
            names += [("wp_viewporter", 1), ("wp_fractional_scale_manager_v1", 1)]
        names += [("wl_output", 4)] * self.outputs
        self.send(*(message(registry, 0, number, interface, version)
                    for number, (interface, version) in enumerate(names, start=1)))
        self.announced = True


def fail(case, text):
    print(f"hostile_compositor_test: {case}: {text}", file=sys.stderr)
    sys.exit(1)


def poll_until(seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


class Run:
    """The program in wallpaper mode, its stderr in a file of its own."""

    def __init__(self, program, work, environment, pass_fds=()):
        self.stderr_path = os.path.join(work, "stderr")
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([program, "--wallpaper"], env=environment, stdout=subprocess.DEVNULL,
                                            stderr=stderr, pass_fds=pass_fds)

    def lines(self):
        with open(self.stderr_path, "rb") as said:
            return said.read().decode(errors="replace").splitlines()

    def descriptors(self):
        try:
            folder = f"/proc/{self.process.pid}/fd"
            return [os.readlink(os.path.join(folder, fd)) for fd in os.listdir(folder)]
        except OSError:
            return []

    def peak_memory_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))

    def end_status(self, seconds):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None


def environment(runtime, **variables):
    kept = {name: value for name, value in os.environ.items() if name in ("PATH", "ASAN_OPTIONS", "LSAN_OPTIONS",
                                                                          "UBSAN_OPTIONS")}
    return {**kept, "XDG_RUNTIME_DIR": runtime, **variables}


def fill_backlog(listener):
    """Connections the listener never accepts, until one more would wait."""
    waiting = []
    while True:
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.setblocking(False)
        try:
            client.connect(listener.getsockname())
        except BlockingIOError:
            client.close()
            return waiting
        waiting.append(client)


def with_compositor(program, case, check, through_variable=False, listen_only=False, backlog_full=False,
                    **options):
    """Runs the program against a compositor of `options`, then `check(case, run, compositor)`."""
    with tempfile.TemporaryDirectory() as work:
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(os.path.join(work, "hostile"))
        listener.listen(0) if backlog_full else listener.listen()
        waiting = fill_backlog(listener) if backlog_full else []
        pass_fds, variables, ours = (), {"WAYLAND_DISPLAY": "hostile"}, None
        if through_variable:
            ours, theirs = socket.socketpair()
            pass_fds, variables = (theirs.fileno(),), {"WAYLAND_SOCKET": str(theirs.fileno())}
        compositor = Compositor(listener, connected=ours, **options)
        if not listen_only:
            compositor.start()
        run = Run(program, work, environment(work, **variables), pass_fds)
        if through_variable:
            theirs.close()
        try:
            check(case, run, compositor)
        finally:
            for client in waiting:
                client.close()
            compositor.ending.set()
            if run.process.poll() is None:
                run.process.kill()
                run.process.wait()


def ends_quietly_on_sigterm(case, run, _):
    """Fault: a compositor that says nothing held the program past SIGTERM."""
    waiting = poll_until(10, lambda: "anon_inode:[signalfd]" in run.descriptors() and
                         any(d.startswith("socket:") for d in run.descriptors()))
    if not waiting:
        fail(case, f"the program never reached the compositor: {run.lines()}")
    run.process.send_signal(signal.SIGTERM)
    status = run.end_status(5)
    if status != 0:
        fail(case, f"SIGTERM ended the program with status {status} (None: it still ran after 5 s)")
    if run.lines():
        fail(case, f"it said {run.lines()}")


def refuses_in_one_line(needle):
    """Fault: a size the program cannot show was allocated, or refused without a word."""
    def check(case, run, _):
        if not poll_until(10, lambda: run.lines() or run.process.poll() is not None):
            fail(case, "nothing said within 10 s of a size the program cannot show")
        if run.process.poll() is not None:
            fail(case, f"the program ended with status {run.process.returncode}: {run.lines()}")
        peak = run.peak_memory_kb()
        if peak > MEMORY_BOUND_KB:
            fail(case, f"its memory peaked at {peak} kB")
        run.process.send_signal(signal.SIGTERM)
        status = run.end_status(5)
        if status != 0:
            fail(case, f"SIGTERM ended the program with status {status}")
        lines = run.lines()
        if len(lines) != 1 or needle not in lines[0]:
            fail(case, f"not one line naming '{needle}': {lines}")
        print(f"hostile_compositor_test: {case}: {lines[0]} (memory peaked at {peak // 1024} MB)")
    return check


def paints_at_scale(expected_width, expected_height, expected_buffer_scale):
    """Fault: a huge scale left the output blank, with Qt's warnings."""
    def check(case, run, compositor):
        paints_quietly(case, run, compositor, (expected_width, expected_height, expected_buffer_scale))
    return check


def paints_quietly(case, run, compositor, expected):
    if not poll_until(10, lambda: compositor.pictures or run.process.poll() is not None):
        fail(case, f"no picture within 10 s: {run.lines()}")
    run.process.send_signal(signal.SIGTERM)
    status = run.end_status(5)
    if status != 0:
        fail(case, f"SIGTERM ended the program with status {status}: {run.lines()}")
    if not compositor.pictures:
        fail(case, "no picture")
    width, height, scale = compositor.pictures[0]
    if (width, height, scale) != expected:
        fail(case, f"a picture of {width} x {height} at buffer scale {scale}, not {expected}")
    if run.lines():
        fail(case, f"it said {run.lines()}")
    print(f"hostile_compositor_test: {case}: a picture of {width} x {height} at buffer scale {scale}")


def one_line(needles, absent=()):
    """Fault: two lines (libwayland's and the program's), the wrong cause or raw text."""
    def check(case, run, _):
        status = run.end_status(10)
        lines = run.lines()
        if status != 1:
            fail(case, f"status {status}, not 1 (None: it still ran after 10 s): {lines}")
        if len(lines) != 1:
            fail(case, f"{len(lines)} lines: {lines}")
        line = lines[0]
        for needle in needles:
            if needle not in line:
                fail(case, f"the line does not say '{needle}': {line}")
        for word in absent:
            if word in line:
                fail(case, f"the line says '{word}': {line}")
        if len(line) > 400 or any(ord(c) < 32 or ord(c) == 127 for c in line):
            fail(case, f"the line is {len(line)} characters long or holds control characters: {line!r}")
        print(f"hostile_compositor_test: {case}: {line}")
    return check


def without_compositor(program, case, check, **variables):
    with tempfile.TemporaryDirectory() as work:
        check(case, Run(program, work, environment(work, **variables)), None)


def with_open_file(program, case, check):
    """WAYLAND_SOCKET naming a descriptor that is open but no socket."""
    with tempfile.TemporaryDirectory() as work, open(os.path.join(work, "file"), "w") as file:
        variables = {"WAYLAND_SOCKET": str(file.fileno()), "WAYLAND_DISPLAY": "never-tried"}
        check(case, Run(program, work, environment(work, **variables), (file.fileno(),)), None)


def layer_event(opcode, *arguments, size=None):
    return lambda layer: message(layer, opcode, *arguments, size=size)


SOCKET_LINE = one_line(["WAYLAND_SOCKET"], absent=["never-tried", "Success"])

# Each case: (name, how it runs, its check, the options of how it runs).
GROUPS = {
    "silent": [
        ("AcceptsAndSaysNothing", with_compositor, ends_quietly_on_sigterm, {"silent": True}),
        ("OnlyListens", with_compositor, ends_quietly_on_sigterm, {"listen_only": True}),
        ("BacklogFull", with_compositor, ends_quietly_on_sigterm, {"listen_only": True, "backlog_full": True}),
        ("SaysNothingThroughWaylandSocket", with_compositor, ends_quietly_on_sigterm,
         {"silent": True, "through_variable": True}),
    ],
    "huge_sizes": [
        ("WidestAndTallest", with_compositor, refuses_in_one_line("2147483647 x 2147483647"),
         {"configure": (2147483647, 2147483647)}),
        ("HeightPastSignedRange", with_compositor, refuses_in_one_line("1 x 2147483648"),
         {"configure": (1, 2147483648)}),
        ("WidestBy600", with_compositor, refuses_in_one_line("2147483647 x 600"), {"configure": (2147483647, 600)}),
        ("BufferOverTwoGigabytes", with_compositor, refuses_in_one_line("32767 x 32767"),
         {"configure": (32767, 32767)}),
    ],
    "huge_scales": [
        # At most 8 device pixels a logical pixel; the compositor enlarges the rest.
        ("Scale4096", with_compositor, paints_at_scale(2560, 1600, 8), {"scale": 4096}),
        ("ScaleLargestSigned", with_compositor, paints_at_scale(2560, 1600, 8), {"scale": 2147483647}),
        ("PreferredScaleLargest", with_compositor, paints_at_scale(2560, 1600, 1), {"preferred": 0xFFFFFFFF}),
    ],
    "lines": [
        ("MalformedMessage", with_compositor, one_line(["cannot read"]),
         {"hostile": layer_event(0, 2, size=12)}),
        ("UnknownEvent", with_compositor, one_line(["cannot read", "no event 9"]), {"hostile": layer_event(9)}),
        ("ProtocolError", with_compositor, one_line(["protocol error", "zwlr_layer_surface_v1", "error 3", "hostile"]),
         {"hostile": lambda layer: message(1, 0, layer, 3, "hostile")}),
        ("SendBufferOverflows", with_compositor, one_line(["stopped reading"]), {"outputs": 20000, "deaf": True}),
        ("SocketPathTooLong", without_compositor, one_line(["longer than"]), {"WAYLAND_DISPLAY": "w" * 120}),
    ],
    "display_names": [
        ("ControlCharacters", without_compositor, one_line(["\\x0A", "\\x1B"]), {"WAYLAND_DISPLAY": "a\nb\x1b[31mred"}),
        ("HundredThousandCharacters", without_compositor, one_line(["..."]), {"WAYLAND_DISPLAY": "n" * 100000}),
    ],
    "socket_variable": [
        ("Garbage", without_compositor, SOCKET_LINE, {"WAYLAND_SOCKET": "garbage", "WAYLAND_DISPLAY": "never-tried"}),
        ("Empty", without_compositor, SOCKET_LINE, {"WAYLAND_SOCKET": "", "WAYLAND_DISPLAY": "never-tried"}),
        ("StandardError", without_compositor, SOCKET_LINE, {"WAYLAND_SOCKET": "2", "WAYLAND_DISPLAY": "never-tried"}),
        ("WrapsToThree", without_compositor, SOCKET_LINE,
         {"WAYLAND_SOCKET": "4294967299", "WAYLAND_DISPLAY": "never-tried"}),
        ("Closed", without_compositor, SOCKET_LINE, {"WAYLAND_SOCKET": "77", "WAYLAND_DISPLAY": "never-tried"}),
        ("NotASocket", with_open_file, SOCKET_LINE, {}),
    ],
}


def main():
    program, group = sys.argv[1], sys.argv[2]
    for name, runs, check, options in GROUPS[group]:
        runs(program, f"{group}/{name}", check, **options)
        print(f"hostile_compositor_test: {group}/{name}: passed")


if __name__ == "__main__":
    main()
