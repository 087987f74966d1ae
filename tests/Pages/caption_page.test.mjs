import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, newPage, startServer, waitUntil } from './support/harness.mjs';

let server;
let browser;

before(async () => {
  server = await startServer({ room: 'Main Hall', bindings: { transcript: 'Good morning everyone.', inputLanguage: 'en' } });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

test('the caption page loads from the local server and shows the live transcript', async () => {
  const page = await newPage(browser);
  await page.goto(`${server.origin}/index.html`);
  await waitUntil(async () => (await page.$eval('#live-caption', (e) => e.textContent)) === 'Good morning everyone.',
    5000, 'the transcript');
  await server.setBindings({ transcript: 'Good morning everyone. Welcome.' });
  await waitUntil(async () => (await page.$eval('#live-caption', (e) => e.textContent)).endsWith('Welcome.'),
    5000, 'the new transcript');
  await page.close();
});
