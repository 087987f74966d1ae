import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, newPage, startServer, startServerAndBrowser, waitUntil } from './support/harness.mjs';

let server;
let browser;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room: 'Main Hall' }));
});

after(() => closeAll(browser, server));

const BUTTONS = [
  { label: 'Start', command: 'start', tooltip: 'Begin transcription & translation instantly.', event: { event: 'start' } },
  { label: 'Stop', command: 'stop', tooltip: 'Stop the transcription & translation process.', event: { event: 'stop' } },
  { label: 'Show', command: 'show', tooltip: 'Display captions beneath a live video feed (e.g., in OBS).',
    event: { event: 'displayMode', mode: 2 } },
  { label: 'Hide', command: 'hide', tooltip: 'Hide captions currently being displayed beneath the live feed.',
    event: { event: 'displayMode', mode: 1 } },
  { label: 'Restart', command: 'restart', tooltip: 'Removes older captions and clear cache', event: { event: 'restart' } },
  { label: 'Swap Languages', command: 'swap', tooltip: 'Switch input and output languages (multilingual mode only).',
    event: { event: 'swap' } },
];

async function openControl(t, withKey) {
  const page = await newPage(browser);
  t.after(() => page.close());
  await page.goto(`${server.origin}/control.html${withKey ? `#key=${server.key}` : ''}`);
  return page;
}

const stateEvents = (from) => server.events.slice(from).filter((e) => e.event !== 'applied' && e.event !== 'error');

test('six buttons in order with their tooltips, the heading and the warning', async (t) => {
  const page = await openControl(t, true);
  assert.equal(await page.title(), 'Orlendo Control Panel');
  assert.equal(await page.$eval('h1', (e) => e.textContent), 'AV Control Panel');
  const labels = await page.$$eval('main button', (all) => all.map((b) => b.textContent.trim()));
  assert.deepEqual(labels, BUTTONS.map((b) => b.label));
  const warning = await page.$$eval('main p', (all) => all.map((p) => p.textContent));
  assert.deepEqual(warning, ['⚠️ Don’t touch these buttons without permission.', 'We will find you, we have your IP address.']);
  // A tooltip appears on keyboard focus, so it is there without a mouse.
  for (const button of BUTTONS) {
    await page.focus(`[data-command="${button.command}"]`);
    await page.waitForFunction((expected) => [...document.querySelectorAll('.tooltip.show .tooltip-inner')]
      .some((e) => e.textContent === expected), { timeout: 3000 }, button.tooltip);
  }
});

test('with the key each button sends its command and logs the reply', async (t) => {
  const page = await openControl(t, true);
  for (const button of BUTTONS) {
    const seen = server.events.length;
    const lines = page.consoleLines.length;
    await page.click(`[data-command="${button.command}"]`);
    await waitUntil(() => page.consoleLines.length > lines, 5000, `the reply to ${button.command}`);
    assert.deepEqual(page.consoleLines.slice(lines), [`log: Success: ${button.command}`]);
    assert.deepEqual(stateEvents(seen), [button.event], `the screen saw ${button.command}`);
  }
  const commands = page.requests.filter((url) => !url.includes('/control.html') && !url.includes('/vendor/'));
  assert.deepEqual(commands, BUTTONS.map((b) => `${server.origin}/${b.command}`));
});

test('opened under another host name the keyed commands still reach the server', async (t) => {
  // The same server as "localhost": a request to any other origin would be
  // cross-origin and need the key header allowed in its preflight.
  const page = await newPage(browser);
  t.after(() => page.close());
  const origin = `http://localhost:${server.port}`;
  await page.goto(`${origin}/control.html#key=${server.key}`);
  // What the page itself logs (not the browser's own lines, such as a
  // missing icon of the new origin).
  const logged = (from) => page.consoleLines.slice(from).filter((l) => l.startsWith('log: ') || l.startsWith('error: Error'));
  for (const command of ['stop', 'start']) {
    const seen = server.events.length;
    const lines = page.consoleLines.length;
    await page.click(`[data-command="${command}"]`);
    await waitUntil(() => logged(lines).length > 0, 5000, `the reply to ${command}`);
    assert.deepEqual(logged(lines), [`log: Success: ${command}`]);
    assert.deepEqual(stateEvents(seen), [{ event: command }]);
  }
  assert.ok(page.requests.includes(`${origin}/stop`), 'the command went to the page\'s own origin');
});

test('without the key every command is refused, logged as an error, and nothing happens', async (t) => {
  const page = await openControl(t, false);
  const seen = server.events.length;
  for (const button of BUTTONS) {
    const lines = page.consoleLines.length;
    await page.click(`[data-command="${button.command}"]`);
    await waitUntil(() => page.consoleLines.some((l, i) => i >= lines && l.endsWith('Error: 403')), 5000,
      `the refusal of ${button.command}`);
  }
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.deepEqual(stateEvents(seen), []);
  assert.equal(page.consoleLines.filter((l) => l.includes('Success')).length, 0);
});

test('a wrong key in the fragment is refused too', async (t) => {
  const page = await newPage(browser);
  t.after(() => page.close());
  const wrong = server.key.replace(/./, (c) => (c === '0' ? '1' : '0'));
  await page.goto(`${server.origin}/control.html#key=${wrong}`);
  const seen = server.events.length;
  await page.click('[data-command="start"]');
  await waitUntil(() => page.consoleLines.some((l) => l.endsWith('Error: 403')), 5000, 'the refusal');
  assert.deepEqual(stateEvents(seen), []);
});

test('an unreachable server is logged as an error', async (t) => {
  const own = await startServer({ room: 'Side Room' });
  const page = await newPage(browser);
  t.after(() => page.close());
  await page.goto(`${own.origin}/control.html#key=${own.key}`);
  await own.stop();
  await page.click('[data-command="stop"]');
  await waitUntil(() => page.consoleLines.some((l) => l.startsWith('error: Error: TypeError')), 5000, 'the logged failure');
});

test('the keyboard reaches every button with a visible focus ring and presses it', async (t) => {
  const page = await openControl(t, true);
  const order = [];
  for (let i = 0; i < BUTTONS.length; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e);
      return { command: e.dataset.command, ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    }));
  }
  assert.deepEqual(order, BUTTONS.map((b) => ({ command: b.command, ring: true })));
  const seen = server.events.length;
  await page.keyboard.press('Enter');
  await server.waitForEvent('swap', 5000, (e) => server.events.indexOf(e) >= seen);
});

test('Hide and Show reach the overlay of every open caption page within a poll', async (t) => {
  await server.setBindings({ transcript: 'On the big screen.' });
  const control = await openControl(t, true);
  const screens = [];
  for (let i = 0; i < 2; i++) {
    const page = await newPage(browser);
    t.after(() => page.close());
    await page.goto(`${server.origin}/index.html?forVideo=true&autoRetrieve=true`);
    screens.push(page);
  }
  const overlays = () => Promise.all(screens.map((page) =>
    page.$eval('#live-caption2', (e) => e.textContent !== '' && getComputedStyle(e).display !== 'none')));
  const expectOverlays = async (shown, what) => {
    // Caption pages poll every 500 ms here; one poll and a little slack.
    await waitUntil(async () => (await overlays()).every((o) => o === shown), 1500, what);
  };
  // A click only lands in the tab in front.
  await control.bringToFront();
  await control.click('[data-command="show"]');
  await expectOverlays(true, 'both overlays to show');
  await control.click('[data-command="hide"]');
  await expectOverlays(false, 'both overlays to hide');
  await control.click('[data-command="show"]');
  await expectOverlays(true, 'both overlays to show again');
});
