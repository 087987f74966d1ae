// The link builder ("url.html") in Chromium against the real local server.
import assert from 'node:assert/strict';
import { after, before, beforeEach, test } from 'node:test';
import { closeAll, newPage, notedTexts, noteTexts, startServerAndBrowser, waitUntil } from './support/harness.mjs';

const room = 'Main "Hall" <b>2</b>';
let server;
let browser;
let page;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room, bindings: { transcript: 'Preview text.' } }));
  await browser.defaultBrowserContext().overridePermissions(server.origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});

after(() => closeAll(browser, server));

beforeEach(async () => {
  await page?.close();
  page = await newPage(browser);
  await page.goto(`${server.origin}/url.html`);
});

const shown = (id) => page.$eval(`#${id}`, (e) => e.textContent);

async function addresses() {
  return {
    internet: await shown('internetUrl'),
    local: await shown('localUrl'),
    localhost: await shown('localhostUrl'),
    ipv6: await shown('ipv6Url'),
  };
}

async function setNumber(id, value) {
  await page.$eval(`#${id}`, (e, v) => {
    e.value = v;
    e.dispatchEvent(new Event('input', { bubbles: true }));
    e.dispatchEvent(new Event('change', { bubbles: true }));
  }, String(value));
}

test('with the defaults every address ends in the overlay and auto-start query', async () => {
  const query = '?forVideo=true&autoRetrieve=true';
  assert.deepEqual(await addresses(), {
    internet: `https://sayline.app/${encodeURIComponent(room)}${query}`,
    local: `${server.origin}/index.html${query}`,
    localhost: `http://localhost:${server.port}/index.html${query}`,
    ipv6: `http://[::1]:${server.port}/index.html${query}`,
  });
  assert.equal(await page.$eval('#streamName', (e) => [e.type, e.value].join(' ')), `hidden ${room}`);
  assert.equal(await page.title(), `${room} - Caption Link Builder`);
  const elsewhere = page.requests.filter((url) => !url.startsWith(server.origin) && !url.startsWith('data:'));
  assert.deepEqual(elsewhere, []);
});

test('every option on gives the parts in their fixed order', async () => {
  for (const id of ['alternateLook', 'enableTextColor', 'enableBoxHeight', 'enableBottomDistance', 'enableFontSize',
    'enableScrollSpeed', 'enableTranslationNumber', 'enableChromaKey']) {
    await page.click(`#${id}`);
  }
  await page.click('#textColorBlack');
  await setNumber('boxHeight', 300);
  await setNumber('translationNumber', 3);
  await setNumber('bottomDistance', 10);
  await setNumber('fontSize', 30);
  await setNumber('scrollSpeed', 800);
  await page.$eval('#chromaKeyText', (e) => {
    e.value = '#123ABC';
    e.dispatchEvent(new Event('input', { bubbles: true }));
  });
  assert.equal(await page.$eval('#chromaKey', (e) => e.value), '#123abc');
  assert.equal(await shown('localUrl'), `${server.origin}/index.html?forVideo=true&autoRetrieve=true` +
    '&advancedOverlay=true&videoTextColor=black&height=300&translationNumber=3&subtitleBottom=10&fontSize=30px' +
    '&scrollSpeed=800&chroma=123abc');

  // Text colour and box height belong to the alternate look.
  await page.click('#alternateLook');
  assert.equal(await shown('localUrl'), `${server.origin}/index.html?forVideo=true&autoRetrieve=true` +
    '&translationNumber=3&subtitleBottom=10&fontSize=30px&scrollSpeed=800&chroma=123abc');
  assert.equal(await page.$eval('#alternateLookControls', (e) => getComputedStyle(e).display), 'none');
});

test('without Show Captions the addresses carry no query and the options are hidden', async () => {
  await page.click('#autoStart');
  assert.equal(await shown('localUrl'), `${server.origin}/index.html?forVideo=true`);
  await page.click('#showCaptions');
  assert.deepEqual(await addresses(), {
    internet: `https://sayline.app/${encodeURIComponent(room)}`,
    local: `${server.origin}/index.html`,
    localhost: `http://localhost:${server.port}/index.html`,
    ipv6: `http://[::1]:${server.port}/index.html`,
  });
  assert.equal(await page.$eval('#showCaptionsControls', (e) => getComputedStyle(e).display), 'none');
});

test('sliders and number fields stay equal and within range; the colour field needs six hex digits', async () => {
  await page.click('#enableFontSize');
  await page.$eval('#fontSizeRange', (e) => {
    e.value = '40';
    e.dispatchEvent(new Event('input', { bubbles: true }));
  });
  assert.equal(await page.$eval('#fontSize', (e) => e.value), '40');
  await setNumber('fontSize', 5000);
  assert.deepEqual(await page.$eval('#fontSize', (e) => [e.value, document.getElementById('fontSizeRange').value]),
    ['1000', '1000']);
  assert.ok((await shown('localUrl')).endsWith('&fontSize=1000px'));

  await page.click('#enableChromaKey');
  for (const typed of ['#12', '123abc', '#12345g', 'red']) {
    await page.$eval('#chromaKeyText', (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event('input', { bubbles: true }));
    }, typed);
    assert.equal(await page.$eval('#chromaKey', (e) => e.value), '#00ff00', typed);
  }
});

test('Copy URL copies its address and says "Copied!" for two seconds', async () => {
  // How long it showed is the page's own account: the test's round trips,
  // slow on a loaded machine, do not count in it.
  const selector = 'button[data-source="ipv6Url"]';
  await noteTexts(page, selector);
  await page.click(selector);
  const button = () => page.$eval(selector, (e) => e.textContent);
  await waitUntil(async () => (await button()) === 'Copied!', 2000, '"Copied!"');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await shown('ipv6Url'));
  await waitUntil(async () => (await button()) === 'Copy URL', 4000, 'the button text to return');
  const texts = await notedTexts(page, selector);
  const copied = texts.find((change) => change.text === 'Copied!');
  const back = texts.findLast((change) => change.text === 'Copy URL');
  const shownFor = Math.round(back.at - copied.at);
  assert.ok(shownFor > 1500, `"Copied!" shown for ${shownFor} ms`);
});

test('Generate Preview shows the local overlay page in the frame', async () => {
  assert.equal(await page.$eval('#preview-container', (e) => e.hidden), true);
  await page.click('#generatePreview');
  assert.equal(await page.$eval('#preview-container', (e) => e.hidden), false);
  assert.equal(await page.$eval('#previewFrame', (e) => e.src), await shown('localUrl'));
  await waitUntil(async () => {
    const frame = page.frames().find((f) => f.url().includes('/index.html'));
    if (!frame) return false;
    return (await frame.$eval('#live-caption2', (e) => e.textContent).catch(() => '')) === 'Preview text.';
  }, 5000, 'the preview to show captions');
});
