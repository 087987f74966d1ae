import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { closeAll, newPage, startServerAndBrowser, waitUntil } from './support/harness.mjs';

let server;
let browser;

const TRANSCRIPT = 'Today we talk about photosynthesis. Grüße an alle — 光合作用.';

before(async () => {
  ({ server, browser } = await startServerAndBrowser({ room: 'Main Hall', bindings: { transcript: TRANSCRIPT } }));
});

after(() => closeAll(browser, server));

async function openAssistant(t, { withKey = true, origin = server.origin, prepare } = {}) {
  const page = await newPage(browser);
  t.after(() => page.close());
  if (prepare) await prepare(page);
  await page.goto(`${origin}/smart.html${withKey ? `#key=${server.key}` : ''}`);
  return page;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);

async function waitForText(page, selector, expected, timeout = 5000) {
  try {
    await page.waitForFunction((selector, expected) => document.querySelector(selector).textContent === expected,
      { timeout, polling: 50 }, selector, expected);
  } catch {
    assert.equal(await text(page, selector), expected, `${selector} never showed the expected text`);
  }
}

test('at load the page shows the transcript, says so, and the report clears itself', async (t) => {
  const page = await openAssistant(t);
  assert.equal(await page.title(), 'Orlendo — Professor Support');
  assert.equal(await text(page, 'h1'), 'Orlendo — Professor Support');
  await page.waitForFunction((expected) => document.querySelector('#transcript').value === expected, {}, TRANSCRIPT);
  assert.match(await text(page, '#lastUpdated'), /^Updated: \S/);
  await waitForText(page, '#globalFeedback', 'Transcript loaded');
  await waitForText(page, '#globalFeedback', '', 7500);
  const snapshotRequests = page.requests.filter((url) => url.includes('/stream/LiteGetStream'));
  assert.deepEqual(snapshotRequests, [`${server.origin}/stream/LiteGetStream`]);
});

describe('actions', () => {
  const cases = [
    { name: 'Summarize', trigger: { click: '#btnSummarize' }, box: '#summaryBox', status: '#summaryStatus',
      prompt: 'Create a summary for this transcript: ' },
    { name: 'Homework', trigger: { alt: 'h' }, box: '#homeworkBox', status: '#homeworkStatus',
      prompt: 'Generate a good homework idea based on this transcript: ' },
    { name: 'Questions', trigger: { alt: 'q' }, box: '#questionsBox', status: '#questionsStatus',
      prompt: 'Generate some good questions for this transcript: ' },
  ];
  for (const c of cases) {
    const how = c.trigger.click ? 'its button' : `Alt+${c.trigger.alt}`;
    test(`${c.name} (by ${how}) sends its prompt with the key and shows the answer once it is ready`, async (t) => {
      await server.setAssistant('', true);
      // The prompt's answer is held until the page has been looked at.
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      const page = await openAssistant(t, {
        prepare: async (page) => {
          await page.setRequestInterception(true);
          page.on('request', async (request) => {
            if (request.url().includes('/prompt?')) await held;
            request.continue();
          });
        },
      });
      await waitForText(page, '#globalFeedback', 'Transcript loaded');
      const seen = server.events.length;
      if (c.trigger.click) {
        await page.click(c.trigger.click);
      } else {
        await page.keyboard.down('Alt');
        await page.keyboard.press(c.trigger.alt);
        await page.keyboard.up('Alt');
      }
      assert.equal(await text(page, c.status), 'Processing');
      assert.ok(await page.$(`${c.status} .fa-spinner`), 'a spinner while processing');
      const disabled = () => page.$$eval('#btnSummarize, #btnHomework, #btnQuestions', (all) => all.map((b) => b.disabled));
      assert.deepEqual(await disabled(), [true, true, true]);
      release();

      const event = await server.waitForEvent('prompt', 5000, (e) => server.events.indexOf(e) >= seen);
      assert.equal(event.text, c.prompt);
      await waitForText(page, c.box, 'Thinking...');
      await server.setAssistant(`${c.name} answer`, false);
      await waitForText(page, c.box, `${c.name} answer`, 5000);
      await waitForText(page, c.status, 'Done');
      assert.equal(await text(page, '#globalFeedback'), `${c.name} response received`);
      assert.deepEqual(await disabled(), [false, false, false]);
      await waitForText(page, c.status, 'Ready', 4000);
    });
  }

  test('"Done" and the report follow the first answer while the assistant is still working', async (t) => {
    await server.setAssistant('', true);
    const page = await openAssistant(t);
    await waitForText(page, '#globalFeedback', 'Transcript loaded');
    await page.click('#btnQuestions');
    await waitForText(page, '#questionsBox', 'Thinking...');
    await waitForText(page, '#questionsStatus', 'Done');
    assert.equal(await text(page, '#globalFeedback'), 'Questions response received');
    const disabled = () => page.$$eval('#btnSummarize, #btnHomework, #btnQuestions', (all) => all.map((b) => b.disabled));
    assert.deepEqual(await disabled(), [true, true, true], 'the buttons wait for the pending answer');
    await server.setAssistant('Three questions', false);
    await waitForText(page, '#questionsBox', 'Three questions', 5000);
    await page.waitForFunction(() => !document.querySelector('#btnQuestions').disabled, { timeout: 3000 });
    await waitForText(page, '#questionsStatus', 'Ready', 4000);
  });

  test('opened under another host name the keyed prompt still reaches the server', async (t) => {
    await server.setAssistant('', false);
    const origin = `http://localhost:${server.port}`;
    const page = await openAssistant(t, { origin });
    const seen = server.events.length;
    await page.click('#btnSummarize');
    await waitForText(page, '#summaryStatus', 'Done', 5000);
    await server.waitForEvent('prompt', 5000, (e) => server.events.indexOf(e) >= seen);
    assert.ok(page.requests.some((url) => url.startsWith(`${origin}/prompt?prompt=`)), 'the prompt went to the page\'s own origin');
  });

  test('without the control key the prompt is refused and reported', async (t) => {
    await server.setAssistant('', false);
    const page = await openAssistant(t, { withKey: false });
    const seen = server.events.length;
    await page.click('#btnQuestions');
    await waitForText(page, '#questionsStatus', 'Error');
    assert.equal(await text(page, '#globalFeedback'), 'Questions failed: HTTP 403 Forbidden');
    assert.equal(await text(page, '#questionsBox'), '');
    assert.deepEqual(server.events.slice(seen).filter((e) => e.event === 'prompt'), []);
    assert.equal(await page.$eval('#btnQuestions', (b) => b.disabled), false);
  });

  test('an assistant that answers at once with nothing ends on the empty answer', async (t) => {
    await server.setAssistant('', false);
    const page = await openAssistant(t);
    await page.click('#btnHomework');
    await waitForText(page, '#homeworkBox', 'Thinking...');
    await waitForText(page, '#homeworkStatus', 'Done', 5000);
    await waitForText(page, '#homeworkBox', '', 5000);
  });

  test('a failed poll is skipped and the next one brings the answer', async (t) => {
    await server.setAssistant('', true);
    let polls = 0;
    const page = await openAssistant(t, {
      prepare: async (page) => {
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (request.url().endsWith('/promptResult') && ++polls === 1) request.abort('connectionrefused');
          else request.continue();
        });
      },
    });
    await page.click('#btnSummarize');
    await server.waitForEvent('prompt');
    await server.setAssistant('Late but fine', false);
    await waitForText(page, '#summaryBox', 'Late but fine', 7000);
    await waitForText(page, '#summaryStatus', 'Done');
    assert.equal(polls, 2);
  });
});

describe('answer formatting', () => {
  const cases = [
    {
      name: 'marks become bold and italic, backslash-n a line break',
      answer: '**Key** points\\n*one* and _two_\\n2 * 3 = 6 and snake_case',
      html: '<strong>Key</strong> points<br><em>one</em> and <em>two</em><br>2 * 3 = 6 and snake_case',
    },
    {
      name: 'markup in an answer is shown as text and never runs',
      answer: '<script>window.ran = 1</script><img src=x onerror="window.ran = 2"> **<b>bold</b>**',
      html: '&lt;script&gt;window.ran = 1&lt;/script&gt;&lt;img src=x onerror="window.ran = 2"&gt; ' +
        '<strong>&lt;b&gt;bold&lt;/b&gt;</strong>',
    },
  ];
  for (const c of cases) {
    test(c.name, async (t) => {
      await server.setAssistant('', true);
      const page = await openAssistant(t);
      await page.click('#btnSummarize');
      await waitForText(page, '#summaryBox', 'Thinking...');
      await server.setAssistant(c.answer, false);
      await page.waitForFunction(() => !document.querySelector('#btnSummarize').disabled, { timeout: 5000 });
      assert.equal(await page.$eval('#summaryBox', (e) => e.innerHTML), c.html);
      assert.equal(await page.evaluate(() => window.ran), undefined);
    });
  }
});

describe('transcript', () => {
  test('"r" and Refresh fetch again; Auto fetches every 5 s until turned off', async (t) => {
    const page = await openAssistant(t);
    await waitForText(page, '#globalFeedback', 'Transcript loaded');
    const transcript = () => page.$eval('#transcript', (e) => e.value);

    await server.setBindings({ transcript: 'Second version.' });
    await page.keyboard.press('r');
    await page.waitForFunction(() => document.querySelector('#transcript').value === 'Second version.', { timeout: 3000 });

    await server.setBindings({ transcript: 'Third version.' });
    await page.keyboard.down('Control');
    await page.keyboard.press('r');
    await page.keyboard.up('Control');
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await transcript(), 'Second version.', 'Control+r is left to the browser');
    await page.click('#refreshBtn');
    await page.waitForFunction(() => document.querySelector('#transcript').value === 'Third version.', { timeout: 3000 });

    await page.click('#autoToggle');
    assert.equal(await text(page, '#autoToggle'), 'Auto On');
    assert.equal(await text(page, '#globalFeedback'), 'Auto-refresh enabled');
    await server.setBindings({ transcript: 'Fourth version.' });
    await page.waitForFunction(() => document.querySelector('#transcript').value === 'Fourth version.', { timeout: 7000 });
    await page.click('#autoToggle');
    assert.equal(await text(page, '#autoToggle'), 'Auto');
    assert.equal(await text(page, '#globalFeedback'), 'Auto-refresh disabled');
    await server.setBindings({ transcript: TRANSCRIPT });
  });

  const failures = [
    {
      name: 'a server that does not answer times out',
      hold: true,
      report: 'Unable to fetch transcript: Request timed out',
      timeout: 12000,
    },
    {
      name: 'a refused status is reported with its code and text',
      respond: { status: 503, contentType: 'text/plain', body: 'busy' },
      report: 'Unable to fetch transcript: HTTP 503 Service Unavailable',
      timeout: 3000,
    },
  ];
  for (const f of failures) {
    test(`${f.name}; the shown transcript stays`, async (t) => {
      let failing = false;
      const page = await openAssistant(t, {
        prepare: async (page) => {
          await page.setRequestInterception(true);
          page.on('request', (request) => {
            if (!failing || !request.url().endsWith('/stream/LiteGetStream')) request.continue();
            else if (f.respond) request.respond(f.respond);
          });
        },
      });
      await page.waitForFunction((expected) => document.querySelector('#transcript').value === expected, {}, TRANSCRIPT);
      failing = true;
      await page.click('#refreshBtn');
      await waitForText(page, '#globalFeedback', f.report, f.timeout);
      assert.equal(await text(page, '#lastUpdated'), 'Error');
      assert.equal(await page.$eval('#transcript', (e) => e.value), TRANSCRIPT);
    });
  }

  test('Download saves the transcript as UTF-8 text named after the label and the UTC time', async (t) => {
    const folder = mkdtempSync(path.join(os.tmpdir(), 'sayline-download-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const page = await openAssistant(t);
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.waitForFunction((expected) => document.querySelector('#transcript').value === expected, {}, TRANSCRIPT);
    const label = await text(page, '#streamName');
    const before = new Date(Math.floor(Date.now() / 1000) * 1000);
    await page.click('#downloadTranscript');
    await waitForText(page, '#globalFeedback', 'Transcript downloaded');
    await waitUntil(() => readdirSync(folder).some((name) => name.endsWith('.txt')), 5000, 'the download');
    const [name] = readdirSync(folder);
    const match = /^transcript-(.+)-(\d{4}-\d\d-\d\dT\d\d[:_]\d\d[:_]\d\d)\.txt$/.exec(name);
    assert.ok(match, name);
    assert.equal(match[1], label);
    const stamp = new Date(`${match[2].replaceAll('_', ':')}Z`);
    assert.ok(stamp >= before && stamp <= new Date(), `${match[2]} is the current UTC time`);
    assert.equal(readFileSync(path.join(folder, name), 'utf8'), TRANSCRIPT);
  });

  test('Copy puts the transcript and the answers on the clipboard; Clear and Clear All empty the boxes', async (t) => {
    await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
      'clipboard-sanitized-write']);
    const page = await openAssistant(t);
    await page.waitForFunction((expected) => document.querySelector('#transcript').value === expected, {}, TRANSCRIPT);
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    await page.click('#copyTranscript');
    await waitForText(page, '#globalFeedback', 'Transcript copied to clipboard');
    assert.equal(await clipboard(), TRANSCRIPT);

    await page.$eval('#homeworkBox', (box) => { box.textContent = 'Read chapter 4.'; });
    await page.$eval('#summaryBox', (box) => { box.textContent = 'Plants eat light.'; });
    await page.click('[data-copy="homeworkBox"]');
    await waitForText(page, '#globalFeedback', 'Copied');
    assert.equal(await clipboard(), 'Read chapter 4.');
    await page.click('[data-clear="homeworkBox"]');
    await waitForText(page, '#globalFeedback', 'Cleared');
    assert.equal(await text(page, '#homeworkBox'), '');
    assert.equal(await text(page, '#summaryBox'), 'Plants eat light.');
    await page.click('#clearAll');
    await waitForText(page, '#globalFeedback', 'All cleared');
    assert.deepEqual(await page.$$eval('.answer', (all) => all.map((e) => e.textContent)), ['', '', '']);
  });

  test('A+ and A- change the transcript font by 2 px and never below 12 px', async (t) => {
    const page = await openAssistant(t);
    const size = () => page.$eval('#transcript', (e) => getComputedStyle(e).fontSize);
    const steps = [['#increaseFont', '18px'], ['#decreaseFont', '16px'], ['#decreaseFont', '14px'],
      ['#decreaseFont', '12px'], ['#decreaseFont', '12px'], ['#increaseFont', '14px']];
    assert.equal(await size(), '16px');
    for (const [button, expected] of steps) {
      await page.click(button);
      assert.equal(await size(), expected, `after ${button}`);
    }
  });
});

test('every control is reachable by keyboard with a visible focus ring', async (t) => {
  const page = await openAssistant(t);
  const focused = [];
  for (let i = 0; i < 17; i++) {
    await page.keyboard.press('Tab');
    const info = await page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e);
      return { id: e.id || e.dataset.copy || e.dataset.clear, ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    });
    focused.push(info);
  }
  const ids = focused.map((f) => f.id);
  for (const id of ['refreshBtn', 'autoToggle', 'copyTranscript', 'downloadTranscript', 'decreaseFont', 'increaseFont',
    'btnSummarize', 'btnHomework', 'btnQuestions', 'clearAll']) {
    assert.ok(ids.includes(id), `${id} is reachable; focus went through ${ids.join(', ')}`);
  }
  assert.deepEqual(focused.filter((f) => f.id && !f.ring), [], 'every focused control shows a ring');
});
