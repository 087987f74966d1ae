// Fail-over of the caption page from a primary server on 127.0.0.1 to a
// backup server on 127.0.0.2, both real and on the same port.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, serverPool, waitUntil } from './support/harness.mjs';

let browser;
let backup;
let port;
const { servers, start: server } = serverPool();

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// What `run` gives in the page; null while a page is still loading (its
// address changes before the new document can run anything).
const evaluateLoaded = (page, run) =>
  page.evaluate(run).catch((error) => {
    if (/context was destroyed|Cannot find context/.test(error.message)) return null;
    throw error;
  });
const captionOf = (page) => evaluateLoaded(page, () => document.querySelector('#live-caption')?.textContent ?? null);
// The page moved to the backup has loaded, and so has sent what it sends on
// load: a loaded machine can take seconds to start a page anew.
const movedPageLoaded = (page) =>
  waitUntil(() => evaluateLoaded(page, () => location.hostname === '127.0.0.2' && document.readyState === 'complete'),
    30000, 'the moved page to load');
const informs = () => backup.events.filter((e) => e.event === 'inform').length;

// Fails the page's polls while `polls.failing` is set (as a refused
// connection) and counts the failed and the answered ones.
async function interceptPolls(page) {
  const polls = { failing: false, failed: 0, answered: 0 };
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!request.url().includes('/stream/LiteGetStream')) return request.continue();
    if (polls.failing) {
      polls.failed++;
      return request.abort('connectionrefused');
    }
    polls.answered++;
    return request.continue();
  });
  return polls;
}

before(async () => {
  browser = await launchBrowser();
  // The backup takes a free port first; each primary then listens on that
  // same port on 127.0.0.1, as every machine of an event uses one port.
  backup = await server({ bind: '127.0.0.2', bindings: { transcript: 'Backup speaking.' } });
  port = backup.port;
});

after(() => closeAll(browser, ...servers));

// A primary on the backup's port, stopped when its test ends, passed or
// failed: the next test listens there.
async function startPrimary(t, bindings) {
  const primary = await server({ port, bindings });
  t.after(() => primary.stop());
  return primary;
}

test('after maxRetries failed polls the page informs the backup once and moves there', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Primary speaking.', backupIPAddress: '127.0.0.2',
    maxRetriesBeforeFailover: 3 });
  const page = await newPage(browser);
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true&fontSize=20px`);
  await waitUntil(async () => (await captionOf(page)) === 'Primary speaking.', 5000, 'the primary caption');
  const before = informs();

  await primary.stop();
  await waitUntil(() => new URL(page.url()).hostname === '127.0.0.2', 10000, 'the page to move');
  await movedPageLoaded(page);
  const moved = new URL(page.url());
  assert.equal(moved.port, String(port));
  assert.equal(moved.pathname, '/index.html');
  assert.equal(moved.searchParams.get('autoRetrieve'), 'true');
  assert.equal(moved.searchParams.get('fromBackup'), 'true');
  assert.equal(moved.searchParams.get('fontSize'), '20px');
  await waitUntil(async () => (await captionOf(page)) === 'Backup speaking.', 5000, 'the backup caption');

  await waitUntil(() => informs() - before >= 2, 5000, 'the inform of the moved page');
  await sleep(1000);
  assert.equal(informs() - before, 2, 'the backup is informed once by the failing page and once by the moved one');
  await page.close();
});

test('a page opened with "fromBackup" informs its own machine on load', async () => {
  const page = await newPage(browser);
  const before = informs();
  await page.goto(`${backup.origin}/index.html?fromBackup=true`);
  await waitUntil(() => informs() - before === 1, 5000, 'the inform on load');
  // The browser's report of the request may come after the server's.
  await waitUntil(() => page.requests.includes(`${backup.origin}/inform`), 5000, 'the inform sent to the page\'s own host');
  await waitUntil(() => page.consoleLines.some((l) => l.includes('inform: Success')), 5000, 'the logged answer');
  await page.goto(`${backup.origin}/index.html`);
  await sleep(500);
  assert.equal(informs() - before, 1, 'without the flag nothing is sent');
  await page.close();
});

test('the page leaves only once its inform request has been answered', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Slow backup.', backupIPAddress: '127.0.0.2',
    maxRetriesBeforeFailover: 2 });
  const page = await newPage(browser);
  let informSentAt = 0;
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (!request.url().endsWith('/inform')) return request.continue();
    // A slow network: the answer comes long after the next poll tick.
    await sleep(1500);
    informSentAt = Date.now();
    return request.continue();
  });
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true`);
  await waitUntil(async () => (await captionOf(page)) === 'Slow backup.', 5000, 'the primary caption');
  const before = informs();
  await primary.stop();
  await waitUntil(() => new URL(page.url()).hostname === '127.0.0.2', 10000, 'the page to move');
  const movedAt = Date.now();
  assert.ok(informSentAt > 0 && informSentAt <= movedAt, 'moved after the inform went out');
  await movedPageLoaded(page);
  await waitUntil(() => informs() - before >= 2, 5000, 'the inform of the moved page');
  await sleep(500);
  assert.equal(informs() - before, 2, 'the failing page and the moved one');
  await page.close();
});

test('a retry limit of 0 keeps a primary that answers and fails over after the first failed poll', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Zero retries.', backupIPAddress: '127.0.0.2',
    maxRetriesBeforeFailover: 0 });
  const page = await newPage(browser);
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true`);
  await waitUntil(async () => (await captionOf(page)) === 'Zero retries.', 5000, 'the primary caption');
  await sleep(1500);
  assert.equal(new URL(page.url()).hostname, '127.0.0.1', 'a primary that answers is kept');
  const before = informs();
  await primary.stop();
  await waitUntil(() => new URL(page.url()).hostname === '127.0.0.2', 10000, 'the page to move');
  await movedPageLoaded(page);
  await waitUntil(() => informs() - before === 2, 3000, 'the backup to be informed, and again by the moved page');
  await page.close();
});

test('a primary that answers again before maxRetries failures in a row is kept', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Still here.', backupIPAddress: '127.0.0.2',
    maxRetriesBeforeFailover: 3 });
  const page = await newPage(browser);
  const polls = await interceptPolls(page);
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true`);
  await waitUntil(async () => (await captionOf(page)) === 'Still here.', 5000, 'the caption');
  const before = informs();

  // Two failures, an answer, two failures, an answer...: never three in a row.
  for (let round = 0; round < 3; round++) {
    polls.failed = 0;
    polls.failing = true;
    await waitUntil(() => polls.failed >= 2, 5000, 'two failed polls');
    polls.failing = false;
    const seen = polls.answered;
    await waitUntil(() => polls.answered > seen, 5000, 'an answered poll');
    await sleep(100);
  }
  await sleep(1500);
  assert.equal(new URL(page.url()).hostname, '127.0.0.1');
  assert.equal(informs() - before, 0);
  await page.close();
});

test('a page that reached maxRetries failures while no backup was known moves once a snapshot brings one', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Recovered.', backupIPAddress: '',
    maxRetriesBeforeFailover: 2 });
  const page = await newPage(browser);
  const polls = await interceptPolls(page);
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true`);
  await waitUntil(async () => (await captionOf(page)) === 'Recovered.', 5000, 'the caption');
  const before = informs();
  polls.failing = true;
  await waitUntil(() => polls.failed >= 4, 5000, 'four failed polls');
  polls.failing = false;
  const seen = polls.answered;
  await waitUntil(() => polls.answered > seen + 1, 5000, 'answered polls');
  assert.ok(await page.evaluate(() => failedAttempts) >= 2, 'answers after the limit do not reset the count');
  assert.equal(new URL(page.url()).hostname, '127.0.0.1', 'no backup known yet');
  assert.equal(informs() - before, 0, 'nobody to inform while no backup is known');

  // The backup becomes known only now, while the primary answers again.
  await primary.setBindings({ backupIPAddress: '127.0.0.2' });
  await waitUntil(() => new URL(page.url()).hostname === '127.0.0.2', 5000, 'the page to move');
  assert.equal(new URL(page.url()).searchParams.get('fromBackup'), 'true');
  await movedPageLoaded(page);
  await waitUntil(() => informs() - before >= 1, 5000, 'the inform of the moved page');
  await sleep(500);
  assert.equal(informs() - before, 1, 'only the moved page informs: the limit was passed without a backup');
  await page.close();
});

test('a backup address of fewer than four "."-separated parts is never used', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Alone.', backupIPAddress: '127.0.0.2/x.y.z',
    maxRetriesBeforeFailover: 2 });
  const page = await newPage(browser);
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true`);
  await waitUntil(async () => (await captionOf(page)) === 'Alone.', 5000, 'the caption');
  const cases = [['127.0.0.2', true], ['192.168.1.23', true], ['backup.hall.example.org', true],
    ['localhost', false], ['backup-host', false], ['backup.local', false], ['a.b.c', false], ['', false],
    ['192.168.1', false], ['1.2.3.4@evil.example', false], ['127.0.0.2/x.y.z', false],
    ['javascript:alert(1)', false], ['[::1]', false], ['a..b.c', false], ['1.2.3.', false]];
  for (const [address, usable] of cases) {
    assert.equal(await page.evaluate((a) => { backupIP = a; return usableBackup(); }, address), usable, address);
  }
  await page.evaluate(() => { backupIP = '127.0.0.2/x.y.z'; });
  const before = informs();
  await primary.stop();
  await sleep(2500);
  assert.equal(new URL(page.url()).hostname, '127.0.0.1', 'the page stays');
  assert.ok(await page.evaluate(() => failedAttempts) >= 2, 'and goes on counting');
  assert.equal(informs() - before, 0);
  await page.close();
});

test('the loopback caption page starts without a backup and adopts the snapshot\'s fail-over values', async (t) => {
  const primary = await startPrimary(t, { transcript: 'Loopback.', backupIPAddress: '127.0.0.2',
    maxRetriesBeforeFailover: 6 });
  const page = await newPage(browser);
  await page.goto(`${primary.origin}/index2.html`);
  assert.deepEqual(await page.evaluate(() => [backupIP, maxRetries]), ['', 4]);
  assert.equal(await page.evaluate(() => new URL(API_URL).host), `[::1]:${port}`);
  await page.click('#get-live-caption');
  await waitUntil(async () => (await captionOf(page)) === 'Loopback.', 5000, 'the caption');
  assert.deepEqual(await page.evaluate(() => [backupIP, maxRetries]), ['127.0.0.2', 6]);
  await page.close();
});
