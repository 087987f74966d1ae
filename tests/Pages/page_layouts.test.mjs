// How the pages lay out on a phone and on a desktop, in Chromium against the
// real local server: no text box shows a cut line, no button wraps, the
// caption page's header keeps its texts apart, and its footer follows the
// chosen language. Each page and width leaves a screenshot.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, openMenu, saveScreenshot, serverPool, waitForText, waitUntil }
  from './support/harness.mjs';

let browser;
const pool = serverPool();

before(async () => {
  browser = await launchBrowser();
});

after(() => closeAll(browser, ...pool.servers));

const widths = [
  { name: 'phone', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
  { name: 'desktop', viewport: { width: 1280, height: 800 } },
];

// Long enough to overflow every caption box.
const longText = Array.from({ length: 40 }, (_, i) => `Sentence number ${i + 1} of the talk goes on a while.`).join(' ');

const bindings = {
  transcript: longText, inputLanguage: 'en', outputLanguage: 'es', translation: longText,
  outputLanguage2: 'ar', translation2: longText,
};

// For each element: how many lines its visible box holds and where its
// scrolled content starts against its line grid (both whole when no line
// shows cut).
function lineFit(page, selector) {
  return page.$$eval(selector, (all) => all.filter((e) => e.offsetParent !== null || getComputedStyle(e).position === 'fixed')
    .map((e) => {
      const style = getComputedStyle(e);
      const line = parseFloat(style.lineHeight);
      const inner = e.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      return { id: e.id, lines: inner / line, offset: e.scrollTop / line, scrolled: e.scrollHeight > e.clientHeight };
    }));
}

function assertWholeLines(fits, what) {
  assert.ok(fits.length > 0, `${what}: no box shown`);
  for (const fit of fits) {
    assert.ok(fit.scrolled, `${what} #${fit.id}: the text should overflow its box`);
    assert.ok(Math.abs(fit.lines - Math.round(fit.lines)) < 0.06, `${what} #${fit.id} holds ${fit.lines} lines`);
    assert.ok(Math.abs(fit.offset - Math.round(fit.offset)) < 0.06, `${what} #${fit.id} scrolled ${fit.offset} lines`);
  }
}

for (const { name, viewport } of widths) {
  test(`${name}: the multilingual page shows whole lines under each language label`, async () => {
    const server = await pool.start({ room: 'Main Hall', bindings });
    const page = await newPage(browser);
    await page.setViewport(viewport);
    await page.goto(`${server.origin}/black.html`);
    await waitUntil(() => page.$eval('#translation-2-box', (e) => !e.hidden), 5000, 'the boxes to fill');
    assertWholeLines(await lineFit(page, '.box-text'), 'black.html');
    // The label sits fully above its text.
    const overlaps = await page.$$eval('.box:not([hidden])', (boxes) => boxes.map((box) => {
      const title = box.querySelector('.box-title').getBoundingClientRect();
      const text = box.querySelector('.box-text').getBoundingClientRect();
      return title.bottom - text.top;
    }));
    for (const overlap of overlaps) assert.ok(overlap <= 0, `a label covers its text by ${overlap}px`);
    console.log(`screenshot: ${await saveScreenshot(page, `black-${name}`)}`);
    await page.close();
  });

  test(`${name}: the video overlay shows whole lines`, async () => {
    const server = await pool.start({ room: 'Main Hall', bindings });
    const page = await newPage(browser);
    await page.setViewport(viewport);
    await page.goto(`${server.origin}/index.html?forVideo=true&autoRetrieve=true&scrollSpeed=1`);
    await waitUntil(() => page.$eval('#live-caption2', (e) => e.textContent.length > 0 && !e.classList.contains('hidden')),
      5000, 'the overlay caption');
    // The scrolling animation ends at the bottom.
    await waitUntil(() => page.$eval('#live-caption2', (e) => e.scrollTop + e.clientHeight >= e.scrollHeight - 1), 5000,
      'the overlay to scroll to its end');
    assertWholeLines(await lineFit(page, '#live-caption2'), 'overlay');
    console.log(`screenshot: ${await saveScreenshot(page, `overlay-${name}`)}`);
    await page.close();
  });

  test(`${name}: the link builder's "Copy URL" buttons stay on one line`, async () => {
    const server = await pool.start({ room: 'A Rather Long Stream Name For The Main Hall' });
    const page = await newPage(browser);
    await page.setViewport(viewport);
    await page.goto(`${server.origin}/url.html`);
    await waitUntil(() => page.$eval('#localUrl', (e) => e.textContent.length > 0), 5000, 'the addresses');
    const buttons = await page.$$eval('button.copy', (all) => all.map((e) => {
      const style = getComputedStyle(e);
      const inner = e.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      return { text: e.textContent, lines: inner / parseFloat(style.lineHeight), right: e.getBoundingClientRect().right };
    }));
    assert.ok(buttons.length >= 4);
    for (const button of buttons) {
      assert.ok(button.lines < 1.5, `"${button.text}" takes ${button.lines} lines`);
      assert.ok(button.right <= viewport.width, `"${button.text}" leaves the page`);
    }
    console.log(`screenshot: ${await saveScreenshot(page, `url-${name}`)}`);
    await page.close();
  });

  test(`${name}: the caption page's header keeps the stream name and the title apart`, async () => {
    // A generated stream name: one long word, then more.
    const server = await pool.start({ room: 'Brightharbor204816 Annual Members Meeting', bindings });
    const page = await newPage(browser);
    await page.setViewport(viewport);
    await page.goto(`${server.origin}/index.html`);
    await waitForText(page, '#caption-header', 'Captions & Translations');
    // Where the texts are drawn (also past their boxes), and the button.
    const boxes = await page.evaluate(() => ['#logo-text', '#caption-header', '#menu-toggle'].map((selector) => {
      const element = document.querySelector(selector);
      const range = document.createRange();
      range.selectNodeContents(element);
      const r = selector === '#menu-toggle' ? element.getBoundingClientRect() : range.getBoundingClientRect();
      return { selector, left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    }));
    const gap = 8;
    const apart = (a, b) => a.right + gap <= b.left || b.right + gap <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    for (let i = 0; i < boxes.length; ++i) {
      assert.ok(boxes[i].left >= 0 && boxes[i].right <= viewport.width, `${boxes[i].selector} leaves the page`);
      for (let j = i + 1; j < boxes.length; ++j)
        assert.ok(apart(boxes[i], boxes[j]), `${boxes[i].selector} and ${boxes[j].selector} overlap`);
    }
    console.log(`screenshot: ${await saveScreenshot(page, `caption-header-${name}`)}`);
    await page.close();
  });
}

test('the caption page\'s footer follows the chosen language', async () => {
  const server = await pool.start({ room: 'Main Hall', bindings });
  const page = await newPage(browser);
  await page.setViewport(widths[0].viewport);
  await page.goto(`${server.origin}/index.html`);
  await waitForText(page, '#hotmail a', 'PS: I love you. Get free event subtitles & translations');
  await openMenu(page);
  await page.click('#language-section [data-lang="es"]');
  await waitForText(page, '#caption-header', 'Subtítulos y traducciones');
  assert.equal(await page.$eval('#hotmail a', (e) => e.textContent),
    'PD: Te quiero. Consigue subtítulos y traducciones gratis para eventos');
  // Every language of the menu has its own footer, not the English one.
  const footers = await page.evaluate(() => Object.keys(INTERFACE_TEXTS).map((code) => [code, interfaceTexts(code).hotmail]));
  const english = footers.find(([code]) => code === 'en')[1];
  for (const [code, footer] of footers) {
    assert.equal(typeof footer, 'string', code);
    assert.ok(footer.length > 0, code);
    // The rows whose interface texts are English keep the English footer.
    if (code !== 'en' && await page.evaluate((c) => INTERFACE_TEXTS[c][0] !== INTERFACE_TEXTS.en[0], code))
      assert.notEqual(footer, english, code);
  }
  console.log(`screenshot: ${await saveScreenshot(page, 'caption-footer-es-phone')}`);
  await page.close();
});
