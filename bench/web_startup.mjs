// bench/web-startup's measurements; see that script.
import { startBench } from '../tests/web/browser.mjs';

const runs = Number(process.argv[2] ?? 7);
// Chromium DevTools' "Fast 3G": 562.5 ms latency, 1.44 Mbit/s down, 675 kbit/s up.
const fast3g = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Opens the page (or reloads it) under the slow network and processor; the
// time is the page's own mark at the moment the controller works, from the
// start of the navigation.
async function visit(page, cdp, reload) {
  let bytes = 0;
  const count = (event) => { bytes += event.encodedDataLength; };
  cdp.on('Network.loadingFinished', count);
  await cdp.send('Network.emulateNetworkConditions', fast3g);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  if (reload) await page.reload();
  else await page.goto(page.benchUrl);
  await page.waitForSelector('html[data-ready]', { timeout: 60000 });
  const ready = await page.evaluate(() => performance.getEntriesByName('tavrolen-ready')[0].startTime);
  const untilReady = bytes;
  // Whatever the offline worker fetches to keep, once the page works.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    }
  });
  await page.waitForTimeout(300);
  cdp.off('Network.loadingFinished', count);
  return { ready, bytesUntilReady: untilReady, bytes };
}

// From the click to the next frame drawn with the report in it.
async function clickToReport(page) {
  return page.evaluate(() => new Promise((done) => {
    const report = document.getElementById('RichEdit');
    report.value = '';
    const start = performance.now();
    document.getElementById('ButtonCalc').click();
    requestAnimationFrame(() => requestAnimationFrame(() => {
      if (report.value === '') throw new Error('no report');
      done(performance.now() - start);
    }));
  }));
}

const bench = await startBench();
const results = { first: [], repeat: [], clickFast: [], clickSlow: [] };
try {
  for (let i = 0; i < runs; i += 1) {
    const context = await bench.browser.newContext({ viewport: { width: 360, height: 740 } });
    const page = await context.newPage();
    page.benchUrl = `${bench.origin}/`;
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
    results.first.push(await visit(page, cdp, false));
    results.repeat.push(await visit(page, cdp, true));
    results.clickSlow.push(await clickToReport(page));
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    results.clickFast.push(await clickToReport(page));
    await context.close();
  }
} finally {
  await bench.close();
}

const kb = (bytes) => (bytes / 1000).toFixed(1);
const ms = (value) => value.toFixed(0);
// The median, and the fastest and slowest run beside it.
const spread = (values) => `${ms(median(values))} ms (${ms(Math.min(...values))}–${ms(Math.max(...values))})`;
console.log(`${runs} runs, medians; "Fast 3G" and 4x CPU slowdown for the visits`);
console.log(`first visit:  ${kb(median(results.first.map((r) => r.bytesUntilReady)))} kB until usable, ` +
            `${kb(median(results.first.map((r) => r.bytes)))} kB with the offline copies, ` +
            `usable after ${spread(results.first.map((r) => r.ready))}`);
console.log(`repeat visit: ${kb(median(results.repeat.map((r) => r.bytes)))} kB, ` +
            `usable after ${spread(results.repeat.map((r) => r.ready))}`);
console.log(`click to drawn report: ${median(results.clickFast).toFixed(1)} ms, ` +
            `${median(results.clickSlow).toFixed(1)} ms with 4x CPU slowdown`);
