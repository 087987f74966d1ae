// "inform" makes a backup machine primary. No page of another site may make
// the browser send it, in any way a page can; the event's own caption pages
// still do, from the failing primary's page and from the moved page.
import assert from 'node:assert/strict';
import http from 'node:http';
import os from 'node:os';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, serverPool, waitUntil } from './support/harness.mjs';

let browser;
let named;
let backup;
let foreign;
let foreignOrigin;
const { servers, start: server } = serverPool();

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const informs = () => backup.events.filter((e) => e.event === 'inform').length;
const roleChanges = () => backup.events.filter((e) => e.event === 'deviceRole').length;

before(async () => {
  backup = await server({ bindings: { deviceRole: 'Backup Device' } });
  browser = await launchBrowser();
  // Another site: any origin that is not a caption page of the event.
  foreign = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end('<!doctype html><title>Another site</title><body></body>');
  });
  await new Promise((resolve) => foreign.listen(0, '127.0.0.1', resolve));
  foreignOrigin = `http://localhost:${foreign.address().port}`;
});

after(async () => {
  await named?.close();
  await closeAll(browser, ...servers);
  await new Promise((resolve) => foreign?.close(resolve));
});

test('a page of another site cannot make the backup primary', async () => {
  const page = await newPage(browser);
  await page.goto(`${foreignOrigin}/`);
  const outcomes = await page.evaluate(async (target) => {
    const element = (tag) => new Promise((resolve) => {
      const node = document.createElement(tag);
      node.onload = () => resolve('loaded');
      node.onerror = () => resolve('error');
      setTimeout(() => resolve('no answer'), 3000);
      node.src = `${target}?${tag}`;
      document.body.appendChild(node);
    });
    return {
      noCorsFetch: await fetch(`${target}?no-cors`, { mode: 'no-cors' }).then(() => 'sent', (e) => String(e)),
      corsFetch: await fetch(`${target}?cors`).then((reply) => reply.status, (e) => String(e)),
      image: await element('img'),
      script: await element('script'),
      frame: await element('iframe'),
    };
  }, `${backup.origin}/inform`);
  // And a link the visitor follows.
  await Promise.all([page.waitForNavigation(),
    page.evaluate((target) => { window.location.href = target; }, `${backup.origin}/inform?link`)]);
  await sleep(500);
  assert.equal(informs(), 0, `none may inform: ${JSON.stringify(outcomes)}`);
  assert.equal(roleChanges(), 0);
  await page.close();
});

test('the caption pages of the event still make the backup primary', async () => {
  const primary = await server({ bind: '127.0.0.2' });
  const before = informs();

  // The failing primary's page tells the backup, across origins.
  const failing = await newPage(browser);
  await failing.goto(`${primary.origin}/index.html`);
  await failing.evaluate((origin) => informBackup(origin), backup.origin);
  await waitUntil(() => informs() - before === 1, 5000, 'the inform of the failing page');
  await waitUntil(() => failing.consoleLines.some((line) => line.includes('inform: Success')), 5000, 'its answer');

  // The moved page tells its own machine.
  const moved = await newPage(browser);
  await moved.goto(`${backup.origin}/index.html?fromBackup=true`);
  await waitUntil(() => informs() - before === 2, 5000, 'the inform of the moved page');
  await waitUntil(() => moved.consoleLines.some((line) => line.includes('inform: Success')), 5000, 'its answer');
  await backup.waitForEvent('deviceRole', 5000, (e) => e.role === 'Primary Device');
  await failing.close();
  await moved.close();
});

// A site's name that its name server has pointed at the backup after the
// site's page loaded (DNS rebinding): the page is then same-origin with the
// backup and may set any header. Chromium's resolver rules stand in for the
// name server; the event's own names lead to the same machine.
const machineName = os.hostname().split('.')[0].toLowerCase();
const names = {
  'rebound.test': '127.0.0.1',
  'stage-backup.test': '127.0.0.1',
  [`${machineName}.local`]: '127.0.0.1',
};

test('a page on a name rebound to the backup cannot make it primary', async () => {
  named ??= await launchBrowser({ names });
  const before = informs();
  const rolesBefore = roleChanges();
  const page = await newPage(named);
  await page.goto(`http://rebound.test:${backup.port}/rebound`);
  const status = await page.evaluate(async () => {
    const reply = await fetch('/inform', { cache: 'no-store', headers: { 'X-Sayline-Inform': '1' } });
    return reply.status;
  });
  assert.equal(status, 403);
  await sleep(300);
  assert.equal(informs(), before);
  assert.equal(roleChanges(), rolesBefore);
  await page.close();
});

test('the caption pages reach the backup by the names the organizer and the machine give it', async () => {
  named ??= await launchBrowser({ names });
  const primary = await server({ bind: '127.0.0.2' });
  const before = informs();
  await backup.setBindings({ backupIPAddress: 'stage-backup.test' });

  // The failing primary's page tells the backup by the name the organizer set.
  const failing = await newPage(named);
  await failing.goto(`${primary.origin}/index.html`);
  await failing.evaluate((origin) => informBackup(origin), `http://stage-backup.test:${backup.port}`);
  await waitUntil(() => informs() - before === 1, 5000, 'the inform by the organizer\'s name');
  await waitUntil(() => failing.consoleLines.some((line) => line.includes('inform: Success')), 5000, 'its answer');

  // The moved page tells its own machine by the machine's ".local" name.
  const moved = await newPage(named);
  await moved.goto(`http://${machineName}.local:${backup.port}/index.html?fromBackup=true`);
  await waitUntil(() => informs() - before === 2, 5000, 'the inform by the machine\'s own name');
  await waitUntil(() => moved.consoleLines.some((line) => line.includes('inform: Success')), 5000, 'its answer');
  await failing.close();
  await moved.close();
});
