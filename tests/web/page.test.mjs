// The web page in Debian's chromium: the same form, report and behaviour as
// the windows, from the form controller in WebAssembly.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { startBench, openPage, ready, reportText, siteFolder } from './browser.mjs';
import { serve } from '../../web/serve.mjs';

const nativeTool = process.env.TAVROLEN_NATIVE_TOOL ?? 'build/dev/cli/tavrolen-calc';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let bench;
before(async () => { bench = await startBench(); });
after(async () => { await bench?.close(); });

// The estimate the window tests type, and the same as the tool's options.
async function typeEstimate(page) {
  await page.fill('#Edit_b', '12,5');
  await page.fill('#Edit_a', '9');
  await page.fill('#Edit_h', '2,8');
  await page.fill('#CSpinEdit_FrontCount', '2');
  await page.fill('#Edit_FrontWidth', '8');
  await page.fill('#Edit_FrontLong', '2,5');
  await page.fill('#CSpinEdit_WindowCount', '5');
  await page.selectOption('#ComboBox_Window', { index: 4 });
  await page.fill('#CSpinEdit_DoorCount', '2');
  await page.selectOption('#ComboBox_Door', { index: 3 });
  await page.selectOption('#ComboBox_Brick', { index: 2 });
}
const estimateOptions = [
  '--building-length', '12,5', '--building-width', '9', '--wall-height', '2,8',
  '--gable-count', '2', '--gable-width', '8', '--gable-height', '2,5',
  '--window-count', '5', '--window-width', '1.30', '--window-height', '2.20',
  '--door-count', '2', '--door-width', '0.8', '--door-height', '2',
  '--block-length', '390', '--block-width', '190', '--block-height', '188',
  '--block-weight', '10.5', '--block-price', '0',
];

async function axeViolations(page, rulesOff = []) {
  await page.evaluate(axeSource);
  const rules = Object.fromEntries(rulesOff.map((rule) => [rule, { enabled: false }]));
  const result = await page.evaluate(async (options) => (await window.axe.run(document, options)).violations, { rules });
  return result.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the typed estimate gives the Linux tool\'s report byte for byte, and its notice', async () => {
  const { context, page, requests, errors } = await openPage(bench);
  await typeEstimate(page);
  await page.click('#ButtonCalc');
  const expected = execFileSync(nativeTool, estimateOptions, { encoding: 'utf8' });
  assert.equal(await reportText(page), expected);
  const lines = expected.replace(/\n+$/, '').split('\n').length;
  assert.equal(await page.textContent('#notice'), `Отчет обновлен, строк: ${lines}`);
  // Nothing the page asked for left its own origin, and nothing broke.
  assert.deepEqual(requests.filter((url) => !url.startsWith(bench.origin)), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('presets, counts and total-area boxes move the sections as in the windows', async () => {
  const { context, page } = await openPage(bench);
  const state = (id) => page.$eval(`#${id}`, (el) => ({
    value: el.value, disabled: el.disabled, shown: !el.closest('.row').hidden,
  }));
  // Start: the gables, windows and doors closed, their fields locked.
  assert.deepEqual(await state('Edit_WindowWidth'), { value: '0', disabled: true, shown: false });
  assert.equal((await state('Edit_BrickWeight')).value, '9');

  await page.selectOption('#ComboBox_Brick', { index: 2 });
  assert.equal((await state('Edit_BrickWeight')).value, '10.5');

  // A count opens its section; the arrow keys step it; 0 closes it again.
  await page.focus('#CSpinEdit_WindowCount');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.inputValue('#CSpinEdit_WindowCount'), '1');
  assert.deepEqual(await state('Edit_WindowWidth'), { value: '0', disabled: false, shown: true });
  await page.selectOption('#ComboBox_Window', { index: 4 });
  assert.deepEqual(await state('Edit_WindowHeight'), { value: '2.20', disabled: false, shown: true });
  await page.click('#CheckBox_WindowS');
  assert.equal((await state('Edit_WindowS')).disabled, false);
  assert.equal((await state('Edit_WindowWidth')).disabled, true);
  assert.equal((await state('CSpinEdit_WindowCount')).disabled, true);
  await page.click('#CheckBox_WindowS');
  await page.fill('#CSpinEdit_WindowCount', '0');
  assert.deepEqual(await state('Edit_WindowWidth'), { value: '1.30', disabled: true, shown: false });

  // A count's text that is no number reads as 0; leaving a count limits it.
  await page.fill('#CSpinEdit_DoorCount', '12000');
  await page.focus('#Edit_b');
  assert.equal(await page.inputValue('#CSpinEdit_DoorCount'), '9999');
  assert.equal(await page.getAttribute('#CSpinEdit_DoorCount', 'aria-valuenow'), '9999');
  await context.close();
});

test('a refused field: the report emptied, the message shown and tied to the field, the field focused and selected; typed markup stays text', async () => {
  const { context, page, errors } = await openPage(bench);
  await page.click('#ButtonCalc');
  assert.notEqual(await reportText(page), '');
  const markup = '<img src=x onerror=alert(1)>';
  await page.fill('#Edit_b', markup);
  page.on('dialog', () => errors.push('a browser dialog opened'));
  await page.press('#Edit_b', 'Enter');

  assert.equal(await page.isVisible('#error-box'), true);
  const message = 'Длина строения: «<img src=x onerror=alert(1)>»\u00A0— не число.';
  assert.ok((await page.textContent('#error-text')).startsWith(message));
  assert.equal(await reportText(page), '');
  assert.equal(await page.textContent('#notice'), '');
  assert.equal(await page.$$eval('img', (images) => images.length), 0);

  assert.deepEqual(await axeViolations(page), []);
  await page.keyboard.press('Enter');  // the error box's «ОК»
  assert.equal(await page.isVisible('#error-box'), false);
  const focus = await page.evaluate(() => ({
    id: document.activeElement.id,
    selected: document.activeElement.value.slice(document.activeElement.selectionStart,
                                                 document.activeElement.selectionEnd),
    invalid: document.activeElement.getAttribute('aria-invalid'),
    description: document.getElementById(document.activeElement.getAttribute('aria-describedby'))?.textContent,
  }));
  assert.equal(focus.id, 'Edit_b');
  assert.equal(focus.selected, markup);
  assert.equal(focus.invalid, 'true');
  assert.ok(focus.description.startsWith(message));
  assert.deepEqual(await axeViolations(page), []);

  // Every character crosses to the controller and back: one of four UTF-8
  // bytes, and a NUL, which the message names.
  await page.evaluate(() => { document.getElementById('Edit_b').value = 'a\u0000😀'; });
  await page.click('#ButtonCalc');
  assert.ok((await page.textContent('#error-text')).startsWith('Длина строения: «a<U+0000>😀»\u00A0— не число.'));
  await page.keyboard.press('Enter');

  // Mended and calculated again: the mark goes.
  await page.fill('#Edit_b', '7');
  await page.press('#Edit_b', 'Enter');
  assert.equal(await page.getAttribute('#Edit_b', 'aria-invalid'), null);
  assert.notEqual(await reportText(page), '');
  assert.deepEqual(errors, []);
  await context.close();
});

test('openings larger than the walls are refused mid-run: no report stands, the count gets the focus', async () => {
  const { context, page } = await openPage(bench);
  await page.click('#ButtonCalc');
  await page.fill('#CSpinEdit_WindowCount', '1');
  await page.fill('#Edit_WindowHeight', '10');
  await page.fill('#Edit_WindowWidth', '10');
  await page.click('#ButtonCalc');
  assert.ok((await page.textContent('#error-text'))
    .startsWith('Окна (100\u00A0м2) занимают всю площадь стен (90\u00A0м2)'));
  assert.equal(await reportText(page), '');
  await page.click('#error-ok');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'CSpinEdit_WindowCount');
  await context.close();
});

test('the whole estimate by keyboard: Tab through the fields, Enter calculates', async () => {
  const { context, page } = await openPage(bench);
  // The first Tab stop is the first field; Tab selects a field's text, so
  // typing replaces it.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit_b');
  await page.keyboard.type('12,5');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit_a');
  await page.keyboard.type('9');
  await page.keyboard.press('Enter');
  const expected = execFileSync(nativeTool, ['--building-length', '12,5', '--building-width', '9'],
    { encoding: 'utf8' });
  assert.equal(await reportText(page), expected);
  await context.close();
});

test('«Печать» prints only the report, titled «Расчет»; an empty report is refused', async () => {
  const { context, page } = await openPage(bench);
  await page.evaluate(() => {
    window.printed = [];
    window.print = () => window.printed.push({
      title: document.title, text: document.getElementById('print-copy').textContent,
    });
  });
  await page.click('#ButtonPrint');
  assert.ok((await page.textContent('#error-text')).startsWith('Отчет пуст'));
  await page.click('#error-ok');
  await page.click('#ButtonCalc');
  await page.click('#ButtonPrint');
  const printed = await page.evaluate(() => window.printed);
  assert.equal(printed.length, 1);
  assert.equal(printed[0].title, 'Расчет');
  assert.equal(`${printed[0].text}\n`, await reportText(page));
  // On paper: the report's lines and nothing of the form.
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.isVisible('#form'), false);
  assert.equal(await page.isVisible('#print-copy'), true);
  await context.close();
});

test('where the browser can share (phones), «Поделиться» shares the report\'s text', async () => {
  const context = await bench.browser.newContext();
  await context.addInitScript(() => {
    navigator.share = async (data) => { window.shared = data; };
  });
  const page = await context.newPage();
  await page.goto(`${bench.origin}/`);
  await ready(page);
  assert.equal(await page.isDisabled('#ButtonShare'), true);
  await page.click('#ButtonCalc');
  await page.click('#ButtonShare');
  const shared = await page.evaluate(() => window.shared);
  assert.equal(shared.title, 'Расчет');
  assert.equal(`${shared.text}\n`, await reportText(page));
  await context.close();
});

test('the site link opens the maker\'s page with utm_medium=web and the version', async () => {
  const { context, page } = await openPage(bench);
  await page.evaluate(() => {
    window.opened = [];
    window.open = (url, target, features) => { window.opened.push([url, target, features]); };
  });
  await page.click('#LabelSite');
  const [[url, target, features]] = await page.evaluate(() => window.opened);
  assert.match(url, /^https?:\/\/[^/]+\/\?utm_source=calc&utm_medium=web&utm_campaign=Tavrolen&utm_term=\d+\.\d+\.\d+\.\d+$/);
  assert.equal(target, '_blank');
  assert.equal(features, 'noopener');
  await context.close();
});

test('a phone: one column without horizontal scrolling from 320 px, 44 px touch targets, decimal keyboards, the report scrolled into view', async () => {
  const { context, page } = await openPage(bench, { size: { width: 360, height: 740 }, touch: true });
  for (const width of [320, 360, 412]) {
    await page.setViewportSize({ width, height: 740 });
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(overflow, 0, `horizontal scrolling at ${width} px`);
  }
  await page.setViewportSize({ width: 360, height: 740 });
  const small = await page.$$eval('input:not([type=checkbox]), select, button, .check label, #LabelSite',
    (els) => els.filter((el) => el.offsetParent !== null && el.getBoundingClientRect().height < 44)
      .map((el) => el.id || el.outerHTML.slice(0, 60)));
  assert.deepEqual(small, []);
  assert.deepEqual(await page.$$eval('input[type=text]:not([role=spinbutton])',
    (els) => [...new Set(els.map((el) => el.inputMode))]), ['decimal']);
  const button = await page.$eval('#ButtonCalc', (el) => el.getBoundingClientRect());
  const report = await page.$eval('#RichEdit', (el) => el.getBoundingClientRect());
  assert.ok(report.top > button.top, 'the report stands below «Расчитать»');
  await page.tap('#ButtonCalc');
  await page.waitForFunction(() => {
    const box = document.getElementById('RichEdit').getBoundingClientRect();
    return box.top >= 0 && box.top < window.innerHeight / 2;
  });
  assert.deepEqual(await axeViolations(page), []);
  await context.close();
});

test('axe-core finds no violation at start and after a report', async () => {
  const { context, page } = await openPage(bench);
  assert.deepEqual(await axeViolations(page), []);
  await page.click('#ButtonCalc');
  assert.deepEqual(await axeViolations(page), []);
  // Every field has a visible label (a total-area field: its box's caption
  // beside it, as in the windows) and the windows' accessible name.
  const unnamed = await page.$$eval('input:not([type=file]), select', (els) => els
    .filter((el) => !(el.labels?.length || el.closest('.row').querySelector('.check label')) ||
                    !el.getAttribute('aria-label'))
    .map((el) => el.id));
  assert.deepEqual(unnamed, []);
  assert.equal(await page.getAttribute('#Edit_b', 'aria-label'), 'Длина строения, м');
  assert.equal(await page.getAttribute('#RichEdit', 'aria-label'), 'Отчет');
  await context.close();
});

test('after one visit the page opens and calculates offline', async () => {
  const { context, page } = await openPage(bench);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    }
  });
  const caches = await page.evaluate(() => caches.keys());
  assert.equal(caches.length, 1);
  assert.match(caches[0], /^tavrolen-\d+\.\d+\.\d+\.\d+-[0-9a-f]{12}$/);
  await context.setOffline(true);
  await page.reload();
  await ready(page);
  await page.click('#ButtonCalc');
  assert.notEqual(await reportText(page), '');
  await context.close();
});

test('a program that cannot load or run is said so, in an alert, and the form stays inert', async () => {
  for (const [file, failure] of [['tavrolen.js', 'abort'], ['tavrolen.wasm', 'abort'], ['tavrolen.wasm', 'not WebAssembly']]) {
    const context = await bench.browser.newContext();
    const page = await context.newPage();
    await page.route(`**/${file}`, (route) => (failure === 'abort'
      ? route.abort()
      : route.fulfill({ contentType: 'application/wasm', body: 'not WebAssembly' })));
    page.on('pageerror', () => {}); // the module's own report of the failure
    await page.goto(`${bench.origin}/`);
    await page.waitForSelector('#load-error', { state: 'visible', timeout: 30000 });
    assert.equal(await page.getAttribute('#load-error', 'role'), 'alert', `${file}: ${failure}`);
    assert.match(await page.textContent('#load-error'), /^Калькулятор не загрузился/);
    assert.equal(await page.$eval('#form', (form) => form.inert), true);
    // The inert form is out of the accessibility tree, its main landmark
    // with it: nothing in it could be used.
    assert.deepEqual(await axeViolations(page, ['landmark-one-main']), []);
    await context.close();
  }
});

test('a new build replaces the old files on the next visit', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'tavrolen-site-'));
  cpSync(siteFolder, folder, { recursive: true });
  const server = await serve(folder, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const context = await bench.browser.newContext();
  try {
    const page = await context.newPage();
    const controlled = () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
      }
    });
    await page.goto(`${origin}/`);
    await ready(page);
    await controlled();
    const [oldCache] = await page.evaluate(() => caches.keys());

    // The next build: another app.js, and so another cache name in sw.js.
    writeFileSync(join(folder, 'app.js'), `${readFileSync(join(folder, 'app.js'), 'utf8')}// the next build\n`);
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    writeFileSync(join(folder, 'sw.js'), worker.replace(/-[0-9a-f]{12}'/, "-0123456789ab'"));

    await page.reload();
    await ready(page);
    // The new worker installs, fills its cache and drops the old one.
    await page.evaluate(async () => {
      for (;;) {
        const keys = await caches.keys();
        if (keys.length === 1 && keys[0].endsWith('-0123456789ab')) return;
        await new Promise((done) => setTimeout(done, 50));
      }
    });
    await page.reload();
    await ready(page);
    const served = await page.evaluate(async () => (await fetch('app.js')).text());
    assert.ok(served.endsWith('// the next build\n'));
    assert.notEqual(oldCache, (await page.evaluate(() => caches.keys()))[0]);
  } finally {
    await context.close();
    await new Promise((done) => server.close(done));
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the last input is remembered: shown again at the next visit without a report; broken remembered input is left out', async () => {
  const { context, page, errors } = await openPage(bench);
  await typeEstimate(page);
  await page.click('#ButtonCalc');
  await page.reload();
  await ready(page);
  assert.equal(await page.inputValue('#Edit_b'), '12,5');
  assert.equal(await page.inputValue('#CSpinEdit_WindowCount'), '5');
  assert.equal(await page.$eval('#ComboBox_Brick', (el) => el.selectedIndex), 2);
  assert.equal(await page.isDisabled('#Edit_WindowWidth'), false);
  assert.equal(await reportText(page), '');

  // Not an estimate: the start values, a line in the console, no box.
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  await page.evaluate(() => localStorage.setItem('tavrolen.last', '<img src=x onerror=alert(1)>'));
  await page.reload();
  await ready(page);
  assert.equal(await page.inputValue('#Edit_b'), '7');
  assert.equal(await page.isVisible('#error-box'), false);
  assert.equal(warnings.length, 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('«Новый расчет» restores the start values and empties the report', async () => {
  const { context, page } = await openPage(bench);
  await typeEstimate(page);
  await page.click('#ButtonCalc');
  await page.click('#ButtonNew');
  assert.equal(await page.inputValue('#Edit_b'), '7');
  assert.equal(await page.inputValue('#CSpinEdit_WindowCount'), '0');
  assert.equal(await page.isDisabled('#Edit_WindowWidth'), true);
  assert.equal(await reportText(page), '');
  await context.close();
});

test('an estimate saved as a file opens again, and the tool reads it to the same report', async () => {
  const { context, page } = await openPage(bench);
  await typeEstimate(page);
  await page.click('#CheckBox_DoorS');
  await page.fill('#Edit_DoorS', '3,2');
  await page.click('#ButtonCalc');
  const report = await reportText(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#ButtonSave')]);
  assert.equal(download.suggestedFilename(), 'Расчет.tavrolen.json');
  const folder = mkdtempSync(join(tmpdir(), 'tavrolen-estimate-'));
  try {
    const file = join(folder, 'дом.tavrolen.json');
    await download.saveAs(file);
    assert.equal(execFileSync(nativeTool, ['--input', file], { encoding: 'utf8' }), report);

    await page.click('#ButtonNew');
    await page.setInputFiles('#estimate-file', file);
    await page.waitForFunction(() => document.getElementById('RichEdit').value !== '');
    assert.equal(await reportText(page), report);
    assert.equal(await page.inputValue('#Edit_DoorS'), '3,2');
    assert.equal(await page.isChecked('#CheckBox_DoorS'), true);
    assert.equal(await page.$eval('#ComboBox_Window', (el) => el.selectedIndex), 4);

    // A file of another program: its name and what is wrong; the form stays.
    const other = join(folder, 'package.json');
    writeFileSync(other, '{"name": "other"}');
    await page.setInputFiles('#estimate-file', other);
    await page.waitForSelector('#error-box[open]');
    assert.match(await page.textContent('#error-text'), /^Не удалось открыть расчет «package\.json»: /);
    await page.click('#error-ok');
    assert.equal(await page.inputValue('#Edit_DoorS'), '3,2');
    assert.equal(await reportText(page), report);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  await context.close();
});
