// The page's pictures for the README: docs/screenshot-web-phone.png (a phone,
// 360 x 740, after a calculation, scrolled to the report) and
// docs/screenshot-web-wide.png (a wide screen after the typed estimate).
//   node tests/web/screenshots.mjs       (the site built in build/web/site)
import { startBench, openPage } from './browser.mjs';

const bench = await startBench();
try {
  const wide = await openPage(bench, { size: { width: 1280, height: 800 } });
  await wide.page.fill('#Edit_b', '12,5');
  await wide.page.fill('#Edit_a', '9');
  await wide.page.fill('#CSpinEdit_WindowCount', '5');
  await wide.page.selectOption('#ComboBox_Window', { index: 4 });
  await wide.page.click('#ButtonCalc');
  await wide.page.evaluate(() => window.scrollTo(0, 0));
  await wide.page.screenshot({ path: 'docs/screenshot-web-wide.png' });
  await wide.context.close();

  const phone = await openPage(bench, { size: { width: 360, height: 740 }, touch: true });
  await phone.page.tap('#ButtonCalc');
  await phone.page.waitForTimeout(300);
  await phone.page.evaluate(() => window.scrollBy(0, -160));
  await phone.page.screenshot({ path: 'docs/screenshot-web-phone.png' });
  await phone.context.close();
  console.log('saved docs/screenshot-web-wide.png and docs/screenshot-web-phone.png');
} finally {
  await bench.close();
}
