// Plays the browser build as a phone in landscape would: touches only, a
// 844x390 screen at three device pixels a CSS pixel. It taps through the
// first lines of a new game, saves to a slot, reloads the page (the tab
// closed and opened again), loads the slot from the title and reads the
// saved line back from the game's log in the console.
//
// Usage: node play-on-phone.mjs URL [SCREENSHOT_FOLDER]
// The browser is $CHROMIUM, else chromium from PATH.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [url, shots] = process.argv.slice(2);
if (!url) {
  console.error('usage: node play-on-phone.mjs URL [SCREENSHOT_FOLDER]');
  process.exit(2);
}

const phone = {
  width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true,
};
const canvasWidth = 1920;
const canvasHeight = 1080;
// Generous: a slow shared machine decodes the data and compiles the wasm.
const patience = 60000;
// Between two touches, as a player's finger needs at least.
const humanPause = 250;

class Failure extends Error {}

// The game's log as it arrives in the console: `yonkai --trace` lines are
// "frame<TAB>I|E<TAB>message".
class GameLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => this.add(message.text()));
    page.on('pageerror', (error) => this.add(`page error: ${error.message}`));
  }

  add(text) {
    for (const line of text.split('\n')) {
      this.lines.push(line);
    }
    this.waiters = this.waiters.filter((waiter) => !waiter());
  }

  messages() {
    return this.lines.map((line) => line.split('\t')).filter((parts) => parts.length >= 3)
      .map((parts) => ({ frame: Number(parts[0]), level: parts[1], text: parts.slice(2).join('\t') }));
  }

  errors() {
    return this.messages().filter((m) => m.level === 'E').map((m) => m.text)
      .concat(this.lines.filter((line) => line.startsWith('page error:')));
  }

  // The first game message from index `from` on that `match` accepts.
  find(match, from = 0) {
    const all = this.messages();
    for (let i = from; i < all.length; ++i) {
      if (match(all[i].text)) {
        return { index: i, text: all[i].text };
      }
    }
    return null;
  }

  waitFor(what, match, from = 0) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const found = this.find(match, from);
        if (found) {
          clearTimeout(timer);
          resolve(found);
        }
        return found !== null;
      };
      const timer = setTimeout(() => {
        reject(new Failure(`no "${what}" in the game's log; its last lines:\n` +
          this.lines.slice(-25).join('\n')));
      }, patience);
      if (!check()) {
        this.waiters.push(check);
      }
    });
  }

  size() {
    return this.messages().length;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Where a point of the game's canvas is on the screen, in CSS pixels: the
// canvas is letterboxed into the page's canvas element.
async function screenPoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / canvasWidth, box.height / canvasHeight);
  return {
    x: box.left + (box.width - canvasWidth * scale) / 2 + x * scale,
    y: box.top + (box.height - canvasHeight * scale) / 2 + y * scale,
  };
}

async function widgetRect(page, name) {
  return page.evaluate((wanted) => {
    const at = Module.ccall('yonkai_widget_rect', 'number', ['string'], [wanted]);
    if (!at) {
      return null;
    }
    const f = Module.HEAPF32.subarray(at / 4, at / 4 + 4);
    return { x: f[0], y: f[1], w: f[2], h: f[3] };
  }, name);
}

// The page takes touches once the story's pictures are loaded.
async function touchable(page) {
  await page.waitForFunction(() => document.getElementById('gate').hidden, { timeout: patience });
}

// Touches the middle of the named widget once it is shown.
async function tap(page, name) {
  await touchable(page);
  const deadline = Date.now() + patience / 4;
  for (;;) {
    const rect = await widgetRect(page, name);
    if (rect) {
      const point = await screenPoint(page, rect.x + rect.w / 2, rect.y + rect.h / 2);
      await page.touchscreen.tap(point.x, point.y);
      await sleep(humanPause);
      return;
    }
    if (Date.now() > deadline) {
      if (shots) {
        await page.screenshot({ path: path.join(shots, `no-${name}.png`) });
      }
      throw new Failure(`no widget named ${name} came up to be tapped`);
    }
    await sleep(50);
  }
}

// Touches the story's text, where a player taps to go on.
async function tapStory(page) {
  await touchable(page);
  const point = await screenPoint(page, canvasWidth / 2, canvasHeight * 0.8);
  await page.touchscreen.tap(point.x, point.y);
  await sleep(humanPause);
}

async function until(condition, what) {
  const deadline = Date.now() + patience / 4;
  while (!(await condition())) {
    if (Date.now() > deadline) {
      throw new Failure(`waited in vain for ${what}`);
    }
    await sleep(50);
  }
}

async function longPress(page) {
  await touchable(page);
  const point = await screenPoint(page, canvasWidth / 2, canvasHeight / 2);
  await page.touchscreen.touchStart(point.x, point.y);
  await sleep(900);
  await page.touchscreen.touchEnd();
  await sleep(humanPause);
}

async function shoot(page, name) {
  if (!shots) {
    return;
  }
  await sleep(400);  // the fades and the typing settle
  await page.screenshot({ path: path.join(shots, name) });
}

// How long the game's frames take (the work of one, in ms) and how far apart
// they come, over `ms` of play: figures for the report, never a verdict.
async function frameTimes(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    const work = [];
    const gaps = [];
    let began = 0;
    let last = 0;
    Module.preMainLoop = () => {
      began = performance.now();
      if (last) {
        gaps.push(began - last);
      }
      last = began;
    };
    Module.postMainLoop = () => work.push(performance.now() - began);
    setTimeout(() => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      const mean = (list) => list.reduce((a, b) => a + b, 0) / Math.max(1, list.length);
      resolve({
        frames: work.length, work: mean(work), worst: Math.max(0, ...work), gap: mean(gaps),
      });
    }, span);
  }), ms);
}

const isLine = (text) => /^TranslateText : /.test(text);

async function openGame(page, log, query) {
  const from = log.size();
  await page.goto(`${url}${query}`, { waitUntil: 'load' });
  const first = await log.waitFor('first frame', (text) => text.startsWith('最初のフレーム: '), from);
  return Number(first.text.match(/(\d+) ms/)[1]);
}

async function newPage(context) {
  const page = await context.newPage();
  await page.emulate({
    viewport: phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/124.0 Mobile Safari/537.36',
  });
  return page;
}

// Two taps a line: the first ends its typing, the second goes on.
async function playLines(page, log, count) {
  for (let line = 1; line <= count; ++line) {
    const from = log.size();
    await tapStory(page);
    await tapStory(page);
    await log.waitFor(`line ${line}`, (text) => text === `アクションチェック${line}`, from);
  }
}

async function saveAndReload(browser) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  const log = new GameLog(page);
  const firstFrame = await openGame(page, log, '');
  await touchable(page);
  const allData = await page.evaluate(() => Math.round(Module.yonkaiScenesLoadedAt));

  await log.waitFor('the title', (text) => text === 'シーン読み込み: Title');
  await tap(page, 'tapButton');
  await tap(page, 'newGameButton');
  await log.waitFor('the first line', (text) => text === 'アクションチェック0');
  const typing = await frameTimes(page, 800);
  await shoot(page, 'first-line.png');
  await playLines(page, log, 3);
  // One tap more ends the fourth line's typing: the line is then whole.
  const fourth = log.find((text) => text === 'アクションチェック3');
  await tapStory(page);
  const saved = await log.waitFor('the fourth line, typed', isLine, fourth.index);

  await tap(page, 'configButton');
  await tap(page, 'saveMenuButton');
  await shoot(page, 'save-grid.png');
  await tap(page, 'saveButton3');
  const beforeSave = log.size();
  await tap(page, 'yesButton');
  await log.waitFor('the save', (text) => text === 'セーブ完了3', beforeSave);
  // The save is in the browser's storage once the page's copy is done.
  await page.waitForFunction(() => Module.yonkaiPersisted(), { timeout: patience });

  const reloadFrom = log.size();
  await page.reload({ waitUntil: 'load' });
  await log.waitFor('the title again', (text) => text === 'シーン読み込み: Title', reloadFrom);
  await tap(page, 'tapButton');
  await tap(page, 'loadGameButton');
  await shoot(page, 'load-grid.png');
  await tap(page, 'loadButton3');
  const beforeLoad = log.size();
  await tap(page, 'yesButton');
  await log.waitFor('the game scene', (text) => text === 'シーン読み込み: Game', beforeLoad);
  const restored = await log.waitFor('the saved line', (text) => text === saved.text, beforeLoad);
  await shoot(page, 'loaded-line.png');

  // A long press is the right click: it hides the text box and the menu to
  // show the picture, and does not go on with the story.
  const beforePress = log.size();
  await longPress(page);
  await until(async () => (await widgetRect(page, 'configButton')) === null,
    'the long press to hide the menu');
  const wentOn = log.find((text) => text.startsWith('アクションチェック'), beforePress);
  if (wentOn) {
    throw new Failure(`the long press went on with the story: ${wentOn.text}`);
  }
  const errors = log.errors();
  await context.close();
  return { firstFrame, allData, typing, saved: saved.text, restored: restored.text, errors };
}

// A line with a choice, warped to directly, for its picture.
async function showChoice(browser) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  const log = new GameLog(page);
  await openGame(page, log, '?--warp&0:0:18');
  await tapStory(page);
  await until(async () => (await widgetRect(page, 'ChoiceButton0')) !== null,
    'the choice at chapter 0, section 0, line 18');
  await shoot(page, 'choice.png');
  // The canvas's backing store has the screen's device pixels.
  const backing = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().width };
  });
  await context.close();
  return backing;
}

async function main() {
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'yonkai-web-test-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || 'chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
  let failed = 0;
  try {
    const run = await saveAndReload(browser);
    console.log(`first frame after ${run.firstFrame} ms, the story's pictures after ${run.allData} ms`);
    console.log(`while text types: ${run.typing.frames} frames, ${run.typing.work.toFixed(2)} ms ` +
      `of work a frame (worst ${run.typing.worst.toFixed(2)} ms), one every ` +
      `${run.typing.gap.toFixed(1)} ms`);
    console.log(`saved at:    ${run.saved}`);
    console.log(`loaded back: ${run.restored}`);
    if (run.errors.length > 0) {
      console.error(`the game logged errors:\n${run.errors.join('\n')}`);
      failed = 1;
    }
    const backing = await showChoice(browser);
    if (backing.width !== Math.round(backing.css * phone.deviceScaleFactor)) {
      console.error(`the canvas is ${backing.width} device pixels wide for ${backing.css} CSS pixels`);
      failed = 1;
    }
  } catch (error) {
    if (!(error instanceof Failure)) {
      throw error;
    }
    console.error(error.message);
    failed = 1;
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failed ? '0 passed, 1 failed' : '1 passed, 0 failed');
  process.exit(failed);
}

main();
