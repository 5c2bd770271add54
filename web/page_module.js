// The module's side of the page (linked in as --post-js): the controller as
// Module.Page for web/site/app.js, and the helpers of web/page_view.cpp's
// view calls. Texts cross as UTF-8 in the module's memory: to the module as
// blocks from malloc (a 32-bit size, then the bytes; a list: its count, then
// each text), which the receiver frees; from the module as address and size.

var pageView = null;
var utf8Encoder = new TextEncoder();
var utf8Decoder = new TextDecoder();

function textAt(address, size) {
  return utf8Decoder.decode(HEAPU8.subarray(address, address + size));
}

// The lines of a report: each line's address and size, in 32-bit words.
function linesAt(spans, count) {
  const lines = [];
  for (let i = 0; i < count; i += 1) {
    const at = (spans >> 2) + 2 * i;
    lines.push(textAt(HEAPU32[at], HEAPU32[at + 1]));
  }
  return lines;
}

function newBlock(texts, counted) {
  const encoded = texts.map((text) => utf8Encoder.encode(text));
  const size = encoded.reduce((sum, bytes) => sum + 4 + bytes.length, counted ? 4 : 0);
  const block = _malloc(size);
  if (block === 0) throw new Error('out of memory');
  const data = new DataView(HEAPU8.buffer, block, size);
  let at = 0;
  if (counted) {
    data.setUint32(at, encoded.length, true);
    at += 4;
  }
  for (const bytes of encoded) {
    data.setUint32(at, bytes.length, true);
    HEAPU8.set(bytes, block + at + 4);
    at += 4 + bytes.length;
  }
  return block;
}

function newText(text) {
  return newBlock([String(text)], false);
}

function newLines(lines) {
  return newBlock(lines.map(String), true);
}

// A block from the module, read and freed; null for none.
function takeText(block) {
  if (block === 0) return null;
  const text = textAt(block + 4, new DataView(HEAPU8.buffer, block, 4).getUint32(0, true));
  _free(block);
  return text;
}

// The page's form: the controller, with `view` the page's view object.
Module['Page'] = class {
  constructor(view) {
    pageView = view;
  }

  start() { _tavrolen_page_start(); }
  calculate() { _tavrolen_page_calculate(); }
  listPicked(list) { _tavrolen_page_list_picked(newText(list)); }
  countChanged(count) { _tavrolen_page_count_changed(newText(count)); }
  totalAreaClicked(box) { _tavrolen_page_total_area_clicked(newText(box)); }
  print() { _tavrolen_page_print(); }
  openSite() { _tavrolen_page_open_site(); }
  newEstimate() { _tavrolen_page_new_estimate(); }
  openEstimateText(name, text) { _tavrolen_page_open_estimate_text(newText(name), newText(text)); }
  saveEstimate() { _tavrolen_page_save_estimate(); }
};

// The count rule's steps: the text after `steps` arrow presses, and the text
// leaving a count leaves in it (null when it stays).
Module['steppedCountText'] = (text, steps) => takeText(_tavrolen_stepped_count_text(newText(text), steps));
Module['rangeLimitedCountText'] = (text) => takeText(_tavrolen_range_limited_count_text(newText(text)));
