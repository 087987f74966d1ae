// What the caption page asks its server for, in Chromium against the real
// local server.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, newPage, startServer, waitUntil } from './support/harness.mjs';

let browser;
let stage;

before(async () => {
  browser = await launchBrowser();
  stage = await startServer({ room: 'Main Hall & Co', bindings: { transcript: 'Hello.' } });
});

after(async () => {
  await browser?.close();
  await stage?.stop();
});

const rooms = [
  { name: 'the caption page', path: 'index.html' },
  { name: 'the loopback caption page', path: 'index2.html' },
];

for (const r of rooms) {
  test(`${r.name} polls its own origin at the stream's address and nothing more`, async () => {
    const page = await newPage(browser);
    await page.goto(`${stage.origin}/${r.path}?autoRetrieve=true`);
    const snapshots = () => page.requests.filter((url) => url.includes('/stream/LiteGetStream'));
    await waitUntil(() => snapshots().length >= 3, 5000, 'three snapshot requests');
    assert.equal(await page.$eval('#live-caption', (e) => e.textContent), 'Hello.');
    const expected = `${stage.origin}/stream/LiteGetStream?streamName=Main%20Hall%20%26%20Co`;
    assert.deepEqual([...new Set(snapshots())], [expected]);
    await page.close();
  });
}
