// The caption page ("index.html") in Chromium against the real local server.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { closeAll, launchBrowser, newPage, openMenu, saveScreenshot, serverPool, waitForText, waitUntil } from './support/harness.mjs';

let browser;
const { servers, start: server } = serverPool();

before(async () => {
  browser = await launchBrowser();
});

after(() => closeAll(browser, ...servers));

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const visible = (page, selector) =>
  page.$eval(selector, (e) => e.offsetParent !== null || getComputedStyle(e).position === 'fixed' &&
    getComputedStyle(e).display !== 'none');

async function snapshotRequests(page) {
  return page.requests.filter((url) => url.includes('/stream/LiteGetStream')).length;
}

describe('a caption page on the local network', () => {
  let main;
  before(async () => {
    main = await server({
      room: 'Main Hall',
      bindings: { transcript: 'Good morning everyone.', inputLanguage: 'en', outputLanguage: 'es',
        translation: 'Buenos días a todos.' },
    });
  });

  test('loads only from this server, stays idle until Show Captions, then shows the live transcript', async () => {
    const page = await newPage(browser);
    await page.goto(`${main.origin}/index.html`);
    assert.equal(await page.title(), 'Main Hall - Event Live Captioning, powered by Velmora');
    await waitForText(page, '#caption-header', 'Captions & Translations');
    assert.equal(await text(page, '#get-live-caption'), 'Show Captions');
    assert.equal(await text(page, '#live-caption'), '');

    await page.click('#get-live-caption');
    assert.equal(await text(page, '#get-live-caption'), 'Stop Streaming');
    await waitForText(page, '#live-caption', 'Good morning everyone.');
    await main.setBindings({ transcript: 'Good morning everyone. Welcome to the hall.' });
    await waitForText(page, '#live-caption', 'Good morning everyone. Welcome to the hall.');
    assert.equal(await visible(page, '#live-caption-empty'), false);

    const fontCss = await page.evaluate(() =>
      [...document.styleSheets].some((sheet) => sheet.href?.endsWith('/vendor/fontawesome/css/all.min.css') &&
        sheet.cssRules.length > 0));
    assert.ok(fontCss, 'the icon style sheet comes from /vendor/');
    assert.equal(await page.evaluate(() => typeof window.bootstrap), 'object');
    const elsewhere = page.requests.filter((url) => !url.startsWith(main.origin) && !url.startsWith('data:'));
    assert.deepEqual(elsewhere, []);
    assert.deepEqual(page.consoleLines.filter((line) => line.startsWith('pageerror')), []);

    console.log(`screenshot: ${await saveScreenshot(page, 'caption-page')}`);
    await page.close();
  });

  test('captions are text: markup in the transcript is shown, never run', async () => {
    const markup = 'Look <b>here</b> <img src=x onerror="window.ran=1"> & "there"';
    await main.setBindings({ transcript: markup });
    const page = await newPage(browser);
    await page.goto(`${main.origin}/index.html?autoRetrieve=true`);
    // The snapshot turns double quotes into apostrophes.
    await waitForText(page, '#live-caption', markup.replaceAll('"', "'"));
    assert.equal(await page.$eval('#live-caption', (e) => e.children.length), 0);
    assert.equal(await page.evaluate(() => window.ran), undefined);
    await page.close();
    await main.setBindings({ transcript: 'Good morning everyone.' });
  });

  test('"translationNumber" shows that translation and translations merge across polls', async () => {
    await main.setBindings({ transcript: 'One. Two. Three.', translation: 'Uno bueno. Dos buenos. Tres.' });
    const page = await newPage(browser);
    await page.goto(`${main.origin}/index.html?autoRetrieve=true&translationNumber=1`);
    await waitForText(page, '#live-caption', 'Uno bueno. Dos buenos. Tres.');
    // The translator only sends its latest window; the page keeps what came before.
    await main.setBindings({ transcript: 'One. Two. Three. Four.', translation: 'Dos buenos. Tres. Cuatro.' });
    await waitForText(page, '#live-caption', 'Uno bueno. Dos buenos. Tres. Cuatro.');
    // A restarted stream (transcript under half as long) starts the merge afresh.
    await main.setBindings({ transcript: 'New.', translation: 'Nuevo.' });
    await waitForText(page, '#live-caption', 'Nuevo.');
    await page.close();
  });

  test('the menu works from the keyboard: open, move within a group, choose, close with Escape', async () => {
    await main.setBindings({ transcript: 'Hello all.', translation: 'Hola a todos.', outputLanguage: 'es',
      outputLanguage2: 'fr', translation2: 'Bonjour à tous.' });
    const page = await newPage(browser);
    await page.goto(`${main.origin}/index.html?autoRetrieve=true`);
    await waitForText(page, '#live-caption', 'Hello all.');
    await waitUntil(async () => (await page.$$('#language-section .menu-option')).length === 3, 5000, 'three languages');
    assert.deepEqual(await page.$$eval('#language-section .menu-option', (all) => all.map((e) => e.textContent)),
      ['English', 'Español', 'Français']);

    await page.focus('#menu-toggle');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#menu-toggle', (e) => e.getAttribute('aria-expanded')), 'true');
    const focused = () => page.evaluate(() => document.activeElement.textContent);
    assert.equal(await focused(), 'Light Mode');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'Dark Mode');
    await page.keyboard.press('ArrowDown'); // wraps within its group
    assert.equal(await focused(), 'Light Mode');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('body', (e) => e.classList.contains('dark-mode')), true);
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.notEqual(outline, 'none', 'the focused option shows its focus');

    await page.focus('#language-section .menu-option[data-lang="es"]');
    await page.keyboard.press(' ');
    await waitForText(page, '#live-caption', 'Hola a todos.');
    assert.equal(await text(page, '#caption-header'), 'Subtítulos y traducciones');
    assert.equal(await text(page, '#get-live-caption'), 'Detener transmisión');

    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#sidebar-menu', (e) => e.classList.contains('open')), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'menu-toggle');

    await openMenu(page);
    await page.click('#stream-section .menu-option[data-action="off"]');
    assert.equal(await text(page, '#get-live-caption'), 'Mostrar subtítulos');
    await page.mouse.click(5, 400); // outside the menu
    assert.equal(await page.$eval('#sidebar-menu', (e) => e.classList.contains('open')), false);
    await page.close();
    await main.setBindings({ outputLanguage2: '', translation2: '' });
  });
});

describe('a room name with markup, quotes and a space', () => {
  const room = `Hall "A" <script>window.injected=1</script> 'B'`;
  let hall;
  before(async () => {
    hall = await server({ room, bindings: { transcript: 'It still works.', inputLanguage: 'en' } });
  });

  test('is shown as text everywhere and the page script still works', async () => {
    const page = await newPage(browser);
    await page.goto(`${hall.origin}/index.html?autoRetrieve=true`);
    await waitForText(page, '#live-caption', 'It still works.');
    assert.equal(await page.title(), `${room} - Event Live Captioning, powered by Velmora`);
    assert.equal(await text(page, '#logo-text'), room);
    assert.equal(await page.$eval('#logo img', (e) => e.alt), `logo of ${room}`);
    assert.equal(await page.$eval('meta[name="description"]', (e) => e.content),
      `${room} Event Live Captioning, powered by Velmora`);
    assert.equal(await page.$eval('link[rel="canonical"]', (e) => e.href),
      `https://sayline.app/${encodeURIComponent(room).replace(/'/g, '%27')}`);
    assert.equal(await page.evaluate(() => window.injected), undefined);
    const polled = page.requests.find((url) => url.includes('/stream/LiteGetStream'));
    assert.equal(new URL(polled).searchParams.get('streamName'), room);
    await page.close();
  });
});

describe('polling', () => {
  test('runs every 250 ms with Speed+ and every 500 ms without', async () => {
    const slow = await server({ bindings: { transcript: 'Slow.' } });
    const fast = await server({ speedPlus: true, bindings: { transcript: 'Fast.' } });
    const counts = {};
    for (const [name, s] of [['slow', slow], ['fast', fast]]) {
      const page = await newPage(browser);
      await page.goto(`${s.origin}/index.html?autoRetrieve=true`);
      await waitUntil(async () => (await text(page, '#live-caption')) !== '', 5000, 'the first caption');
      const start = await snapshotRequests(page);
      await new Promise((resolve) => setTimeout(resolve, 2000));
      counts[name] = (await snapshotRequests(page)) - start;
      await page.close();
    }
    // 4 and 8 polls in 2 s; loose bounds so a busy machine does not fail it.
    assert.ok(counts.slow >= 2 && counts.slow <= 6, `slow page polled ${counts.slow} times`);
    assert.ok(counts.fast >= 5 && counts.fast <= 11, `fast page polled ${counts.fast} times`);
  });

  test('a page whose stream stops streaming turns its captions off', async () => {
    const idle = await server({ streaming: false, bindings: { transcript: 'Last words.' } });
    const page = await newPage(browser);
    await page.goto(`${idle.origin}/index.html?autoRetrieve=true`);
    await waitForText(page, '#live-caption', 'Last words.');
    await waitForText(page, '#get-live-caption', 'Show Captions');
    const polls = await snapshotRequests(page);
    await new Promise((resolve) => setTimeout(resolve, 1200));
    assert.equal(await snapshotRequests(page), polls, 'no polling once captions are off');
    await page.close();
  });
});

describe('the video overlay', () => {
  test('follows the organizer\'s hide and show, which need the control key', async () => {
    const stage = await server({ bindings: { transcript: 'On the big screen.' } });
    const page = await newPage(browser);
    await page.goto(`${stage.origin}/index.html?forVideo=true&autoRetrieve=true&subtitleBottom=12&chroma=00ff00`);
    await waitForText(page, '#live-caption2', 'On the big screen.');
    const shown = () => page.$eval('#live-caption2', (e) => getComputedStyle(e).display !== 'none');
    await waitUntil(shown, 5000, 'the overlay caption');
    assert.equal(await page.$eval('#holder', (e) => getComputedStyle(e).display), 'none');
    assert.equal(await page.$eval('#header', (e) => getComputedStyle(e).display), 'none');
    assert.equal(await page.$eval('#live-caption2', (e) => e.style.bottom), '12%');
    assert.equal(await page.$eval('body', (e) => getComputedStyle(e).backgroundColor), 'rgb(0, 255, 0)');

    const refused = await fetch(`${stage.origin}/hide`);
    assert.equal(refused.status, 403);
    await new Promise((resolve) => setTimeout(resolve, 700));
    assert.equal(await shown(), true);

    const hide = await fetch(`${stage.origin}/hide`, { headers: { 'X-Sayline-Key': stage.key } });
    assert.equal(hide.status, 200);
    await waitUntil(async () => !(await shown()), 5000, 'the overlay to hide');
    await new Promise((resolve) => setTimeout(resolve, 700));
    assert.equal(await shown(), false, 'stays hidden while the text goes on');
    await fetch(`${stage.origin}/show`, { headers: { 'X-Sayline-Key': stage.key } });
    await waitUntil(shown, 5000, 'the overlay to show again');
    await page.close();
  });

  test('the overlay options style the caption box', async () => {
    const stage = await server({ bindings: { transcript: 'Styled.' } });
    const page = await newPage(browser);
    await page.goto(`${stage.origin}/index.html?forVideo=true&autoRetrieve=true&advancedOverlay=true` +
      '&videoTextColor=black&height=300&fontSize=30px&scrollSpeed=nonsense');
    await waitForText(page, '#live-caption2', 'Styled.');
    const style = await page.$eval('#live-caption2', (e) => ({
      overlay3: e.classList.contains('overlay3'),
      color: getComputedStyle(e).color,
      background: getComputedStyle(e).backgroundColor,
      maxHeight: e.style.maxHeight,
      fontSize: getComputedStyle(e).fontSize,
    }));
    assert.deepEqual(style, { overlay3: true, color: 'rgb(0, 0, 0)', background: 'rgba(255, 255, 255, 0.8)',
      maxHeight: '300px', fontSize: '30px' });
    assert.equal(await page.evaluate(() => scrollSpeed), 499);
    await page.close();
  });
});
