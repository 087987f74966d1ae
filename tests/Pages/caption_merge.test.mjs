// The caption page's own text functions, run inside the page as served.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, newPage, startServerAndBrowser } from './support/harness.mjs';

let server;
let browser;
let page;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({}));
  page = await newPage(browser);
  await page.goto(`${server.origin}/index.html`);
});

after(() => closeAll(browser, server));

const mergeCases = [
  ['an anchor phrase keeps the old phrases before it',
    'One fine day. We met again. It rained.', 'We met again. It rained a lot. Then sun.',
    'One fine day. We met again. It rained a lot. Then sun.'],
  ['an anchor further into the new text drops as many old phrases',
    'Alpha one. Beta two. Gamma three.', 'Intro words. Beta two. Gamma three. Delta.',
    'Intro words. Beta two. Gamma three. Delta.'],
  ['short phrases count when two match in a row, ignoring case',
    'Hi. Yo. Go.', 'yo. go. Now.', 'Hi. yo. go. Now.'],
  ['a short single phrase counts when it is all the new text',
    'A long first phrase. Okay.', 'okay.', 'A long first phrase. okay.'],
  ['a short single phrase with more than three old phrases after it is passed over',
    'Okay. First long phrase. Second long phrase. Third long phrase.', 'okay.',
    'Okay. First long phrase. Second long phrase. Third long phrase. okay.'],
  ['no shared phrase and no shared run of five is appended after a space',
    'Hello there.', 'Completely different words', 'Hello there. Completely different words'],
  ['an old text ending in a space gets no second one',
    'Hello there. ', 'Xyz', 'Hello there. Xyz'],
  ['a shared run of 15 characters joins the texts there',
    'the quick brown fox jumps over', 'brown fox jumps over the lazy dog',
    'the quick brown fox jumps over the lazy dog'],
  ['a run of 8 near the end of the old text joins them',
    'we will see you all tomorrow', 'all tomorrow morning', 'we will see you all tomorrow morning'],
  ['a run of 5 with both ends close joins them, ignoring case',
    'ok so HELLO', 'hello world', 'ok so hello world'],
  ['a run of 12 far from both ends is not enough',
    'xxxxxxxxxx ABCDEFGHIJ yyyyyyyyyyyy', 'zzzzzzzzzzzz ABCDEFGHIJ qq',
    'xxxxxxxxxx ABCDEFGHIJ yyyyyyyyyyyy zzzzzzzzzzzz ABCDEFGHIJ qq'],
  ['the character search looks at the last 1000 characters only',
    'shared words here ' + 'p'.repeat(1000), 'shared words here and more',
    'shared words here ' + 'p'.repeat(1000) + ' shared words here and more'],
  ['an empty old text gives the new one', '', 'New.', 'New.'],
  ['an empty new text keeps the old one', 'Old.', '', 'Old.'],
  ['a blank new text keeps the old one', 'Old.', '   ', 'Old.'],
  ['two empty texts give the empty text', '', '', ''],
];

for (const [name, oldText, newText, expected] of mergeCases) {
  test(`merging: ${name}`, async () => {
    assert.equal(await page.evaluate((a, b) => mergeTranslations(a, b), oldText, newText), expected);
  });
}

test('phrases split at runs of marks, each run kept with its phrase', async () => {
  const cases = [
    ['Wait... what?! ok', ['Wait...', 'what?!', 'ok']],
    ['...hello', ['...', 'hello']],
    ['a. . b', ['a..', 'b']],
    ['one\ntwo', ['one', 'two']],
    ['مرحبا، كيف حالك؛ جيد؟', ['مرحبا،', 'كيف حالك؛', 'جيد؟']],
    ['你好。我很好！谢谢', ['你好。', '我很好！', '谢谢']],
    ['  ', []],
  ];
  for (const [input, expected] of cases) {
    assert.deepEqual(await page.evaluate((t) => splitPhrases(t), input), expected, JSON.stringify(input));
  }
});

test('language codes are cut to two letters except Chinese and Portuguese variants', async () => {
  const cases = [['en-US', 'en'], ['ES', 'es'], ['zh-Hans', 'zh-hans'], ['pt-BR', 'pt-br'], ['zh_TW', 'zh_tw'],
    ['fil', 'fi'], ['', '']];
  for (const [input, expected] of cases) {
    assert.equal(await page.evaluate((c) => normalizeLanguage(c), input), expected, input);
  }
});
