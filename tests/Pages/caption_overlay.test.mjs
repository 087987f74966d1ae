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
