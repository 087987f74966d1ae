// The organizer links as the server panel of a stream screen shows them: an
// organizer who has only those addresses reaches the control and assistant
// pages, and the assistant the panel hosts answers the assistant page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, newPage, startServerAndBrowser, waitUntil } from './support/harness.mjs';

let server;
let browser;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room: 'Main Hall', panel: true,
    bindings: { transcript: 'Today we talk about photosynthesis.' } }));
});

after(() => closeAll(browser, server));

test('the panel shows a control link and an assistant link on this server, keyed in the fragment', () => {
  for (const [shown, page] of [[server.controlLink, '/control.html'], [server.assistantLink, '/smart.html']]) {
    const link = new URL(shown);
    assert.equal(link.origin, server.origin);
    assert.equal(link.pathname, page);
    assert.equal(link.search, '', 'the key never goes into the request line');
    assert.equal(link.hash, `#key=${server.key}`);
  }
});

test('following only the control link on screen, Stop stops the stream', async (t) => {
  const page = await newPage(browser);
  t.after(() => page.close());
  await page.goto(server.controlLink);
  const seen = server.events.length;
  const lines = page.consoleLines.length;
  // What the page itself logs, not the browser's own lines (a missing icon).
  const logged = () => page.consoleLines.slice(lines).filter((l) => l.startsWith('log: ') || l.startsWith('error: Error'));
  await page.click('[data-command="stop"]');
  await waitUntil(() => logged().length > 0, 5000, 'the reply to stop');
  assert.deepEqual(logged(), ['log: Success: stop']);
  assert.ok(server.events.slice(seen).some((e) => e.event === 'stop'), 'the screen was asked to stop');
});

test('the assistant link\'s Summarize gets the hosted assistant\'s answer, not an empty one', async (t) => {
  const page = await newPage(browser);
  t.after(() => page.close());
  await page.goto(server.assistantLink);
  await page.click('#btnSummarize');
  await server.waitForEvent('prompt', 5000, (e) => e.text === 'Create a summary for this transcript: ');
  // This machine has no on-device model: the page reads why.
  await page.waitForFunction(() => document.querySelector('#summaryBox').textContent.trim() ===
    'Your transcription device is not eligible for this feature.', { timeout: 10000, polling: 100 });
  await page.waitForFunction(() => document.querySelector('#summaryStatus').textContent.trim() === 'Done',
    { timeout: 5000, polling: 50 });
});
