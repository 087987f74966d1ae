// The caption page as a video overlay: the organizer's hide and show, and
// the caption text as a switch, in Chromium against the real local server.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, serverPool, waitForText, waitUntil } from './support/harness.mjs';

let browser;
const pool = serverPool();
const server = (bindings) => pool.start({ room: 'Main Hall', bindings });

before(async () => {
  browser = await launchBrowser();
});

after(() => closeAll(browser, ...pool.servers));

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const shown = (page, selector) => page.$eval(selector, (e) => getComputedStyle(e).display !== 'none');

async function command(stage, name) {
  const reply = await fetch(`${stage.origin}/${name}`, { headers: { 'X-Sayline-Key': stage.key } });
  assert.equal(reply.status, 200);
}

const french = { transcript: 'Bonjour à tous.', inputLanguage: 'fr', outputLanguage: 'de', translation: 'Hallo.' };

test('a hidden overlay still says that the transcription will show, until there is text', async () => {
  const stage = await server({ transcript: '' });
  await command(stage, 'hide');
  const page = await newPage(browser);
  await page.goto(`${stage.origin}/index.html?forVideo=true&autoRetrieve=true`);
  await waitUntil(() => page.evaluate(() => overlayHidden), 5000, 'the page to take the hide');
  assert.equal(await shown(page, '#live-caption-empty2'), true);
  assert.equal(await shown(page, '#live-caption2'), false);

  await stage.setBindings({ transcript: 'Now live.' });
  await waitForText(page, '#live-caption2', 'Now live.');
  await waitUntil(async () => !(await shown(page, '#live-caption-empty2')), 2000, 'the placeholder to go');
  assert.equal(await shown(page, '#live-caption2'), false, 'the caption stays hidden');

  await command(stage, 'show');
  await waitUntil(() => shown(page, '#live-caption2'), 2000, 'the caption to show');
  await page.close();
});

test('in the overlay a click on the caption turns captions on and off', async () => {
  const main = await server(french);
  const page = await newPage(browser);
  await page.goto(`${main.origin}/index.html?forVideo=true`);
  await waitUntil(() => shown(page, '#live-caption-empty2'), 5000, 'the overlay placeholder');
  await page.click('#live-caption-empty2');
  await waitForText(page, '#live-caption2', 'Bonjour à tous.');
  assert.equal(await page.evaluate(() => isStreamingCaptions), true);
  await page.click('#live-caption2');
  assert.equal(await page.evaluate(() => isStreamingCaptions), false);
  await page.close();
});

// The overlay's white text reads at 4.5:1 on its translucent box wherever the
// box lies: on the page's own background or on a white chroma key.
test('the overlay texts read clearly on their translucent box', async () => {
  const main = await server(french);
  for (const query of ['', '&chroma=ffffff']) {
    const page = await newPage(browser);
    await page.goto(`${main.origin}/index.html?forVideo=true${query}`);
    await waitUntil(() => shown(page, '#live-caption-empty2'), 5000, 'the overlay placeholder');
    await page.click('#live-caption-empty2');
    await waitForText(page, '#live-caption2', 'Bonjour à tous.');
    for (const selector of ['#live-caption2', '#live-caption-empty2']) {
      const ratio = await page.$eval(selector, (element) => {
        const rgba = (text) => (text.match(/[\d.]+/g) ?? []).map(Number);
        const [r, g, b] = rgba(getComputedStyle(document.body).backgroundColor);
        const [br, bg, bb, alpha = 1] = rgba(getComputedStyle(element).backgroundColor);
        const under = [br * alpha + r * (1 - alpha), bg * alpha + g * (1 - alpha), bb * alpha + b * (1 - alpha)];
        const luminance = (rgb) => rgb.map((v) => v / 255).map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
          .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
        const text = luminance(rgba(getComputedStyle(element).color).slice(0, 3));
        const ground = luminance(under);
        return (Math.max(text, ground) + 0.05) / (Math.min(text, ground) + 0.05);
      });
      assert.ok(ratio >= 4.5, `${selector}${query}: ${ratio.toFixed(2)}:1`);
    }
    await page.close();
  }
});
