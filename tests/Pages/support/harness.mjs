// The browser tests' harness: the real local server (local_server_fixture)
// and the Debian Chromium driven by puppeteer-core.
//
//   const server = await startServer({ room: 'Main Hall' });
//   const browser = await launchBrowser();
//   const page = await newPage(browser);
//   await page.goto(`${server.origin}/index.html`);
//   ...
//   await browser.close(); await server.stop();

import { spawn } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const fixturePath = process.env.SAYLINE_LOCAL_SERVER_FIXTURE;
export const artifactDir = process.env.SAYLINE_ARTIFACT_DIR ?? path.resolve('build/artifacts/pages');
export const chromiumPath = process.env.SAYLINE_CHROMIUM ?? '/usr/lib/chromium/chromium';

// Starts a fixture. Options: bind ("127.0.0.1"), port (0: a free one),
// room ("Main Hall"), speedPlus (false), streaming (true), bindings (initial
// LocalServerBindings fields), pages (the template folder; default: the
// source tree's pages/), apertium (false: the translator page's
// "localTranslation" uses this machine's Apertium pairs), panel (false: run
// the server under its real panel, which hosts the assistant and shows the
// organizer links `controlLink` and `assistantLink`), basicScreen (false:
// serve what the basic stream screen's state binds, its languages French,
// which no pane translates into, and Spanish, which one does), env
// (variables the fixture runs with besides this process's).
export async function startServer(options = {}) {
  if (!fixturePath) throw new Error('SAYLINE_LOCAL_SERVER_FIXTURE is not set (run the tests through ctest)');
  const args = [`--bind=${options.bind ?? '127.0.0.1'}`, `--port=${options.port ?? 0}`,
    `--room=${options.room ?? 'Main Hall'}`];
  if (options.speedPlus) args.push('--speed-plus');
  if (options.streaming === false) args.push('--not-streaming');
  if (options.pages) args.push(`--pages=${options.pages}`);
  if (options.apertium) args.push('--apertium');
  if (options.panel) args.push('--panel');
  if (options.basicScreen) args.push('--basic-screen');
  const fixture = startJsonLines(fixturePath, args, options.env ?? {});
  const { child, events, stderr, waitForEvent } = fixture;
  const { port, key, controlLink, assistantLink } = await fixture.first((line) => line.port !== undefined, 'listening');
  const host = (options.bind ?? '127.0.0.1').includes(':') ? `[${options.bind}]` : options.bind ?? '127.0.0.1';
  const exited = fixture.exited;

  let sent = 0;
  // Sends a command line and waits until the fixture has applied it.
  async function send(command) {
    const number = ++sent;
    child.stdin.write(`${JSON.stringify(command)}\n`);
    const answers = () => events.filter((e) => e.event === 'applied' || e.event === 'error');
    await waitUntil(() => answers().length >= number, 5000, `the fixture to apply ${JSON.stringify(command)}`);
    const answer = answers()[number - 1];
    if (answer.event === 'error') throw new Error(`fixture refused ${JSON.stringify(command)}: ${answer.message}`);
  }

  if (options.bindings) await send({ bindings: options.bindings });

  return {
    port,
    key,
    controlLink,
    assistantLink,
    host,
    origin: `http://${host}:${port}`,
    events,
    stderr,
    waitForEvent,
    setBindings: (partial) => send({ bindings: partial }),
    setAssistant: (output, isLoading) => send({ aiOutput: output, aiIsLoading: isLoading }),
    // Stops the server gracefully and waits for the process to end.
    async stop() {
      if (child.exitCode === null && child.signalCode === null) {
        child.stdin.write(`${JSON.stringify({ stop: true })}\n`);
        const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
        await exited;
        clearTimeout(timer);
      }
    },
  };
}

// A fixture process that prints JSON lines on its standard output. `events`
// holds every line that has an "event"; `first` resolves with the first line
// `isIt` accepts (for a line without one, such as the listening line);
// `waitForEvent` with the first event named `name` (already seen or coming,
// or with `fresh` only one printed from now on) that `matches` accepts, and
// fails early when the process prints {"event":"failed"} or ends.
export function startJsonLines(program, args, environment = {}) {
  const child = spawn(program, args, { stdio: ['pipe', 'pipe', 'pipe'], env: { ...process.env, ...environment } });
  const stderr = [];
  child.stderr.on('data', (chunk) => stderr.push(chunk.toString()));
  const lines = [];
  const events = [];
  const listeners = new Set();
  const exited = new Promise((resolve) => child.once('exit', resolve));
  // A program that cannot start ends the waits as an ended one does.
  child.once('error', (error) => child.emit('exit', error.message));
  readline.createInterface({ input: child.stdout }).on('line', (text) => {
    let line;
    try {
      line = JSON.parse(text);
    } catch {
      return;
    }
    lines.push(line);
    if (line.event !== undefined) events.push(line);
    for (const listener of [...listeners]) listener(line);
  });
  const name = path.basename(program) + (args[0] && !args[0].startsWith('--') ? ` ${args[0]}` : '');
  const tail = () => `events: ${JSON.stringify(events.slice(-12))}; output: ${stderr.join('').slice(-1500)}`;

  function first(isIt, what, timeoutMs = 90000, fresh = false) {
    const seen = fresh ? undefined : lines.find(isIt);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const listener = (line) => {
        if (line.event === 'failed') finish(() => reject(new Error(`${name} failed: ${line.message}; ${tail()}`)));
        else if (isIt(line)) finish(() => resolve(line));
      };
      const ended = (code) => finish(() => reject(new Error(`${name} ended (${code}) before ${what}; ${tail()}`)));
      const timer = setTimeout(() => finish(() => reject(new Error(`no ${what} from ${name} within ${timeoutMs} ms; ${tail()}`))),
        timeoutMs);
      function finish(settle) {
        clearTimeout(timer);
        listeners.delete(listener);
        child.off('exit', ended);
        settle();
      }
      listeners.add(listener);
      child.once('exit', ended);
    });
  }

  return {
    child,
    events,
    stderr,
    exited,
    first,
    waitForEvent: (event, timeoutMs = 5000, matches = () => true, fresh = false) =>
      first((line) => line.event === event && matches(line), `"${event}" event`, timeoutMs, fresh),
  };
}

// Starts a server (startServer's options) and then the browser.
export async function startServerAndBrowser(options = {}) {
  const server = await startServer(options);
  return { server, browser: await launchBrowser() };
}

// Servers a test file starts as it goes (start takes startServer's
// options); `servers` lists them for closeAll.
export function serverPool() {
  const servers = [];
  return {
    servers,
    async start(options) {
      const started = await startServer(options);
      servers.push(started);
      return started;
    },
  };
}

// Closes the browser, then stops the servers; each may be missing (a
// set-up that failed part-way).
export async function closeAll(browser, ...servers) {
  await browser?.close();
  await Promise.all(servers.map((server) => server?.stop()));
}

// Browsers still running end with this process, also when a signal ends it.
const runningBrowsers = new Set();
let browsersEndWithThisProcess = false;
function endBrowsersWithThisProcess() {
  if (browsersEndWithThisProcess) return;
  browsersEndWithThisProcess = true;
  const killAll = () => runningBrowsers.forEach((child) => child.kill('SIGKILL'));
  process.on('exit', killAll);
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
    process.once(signal, () => {
      killAll();
      process.kill(process.pid, signal);
    });
  }
}

// The Debian Chromium, headless, kept off outside DNS. The loopback
// addresses the tests serve on, and "localhost", stay reachable (the rule
// maps IP literals too). `names` maps further host names to addresses
// ({ 'stage.test': '127.0.0.1' }), as a name server would.
export async function launchBrowser({ names = {} } = {}) {
  const mapped = Object.entries(names).map(([name, address]) => `MAP ${name} ${address}, `).join('');
  const args = [`--host-resolver-rules=${mapped}MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE 127.0.0.2, EXCLUDE [::1], EXCLUDE localhost`,
    '--disable-gpu',
    '--disable-dev-shm-usage', '--no-first-run', '--no-default-browser-check'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // Started in this process's session, not one of its own as puppeteer's
  // launch does: the kernel shares the cores between sessions first, so a
  // browser in a session of its own had as much of a loaded core as the
  // machine's other work and the neighbouring test together, and kept that
  // test off it for half a second at a time.
  if (!existsSync(chromiumPath)) throw new Error(`There is no Chromium at ${chromiumPath} (scripts/setup installs it)`);
  const profile = await mkdtemp(path.join(os.tmpdir(), 'pages-chromium-'));
  const browserArgs = [...puppeteer.defaultArgs({ headless: true, args, userDataDir: profile }),
    '--remote-debugging-port=0'];
  const child = spawn(chromiumPath, browserArgs, { stdio: ['ignore', 'ignore', 'pipe'] });
  endBrowsersWithThisProcess();
  runningBrowsers.add(child);
  const exited = new Promise((resolve) => child.once('exit', () => {
    runningBrowsers.delete(child);
    resolve();
  }));
  let endpoint;
  try {
    endpoint = await new Promise((resolve, reject) => {
      let said = '';
      const timer = setTimeout(() => reject(new Error(`Chromium did not listen within 30 s: ${said}`)), 30000);
      // Read to the end, so that Chromium never blocks on a full pipe.
      child.stderr.on('data', (chunk) => {
        if (endpoint) return;
        said += chunk;
        const listening = said.match(/DevTools listening on (ws:\/\/\S+)/);
        if (listening) {
          clearTimeout(timer);
          endpoint = listening[1];
          resolve(endpoint);
        }
      });
      child.once('exit', (code, signal) => {
        clearTimeout(timer);
        reject(new Error(`Chromium ended (${code ?? signal}) before it listened: ${said}`));
      });
    });
  } catch (error) {
    child.kill('SIGKILL');
    await exited;
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
  const browser = await puppeteer.connect({ browserWSEndpoint: endpoint });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    const gone = setTimeout(() => child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(gone);
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// A new page that records its console lines (page.consoleLines) and the
// addresses it requested (page.requests).
export async function newPage(browser) {
  const page = await browser.newPage();
  page.consoleLines = [];
  page.requests = [];
  page.on('console', (message) => page.consoleLines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  page.on('request', (request) => page.requests.push(request.url()));
  return page;
}

// Waits until `predicate` (run in Node) is true, polling every 25 ms.
export async function waitUntil(predicate, timeoutMs = 5000, what = 'condition') {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    if (await predicate()) return;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// From now on, the page notes each text the first element matching
// `selector` shows, with the page's time of the change, so that neither a
// loaded machine's slow frames nor the test's own round trips can miss a
// text shown briefly. notedTexts reads them: [{ text, at }], in order.
export async function noteTexts(page, selector) {
  await page.evaluate((selector) => {
    const notes = (self.notedTexts ??= {});
    const texts = (notes[selector] = []);
    new MutationObserver(() => {
      const text = document.querySelector(selector)?.textContent;
      if (text !== undefined && text !== texts.at(-1)?.text) texts.push({ text, at: performance.now() });
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  }, selector);
}

export function notedTexts(page, selector) {
  return page.evaluate((selector) => self.notedTexts[selector], selector);
}

// Waits until the text of `selector` reads `expected`; the failure says what
// it read instead.
export async function waitForText(page, selector, expected, timeoutMs = 5000) {
  const text = () => page.$eval(selector, (e) => e.textContent);
  await waitUntil(async () => (await text()) === expected, timeoutMs,
    `${selector} to read ${JSON.stringify(expected)} (it reads ${JSON.stringify(await text())})`);
}

// Saves a screenshot under the build's artifact folder and returns its path.
// Opens the caption page's side menu by its button and waits until it has
// slid fully in, so its options can be clicked even on a loaded machine.
export async function openMenu(page) {
  await page.click('#menu-toggle');
  await page.waitForFunction(() => {
    const menu = document.querySelector('#sidebar-menu');
    const style = getComputedStyle(menu);
    return style.visibility === 'visible' && (style.transform === 'none' || style.transform === 'matrix(1, 0, 0, 1, 0, 0)');
  });
}

export async function saveScreenshot(page, name) {
  mkdirSync(artifactDir, { recursive: true });
  const file = path.join(artifactDir, `${name}.png`);
  await page.screenshot({ path: file, fullPage: true });
  return file;
}
