"""Measures the web page in headless chromium (tests/web/devtools.py drives
it), the page served from the built folder by Python's own server. One
figure line of key=value pairs per run:

  web_probe.py PAGE cpu INTERVAL SETTLE SAMPLE
      CPU of the browser's renderer processes, and of all its processes,
      over SAMPLE seconds after SETTLE, the page at INTERVAL ms, as % of one
      core (the scheduler's run time of every thread, as cpu_sample.sh reads it)
  web_probe.py PAGE ticks INTERVAL SECONDS
      ticks the page's model ran per second of wall time
  web_probe.py PAGE first-picture RUNS
      the median time from navigation to the first picture on the screen
"""

import glob
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from devtools import Browser, serve_folder  # noqa: E402

WIDTH, HEIGHT = 1920, 1080


def descendants(root):
    children = {}
    for stat in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(stat) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(stat.split("/")[2]))
    found, stack = [], [root]
    while stack:
        pid = stack.pop()
        found.append(pid)
        stack += children.get(pid, [])
    return found


def is_renderer(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return b"--type=renderer" in f.read()
    except OSError:
        return False


def cpu_us(pid):
    total = 0.0
    for sched in glob.glob(f"/proc/{pid}/task/*/sched"):
        try:
            with open(sched) as f:
                for line in f:
                    if line.startswith("se.sum_exec_runtime"):
                        total += float(line.split()[-1]) * 1000
        except OSError:
            pass
    return total


def open_page(browser, url, interval):
    browser.open(f"{url}?interval={interval}", size=(WIDTH, HEIGHT))
    browser.wait_for("window.halvora?.ready === true")


def measure_cpu(browser, url, interval, settle, sample):
    open_page(browser, url, interval)
    time.sleep(settle)
    pids = descendants(browser.pid)
    renderers = [p for p in pids if is_renderer(p)]
    start = {p: cpu_us(p) for p in pids}
    began = time.monotonic()
    time.sleep(sample)
    end = {p: cpu_us(p) for p in pids}
    elapsed_us = (time.monotonic() - began) * 1e6
    used = {p: end[p] - start[p] for p in pids}
    renderer = 100 * sum(used[p] for p in renderers) / elapsed_us
    whole = 100 * sum(used.values()) / elapsed_us
    return f"renderer_percent={renderer:.3f} browser_percent={whole:.3f} renderers={len(renderers)}"


def measure_ticks(browser, url, interval, seconds):
    open_page(browser, url, interval)
    time.sleep(1)
    first, began = browser.evaluate("halvora.ticksRun()"), time.monotonic()
    time.sleep(seconds)
    last, ended = browser.evaluate("halvora.ticksRun()"), time.monotonic()
    return f"ticks_per_s={(last - first) / (ended - began):.1f}"


def measure_first_picture(browser, url, runs):
    # Every load as a first visit: nothing from the browser's cache.
    browser.send("Network.enable")
    browser.send("Network.setCacheDisabled", {"cacheDisabled": True})
    browser.send("Emulation.setDeviceMetricsOverride",
                 {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    times = []
    for _ in range(runs):
        browser.send("Page.navigate", {"url": "about:blank"})
        browser.wait_for("location.href === 'about:blank' && document.readyState === 'complete'")
        browser.send("Page.navigate", {"url": url})
        browser.wait_for("window.halvora?.firstPictureMs > 0")
        times.append(browser.evaluate("halvora.firstPictureMs"))
    return f"first_picture_ms={statistics.median(times):.1f}"


def main():
    page, mode, *args = sys.argv[1:]
    server, url = serve_folder(page)
    browser = Browser(WIDTH, HEIGHT)
    try:
        if mode == "cpu":
            print(measure_cpu(browser, url, int(args[0]), float(args[1]), float(args[2])))
        elif mode == "ticks":
            print(measure_ticks(browser, url, int(args[0]), float(args[1])))
        elif mode == "first-picture":
            print(measure_first_picture(browser, url, int(args[0])))
        else:
            sys.exit(__doc__)
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
