import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';
import { closeAll, newPage, notedTexts, noteTexts, startServer, startServerAndBrowser, waitUntil } from './support/harness.mjs';

const CHROME_REQUIRED = 'Please use Google Chrome to utilize On-Device AI translations.';
const apiMissing = (origin) =>
  'Chrome AI Translator API not found. Please ensure experimental flags are enabled or update your app. ' +
  'You can go to chrome://flags/#translation-apiLanguage, chrome://flags/#language-detection-apiOn-Device & ' +
  'chrome://flags/#optimization-guide-on-device-model & chrome://flags/#translation-api-streaming-by-sentence, ' +
  'or you might need to go to chrome://flags/#unsafely-treat-insecure-origin-as-secure and include the url in ' +
  `to the fields '${origin}' and then relaunch the browser`;

const EMPTY_RECORD = {
  translation: '', translation2: '', translation3: '', translation4: '', translation5: '',
  outputLanguage: '', outputLanguage2: '', outputLanguage3: '', outputLanguage4: '', outputLanguage5: '',
};

// Runs in the page before its own script: a built-in translator whose
// answers the test chooses. `availability` maps "source-target" to the
// answer (default "available"); creations listed in `failing` reject; a
// translation is the text tagged with the target language. Calls are logged
// on self.translatorLog.
function installTranslator({ availability = {}, failing = [], progressHoldMs = 0 }) {
  const log = { creations: [], translated: [] };
  self.translatorLog = log;
  self.Translator = {
    async availability({ sourceLanguage, targetLanguage }) {
      return availability[`${sourceLanguage}-${targetLanguage}`] ?? 'available';
    },
    async create({ sourceLanguage, targetLanguage, monitor }) {
      const id = `${sourceLanguage}-${targetLanguage}`;
      const entry = { id, start: performance.now() };
      log.creations.push(entry);
      const events = new EventTarget();
      monitor?.(events);
      if (progressHoldMs > 0) {
        events.dispatchEvent(new ProgressEvent('downloadprogress', { loaded: 0.5, total: 1 }));
        await new Promise((resolve) => setTimeout(resolve, progressHoldMs));
        events.dispatchEvent(new ProgressEvent('downloadprogress', { loaded: 1, total: 1 }));
      }
      entry.end = performance.now();
      if (failing.includes(id)) throw new Error(`no model for ${id}`);
      return {
        async translate(text) {
          log.translated.push({ id, text });
          return `[${targetLanguage}] ${text}`;
        },
      };
    },
  };
}

// Runs in the page before its own script: the browser has no built-in translator.
function withoutBrowserTranslator() {
  delete self.Translator;
  delete self.translation;
  delete self.ai;
}

let server;
let browser;

// Quotes and markup in the room name reach the page as plain text.
const ROOM = `Hall "A" <b>one</b>`;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room: ROOM }));
});

after(() => closeAll(browser, server));

// A page closed when the test ends, passed or not, so that no page keeps
// polling and posting into the next test.
async function openPage(t) {
  const page = await newPage(browser);
  t.after(() => page.close());
  return page;
}

async function openTranslator(t, { stub, withKey = true } = {}) {
  const page = await openPage(t);
  if (stub) await page.evaluateOnNewDocument(installTranslator, stub);
  await page.goto(`${server.origin}/translation.html${withKey ? `#key=${server.key}` : ''}`);
  return page;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);

// The model line of a target language, as the page shows it.
async function modelLine(page, target) {
  return page.$$eval('.model-line', (lines, target) => {
    const line = lines.find((l) => l.querySelector('.model-pair').textContent.endsWith(` ➔ ${target}`));
    if (!line) return null;
    const button = line.querySelector('button');
    return {
      text: line.querySelector('.model-state').textContent,
      button: button && { label: button.textContent, disabled: button.disabled, danger: button.classList.contains('btn-danger') },
    };
  }, target);
}

// Waits until every creation the page asked for has ended.
async function waitForCreations(page, count) {
  await page.waitForFunction(
    (count) => self.translatorLog.creations.length === count && self.translatorLog.creations.every((c) => c.end),
    { timeout: 15000 }, count);
}

describe('browser check', () => {
  const cases = [
    {
      name: 'a browser that is not Google Chrome is asked for Chrome',
      prepare: async (page) => {
        await page.setUserAgent('Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0');
        await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, 'vendor', { get: () => '' }));
      },
      message: () => CHROME_REQUIRED,
    },
    {
      name: 'a Chrome-like agent from another vendor is asked for Chrome',
      prepare: async (page) => {
        await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, 'vendor', { get: () => 'Apple Computer, Inc.' }));
      },
      message: () => CHROME_REQUIRED,
    },
    {
      // Chromium offers the interface on loopback (a secure context) but not on
      // a LAN address over plain HTTP, where organizers open the page. The
      // app's own translator needs the key, which this link lacks.
      name: 'Chromium without the built-in translator, opened without the key, is told how to enable it',
      prepare: async (page) => {
        await page.evaluateOnNewDocument(withoutBrowserTranslator);
      },
      withoutKey: true,
      message: (origin) => apiMissing(origin),
    },
  ];
  for (const c of cases) {
    test(`${c.name}, and its start button stays disabled`, async (t) => {
      const page = await openPage(t);
      await c.prepare(page);
      await page.goto(`${server.origin}/translation.html${c.withoutKey ? '' : `#key=${server.key}`}`);
      assert.equal(await page.title(), 'Orlendo - Live AI Translation');
      assert.equal(await text(page, '#alert-msg'), c.message(server.origin));
      assert.equal(await page.$eval('#system-alert', (e) => e.hidden), false);
      assert.equal(await page.$eval('#btn-toggle-stream', (e) => e.disabled), true);
      assert.equal(await page.$eval('#system-alert a', (e) => e.getAttribute('href')), 'sayline://');
    });
  }

  // Older and newer browsers name the interface differently; the first of
  // self.ai.translator, self.Translator and self.translation is used.
  const placements = [
    { name: 'self.ai.translator with the older canTranslate', install: { 'ai.translator': 'readily' }, shown: 'Ready' },
    { name: 'self.translation', install: { translation: 'available' }, shown: 'Ready' },
    { name: 'self.ai.translator before self.Translator', install: { 'ai.translator': 'no', Translator: 'available' },
      shown: 'Unsupported' },
    { name: 'self.Translator before self.translation', install: { Translator: 'downloadable', translation: 'available' },
      shown: 'Download0%' },
  ];
  for (const p of placements) {
    test(`the interface found at ${p.name} is used`, async (t) => {
      await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'es', outputLanguage2: '',
        outputLanguage3: '', outputLanguage4: '' });
      const page = await openPage(t);
      await page.evaluateOnNewDocument((install) => {
        const make = (answer, older) => ({
          [older ? 'canTranslate' : 'availability']: async () => answer,
          create: async () => ({ translate: async (text) => text }),
        });
        // Chromium's own interface, present on loopback, is not part of the case.
        delete self.Translator;
        for (const [where, answer] of Object.entries(install)) {
          if (where === 'ai.translator') self.ai = { translator: make(answer, true) };
          else self[where] = make(answer, false);
        }
      }, p.install);
      await page.goto(`${server.origin}/translation.html#key=${server.key}`);
      assert.equal(await page.$eval('#system-alert', (e) => e.hidden), true);
      await page.click('#btn-toggle-stream');
      await page.waitForFunction((shown) => document.querySelector('.model-state')?.textContent === shown,
        { timeout: 3000 }, p.shown);
    });
  }

  test('with the built-in translator present the alert stays hidden and the button usable', async (t) => {
    const page = await openTranslator(t, { stub: {} });
    assert.equal(await page.$eval('#system-alert', (e) => e.hidden), true);
    assert.equal(await page.$eval('#btn-toggle-stream', (e) => e.disabled), false);
    assert.equal(await text(page, '#btn-toggle-stream'), 'Start Translations');
  });
});

describe('posting translations', () => {
  const cases = [
    {
      name: 'two target languages',
      languages: { outputLanguage: 'es', outputLanguage2: 'fr-FR' },
      expected: { outputLanguage: 'es', translation: '[es] Hello there.', outputLanguage2: 'fr-FR', translation2: '[fr] Hello there.' },
    },
    {
      name: 'three target languages, one of them twice',
      languages: { outputLanguage: 'de', outputLanguage2: 'pt-BR', outputLanguage3: 'de', outputLanguage4: 'ja' },
      expected: {
        outputLanguage: 'de', translation: '[de] Hello there.',
        outputLanguage2: 'pt-BR', translation2: '[pt] Hello there.',
        outputLanguage3: 'ja', translation3: '[ja] Hello there.',
      },
    },
  ];
  for (const c of cases) {
    test(`${c.name}: the record carries each language and its translation, the other keys empty`, async (t) => {
      await server.setBindings({
        transcript: '', inputLanguage: 'en-US', outputLanguage: '', outputLanguage2: '', outputLanguage3: '',
        outputLanguage4: '', ...c.languages,
      });
      const page = await openTranslator(t, { stub: {} });
      await page.click('#btn-toggle-stream');
      assert.equal(await text(page, '#btn-toggle-stream'), 'Stop Translations');
      assert.equal(await page.$eval('#live-dot', (e) => e.hidden), false);
      const targets = Object.keys(c.expected).filter((k) => k.startsWith('output')).length;
      await waitForCreations(page, targets);

      const seen = server.events.length;
      await server.setBindings({ transcript: 'Hello there.' });
      const event = await server.waitForEvent('translate', 5000,
        (e) => server.events.indexOf(e) >= seen && e.model.translation !== '');
      assert.deepEqual(event.model, { ...EMPTY_RECORD, ...c.expected });
      assert.equal(await text(page, '#stream-name-display'), `Stream Name: ${ROOM}`);
      assert.equal(await page.$('#stream-name-display b'), null);
      await page.waitForFunction(() => document.querySelector('#transcript-display').textContent === 'Hello there.');
      const cards = await page.$$eval('.translation-card', (cards) =>
        cards.map((card) => [card.querySelector('h3').textContent, card.querySelector('.translation-text').textContent]));
      assert.deepEqual(cards, Object.entries(c.expected).filter(([k]) => k.startsWith('output'))
        .map(([k, language]) => [language, c.expected[k.replace('outputLanguage', 'translation')]]));
    });
  }

  test('a page opened without the control key is refused and the screen gets nothing', async (t) => {
    await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'es', outputLanguage2: '',
      outputLanguage3: '', outputLanguage4: '' });
    const page = await openTranslator(t, { stub: {}, withKey: false });
    await page.click('#btn-toggle-stream');
    await waitForCreations(page, 1);
    const seen = server.events.length;
    await server.setBindings({ transcript: 'Nobody may hear this.' });
    await waitUntil(() => page.consoleLines.some((l) => l.includes('Posting translations failed: 403')), 5000, 'the refusal');
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(server.events.slice(seen).filter((e) => e.event === 'translate'), []);
  });

  test('a language without a ready translator is posted with an empty translation', async (t) => {
    await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'es', outputLanguage2: 'ko',
      outputLanguage3: '', outputLanguage4: '' });
    const page = await openTranslator(t, { stub: { availability: { 'en-ko': 'no' } } });
    await page.click('#btn-toggle-stream');
    await waitForCreations(page, 1);
    assert.deepEqual(await modelLine(page, 'ko'), { text: 'Unsupported', button: null });
    const seen = server.events.length;
    await server.setBindings({ transcript: 'Good evening.' });
    const event = await server.waitForEvent('translate', 5000, (e) => server.events.indexOf(e) >= seen);
    assert.deepEqual(event.model, {
      ...EMPTY_RECORD, outputLanguage: 'es', translation: '[es] Good evening.', outputLanguage2: 'ko',
    });
  });
});

test('override languages: the inputs take the snapshot languages, then replace them when ticked', async (t) => {
  await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'el_GR', outputLanguage2: 'nl',
    outputLanguage3: '', outputLanguage4: '' });
  const page = await openTranslator(t, { stub: {} });
  const inputs = () => page.$$eval('[id^="out-lang-"]', (all) => all.map((i) => [i.value, i.disabled]));
  await page.click('#btn-toggle-stream');
  await waitForCreations(page, 2);
  // "el_GR" is served as "el-GR" and cannot be swapped, so input 1 stays locked.
  assert.deepEqual(await inputs(), [['el-GR', true], ['nl', true], ['', true], ['', true], ['', true]]);
  await page.click('#cb-override');
  assert.deepEqual(await inputs(), [['el-GR', true], ['nl', false], ['', false], ['', false], ['', false]]);
  await page.$eval('#out-lang-3', (input) => {
    input.value = ' it ';
    input.dispatchEvent(new Event('input'));
  });
  await waitForCreations(page, 3);
  const seen = server.events.length;
  await server.setBindings({ transcript: 'Ciao.', outputLanguage2: 'fi' });
  const event = await server.waitForEvent('translate', 5000, (e) => server.events.indexOf(e) >= seen);
  assert.deepEqual(event.model, {
    ...EMPTY_RECORD,
    outputLanguage: 'el-GR', translation: '[el] Ciao.',
    outputLanguage2: 'nl', translation2: '[nl] Ciao.',
    outputLanguage3: 'it', translation3: '[it] Ciao.',
  });
  assert.equal(await page.$eval('#out-lang-2', (i) => i.value), 'nl');

  // Unticked, the snapshot's languages come back into the inputs and the cards.
  await page.click('#cb-override');
  await page.waitForFunction(() => document.querySelectorAll('.translation-card').length === 2);
  assert.deepEqual(await inputs(), [['el-GR', true], ['fi', true], ['', true], ['', true], ['', true]]);
  assert.deepEqual(await page.$$eval('.translation-card h3', (all) => all.map((h) => h.textContent)), ['el-GR', 'fi']);
});

// Before translations start the page has read no snapshot, yet ticking the
// box must already free Language 1 where the stream lets it change.
test('override ticked before starting: Language 1 opens as soon as the stream allows it, and only then', async (t) => {
  const cases = [
    { outputLanguage: 'es', language1Locked: false },
    { outputLanguage: 'el_GR', language1Locked: true },
  ];
  for (const c of cases) {
    await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: c.outputLanguage, outputLanguage2: '',
      outputLanguage3: '', outputLanguage4: '' });
    const page = await openTranslator(t, { stub: {} });
    const snapshotRead = page.waitForResponse((r) => r.url().endsWith('/stream/LiteGetStream'));
    await page.click('#cb-override');
    await snapshotRead;
    if (!c.language1Locked) await page.waitForFunction(() => !document.querySelector('#out-lang-1').disabled);
    else await new Promise((resolve) => setTimeout(resolve, 300));
    const locked = await page.$$eval('[id^="out-lang-"]', (all) => all.map((i) => i.disabled));
    assert.deepEqual(locked, [c.language1Locked, false, false, false, false], `with ${c.outputLanguage}`);
    assert.equal(await text(page, '#btn-toggle-stream'), 'Start Translations', 'ticking starts nothing');
  }
});

test('models: states per availability answer, downloads one after another, progress, ready and failure', async (t) => {
  await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'it', outputLanguage2: 'es',
    outputLanguage3: 'fr', outputLanguage4: 'de' });
  const page = await openTranslator(t, {
    stub: {
      availability: { 'en-it': 'readily', 'en-es': 'downloadable', 'en-fr': 'no', 'en-de': 'after-download' },
      failing: ['en-de'],
      progressHoldMs: 400,
    },
  });
  assert.equal(await text(page, '#models-container'), 'Start stream to load required models.');
  await page.click('#btn-toggle-stream');
  await page.waitForFunction(() => document.querySelectorAll('.model-line button').length === 2);
  assert.deepEqual(await modelLine(page, 'it'), { text: 'Ready', button: null });
  assert.deepEqual(await modelLine(page, 'fr'), { text: 'Unsupported', button: null });
  assert.deepEqual(await modelLine(page, 'es'), { text: 'Download0%', button: { label: 'Download', disabled: false, danger: false } });
  assert.equal(await page.$eval('#btn-download-all', (e) => e.hidden), false);
  const waiting = await page.$$eval('.translation-text', (all) => all.map((e) => e.textContent));
  // The models card stands above the translation cards.
  assert.deepEqual(waiting, Array(4).fill('Waiting for speech... Make sure to download all the needed AI models in the card above'));
  assert.ok(await page.$eval('#models-container', (models) => {
    const card = document.querySelector('.translation-card');
    return Boolean(models.compareDocumentPosition(card) & Node.DOCUMENT_POSITION_FOLLOWING);
  }));

  // The half-way line shows for 0.4 s: the page notes every text of the
  // line from the click on.
  const esLine = '.model-line[data-model-id="en-es"]';
  await noteTexts(page, esLine);
  await page.click('#btn-download-all');
  assert.deepEqual((await modelLine(page, 'de')).button,
    { label: 'Queued... (Refresh page & Retry if delayed)', disabled: true, danger: false });
  // The models come a second apart, later on a loaded machine.
  await waitUntil(async () => (await notedTexts(page, esLine)).some(({ text }) =>
    text.includes('Downloading...') && text.includes('50%')), 15000, 'the half-way line of en-es');
  await page.waitForFunction(() => {
    const line = [...document.querySelectorAll('.model-line')].find((l) => l.dataset.modelId === 'en-es');
    return line.querySelector('.model-state').textContent === 'Ready';
  }, { timeout: 15000 });
  await waitForCreations(page, 3);
  await page.waitForFunction(() => document.querySelector('.btn-danger') !== null, { timeout: 15000 });
  assert.deepEqual((await modelLine(page, 'de')).button, { label: 'Error - Retry/Refresh page', disabled: false, danger: true });
  assert.equal(await page.$eval('#btn-download-all', (e) => e.hidden), false, 'a failed model is still missing');

  const creations = await page.evaluate(() => self.translatorLog.creations);
  assert.deepEqual(creations.map((c) => c.id), ['en-it', 'en-es', 'en-de']);
  for (let i = 1; i < creations.length; i++) {
    assert.ok(creations[i].start >= creations[i - 1].end + 950,
      `creation ${creations[i].id} began ${creations[i].start - creations[i - 1].end} ms after the one before`);
  }
});

test('the recent part: the last sentence whole, earlier ones while they fit the character limit', async (t) => {
  await server.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'es', outputLanguage2: '',
    outputLanguage3: '', outputLanguage4: '' });
  const page = await openTranslator(t, { stub: {} });
  await page.$eval('#char-slider', (slider) => {
    slider.value = '100';
    slider.dispatchEvent(new Event('input'));
  });
  assert.equal(await text(page, '#char-val'), '100');
  await page.click('#btn-toggle-stream');
  await waitForCreations(page, 1);

  const long = `This one sentence keeps going ${'and going '.repeat(15)}until it ends.`;
  const cases = [
    { transcript: long, sent: long },
    { transcript: `First part. ${long}`, sent: long },
    {
      transcript: 'One. Two! Three? Four... Five. Six. Seven. Eight. Nine. Ten. Eleven. Twelve. Thirteen. Fourteen. Fifteen. Sixteen. Seventeen.',
      // "Five. " brings the part to exactly 100 characters; "Four... " would pass the limit.
      sent: 'Five. Six. Seven. Eight. Nine. Ten. Eleven. Twelve. Thirteen. Fourteen. Fifteen. Sixteen. Seventeen.',
    },
    { transcript: '  Short start. And a tail without a mark  ', sent: 'Short start. And a tail without a mark' },
  ];
  for (const c of cases) {
    const seen = server.events.length;
    await server.setBindings({ transcript: c.transcript });
    const event = await server.waitForEvent('translate', 5000, (e) => server.events.indexOf(e) >= seen);
    assert.equal(event.model.translation, `[es] ${c.sent}`, `for ${JSON.stringify(c.transcript)}`);
  }
});

test('the page stops itself a second after the stream is no longer live', async (t) => {
  const idle = await startServer({ room: 'Side Room', streaming: false, bindings: { transcript: 'Hi.', outputLanguage: 'es' } });
  try {
    const page = await openPage(t);
    await page.evaluateOnNewDocument(installTranslator, {});
    await page.goto(`${idle.origin}/translation.html#key=${idle.key}`);
    await page.click('#btn-toggle-stream');
    assert.equal(await text(page, '#btn-toggle-stream'), 'Stop Translations');
    await page.waitForFunction(() => document.querySelector('#btn-toggle-stream').textContent === 'Start Translations',
      { timeout: 4000 });
    assert.equal(await page.$eval('#live-dot', (e) => e.hidden), true);
    const requests = page.requests.filter((url) => url.endsWith('/stream/LiteGetStream')).length;
    await new Promise((resolve) => setTimeout(resolve, 1200));
    assert.equal(page.requests.filter((url) => url.endsWith('/stream/LiteGetStream')).length, requests, 'polling ended');
  } finally {
    await idle.stop();
  }
});

test('moving the poll slider while running polls at the new interval', async (t) => {
  await server.setBindings({ transcript: '', outputLanguage: '', outputLanguage2: '', outputLanguage3: '', outputLanguage4: '' });
  const page = await openTranslator(t, { stub: {} });
  const setInterval = (ms) => page.$eval('#poll-slider', (slider, ms) => {
    slider.value = String(ms);
    slider.dispatchEvent(new Event('input'));
  }, ms);
  const pollsDuring = async (ms) => {
    const count = () => page.requests.filter((url) => url.endsWith('/stream/LiteGetStream')).length;
    const start = count();
    await new Promise((resolve) => setTimeout(resolve, ms));
    return count() - start;
  };
  await page.click('#btn-toggle-stream');
  await setInterval(200);
  assert.equal(await page.$eval('#poll-val', (e) => e.textContent), '200');
  const fast = await pollsDuring(1500);
  await setInterval(1000);
  const slow = await pollsDuring(1500);
  assert.ok(fast >= 5 && fast <= 9, `${fast} polls in 1.5 s at 200 ms`);
  assert.ok(slow >= 1 && slow <= 2, `${slow} polls in 1.5 s at 1000 ms`);
});

// Where the browser's translator cannot translate a pair here (Chromium's
// models come only by download, and this browser is kept off the internet),
// the page uses the app's Apertium through the server, with the control key.
describe('the app\'s translator where the browser has none that works here', () => {
  let local;
  const english = 'The organizer speaks to the hall. Go forward ten meters!';
  const spanish = execFileSync('sh', ['-c', 'printf "%s\\n" "$1" | apertium eng-spa', 'sh', english]).toString().trim();

  before(async () => {
    local = await startServer({ room: 'Offline Hall', apertium: true });
  });
  after(() => local?.stop());

  async function openLocal(t, prepare, { withKey = true } = {}) {
    const page = await openPage(t);
    if (prepare) await page.evaluateOnNewDocument(prepare);
    await page.goto(`${local.origin}/translation.html${withKey ? `#key=${local.key}` : ''}`);
    return page;
  }

  // Starts translations, says `english` and returns the record the page posts.
  async function translateOnce(page) {
    await page.click('#btn-toggle-stream');
    await page.waitForFunction(() => document.querySelector('.model-state')?.textContent === 'Ready', { timeout: 10000 });
    const seen = local.events.length;
    await local.setBindings({ transcript: english });
    const event = await local.waitForEvent('translate', 15000,
      (e) => local.events.indexOf(e) >= seen && e.model.translation !== '');
    await local.setBindings({ transcript: '' });
    return event.model;
  }

  const cases = [
    { name: 'Chromium\'s own translator, whose Spanish model would need a download', prepare: null },
    { name: 'a browser without a built-in translator', prepare: withoutBrowserTranslator },
  ];
  for (const c of cases) {
    test(`${c.name}: Spanish comes from Apertium, a pair no pack serves is not offered`, async (t) => {
      await local.setBindings({ transcript: '', inputLanguage: 'en-US', outputLanguage: 'es', outputLanguage2: 'ko',
        outputLanguage3: '', outputLanguage4: '' });
      const page = await openLocal(t, c.prepare);
      assert.equal(await page.$eval('#system-alert', (e) => e.hidden), true, await text(page, '#alert-msg'));
      const model = await translateOnce(page);
      assert.deepEqual(model, { ...EMPTY_RECORD, outputLanguage: 'es', translation: spanish, outputLanguage2: 'ko' });
      assert.equal(await page.$eval('.translation-card[data-index="0"] .translation-text', (e) => e.textContent), spanish);
      // Korean: the browser's own answer stands (its download), or "no" without one.
      const korean = await modelLine(page, 'ko');
      assert.deepEqual(korean, c.prepare ? { text: 'Unsupported', button: null }
        : { text: 'Download0%', button: { label: 'Download', disabled: false, danger: false } });
      assert.ok(page.requests.some((url) => url.startsWith(`${local.origin}/localTranslation`)));
    });
  }

  test('a pair the browser has ready stays with the browser', async (t) => {
    await local.setBindings({ transcript: '', inputLanguage: 'en', outputLanguage: 'es', outputLanguage2: '',
      outputLanguage3: '', outputLanguage4: '' });
    const page = await openPage(t);
    await page.evaluateOnNewDocument(installTranslator, {});
    await page.goto(`${local.origin}/translation.html#key=${local.key}`);
    const model = await translateOnce(page);
    assert.equal(model.translation, `[es] ${english}`);
    assert.ok(!page.requests.some((url) => url.includes('/localTranslation')), 'the app was not asked');
  });
});
