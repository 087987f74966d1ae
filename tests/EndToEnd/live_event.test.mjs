// A live event on one machine: an organizer streams real speech from a
// virtual microphone through the system recognizer; the caption page in
// Chromium, the cloud and an attendee's viewer follow it; when the organizer
// leaves, the backup machine takes over and the open caption page moves to it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeAll, launchBrowser, newPage, saveScreenshot, waitUntil } from '../Pages/support/harness.mjs';
import { captionOf, phrase, startAttendee, startCloud, startMicrophone, startOrganizer } from './support/event.mjs';

let cloud;
let microphone;
let browser;
let backup;
let primary;
let attendee;
let page;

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
  await Promise.all([primary, backup, attendee].map((app) => app?.stop()));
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
  await waitUntil(async () => (await captionOf(page)).includes(phrase), 20000,
    `the caption page to show "${phrase}" (it shows "${await captionOf(page)}")`);

  await waitUntil(() => cloud.uploads(primary.room).some((r) => r.transcript === phrase), 15000, 'the upload of the words');
  attendee = await startAttendee(cloud, primary.room);
  await attendee.waitForEvent('viewer', 20000, (e) => e.text === phrase);

  // The organizer stops the event from the local control panel.
  const panel = await newPage(browser);
  await panel.goto(`${primary.origin}/control.html#key=${primary.ready.key}`);
  await panel.click('[data-command="stop"]');
  await primary.waitForEvent('recording', 20000, (e) => !e.on);
  await panel.close();
  await waitUntil(() => cloud.uploads(primary.room).at(-1)?.isActivelyStreaming === false, 15000, 'the final upload');
  const uploads = cloud.uploads(primary.room);
  const final = uploads.at(-1);
  assert.equal(final.transcript, phrase, 'the whole transcript, marked inactive');
  assert.ok(uploads.slice(0, -1).every((r) => r.isActivelyStreaming), 'only the last upload is inactive');
  // In order: once the words were uploaded, no later upload lacks them.
  const first = uploads.findIndex((r) => r.transcript === phrase);
  assert.ok(uploads.slice(first).every((r) => r.transcript.includes(phrase)), JSON.stringify(uploads.map((r) => r.transcript)));
  assert.ok(uploads.every((r) => r.inputLanguage === final.inputLanguage && r.description === final.description));
  await attendee.waitForEvent('viewer', 20000, (e) => e.live === false && e.text === phrase);
  await saveScreenshot(page, 'live-event-primary');
});

test('when the primary leaves, the backup takes over and the open caption page follows it', async () => {
  assert.ok(page, 'the caption page of the first test is open');
  assert.equal(backup.ready.role, 'Backup Device');
  assert.equal(backup.events.filter((e) => e.event === 'recording').length, 0, 'the backup stays idle');

  primary.send({ quit: true });
  await primary.exited;
  await backup.waitForEvent('inform', 20000);
  await backup.waitForEvent('recording', 20000, (e) => e.on && e.role === 'Primary Device');
  await waitUntil(() => new URL(page.url()).hostname === '127.0.0.2', 20000, 'the page to move to the backup');
  const moved = new URL(page.url());
  assert.equal(moved.port, String(backup.port));
  assert.equal(moved.searchParams.get('fromBackup'), 'true');

  await microphone.speak(1);
  await waitUntil(async () => (await captionOf(page)).includes(phrase), 20000,
    `the moved page to show the backup's "${phrase}" (it shows "${await captionOf(page)}")`);
  await backup.waitForEvent('transcript', 5000, (e) => e.text.includes(phrase));
  await saveScreenshot(page, 'live-event-backup');
});
