import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, newPage, startServer, startServerAndBrowser } from './support/harness.mjs';

let server;
let browser;

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room: 'Main Hall' }));
});

after(() => closeAll(browser, server));

async function openPage(t, origin = server.origin) {
  const page = await newPage(browser);
  t.after(() => page.close());
  await page.goto(`${origin}/black.html`);
  return page;
}

// Each box as shown: null when hidden, else [title, text].
function boxes(page) {
  return page.$$eval('.box', (all) => all.map((box) => (box.hidden || getComputedStyle(box).display === 'none'
    ? null
    : [box.querySelector('.box-title').textContent, box.querySelector('.box-text').textContent])));
}

async function waitForBoxes(page, expected) {
  let last;
  try {
    await page.waitForFunction((expected) => {
      const shown = [...document.querySelectorAll('.box')].map((box) => (box.hidden
        ? null : [box.querySelector('.box-title').textContent, box.querySelector('.box-text').textContent]));
      return JSON.stringify(shown) === expected;
    }, { timeout: 3000, polling: 50 }, JSON.stringify(expected));
  } catch {
    last = await boxes(page);
  }
  if (last) assert.deepEqual(last, expected);
}

test('the page is black and waits for data', async (t) => {
  const page = await newPage(browser);
  t.after(() => page.close());
  // Snapshot requests are held unanswered so the initial state stays.
  await page.setRequestInterception(true);
  page.on('request', (request) => { if (!request.url().endsWith('/stream/LiteGetStream')) request.continue(); });
  await page.goto(`${server.origin}/black.html`);
  assert.equal(await page.title(), 'Black Screen');
  assert.equal(await page.$eval('body', (b) => getComputedStyle(b).backgroundColor), 'rgb(0, 0, 0)');
  const titles = await page.$$eval('.box-title', (all) => all.map((e) => e.textContent));
  assert.deepEqual(titles, ['English (en)', 'Spanish (es)', 'Arabic (ar)', 'Chinese (zh)', 'Indonesian (id)']);
  assert.equal(await page.$eval('#transcript-1', (e) => e.textContent), 'Waiting for data...');
});

test('boxes are shown only with both a text and a language, titled by name and code', async (t) => {
  const page = await openPage(t);
  const rows = [
    {
      bindings: {
        inputLanguage: 'en_US', transcript: 'Welcome.',
        outputLanguage: 'es', translation: 'Bienvenidos.',
        outputLanguage2: 'ar', translation2: '',
        outputLanguage3: '', translation3: 'orphan text',
        outputLanguage4: 'xx-YY', translation4: 'Selamat datang.',
      },
      // The snapshot serves "en_US" as "en-US".
      expected: [['English (en-US)', 'Welcome.'], ['Spanish (es)', 'Bienvenidos.'], null, null,
        ['Unknown (xx-YY)', 'Selamat datang.']],
    },
    {
      bindings: {
        inputLanguage: 'mi', transcript: 'Kia ora.',
        outputLanguage: 'zh_TW', translation: '歡迎',
        outputLanguage2: 'zh_CN', translation2: '欢迎',
        outputLanguage3: 'fil', translation3: 'Maligayang pagdating.',
        outputLanguage4: 'ceb-PH', translation4: 'Maayong pag-abot.',
      },
      // The first translation language is served with a hyphen; the others keep
      // their underscore. "ceb-PH" is neither in the table nor "ce".
      expected: [['Māori (mi)', 'Kia ora.'], ['Chinese (Traditional) (zh-TW)', '歡迎'],
        ['Chinese (Simplified) (zh_CN)', '欢迎'], ['Filipino (fil)', 'Maligayang pagdating.'],
        ['Unknown (ceb-PH)', 'Maayong pag-abot.']],
    },
    {
      bindings: {
        inputLanguage: 'ku', transcript: '<b>not bold</b> & "quoted"',
        outputLanguage: 'or', translation: 'ଓଡ଼ିଆ',
        outputLanguage2: 'ny', translation2: 'Moni',
        outputLanguage3: 'st-ZA', translation3: 'Dumela',
        outputLanguage4: 'pt-BR', translation4: '',
      },
      expected: [["Kurdish (Kurmanji) (ku)", `<b>not bold</b> & 'quoted'`], ['Odia (Oriya) (or)', 'ଓଡ଼ିଆ'],
        ['Chichewa (ny)', 'Moni'], ['Sesotho (st-ZA)', 'Dumela'], null],
    },
    {
      // Codes that name built-in object properties are not in the table either.
      bindings: {
        inputLanguage: 'valueOf', transcript: 'x',
        outputLanguage: 'es', translation: 'y',
        outputLanguage2: '__proto__', translation2: 'z',
        outputLanguage3: 'toString', translation3: 'w', outputLanguage4: '', translation4: '',
      },
      expected: [['Unknown (valueOf)', 'x'], ['Spanish (es)', 'y'], ['Unknown (__proto__)', 'z'], ['Unknown (toString)', 'w'],
        null],
    },
  ];
  for (const row of rows) {
    await server.setBindings(row.bindings);
    await waitForBoxes(page, row.expected);
  }
  assert.equal(await page.$('.box b'), null, 'texts are never parsed as HTML');
});

test('a long text is scrolled to its end and the box shows two lines', async (t) => {
  const page = await openPage(t);
  const words = Array.from({ length: 200 }, (_, i) => `word${i}`).join(' ');
  await server.setBindings({ inputLanguage: 'en', transcript: `${words} THE-END` });
  await page.waitForFunction(() => document.querySelector('#transcript-1').textContent.endsWith('THE-END'));
  const box = await page.$eval('#transcript-1', (e) => ({
    scrolledToEnd: Math.abs(e.scrollTop + e.clientHeight - e.scrollHeight) <= 1,
    overflowing: e.scrollHeight > e.clientHeight,
    lines: e.clientHeight / parseFloat(getComputedStyle(e).lineHeight),
  }));
  assert.equal(box.overflowing, true);
  assert.equal(box.scrolledToEnd, true);
  assert.ok(box.lines > 2 && box.lines < 3.2, `the box shows ${box.lines} lines`);
});

test('polls the snapshot every 250 ms without a query', async (t) => {
  const page = await openPage(t);
  const start = page.requests.length;
  await new Promise((resolve) => setTimeout(resolve, 1600));
  const polls = page.requests.slice(start).filter((url) => url.includes('/stream/LiteGetStream'));
  assert.ok(polls.length >= 5 && polls.length <= 8, `${polls.length} polls in 1.6 s`);
  assert.ok(polls.every((url) => url === `${server.origin}/stream/LiteGetStream`));
});

test('failures are written into the first box', async (t) => {
  const cases = [
    {
      name: 'a refused status',
      intercept: (request) => request.respond({ status: 500, contentType: 'text/plain', body: 'broken' }),
      expected: 'Error fetching data: HTTP error! Status: 500',
    },
    {
      name: 'a reply that is not JSON',
      intercept: (request) => request.respond({ status: 200, contentType: 'application/json', body: '{"transcript": "a"b"}' }),
      expectedStart: 'Error fetching data: ',
    },
    {
      name: 'no connection',
      intercept: (request) => request.abort('connectionrefused'),
      expected: 'Error fetching data: Failed to fetch',
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async (t) => {
      const page = await newPage(browser);
      t.after(() => page.close());
      await page.setRequestInterception(true);
      page.on('request', (request) => (request.url().endsWith('/stream/LiteGetStream') ? c.intercept(request) : request.continue()));
      await page.goto(`${server.origin}/black.html`);
      await page.waitForFunction(() => document.querySelector('#transcript-1').textContent.startsWith('Error'));
      const shown = await page.$eval('#transcript-1', (e) => e.textContent);
      if (c.expected) assert.equal(shown, c.expected);
      else assert.ok(shown.startsWith(c.expectedStart) && shown.length > c.expectedStart.length, shown);
    });
  }
});

test('the page shows the error while the server is down and recovers when it is back', async (t) => {
  const own = await startServer({ room: 'Side Room', bindings: { inputLanguage: 'en', transcript: 'Before.' } });
  const port = own.port;
  const page = await openPage(t, own.origin);
  await page.waitForFunction(() => document.querySelector('#transcript-1').textContent === 'Before.');
  await own.stop();
  await page.waitForFunction(() => document.querySelector('#transcript-1').textContent === 'Error fetching data: Failed to fetch');
  const back = await startServer({ room: 'Side Room', port, bindings: { inputLanguage: 'en', transcript: 'After.' } });
  t.after(() => back.stop());
  await page.waitForFunction(() => document.querySelector('#transcript-1').textContent === 'After.');
});
