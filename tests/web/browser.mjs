// The page's test bench: the built site served on a free loopback port and
// Debian's headless chromium driven by playwright-core, with every request
// the page makes recorded.
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';

export const siteFolder = process.env.TAVROLEN_WEB_SITE ?? 'build/web/site';

// Flags for a browser on a machine without a network of its own.
const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

export async function startBench() {
  const server = await serve(siteFolder, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: chromiumArgs,
  });
  return {
    origin,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A new page in a context of its own, at `size`; opened on the site and
// waited for until the controller works. `requests` lists every URL asked
// for, `errors` every script error and CSP report.
export async function openPage(bench, { size = { width: 1100, height: 800 }, touch = false } = {}) {
  const context = await bench.browser.newContext({ viewport: size, hasTouch: touch, isMobile: touch });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  context.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(`${bench.origin}/`);
  await ready(page);
  return { context, page, requests, errors };
}

export async function ready(page) {
  await page.waitForSelector('html[data-ready]', { timeout: 30000 });
}

// The report as the tool writes it: each line ended by a line feed.
export async function reportText(page) {
  const value = await page.inputValue('#RichEdit');
  return value === '' ? '' : `${value}\n`;
}
