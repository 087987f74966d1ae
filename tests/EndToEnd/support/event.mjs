// The machines of a live event for the end-to-end test and the caption
// latency benchmark: the processes of live_event_fixture (the virtual
// microphone, organizers, an attendee) and the cloud stream service, faked
// here on 127.0.0.1.
//
//   const cloud = await startCloud();
//   const microphone = await startMicrophone();
//   const organizer = await startOrganizer(microphone, cloud, { bind: '127.0.0.1' });
//   await organizer.send({ click: 'startStop' });
//   await microphone.speak(1);

import http from 'node:http';
import { startJsonLines } from '../../Pages/support/harness.mjs';

export const phrase = 'go forward ten meters';
// The same words as the system analyzer's transcriber writes them: a sentence.
export const sentence = 'Go forward ten meters.';
const fixturePath = process.env.SAYLINE_LIVE_EVENT_FIXTURE;

// The cloud stream service: keeps every upload in the order it came, and
// answers the attendee side's list and stream with the latest record of
// each room.
export async function startCloud() {
  const uploads = [];
  const latest = (room) => [...uploads].reverse().find((r) => r.roomName.toLowerCase() === room.toLowerCase());
  const asListed = (record) => ({
    id: 'ignored',
    timestamp: `${new Date(record.receivedAt).toISOString().slice(0, 23)}0000`,
    roomName: record.roomName,
    description: record.description,
    transcript: record.transcript,
    translation: record.translation,
    inputLanguage: record.inputLanguage,
    outputLanguage: record.outputLanguage,
    isActivelyStreaming: record.isActivelyStreaming,
  });
  const reply = (response, status, body) => {
    response.writeHead(status, { 'Content-Type': 'application/json' });
    response.end(JSON.stringify(body));
  };
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://cloud');
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      if (request.method === 'POST' && url.pathname === '/stream/LiteSmartTranslationAdd') {
        try {
          uploads.push({ ...JSON.parse(Buffer.concat(chunks).toString()), receivedAt: Date.now() });
        } catch {
          return reply(response, 400, {});
        }
        return reply(response, 200, {});
      }
      if (url.pathname === '/stream/LiteGetAll') {
        const rooms = [...new Set(uploads.map((r) => r.roomName.toLowerCase()))];
        return reply(response, 200, rooms.map((room) => asListed(latest(room))).filter((r) => r.isActivelyStreaming));
      }
      if (url.pathname === '/stream/LiteGetStream') {
        const record = latest(url.searchParams.get('streamName') ?? '');
        return record ? reply(response, 200, asListed(record)) : reply(response, 404, {});
      }
      return reply(response, 404, {});
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    address: `http://127.0.0.1:${server.address().port}`,
    // The uploads of one room, in the order they arrived.
    uploads: (room) => uploads.filter((r) => r.roomName.toLowerCase() === room.toLowerCase()),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// One live_event_fixture process, once it has printed its "ready" line.
async function startFixture(args, environment = {}) {
  if (!fixturePath) throw new Error('SAYLINE_LIVE_EVENT_FIXTURE is not set (run the test through ctest)');
  const fixture = startJsonLines(fixturePath, args, environment);
  const ready = await fixture.waitForEvent('ready', 90000);
  return {
    ready,
    events: fixture.events,
    waitForEvent: fixture.waitForEvent,
    exited: fixture.exited,
    send: (command) => fixture.child.stdin.write(`${JSON.stringify(command)}\n`),
    // Closes its input (the process leaves as the app does) and waits for it.
    async stop() {
      const { child } = fixture;
      if (child.exitCode !== null || child.signalCode !== null) return;
      child.stdin.end();
      const timer = setTimeout(() => child.kill('SIGKILL'), 15000);
      await fixture.exited;
      clearTimeout(timer);
    },
  };
}

// The virtual microphone. speak(n, pauseMs) says the phrase n times and
// resolves with each phrase's end (wall-clock ms) once all is said.
export async function startMicrophone() {
  const fixture = await startFixture(['microphone']);
  let spoken = 0;
  return {
    ...fixture,
    runtimeDir: fixture.ready.runtimeDir,
    async speak(phrases, pauseMs = 1500) {
      const first = fixture.events.filter((e) => e.event === 'phraseEnd').length;
      const rounds = spoken++;
      fixture.send({ speak: { phrases, pauseMs } });
      const timeout = phrases * (3000 + pauseMs) + 20000;
      await fixture.waitForEvent('spoken', timeout, () => fixture.events.filter((e) => e.event === 'spoken').length > rounds);
      return fixture.events.filter((e) => e.event === 'phraseEnd').slice(first).map((e) => e.at);
    },
  };
}

// An organizer's app on the microphone's sound server with its stream
// screen open and its caption server on `bind`:`port` (0: a free one).
// Options: screen ('rapid': the system recognizer's; 'basic': the basic
// system screen with its Apertium pane; 'engine': the engine screen with a
// generated model), role ('primary'), backup (the backup's address), retries.
export async function startOrganizer(microphone, cloud, options) {
  const args = ['organizer', `--screen=${options.screen ?? 'rapid'}`, `--cloud=${cloud.address}`,
    `--bind=${options.bind}`, `--port=${options.port ?? 0}`, `--role=${options.role ?? 'primary'}`,
    `--backup=${options.backup ?? ''}`, `--retries=${options.retries ?? 2}`];
  // An English-speaking organizer's machine: the basic screen speaks its language.
  const fixture = await startFixture(args, { XDG_RUNTIME_DIR: microphone.runtimeDir, LANGUAGE: 'en_US' });
  return { ...fixture, port: fixture.ready.port, room: fixture.ready.room, origin: `http://${options.bind}:${fixture.ready.port}` };
}

// An attendee's app following `room` from the cloud in its transcript viewer.
export function startAttendee(cloud, room) {
  return startFixture(['attendee', `--cloud=${cloud.address}`, `--room=${room}`]);
}

// The caption text the page shows now.
export const captionOf = (page) => page.$eval('#live-caption', (e) => e.textContent);

// Stops an organizer's event from its local control panel, as the organizer
// does, and waits until its recording has stopped.
export async function stopFromControlPanel(browser, organizer) {
  const panel = await browser.newPage();
  await panel.goto(`${organizer.origin}/control.html#key=${organizer.ready.key}`);
  const stopped = organizer.waitForEvent('recording', 20000, (e) => !e.on, true);
  await panel.click('[data-command="stop"]');
  await stopped;
  await panel.close();
}
