"""The web page in a real browser: Debian's chromium, headless, driven over
the DevTools protocol (devtools.py), with the page served from the folder
the build made (HALVORA_PAGE) by Python's own HTTP server.

What the page shows is read from its canvas, whose pixels are the module's
picture as drawn; its controls and dialog from the document.
"""

import base64
import json
import os
import subprocess
import time
import unittest

from devtools import Browser, serve_folder

PAGE = os.environ.get("HALVORA_PAGE", os.path.join(os.path.dirname(__file__), "../../build/web/web/page"))
SCREENSHOTS = os.environ.get("HALVORA_SCREENSHOTS")  # a folder to keep screenshots in, when set
# The desktop's drawing of a field the page showed (desktop_scene_picture.cpp).
DESKTOP_PICTURE = os.environ.get("HALVORA_DESKTOP_PICTURE")
WIDTH, HEIGHT = 1000, 700

# The level-1 stars' five colours, and the level-0 stars' green, as RGB.
LEVEL1_COLOURS = {"blue": (0, 0, 255), "red": (255, 0, 0), "yellow": (255, 255, 0), "orange": (255, 128, 0),
                  "magenta": (255, 0, 255)}
GREEN = (0, 255, 0)
BACKGROUND = (0xEF, 0xEF, 0xEF)

# The prompts as the desktop's settings sequence asks them, with the
# defaults it offers at start-up: the first line of each text.
YES_NO_LINES = "\n     True - t or word beginning with t\n     Cancel - click Cancel or leave a blank" \
               "\n     False - anything else"
PROMPTS = [
    ("Enter an Increment from 1 to 65535", "100"),
    ("Start L1 @ L0CM?" + YES_NO_LINES, "True"),
    ("L0 -> L1 dynamics?" + YES_NO_LINES, "True"),
    ("DecayFactor", "3"),
    ("Magnification", "1"),
    ("Hide L0 transients?" + YES_NO_LINES, "True"),
    ("Power law A", "0.01"),
    ("Power law B", "0.01"),
    ("Power law C", "0.01"),
    ("Power law D", "0.01"),
    ("Power law E", "0.01"),
]

# The frame where the window's layout puts it on a page of WIDTH x HEIGHT:
# 100 twips in from the top, left and right, 100 above buttons 495 twips
# high that stand 100 above the bottom; 15 twips to a CSS pixel.
NORMAL_FRAME = {"left": 7, "top": 7, "width": round((WIDTH * 15 - 200) / 15),
                "height": round((HEIGHT * 15 - 300 - 495) / 15)}
FULL_FRAME = {"left": 0, "top": 0, "width": WIDTH, "height": HEIGHT}

# Counts of each exact colour in the canvas, computed in the page.
COLOUR_COUNTS = """(() => {
  const c = document.getElementById('frame');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const counts = {};
  for (let i = 0; i < d.length; i += 4) {
    const key = `${d[i]},${d[i + 1]},${d[i + 2]}`;
    counts[key] = (counts[key] || 0) + 1;
  }
  return counts;
})()"""

CANVAS_PIXELS = """(() => {
  const c = document.getElementById('frame');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let text = '';
  for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
  return {width: c.width, height: c.height, data: btoa(text)};
})()"""


class Picture:
    """The canvas's pixels, RGB per pixel."""

    def __init__(self, value):
        self.width, self.height = value["width"], value["height"]
        self.data = base64.b64decode(value["data"])

    def at(self, x, y):
        i = 4 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def isolated_stars(self, colour):
        """Sizes (width, height, box) of the square patches of exactly
        `colour` that lie alone on background: each a star whose disc no
        other star touches (two that overlap make no square)."""
        seen = set()
        sizes = []
        for y in range(self.height):
            for x in range(self.width):
                if (x, y) in seen or self.at(x, y) != colour:
                    continue
                stack, patch = [(x, y)], []
                seen.add((x, y))
                while stack:
                    px, py = stack.pop()
                    patch.append((px, py))
                    for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                        if 0 <= nx < self.width and 0 <= ny < self.height and (nx, ny) not in seen \
                                and self.at(nx, ny) == colour:
                            seen.add((nx, ny))
                            stack.append((nx, ny))
                xs = [p[0] for p in patch]
                ys = [p[1] for p in patch]
                box = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
                if box[2] - box[0] == box[3] - box[1] and self._alone(box, colour):
                    sizes.append((box[2] - box[0], box[3] - box[1], box))
        return sizes

    def _alone(self, box, colour):
        """Whether a ring three pixels out from the patch is all background."""
        left, top, right, bottom = box[0] - 3, box[1] - 3, box[2] + 3, box[3] + 3
        if left < 0 or top < 0 or right > self.width or bottom > self.height:
            return False
        ring = [(x, top) for x in range(left, right)] + [(x, bottom - 1) for x in range(left, right)]
        ring += [(left, y) for y in range(top, bottom)] + [(right - 1, y) for y in range(top, bottom)]
        return all(self.at(x, y) == BACKGROUND for x, y in ring)

    def edge_ramp(self, box, colour):
        """The pixels between background and the full colour along the row
        through a star's middle, on its left side."""
        y = (box[1] + box[3]) // 2
        x = box[0] - 1
        ramp = 0
        while x > 0 and self.at(x, y) != BACKGROUND:
            ramp += 1
            x -= 1
        return ramp


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.url = serve_folder(PAGE)
        cls.browser = Browser(WIDTH, HEIGHT)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()
        cls.server.server_close()

    def open(self, query="", device_scale_factor=None):
        self.browser.open(self.url + query, device_scale_factor=device_scale_factor or 1, size=(WIDTH, HEIGHT))

    def keep_screenshot(self, name):
        if SCREENSHOTS:
            os.makedirs(SCREENSHOTS, exist_ok=True)
            self.browser.screenshot(os.path.join(SCREENSHOTS, f"{name}.png"))

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def text(self, element_id):
        return self.evaluate(f"document.getElementById('{element_id}').textContent")

    def box_of(self, element_id):
        return self.evaluate(f"(() => {{ const r = document.getElementById('{element_id}').getBoundingClientRect();"
                             " return {left: r.left, top: r.top, width: r.width, height: r.height}; })()")

    def alt(self, letter):
        self.browser.key(letter, f"Key{letter.upper()}", modifiers=1)

    def ticks(self):
        return self.evaluate("halvora.ticksRun()")

    def wait_ticks(self, count):
        start = self.ticks()
        self.browser.wait_for(f"halvora.ticksRun() >= {start + count}")

    def colour_counts(self):
        return {tuple(map(int, k.split(","))): v for k, v in self.evaluate(COLOUR_COUNTS).items()}

    def picture(self):
        return Picture(self.evaluate(CANVAS_PIXELS))

    # ---- The prompts. ----

    def prompt(self):
        self.browser.wait_for("document.getElementById('prompt').open")
        return {"question": self.text("prompt-question"), "title": self.text("prompt-title"),
                "answer": self.evaluate("document.getElementById('prompt-answer').value"),
                "refusal": self.text("prompt-refusal")}

    def answer(self, text):
        """Types `text` over the offered answer and presses Enter."""
        self.evaluate("document.getElementById('prompt-answer').select()")
        if text:
            self.browser.send("Input.insertText", {"text": text})
        else:
            self.evaluate("document.getElementById('prompt-answer').value = ''")
        self.browser.key("Enter", "Enter", text="\r")

    def prompt_closed(self):
        self.browser.wait_for("!document.getElementById('prompt').open")

    # ---- The tests. ----

    def test_loads_without_console_error_and_shows_the_frame_and_moving_stars(self):
        self.open()
        self.wait_ticks(5)
        first = self.picture()
        self.browser.wait_for("""(() => { const counts = %s;
            return %s.every(([r, g, b]) => counts[`${r},${g},${b}`] > 20); })()"""
                              % (COLOUR_COUNTS, json.dumps(list(LEVEL1_COLOURS.values()))), timeout=60)
        self.keep_screenshot("loaded")
        second = self.picture()
        self.assertNotEqual(first.data, second.data, "the picture did not move")
        self.assertEqual(self.browser.console_errors(), [])
        self.assertEqual(self.box_of("frame"), NORMAL_FRAME)
        # The etched outline's dark and light lines down the left side, and
        # the caption's dark text on the top edge.
        middle = second.height // 2
        self.assertEqual(second.at(0, middle), (0x9F, 0x9F, 0x9F))
        self.assertEqual(second.at(1, middle), (0xFF, 0xFF, 0xFF))
        caption_ink = [second.at(x, y) for x in range(8, 100) for y in range(0, 16)]
        self.assertGreater(sum(1 for p in caption_ink if max(p) < 0x60), 20, "no caption text")
        self.assertEqual(self.evaluate("document.title"), "The Halvora")
        self.assertEqual(self.text("interval"), "Interval  =  100  ms")
        labels = self.evaluate("[...document.querySelectorAll('#window button')].map(b => "
                               "[b.textContent, b.getAttribute('aria-keyshortcuts')])")
        self.assertEqual(labels, [["Refresh", "Alt+R"], ["Exit", "Alt+X"], ["Full Screen", "Alt+U"]])

    def test_alt_r_walks_every_prompt_with_the_desktops_texts_and_defaults(self):
        self.open()
        self.alt("r")
        for question, offered in PROMPTS:
            shown = self.prompt()
            self.assertEqual((shown["question"], shown["answer"]), (question, offered))
            self.assertRegex(shown["title"], r"^\d{1,2}/\d{1,2}/\d{2,4}$")
            self.assertEqual(shown["refusal"], "")
            self.answer(offered)
        self.prompt_closed()
        self.assertEqual(self.browser.console_errors(), [])

    def test_refused_answer_shows_its_line_and_is_asked_again_and_empty_ends(self):
        self.open()
        self.alt("r")
        self.prompt()
        for refused, line in (("0,5", "\u2068'0,5'\u2069 is not a number here; use a point for decimals"),
                              ("0", "must be from 1 to 65535"),
                              ("abc", "\u2068'abc'\u2069 is not a number")):
            self.answer(refused)
            self.browser.wait_for(f"document.getElementById('prompt-refusal').textContent === {line!r}")
            shown = self.prompt()
            self.assertEqual((shown["question"], shown["answer"]), PROMPTS[0], refused)
        self.keep_screenshot("refused")
        self.answer("20")
        self.browser.wait_for("document.getElementById('prompt-question').textContent.startsWith('Start L1')")
        self.assertEqual(self.prompt()["refusal"], "")
        self.assertEqual(self.text("interval"), "Interval  =  20  ms")
        self.answer("")
        self.prompt_closed()
        # The walk starts afresh from the first prompt, offering the new interval.
        self.alt("r")
        self.assertEqual(self.prompt()["answer"], "20")
        self.browser.key("Escape", "Escape")
        self.prompt_closed()
        self.assertFalse(self.evaluate("document.getElementById('window').hidden"), "Esc in a prompt is Cancel")

    def test_hide_transients_answered_f_shows_green_level0_stars(self):
        self.open()
        self.wait_ticks(3)
        self.assertNotIn(GREEN, self.colour_counts())
        self.alt("r")
        for _question, offered in PROMPTS[:5]:
            self.prompt()
            self.answer(offered)
        self.assertTrue(self.prompt()["question"].startswith("Hide L0 transients?"))
        self.answer("f")
        self.prompt()
        self.answer("")
        self.prompt_closed()
        self.browser.wait_for(f"(() => {{ const counts = {COLOUR_COUNTS}; return counts['0,255,0'] > 50; }})()")
        self.keep_screenshot("green")

    def test_full_screen_and_back_change_the_layout_as_the_desktops(self):
        self.open()
        buttons = {b: self.box_of(b) for b in ("refresh", "exit", "full-screen")}
        self.alt("u")
        self.browser.wait_for("document.getElementById('frame').getBoundingClientRect().left === 0")
        self.assertEqual(self.box_of("frame"), FULL_FRAME)
        self.assertEqual(self.text("full-screen"), "Close Full Screen")
        self.assertEqual({b: self.box_of(b) for b in buttons}, buttons, "nothing else moves")
        self.wait_ticks(2)
        full = self.picture()
        self.assertEqual((full.width, full.height), (WIDTH, HEIGHT))
        # No caption: the top edge is plain outline and background.
        self.assertFalse([1 for x in range(8, 100) for y in range(0, 16) if max(full.at(x, y)) < 0x60])
        self.keep_screenshot("full-screen")
        self.alt("u")
        self.browser.wait_for("document.getElementById('frame').getBoundingClientRect().left === 7")
        self.assertEqual(self.box_of("frame"), NORMAL_FRAME)
        self.assertEqual(self.text("full-screen"), "Full Screen")
        self.assertEqual(self.browser.console_errors(), [])

    def test_the_window_follows_the_pages_size(self):
        self.open()
        self.browser.send("Emulation.setDeviceMetricsOverride",
                          {"width": 800, "height": 500, "deviceScaleFactor": 1, "mobile": False})
        self.browser.wait_for("document.getElementById('frame').getBoundingClientRect().width !== "
                              f"{NORMAL_FRAME['width']}")
        self.assertEqual(self.box_of("frame"), {"left": 7, "top": 7, "width": round((800 * 15 - 200) / 15),
                                                "height": round((500 * 15 - 300 - 495) / 15)})
        # Full Screen's button stands 100 twips in from the new corner.
        button = self.box_of("full-screen")
        self.assertEqual((button["left"] + button["width"], button["top"] + button["height"]),
                         (800 - round(100 / 15), 500 - round(100 / 15)))
        self.wait_ticks(3)
        self.assertEqual(self.evaluate("[frame.width, frame.height]"), [787, 447])

    def test_exit_and_escape_end_the_animation(self):
        for how in ("alt-x", "escape", "click"):
            with self.subTest(how):
                self.open()
                self.wait_ticks(2)
                if how == "alt-x":
                    self.alt("x")
                elif how == "escape":
                    self.browser.key("Escape", "Escape")
                else:
                    self.evaluate("document.getElementById('exit').click()")
                self.browser.wait_for("!document.getElementById('ended').hidden")
                self.assertTrue(self.evaluate("document.getElementById('window').hidden"))
                stopped = self.ticks()
                time.sleep(0.5)
                self.assertEqual(self.ticks(), stopped, "ticks ran after Exit")
        self.keep_screenshot("ended")
        self.evaluate("document.getElementById('again').click()")
        self.browser.wait_for("window.halvora?.ready && !document.getElementById('window').hidden")

    def test_address_options_start_the_field_with_them(self):
        self.open("?interval=20&no-dynamics&magnification=1.5&decay-factor=7.5")
        self.assertEqual(self.text("interval"), "Interval  =  20  ms")
        self.wait_ticks(3)
        self.alt("r")
        offered = []
        for _ in range(5):
            offered.append(self.prompt()["answer"])
            self.answer(offered[-1])
        self.assertEqual(offered, ["20", "True", "False", "8", "1.5"])
        self.answer("")
        self.prompt_closed()

    def test_a_refused_address_option_shows_its_line_and_nothing_starts(self):
        for query, line in (
                ("?interval=0,5", "halvora: --interval '0,5': must be a number from 1 to 65535, "
                                  "with a point for decimals"),
                ("?magnification=2&dynamics=yes", "halvora: unexpected value after '--dynamics'"),
                ("?intervall=20", "halvora: unknown option 'intervall'")):
            with self.subTest(query):
                self.open(query)
                self.assertEqual(self.text("refused"), line)
                self.assertTrue(self.evaluate("document.getElementById('window').hidden"))
                self.assertIsNone(self.evaluate("window.halvora"), "the field started")
        self.keep_screenshot("refused-address")

    def test_at_device_pixel_ratio_2_stars_have_twice_the_pixels_and_sharp_edges(self):
        sizes = {}
        for ratio in (1, 2):
            self.open("?interval=20", device_scale_factor=ratio)
            frame = self.box_of("frame")
            self.assertEqual(self.evaluate("[frame.width, frame.height]"),
                             [frame["width"] * ratio, frame["height"] * ratio], "the canvas is not at device pixels")
            self.assertEqual(self.evaluate("devicePixelRatio"), ratio)
            found = []
            deadline = time.monotonic() + 60
            while not found and time.monotonic() < deadline:
                self.wait_ticks(5)
                picture = self.picture()
                for colour in LEVEL1_COLOURS.values():
                    found += [(w, h, picture.edge_ramp(box, colour)) for w, h, box in
                              picture.isolated_stars(colour)]
            self.assertTrue(found, f"no star stood alone at ratio {ratio}")
            sizes[ratio] = found
            if ratio == 2:
                self.keep_screenshot("ratio-2")
        # Every star alone is as wide as high, twice as many pixels across at
        # ratio 2, and its edge shades over one or two pixels, not a blur.
        one = {w for w, _h, _r in sizes[1]}
        two = {w for w, _h, _r in sizes[2]}
        for _w, _h, ramp in sizes[1] + sizes[2]:
            self.assertLessEqual(ramp, 2)
        self.assertTrue(any(abs(b - 2 * a) <= 1 for a in one for b in two), f"ratio 1: {one}, ratio 2: {two}")


    def test_a_hidden_page_runs_and_paints_nothing(self):
        # A browser of its own: a page once hidden stays hidden in headless
        # chromium, and the other tests need theirs in view.
        browser = Browser(WIDTH, HEIGHT)
        try:
            browser.open(self.url + "?interval=1")
            browser.wait_for("halvora.ticksRun() >= 50")
            # Freezing leaves the page hidden, as a tab in the background is:
            # no animation frames, so no ticks and no drawing. (It does not
            # come back to view there; the one capped burst on its return is
            # the tick schedule's, which its own tests hold.)
            browser.send("Page.setWebLifecycleState", {"state": "frozen"})
            browser.send("Page.setWebLifecycleState", {"state": "active"})
            self.assertEqual(browser.evaluate("document.visibilityState"), "hidden")
            hidden_at = browser.evaluate("halvora.ticksRun()")
            browser.evaluate("""(() => { window.puts = 0; const put = CanvasRenderingContext2D.prototype.putImageData;
                CanvasRenderingContext2D.prototype.putImageData = function (...a) { ++window.puts; return put.apply(this, a); };
            })()""")
            time.sleep(1)
            self.assertEqual(browser.evaluate("halvora.ticksRun()"), hidden_at)
            self.assertEqual(browser.evaluate("window.puts"), 0)
        finally:
            browser.close()

    @unittest.skipUnless(DESKTOP_PICTURE, "HALVORA_DESKTOP_PICTURE names no desktop drawing program")
    def test_the_same_field_gives_the_desktops_star_pixels(self):
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                self.open("?interval=20&no-hide-transients", device_scale_factor=ratio)
                # Full screen: the frame without caption, as the desktop's picture draws it.
                self.alt("u")
                self.browser.wait_for("document.getElementById('frame').getBoundingClientRect().left === 0")
                self.wait_ticks(25)
                shown = self.evaluate(f"(() => ({{scene: halvora.scene(), pixels: {CANVAS_PIXELS}}}))()")
                scene, page = shown["scene"], Picture(shown["pixels"])
                self.assertEqual(scene["ratio"], ratio)
                description = f"{scene['width']} {scene['height']} {ratio}\n" + " ".join(map(str, scene["stars"]))
                drawn = subprocess.run([DESKTOP_PICTURE], input=description.encode(), capture_output=True,
                                       check=True).stdout
                header, width, height, _depth, pixels = drawn.split(maxsplit=4)
                self.assertEqual((header, int(width), int(height)), (b"P6", page.width, page.height))
                # The star area of both: inside the outline, below the line the
                # window's border takes through its caption font (the picture's
                # runs along the top edge).
                stars = differing = 0
                worst = None
                for y in range(24 * ratio, page.height - 4 * ratio):
                    for x in range(4 * ratio, page.width - 4 * ratio):
                        mine = page.at(x, y)
                        i = 3 * (y * page.width + x)
                        theirs = tuple(pixels[i:i + 3])
                        stars += mine != BACKGROUND
                        if max(abs(a - b) for a, b in zip(mine, theirs)) > 1:
                            differing += 1
                            worst = worst or (x, y, mine, theirs)
                self.assertGreater(stars, 2000 * ratio * ratio, "too few stars drawn to compare")
                self.assertEqual(differing, 0, f"first differing pixel (x, y, page, desktop): {worst}")


if __name__ == "__main__":
    unittest.main()
