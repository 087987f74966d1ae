// A live event on one machine: an organizer streams real speech from a
// virtual microphone through the system recognizer; the caption page in
// Chromium, the cloud and an attendee's viewer follow it; when the organizer
// leaves, the backup machine takes over and the open caption page moves to it.
// Then the basic system screen's Apertium pane, the engine screen with a
// generated model and the system recognizer screen's translator page with
// the browser offline, each on a machine of its own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, saveScreenshot, waitUntil } from '../Pages/support/harness.mjs';
import { captionOf, sentence, startAttendee, startCloud, startMicrophone, startOrganizer, stopFromControlPanel }
  from './support/event.mjs';

let cloud;
let microphone;
let browser;
let backup;
let primary;
let attendee;
let page;
const others = [];

before(async () => {
  cloud = await startCloud();
  microphone = await startMicrophone();
  browser = await launchBrowser();
  // Every machine of an event serves its captions on one port: the backup
  // takes a free one on 127.0.0.2, the primary the same on 127.0.0.1.
  backup = await startOrganizer(microphone, cloud, { role: 'backup', bind: '127.0.0.2' });
  primary = await startOrganizer(microphone, cloud, { bind: '127.0.0.1', port: backup.port, backup: '127.0.0.2', retries: 2 });
});

after(async () => {
  await Promise.all([primary, backup, attendee, ...others].map((app) => app?.stop()));
  await closeAll(browser, microphone);
  await cloud?.close();
});

test('the organizer\'s speech reaches the caption page, the cloud in order and an attendee, and ends inactive', async () => {
  assert.equal(primary.ready.role, 'Primary Device');
  primary.send({ click: 'startStop' });
  await primary.waitForEvent('recording', 20000, (e) => e.on);

  page = await newPage(browser);
  await page.goto(`${primary.origin}/index.html?autoRetrieve=true`);
  await microphone.speak(1);
  await waitUntil(async () => (await captionOf(page)).includes(sentence), 20000,
    `the caption page to show "${sentence}" (it shows "${await captionOf(page)}")`);

  await waitUntil(() => cloud.uploads(primary.room).some((r) => r.transcript === sentence), 15000, 'the upload of the words');
  attendee = await startAttendee(cloud, primary.room);
  await attendee.waitForEvent('viewer', 20000, (e) => e.text === sentence);

  await stopFromControlPanel(browser, primary);
  await waitUntil(() => cloud.uploads(primary.room).at(-1)?.isActivelyStreaming === false, 15000, 'the final upload');
  const uploads = cloud.uploads(primary.room);
  assert.equal(uploads.at(-1).transcript, sentence, 'the whole transcript, marked inactive');
  assertUploadsInOrder(uploads, sentence);
  await attendee.waitForEvent('viewer', 20000, (e) => e.live === false && e.text === sentence);
  await saveScreenshot(page, 'live-event-primary');
});

test('when the primary leaves, the backup takes over and the open caption page follows it', async () => {
  assert.ok(page, 'the caption page of the first test is open');
  assert.equal(backup.ready.role, 'Backup Device');
  assert.ok(!backup.events.some((e) => e.event === 'recording' && e.on), 'the backup stays idle');

  primary.send({ quit: true });
  await primary.exited;
  await backup.waitForEvent('inform', 20000);
  await backup.waitForEvent('recording', 20000, (e) => e.on && e.role === 'Primary Device');
  await waitUntil(() => new URL(page.url()).hostname === '127.0.0.2', 20000, 'the page to move to the backup');
  const moved = new URL(page.url());
  assert.equal(moved.port, String(backup.port));
  assert.equal(moved.searchParams.get('fromBackup'), 'true');

  await microphone.speak(1);
  await waitUntil(async () => (await captionOf(page)).includes(sentence), 20000,
    `the moved page to show the backup's "${sentence}" (it shows "${await captionOf(page)}")`);
  await backup.waitForEvent('transcript', 5000, (e) => e.text.includes(sentence));
  await saveScreenshot(page, 'live-event-backup');
});

// Each upload active but the last, which holds the whole transcript; once
// `words` were uploaded, no later upload lacks them.
function assertUploadsInOrder(uploads, words) {
  const transcripts = JSON.stringify(uploads.map((r) => [r.transcript, r.isActivelyStreaming]));
  assert.ok(uploads.length >= 2, transcripts);
  assert.ok(uploads.slice(0, -1).every((r) => r.isActivelyStreaming), transcripts);
  assert.equal(uploads.at(-1).isActivelyStreaming, false, transcripts);
  const first = uploads.findIndex((r) => r.transcript.includes(words));
  assert.ok(first >= 0 && uploads.slice(first).every((r) => r.transcript.includes(words)), transcripts);
}

test('the basic stream screen\'s Apertium pane shows the organizer\'s words in Spanish', async () => {
  const basic = await startOrganizer(microphone, cloud, { screen: 'basic', bind: '127.0.0.1' });
  others.push(basic);
  basic.send({ click: 'startStop' });
  await basic.waitForEvent('recording', 20000, (e) => e.on);
  const captions = await newPage(browser);
  await captions.goto(`${basic.origin}/index.html?autoRetrieve=true`);
  const spanishCaptions = await newPage(browser);
  await spanishCaptions.goto(`${basic.origin}/index.html?autoRetrieve=true&translationLanguage=es`);
  await microphone.speak(1);
  await waitUntil(async () => (await captionOf(captions)).includes(sentence), 20000, 'the caption page to show the words');

  // The basic screen writes sentences too. Apertium's own answer for them, asked on the command line.
  const spanish = execFileSync('sh', ['-c', 'printf "%s\\n" "$1" | apertium eng-spa', 'sh', sentence]).toString().trim();
  // The pane may first show the translation of a partial result; it settles
  // on the whole phrase's.
  const shown = await basic.waitForEvent('transcript', 20000,
    (e) => e.text === sentence && e.translation.trim().toLowerCase() === spanish.toLowerCase());
  // The pane's Spanish is served too: a caption page in Spanish shows it.
  await spanishCaptions.waitForFunction((text) => document.getElementById('live-caption').textContent.includes(text),
    { timeout: 20000 }, shown.translation.trim());
  // This screen's own button ends the stream (its panel's stop only pauses).
  const stopped = basic.waitForEvent('recording', 20000, (e) => !e.on, true);
  basic.send({ click: 'startStop' });
  await stopped;
  await waitUntil(() => cloud.uploads(basic.room).at(-1)?.isActivelyStreaming === false, 15000, 'the final upload');
  assertUploadsInOrder(cloud.uploads(basic.room), sentence);
  assert.ok(cloud.uploads(basic.room).every((r) => r.outputLanguage === 'es'));
  await saveScreenshot(spanishCaptions, 'live-event-spanish');
  await Promise.all([captions.close(), spanishCaptions.close()]);
});

test('the engine stream screen with a generated model hears the microphone, serves the caption page and stops from its control page still announced', async () => {
  const engine = await startOrganizer(microphone, cloud, { screen: 'engine', bind: '127.0.0.1' });
  others.push(engine);
  engine.send({ click: 'startStop' });
  await engine.waitForEvent('recording', 30000, (e) => e.on);
  const captions = await newPage(browser);
  await captions.goto(`${engine.origin}/index.html?autoRetrieve=true`);
  const snapshot = () => captions.evaluate(() => fetch('/stream/LiteGetStream', { cache: 'no-store' }).then((r) => r.json()));
  const live = await snapshot();
  assert.equal(live.isActivelyStreaming, true);
  assert.deepEqual([live.inputLanguage, live.outputLanguage], ['en', 'es']);

  // Generated weights give meaningless words, and their low log-probabilities
  // end each pass early: the engine is seen at work through what it hears.
  // The virtual microphone gives nothing until it is spoken into.
  const hearing = engine.waitForEvent('engine', 20000, (e) => e.heardSamples >= 16000, true);
  await microphone.speak(2, 500);
  await hearing;

  const served = (await snapshot()).transcript;
  assert.equal(await captionOf(captions), served.trim() === '' ? '' : served, 'the page shows what the engine screen serves');
  // A stop from the control page sends one last upload that still announces
  // the stream (only the screen's own button ends it).
  const before = cloud.uploads(engine.room).length;
  await stopFromControlPanel(browser, engine);
  await waitUntil(async () => {
    const count = cloud.uploads(engine.room).length;
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return count > before && cloud.uploads(engine.room).length === count;
  }, 20000, 'the final upload');
  const uploads = cloud.uploads(engine.room);
  assert.ok(uploads.every((r) => r.isActivelyStreaming), JSON.stringify(uploads));
  assert.equal(uploads.at(-1).transcript, (await snapshot()).transcript, 'the whole served transcript');
  assert.equal(uploads.at(-1).outputLanguage, 'es');
  await captions.close();
});

// The system recognizer's screen translates only through the translator page.
// This browser reaches nothing beyond the loopback addresses, so Chromium's
// own translator can never fetch its Spanish model: the page falls back on
// the app's Apertium, and the caption page shows the Spanish.
test('with the browser offline, the system recognizer screen\'s Spanish reaches the caption page', async () => {
  const rapid = await startOrganizer(microphone, cloud, { bind: '127.0.0.1' });
  others.push(rapid);
  rapid.send({ click: 'startStop' });
  await rapid.waitForEvent('recording', 20000, (e) => e.on);
  const translator = await newPage(browser);
  await translator.goto(`${rapid.origin}/translation.html#key=${rapid.ready.key}`);
  const browserSays = await translator.evaluate(() => self.Translator?.availability({ sourceLanguage: 'en', targetLanguage: 'es' }));
  assert.notEqual(browserSays, 'available', 'the browser itself has no Spanish model');
  await translator.click('#btn-toggle-stream');
  await translator.waitForFunction(() => document.querySelector('.model-state')?.textContent === 'Ready', { timeout: 10000 });
  const spanishCaptions = await newPage(browser);
  await spanishCaptions.goto(`${rapid.origin}/index.html?autoRetrieve=true&translationLanguage=es`);

  await microphone.speak(1);
  await rapid.waitForEvent('transcript', 20000, (e) => e.text.includes(sentence));
  const spanish = execFileSync('sh', ['-c', 'printf "%s\\n" "$1" | apertium eng-spa', 'sh', sentence]).toString().trim();
  try {
    await waitUntil(async () => (await captionOf(spanishCaptions)).includes(spanish), 30000, `the Spanish "${spanish}"`);
  } catch (error) {
    const served = await spanishCaptions.evaluate(() => fetch('/stream/LiteGetStream').then((r) => r.json()));
    throw new Error(`${error.message}: the caption page shows "${await captionOf(spanishCaptions)}", the screen serves ` +
      `${JSON.stringify([served.transcript, served.translation])}; translator page: ${JSON.stringify(translator.consoleLines)}`);
  }
  await saveScreenshot(spanishCaptions, 'live-event-stream26-spanish');
  await Promise.all([translator.close(), spanishCaptions.close()]);
  const stopped = rapid.waitForEvent('recording', 20000, (e) => !e.on, true);
  rapid.send({ click: 'startStop' });
  await stopped;
});
