// Reading captions aloud. Headless Chromium has no voices, so the page gets a
// recording stand-in for the browser's speech synthesis.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, newPage, openMenu, startServerAndBrowser, waitUntil } from './support/harness.mjs';

let server;
let browser;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ bindings: { transcript: 'Hello there everyone.', inputLanguage: 'en-US',
    outputLanguage: 'pt-BR', translation: 'Olá a todos.', outputLanguage2: 'de', translation2: 'Hallo zusammen.' } }));
});

after(() => closeAll(browser, server));

// `voicesLater`: the voice list is empty until a moment after the first
// reading is asked for, as in browsers that load their voices late.
async function speechPage({ voicesLater = false } = {}) {
  const page = await newPage(browser);
  await page.evaluateOnNewDocument((late) => {
    window.spoken = [];
    window.alerts = [];
    window.alert = (message) => window.alerts.push(message);
    const voices = [{ lang: 'en-US', name: 'English' }, { lang: 'pt-BR', name: 'Portuguese' }];
    let loaded = !late;
    const synthesis = new EventTarget();
    Object.assign(synthesis, {
      getVoices() {
        if (!loaded) {
          setTimeout(() => {
            loaded = true;
            synthesis.dispatchEvent(new Event('voiceschanged'));
          }, 300);
        }
        return loaded ? voices : [];
      },
      cancel: () => window.spoken.push('<cancel>'),
      speak(utterance) {
        if (utterance.text !== '') window.spoken.push(`${utterance.lang}: ${utterance.text}`);
        setTimeout(() => utterance.onend?.(), 5);
      },
    });
    Object.defineProperty(window, 'speechSynthesis', { value: synthesis, configurable: true });
    window.SpeechSynthesisUtterance = class {
      constructor(text) {
        this.text = text;
      }
    };
  }, voicesLater);
  await page.goto(`${server.origin}/index.html?autoRetrieve=true`);
  await waitUntil(async () => (await page.$eval('#live-caption', (e) => e.textContent)) !== '', 5000, 'a caption');
  return page;
}

async function choose(page, selector) {
  await openMenu(page);
  await page.click(selector);
  await page.keyboard.press('Escape');
}

const spoken = (page) => page.evaluate(() => window.spoken.filter((line) => line !== '<cancel>'));

test('unmuted, the page reads the whole text once, then only the new words, and starts over on a new text',
  async () => {
    const page = await speechPage();
    await new Promise((resolve) => setTimeout(resolve, 700));
    assert.deepEqual(await spoken(page), [], 'muted at first');
    await choose(page, '#audio-section .menu-option[data-action="unmute"]');
    await waitUntil(async () => (await spoken(page)).length === 1, 3000, 'the first reading');
    assert.deepEqual(await spoken(page), ['en-US: Hello there everyone.']);

    await server.setBindings({ transcript: 'Hello there everyone. How are you today?' });
    await waitUntil(async () => (await spoken(page)).length === 2, 3000, 'the new words');
    await new Promise((resolve) => setTimeout(resolve, 700));
    assert.deepEqual((await spoken(page)).slice(1), ['en-US: How are you today?'], 'read once');

    await server.setBindings({ transcript: 'Different start now, then more.' });
    await waitUntil(async () => (await spoken(page)).length === 3, 3000, 'the new text');
    assert.equal((await spoken(page))[2], 'en-US: Different start now, then more.');
    assert.ok((await page.evaluate(() => window.spoken)).includes('<cancel>'));

    // Choosing a language reads its whole text in a voice of that region.
    await choose(page, '#language-section .menu-option[data-lang="pt-br"]');
    await waitUntil(async () => (await spoken(page)).length === 4, 3000, 'the Portuguese reading');
    assert.equal((await spoken(page))[3], 'pt-BR: Olá a todos.');
    await page.close();
    await server.setBindings({ transcript: 'Hello there everyone.' });
  });

test('a language without a voice is announced and mutes the page', async () => {
  const page = await speechPage();
  await choose(page, '#audio-section .menu-option[data-action="unmute"]');
  await waitUntil(async () => (await spoken(page)).length === 1, 3000, 'the first reading');
  await choose(page, '#language-section .menu-option[data-lang="de"]');
  await waitUntil(() => page.evaluate(() => window.alerts.length === 1), 3000, 'the alert');
  assert.deepEqual(await page.evaluate(() => window.alerts),
    ['Language de not available for playback on your device.']);
  assert.equal(await page.$eval('#audio-section .menu-option[data-action="mute"]',
    (e) => e.getAttribute('aria-checked')), 'true');
  await new Promise((resolve) => setTimeout(resolve, 700));
  assert.equal((await spoken(page)).length, 1, 'nothing more is read');
  await page.close();
});

test('a voice list that arrives late is waited for instead of muting the page', async () => {
  const page = await speechPage({ voicesLater: true });
  await choose(page, '#audio-section .menu-option[data-action="unmute"]');
  await waitUntil(async () => (await spoken(page)).length === 1, 3000, 'the first reading');
  assert.deepEqual(await spoken(page), ['en-US: Hello there everyone.']);
  assert.deepEqual(await page.evaluate(() => window.alerts), []);
  await page.close();
});
