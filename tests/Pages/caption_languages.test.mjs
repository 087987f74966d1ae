// The caption page's languages: which one it shows, its interface texts and
// its menu, in Chromium against the real local server.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, serverPool, waitForText, waitUntil } from './support/harness.mjs';

let browser;
const pool = serverPool();
const server = (bindings) => pool.start({ room: 'Main Hall', bindings });

before(async () => {
  browser = await launchBrowser();
});

after(() => closeAll(browser, ...pool.servers));

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const menuNames = (page) => page.$$eval('#language-section .menu-option', (all) => all.map((e) => e.textContent));

const french = { transcript: 'Bonjour à tous.', inputLanguage: 'fr-FR', outputLanguage: 'de',
  translation: 'Hallo zusammen.', outputLanguage2: 'es', translation2: 'Hola a todos.' };

test('the first snapshot\'s input language names the interface and the menu lists the stream\'s languages', async () => {
  const main = await server(french);
  const page = await newPage(browser);
  await page.goto(`${main.origin}/index.html`);
  await waitForText(page, '#caption-header', 'Sous-titres et traductions');
  assert.equal(await text(page, '#get-live-caption'), 'Afficher les sous-titres');
  assert.equal(await text(page, '#live-caption-empty'), 'La transcription s\'affichera ici');
  assert.deepEqual(await menuNames(page), ['Français', 'Deutsch', 'Español']);
  await page.close();
});

test('an unanswered first snapshot leaves the sample languages and English', async () => {
  const main = await server(french);
  const page = await newPage(browser);
  await page.setRequestInterception(true);
  let refused = 0;
  page.on('request', (request) => {
    if (request.url().includes('/stream/LiteGetStream') && refused === 0) {
      refused += 1;
      request.abort();
    } else {
      request.continue();
    }
  });
  await page.goto(`${main.origin}/index.html`);
  await waitUntil(async () => (await menuNames(page)).length > 0, 5000, 'the language menu');
  assert.deepEqual(await menuNames(page), ['English', 'Español', 'عربي']);
  assert.equal(await text(page, '#caption-header'), 'Captions & Translations');
  assert.equal(await page.evaluate(() => languageCode), 'en');
  await page.close();
});

test('when the shown language leaves the stream the page returns to the input language', async () => {
  const main = await server(french);
  const page = await newPage(browser);
  await page.goto(`${main.origin}/index.html?autoRetrieve=true`);
  await waitForText(page, '#live-caption', 'Bonjour à tous.');
  await page.evaluate(() => document.querySelector('#language-section [data-lang="de"]').click());
  await waitForText(page, '#live-caption', 'Hallo zusammen.');
  assert.equal(await text(page, '#caption-header'), 'Untertitel & Übersetzungen');

  await main.setBindings({ outputLanguage: 'it', translation: 'Ciao a tutti.' });
  await waitForText(page, '#live-caption', 'Bonjour à tous.');
  assert.equal(await text(page, '#caption-header'), 'Sous-titres et traductions');
  assert.deepEqual(await menuNames(page), ['Français', 'Italiano', 'Español']);
  await page.close();
});

const wanted = [
  { name: 'a translation language of the stream is shown with its interface texts',
    parameter: 'es', caption: 'Hola a todos.', afterMenu: 'Hola a todos.', header: 'Subtítulos y traducciones' },
  { name: 'a regional code is compared in the short form the page keeps its languages in',
    parameter: 'ES-es', caption: 'Hola a todos.', afterMenu: 'Hola a todos.', header: 'Subtítulos y traducciones' },
  { name: 'the input language is shown when asked for',
    parameter: 'fr', caption: 'Bonjour à tous.', afterMenu: 'Bonjour à tous.', header: 'Sous-titres et traductions' },
  { name: 'a language the stream does not have leaves the choice to the menu',
    parameter: 'it', caption: 'Bonjour à tous.', afterMenu: 'Hallo zusammen.', header: 'Untertitel & Übersetzungen' },
];

for (const c of wanted) {
  test(`"translationLanguage": ${c.name}`, async () => {
    const main = await server(french);
    const page = await newPage(browser);
    await page.goto(`${main.origin}/index.html?autoRetrieve=true&translationLanguage=${c.parameter}`);
    await waitForText(page, '#live-caption', c.caption);
    // A stream language asked for holds against the menu: the next tick takes it back.
    await page.evaluate(() => document.querySelector('#language-section [data-lang="de"]').click());
    await new Promise((resolve) => setTimeout(resolve, 1200));
    assert.equal(await text(page, '#live-caption'), c.afterMenu);
    assert.equal(await text(page, '#caption-header'), c.header);
    await page.close();
  });
}

// The basic stream screen serves the speaker's language as it uploads it: the
// session's first language, English where the session names none (a "C" or
// "POSIX" locale), so the original text can be chosen again after a translation.
// Of its translation languages it offers only Spanish, which a pane translates
// into: French, which no pair serves, would be an empty box.
const sessions = [
  { name: 'a session with LANGUAGE alone', env: { LANGUAGE: 'en_US', LANG: '', LC_ALL: '', LC_MESSAGES: '' } },
  { name: 'a C locale', env: { LANGUAGE: '', LANG: 'C', LC_ALL: '', LC_MESSAGES: '' } },
  { name: 'a POSIX locale', env: { LANGUAGE: '', LANG: '', LC_ALL: 'POSIX', LC_MESSAGES: '' } },
];

for (const session of sessions) {
  test(`the basic screen's stream offers the speaker's language under ${session.name}`, async () => {
    const basic = await pool.start({ room: 'Main Hall', basicScreen: true, env: session.env });
    const page = await newPage(browser);
    await page.goto(`${basic.origin}/index.html`);
    await waitUntil(async () => (await menuNames(page)).length > 0, 5000, 'the language menu');
    assert.deepEqual(await menuNames(page), ['English', 'Español']);
    assert.equal(await page.evaluate(() => languageCode), 'en');
    await page.evaluate(() => document.querySelector('#language-section [data-lang="es"]').click());
    await page.evaluate(() => document.querySelector('#language-section [data-lang="en"]').click());
    assert.equal(await page.evaluate(() => languageCode), 'en');
    await page.close();
  });
}
