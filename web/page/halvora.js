// The page's script: it loads the module (halvora.wasm), asks it what to
// show and where, and tells it what the user did. Every decision the
// desktop window makes (the settings, their prompts and refusals, the
// layout, the ticks, what to draw) is the module's; this script only puts
// it on the page: buttons, a dialog, and a canvas that receives the boxes
// the module drew.
import { systemInterface } from './wasi.js';

// The frame's inks, as the desktop's fallback palette has them (0xRRGGBB).
const kBackground = 0xefefef;
const kLightEdge = '#ffffff';
const kDarkEdge = '#9f9f9f';
const kCaptionInk = '#000000';
// The caption's text stands this many pixels clear of the border line, and
// starts this many twips in from the frame's left edge.
const kCaptionPadding = 2;
const kCaptionIndentTwips = 120;
const kTwipsPerPixel = 15;
// Below this many milliseconds to the next tick the page waits for the next
// animation frame; above it, for a timer first, so that a slow interval
// wakes the page once a tick rather than once a display frame.
const kAnimationFrameWaitMs = 20;
// Indices of the window's texts (halvora_window_text).
const Texts = { frameCaption: 0, refresh: 1, exit: 2, fullScreen: 3, closeFullScreen: 4, windowTitle: 5 };

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const decoder = new TextDecoder();

let exports;
const memory = () => exports.memory;

function readText(pointer) {
  if (pointer === 0) return null;
  return decoder.decode(new Uint8Array(memory().buffer, pointer, exports.halvora_text_length()));
}

// Writes the texts one after the other into the module's scratch buffer.
function writeScratch(...texts) {
  const bytes = texts.map((text) => encoder.encode(text));
  const pointer = exports.halvora_scratch(bytes.reduce((sum, b) => sum + b.length, 0));
  let at = pointer;
  for (const b of bytes) {
    new Uint8Array(memory().buffer, at, b.length).set(b);
    at += b.length;
  }
  return bytes.map((b) => b.length);
}

function boxesAt(pointer, count) {
  const values = new Int32Array(memory().buffer, pointer, 4 * count);
  const boxes = [];
  for (let i = 0; i < count; ++i) {
    const [left, top, right, bottom] = values.subarray(4 * i, 4 * i + 4);
    boxes.push({ left, top, right, bottom, width: right - left, height: bottom - top });
  }
  return boxes;
}

function todayShortDate(pointer, capacity) {
  const date = new Date().toLocaleDateString(undefined, { dateStyle: 'short' });
  const { written } = encoder.encodeInto(date, new Uint8Array(memory().buffer, pointer, capacity));
  return written;
}

async function loadModule() {
  const consoleLine = (fd, line) => (fd === 2 ? console.error : console.log)(line);
  const imports = {
    wasi_snapshot_preview1: systemInterface(memory, consoleLine),
    halvora: { today_short_date: todayShortDate },
  };
  // Read whole rather than streamed: a static host may serve .wasm with any type.
  const bytes = await (await fetch(new URL('halvora.wasm', import.meta.url))).arrayBuffer();
  const { instance } = await WebAssembly.instantiate(bytes, imports);
  exports = instance.exports;
  exports._initialize();
}

const windowText = (which) => readText(exports.halvora_window_text(which));

// "&Refresh" as a caption with its access key underlined.
function setCaption(button, marked) {
  const at = marked.indexOf('&');
  const key = marked[at + 1];
  button.replaceChildren(marked.slice(0, at), Object.assign(document.createElement('u'), { textContent: key }),
                         marked.slice(at + 2));
  button.setAttribute('aria-keyshortcuts', `Alt+${key.toUpperCase()}`);
  button.dataset.key = `Key${key.toUpperCase()}`;
}

// The address's parameters; the refusal line of the first one refused.
function takeAddressOptions() {
  for (const [name, value] of new URLSearchParams(location.search)) {
    const [nameLength] = writeScratch(name, value);
    const refusal = readText(exports.halvora_take_option(nameLength));
    if (refusal !== null) return refusal;
  }
  return null;
}

// ---- The frame: a canvas that shows the module's picture. ----

const frame = {
  canvas: null,
  context: null,
  image: null,
  pixels: 0,
  key: '',
};

function captionFont() {
  const style = getComputedStyle(document.documentElement);
  return { size: parseFloat(style.fontSize), family: style.fontFamily };
}

// The frame's geometry as the window measures it: the border runs through
// the middle of the caption's line, as on a group box.
function measureFrame(box, withCaption) {
  const font = captionFont();
  const context = frame.context;
  context.font = `${font.size}px ${font.family}`;
  const caption = windowText(Texts.frameCaption);
  const metrics = context.measureText(caption);
  const lineHeight = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
  const left = Math.round(kCaptionIndentTwips / kTwipsPerPixel);
  const geometry = { width: box.width, height: box.height, borderTop: Math.floor(lineHeight / 2), caption: null };
  if (withCaption) {
    geometry.caption = { left, right: left + Math.round(metrics.width) + 2 * kCaptionPadding, bottom: lineHeight };
  }
  return { geometry, font, text: caption };
}

// The outline and the caption at device pixels, into the module's chrome.
function drawChrome(measured, ratio) {
  const { geometry, font, text } = measured;
  const width = geometry.width * ratio;
  const height = geometry.height * ratio;
  const canvas = new OffscreenCanvas(width, height);
  const c = canvas.getContext('2d');
  const fill = (box, ink) => {
    c.fillStyle = ink;
    c.fillRect(box.left * ratio, box.top * ratio, box.width * ratio, box.height * ratio);
  };
  fill({ left: 0, top: 0, width: geometry.width, height: geometry.height }, `#${kBackground.toString(16)}`);
  const outline = boxesAt(exports.halvora_outline(), 8);
  for (const side of outline.slice(0, 4)) fill(side, kLightEdge);
  for (const side of outline.slice(4)) fill(side, kDarkEdge);
  if (geometry.caption) {
    const box = { left: geometry.caption.left, top: 0, width: geometry.caption.right - geometry.caption.left,
                  height: geometry.caption.bottom };
    fill(box, `#${kBackground.toString(16)}`);
    c.font = `${font.size * ratio}px ${font.family}`;
    c.fillStyle = kCaptionInk;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.fillText(text, (box.left + box.width / 2) * ratio, (box.height / 2) * ratio);
  }
  const drawn = c.getImageData(0, 0, width, height).data;
  new Uint8Array(memory().buffer, exports.halvora_chrome(), drawn.length).set(drawn);
}

const pixelRatio = () => Math.max(1, Math.round(window.devicePixelRatio || 1));

// A new size, ratio or caption: the canvas and the picture made afresh.
function placeFrame(box, fullScreen) {
  const ratio = pixelRatio();
  const key = [box.left, box.top, box.width, box.height, ratio, fullScreen].join();
  if (key === frame.key) return;
  frame.key = key;
  const { canvas } = frame;
  Object.assign(canvas.style, { left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`,
                                height: `${box.height}px` });
  canvas.width = box.width * ratio;
  canvas.height = box.height * ratio;
  frame.context = canvas.getContext('2d', { alpha: false });
  const measured = measureFrame(box, !fullScreen);
  const g = measured.geometry;
  const c = g.caption ?? { left: 0, right: 0, bottom: 0 };
  frame.pixels = exports.halvora_set_frame(g.width, g.height, g.borderTop, c.left, c.right, c.bottom, ratio,
                                           kBackground);
  frame.image = null;
  drawChrome(measured, ratio);
}

// The module's picture as an ImageData; made again when its memory grew.
function frameImage() {
  const { canvas } = frame;
  if (frame.image === null || frame.image.data.buffer !== memory().buffer) {
    const bytes = new Uint8ClampedArray(memory().buffer, frame.pixels, canvas.width * canvas.height * 4);
    frame.image = new ImageData(bytes, canvas.width, canvas.height);
  }
  return frame.image;
}

// What tests and the benchmark read: how far the model has run, and when
// the first picture reached the screen (milliseconds from navigation: the
// start of the animation frame after the one that put it on the canvas).
const probe = {
  ready: false,
  firstPictureMs: null,
  ticksRun: () => exports.halvora_ticks_run(),
  // The frame's size, ratio and stars as the canvas shows them now.
  scene: () => ({
    width: frame.canvas.width / pixelRatio(),
    height: frame.canvas.height / pixelRatio(),
    ratio: pixelRatio(),
    stars: Array.from(new Uint32Array(memory().buffer, exports.halvora_stars(), 700)),
  }),
};

function putDrawnBoxes() {
  const count = exports.halvora_drawn_count();
  if (count === 0) return;
  const image = frameImage();
  for (let i = 0; i < count; ++i) {
    const [box] = boxesAt(exports.halvora_drawn_box(i), 1);
    frame.context.putImageData(image, 0, 0, box.left, box.top, box.width, box.height);
  }
  if (probe.firstPictureMs === null) {
    probe.firstPictureMs = 0;
    requestAnimationFrame((shown) => { probe.firstPictureMs = shown; });
  }
}

// ---- The window around it. ----

const place = (element, box) =>
  Object.assign(element.style, { left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`,
                                 height: `${box.height}px` });

// The room a button leaves its caption: its borders and padding.
const kButtonMargin = 12;

// One font for the controls in which every caption a control can show, in
// either layout, fits the control's size from the layout, as the window
// fits its own: the page's font, made smaller where a caption would not fit.
function fitCaptionFont(button, label) {
  const font = captionFont();
  const context = frame.context;
  context.font = `${font.size}px ${font.family}`;
  const plain = (which) => windowText(which).replace('&', '');
  const widest = (texts) => Math.max(...texts.map((text) => context.measureText(text).width));
  const buttons = widest([Texts.refresh, Texts.exit, Texts.fullScreen, Texts.closeFullScreen].map(plain));
  const labels = widest([readText(exports.halvora_interval_label()),
                         readText(exports.halvora_widest_interval_label())]);
  const scale = Math.min(1, (button.width - kButtonMargin) / buttons, label.width / labels);
  const size = `${Math.floor(font.size * scale * 10) / 10}px`;
  for (const id of ['refresh', 'exit', 'full-screen', 'interval']) $(id).style.fontSize = size;
}

function layOut() {
  exports.halvora_follow_page(document.documentElement.clientWidth, document.documentElement.clientHeight);
  const [frameBox, refresh, exit, fullScreen, interval] = boxesAt(exports.halvora_places(), 5);
  place($('refresh'), refresh);
  place($('exit'), exit);
  place($('full-screen'), fullScreen);
  place($('interval'), interval);
  fitCaptionFont(refresh, interval);
  placeFrame(frameBox, state.fullScreen);
  exports.halvora_animate();
  putDrawnBoxes();
}

const state = { fullScreen: false, running: false, timer: 0, animation: 0 };

function animate() {
  state.animation = 0;
  if (!state.running) return;
  exports.halvora_animate();
  putDrawnBoxes();
  const wait = exports.halvora_millis_until_wake();
  if (wait > kAnimationFrameWaitMs) {
    state.timer = setTimeout(() => {
      state.timer = 0;
      state.animation = requestAnimationFrame(animate);
    }, wait - kAnimationFrameWaitMs / 2);
  } else {
    state.animation = requestAnimationFrame(animate);
  }
}

function showIntervalLabel() {
  $('interval').textContent = readText(exports.halvora_interval_label());
}

function toggleFullScreen() {
  if ($('prompt').open) return;
  state.fullScreen = exports.halvora_toggle_full_screen() === 1;
  setCaption($('full-screen'), windowText(state.fullScreen ? Texts.closeFullScreen : Texts.fullScreen));
  const root = document.documentElement;
  // The browser's own full screen, where it allows it; the layout does not wait for it.
  if (state.fullScreen && !document.fullscreenElement) root.requestFullscreen?.().catch(() => {});
  if (!state.fullScreen && document.fullscreenElement) document.exitFullscreen().catch(() => {});
  if (!state.fullScreen) $('refresh').focus();
  layOut();
}

function exitProgram() {
  // The program never ends under an open prompt.
  if ($('prompt').open || !state.running) return;
  state.running = false;
  exports.halvora_stop();
  clearTimeout(state.timer);
  cancelAnimationFrame(state.animation);
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  $('window').hidden = true;
  $('ended').hidden = false;
  $('again').focus();
}

// ---- The Refresh prompts, in a modal dialog. ----

function showPrompt() {
  const text = (which) => readText(exports.halvora_prompt_text(which));
  const dialog = $('prompt');
  $('prompt-title').textContent = text(1);
  $('prompt-question').textContent = text(0).replaceAll('\r', '\n');
  $('prompt-refusal').textContent = text(3);
  const answer = $('prompt-answer');
  answer.value = text(2);
  if (!dialog.open) dialog.showModal();
  // Where the window opens it, kept inside the page.
  const left = exports.halvora_prompt_left() / kTwipsPerPixel;
  const top = exports.halvora_prompt_top() / kTwipsPerPixel;
  const root = document.documentElement;
  dialog.style.left = `${Math.max(0, Math.min(left, root.clientWidth - dialog.offsetWidth))}px`;
  dialog.style.top = `${Math.max(0, Math.min(top, root.clientHeight - dialog.offsetHeight))}px`;
  answer.focus();
  answer.select();
}

function answerPrompt(answer) {
  writeScratch(answer);
  const waiting = exports.halvora_answer() === 1;
  showIntervalLabel();
  if (waiting) {
    showPrompt();
    return;
  }
  $('prompt').close();
  $('refresh').focus();
}

function refresh() {
  if ($('prompt').open || !state.running) return;
  if (exports.halvora_refresh() === 1) showPrompt();
}

function connectPrompt() {
  const dialog = $('prompt');
  dialog.querySelector('form').addEventListener('submit', (event) => {
    event.preventDefault();
    answerPrompt(event.submitter?.value === 'cancel' ? '' : $('prompt-answer').value);
  });
  // Esc is Cancel.
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    answerPrompt('');
  });
}

function connectKeyboard() {
  const buttons = [$('refresh'), $('exit'), $('full-screen')];
  document.addEventListener('keydown', (event) => {
    if ($('prompt').open || !state.running) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      $('exit').click();
      return;
    }
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const button = buttons.find((b) => b.dataset.key === event.code);
    if (button === undefined) return;
    event.preventDefault();
    button.click();
  });
}

async function main() {
  await loadModule();
  document.title = windowText(Texts.windowTitle);
  const refusal = takeAddressOptions();
  if (refusal !== null) {
    $('refused').textContent = refusal;
    $('refused').hidden = false;
    return;
  }
  setCaption($('refresh'), windowText(Texts.refresh));
  setCaption($('exit'), windowText(Texts.exit));
  setCaption($('full-screen'), windowText(Texts.fullScreen));
  frame.canvas = $('frame');
  frame.canvas.setAttribute('aria-label', `${windowText(Texts.frameCaption)}: a field of stars`);
  frame.context = frame.canvas.getContext('2d', { alpha: false });
  $('refresh').addEventListener('click', refresh);
  $('exit').addEventListener('click', exitProgram);
  $('full-screen').addEventListener('click', toggleFullScreen);
  $('again').addEventListener('click', () => location.reload());
  connectPrompt();
  connectKeyboard();
  exports.halvora_follow_page(document.documentElement.clientWidth, document.documentElement.clientHeight);
  exports.halvora_start();
  state.running = true;
  showIntervalLabel();
  $('window').hidden = false;
  layOut();
  $('refresh').focus();
  window.addEventListener('resize', () => state.running && layOut());
  window.halvora = probe;
  probe.ready = true;
  animate();
}

main().catch((error) => {
  console.error(error);
  $('refused').textContent = `halvora: ${error.message}`;
  $('refused').hidden = false;
});
