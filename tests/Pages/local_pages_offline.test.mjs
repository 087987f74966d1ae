import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, newPage, startServerAndBrowser } from './support/harness.mjs';

const ROOM = `Room "A" <script>alert(1)</script> it's`;

let server;
let browser;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room: ROOM }));
});

after(() => closeAll(browser, server));

// One URL component as RFC 3986 wants it: only unreserved characters stay.
const component = (text) =>
  encodeURIComponent(text).replace(/[!'()*]/g, (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`);

const PAGES = [
  { name: 'translation.html', constant: 'API_URL', value: (o) => o, icons: true, bootstrapScript: false, jquery: '3.5.1' },
  { name: 'black.html', constant: 'API_URL', value: (o) => `${o}/stream/LiteGetStream?streamName=${component(ROOM)}`,
    icons: false, bootstrapScript: false, jquery: null },
  // The organizer's pages call their own origin, whatever name it was opened by.
  { name: 'smart.html', constant: null, icons: true, bootstrapScript: false, jquery: null },
  { name: 'control.html', constant: null, icons: true, bootstrapScript: true, jquery: null },
];

for (const p of PAGES) {
  test(`${p.name} loads everything from this server${p.constant ? ' and carries its address' : ''}`, async (t) => {
    const page = await newPage(browser);
    t.after(() => page.close());
    const failures = [];
    page.on('requestfailed', (request) => failures.push(`${request.url()}: ${request.failure()?.errorText}`));
    page.on('response', (response) => {
      // The favicon too, which the browser asks for on its own.
      if (response.status() >= 400) failures.push(`${response.url()}: ${response.status()}`);
    });

    const response = await page.goto(`${server.origin}/${p.name}#key=${server.key}`, { waitUntil: 'load' });
    assert.equal(response.status(), 200);
    const html = await response.text();
    assert.ok(!html.includes('{{'), 'every placeholder is filled');

    if (p.constant) assert.equal(await page.evaluate(p.constant), p.value(server.origin));
    assert.deepEqual(page.requests.filter((url) => !url.startsWith(`${server.origin}/`)), []);
    assert.deepEqual(failures, []);
    assert.deepEqual(page.consoleLines.filter((l) => l.startsWith('pageerror')), []);

    const sheets = await page.$$eval('link[rel="stylesheet"]', (links) => links.map((l) => l.sheet?.cssRules.length ?? 0));
    assert.ok(sheets.every((rules) => rules > 0), `every style sheet applies: ${sheets}`);
    if (p.icons) {
      const iconFont = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].some((f) => f.family.includes('Font Awesome') && f.status === 'loaded');
      });
      assert.equal(iconFont, true, 'the icon font loads from /vendor/');
    }
    assert.equal(await page.evaluate(() => typeof window.bootstrap), p.bootstrapScript ? 'object' : 'undefined');
    assert.equal(await page.evaluate(() => window.jQuery?.fn.jquery ?? null), p.jquery);
  });
}
