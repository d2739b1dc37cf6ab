// The browser game's speed, measured in Debian's Chromium against the site served on
// 127.0.0.1 (a benchmark, not a test: it prints figures against their goals and fails
// nothing).
//
//   first frame, cold: a fresh browser context each run (no cache, no service worker), from
//     the start of navigation to the first animation frame after the grey board is on the
//     canvas;
//   ready to play, cold: the same load, from the start of navigation until the page can start
//     a game (the start command given then shows the new board at once);
//   the floor: a bare page on the same server that fills the board's canvas with grey from an
//     inline script, timed as the first frame, loaded alternately before and after the game
//     in each run; each figure is judged by the median of its ratios to the floor of the same
//     run (goals: first frame 1.10 or less, ready to play 1.5 or less);
//   first frame, repeat visit: the same, reloaded with the service worker in control;
//   one turn: a press on an open disc through the page's own press path, fence, planning, the
//     cat's step and presenting included; turns that end the game are left out, since they
//     wait for the player to close the box;
//   new game: the menu command's path, 131 pictures drawn and presented;
//   a hint: the site's solver worker asked for a hint on every position of 200 whole games
//     played on its hints, each from a board as dealt, from the question posted to the answer
//     back (goal: 50 ms or less, at the most), asked as soon as each turn is on the screen,
//     then every position again with the page otherwise idle; the worker is started and
//     loaded by a first question left out, as the page readies its worker before any.
// Each is measured as a desktop (800 by 600) and as a phone (360 by 740 at 3 device pixels
// per CSS pixel, with touch).
//
// Usage: node benchmark.mjs SITE_DIR [RUNS]
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { Centre, ChromiumLaunch, ServeSite, Side } from './support.mjs';

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 21);
if (!site) {
  console.error('usage: node benchmark.mjs SITE_DIR [RUNS]');
  process.exit(2);
}

const Median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const Spread = (values) => `min ${Math.min(...values).toFixed(3)}, max ${Math.max(...values).toFixed(3)}`;

const BarePage = `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>floor</title></head>
<body><canvas id="board" width="544" height="440"></canvas><script>
const context = document.getElementById('board').getContext('2d');
context.fillStyle = '#808080';
context.fillRect(0, 0, 544, 440);
window.loaded = new Promise((resolve) => requestAnimationFrame(() => {
  performance.mark('morlune-first-frame');
  resolve();
}));
</script></body></html>`;
const floorDir = await mkdtemp(path.join(tmpdir(), 'morlune-floor-'));
await writeFile(path.join(floorDir, 'index.html'), BarePage);
const floorServer = await ServeSite(floorDir, { isolated: true });

const server = await ServeSite(path.resolve(site), { isolated: true });
const browser = await chromium.launch(ChromiumLaunch);

const Mark = (page, name) => page.evaluate(async (name) => {
  await (window.morlune ? window.morlune.loaded : window.loaded);
  return performance.getEntriesByName(name)[0].startTime;
}, name);
const FirstFrame = (page) => Mark(page, 'morlune-first-frame');

// Where the page is pressed to wall a cell: its disc's middle, [x, y] on the board, by cell.
const CellCentres = Array.from({ length: Side * Side + 1 }, (_, cell) => [Centre(cell).x, Centre(cell).y]);

const Profiles = [
  { name: 'desktop', options: { viewport: { width: 800, height: 600 } } },
  { name: 'phone', options: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3,
                              isMobile: true, hasTouch: true } },
];

async function LoadTimes(profile) {
  const cold = [];
  const ready = [];
  const warm = [];
  const floor = [];
  const firstRatios = [];
  const readyRatios = [];
  for (let run = 0; run < runs; ++run) {
    const measureFloor = async () => {
      const bare = await browser.newContext(profile.options);
      const barePage = await bare.newPage();
      await barePage.goto(floorServer.url);
      floor.push(await FirstFrame(barePage));
      await bare.close();
    };
    const measureGame = async () => {
      const context = await browser.newContext(profile.options);
      const page = await context.newPage();
      await page.goto(server.url);
      cold.push(await FirstFrame(page));
      ready.push(await Mark(page, 'morlune-ready'));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 60_000 });
      await page.reload();
      warm.push(await FirstFrame(page));
      await context.close();
    };
    // Alternating which goes first keeps a drift in the machine's load out of the ratios.
    if (run % 2 === 0) {
      await measureFloor();
      await measureGame();
    } else {
      await measureGame();
      await measureFloor();
    }
    firstRatios.push(cold.at(-1) / floor.at(-1));
    readyRatios.push(ready.at(-1) / floor.at(-1));
  }
  return { cold, ready, warm, floor, firstRatios, readyRatios };
}

async function PlayTimes(profile) {
  const context = await browser.newContext(profile.options);
  const page = await context.newPage();
  await page.goto(server.url);
  const timings = await page.evaluate(async ([wanted, centres]) => {
    await window.morlune.loaded;
    const m = window.morlune;
    const info = document.getElementById('info');
    const turns = [];
    const starts = [];
    while (turns.length < wanted) {
      let began = performance.now();
      await m.startGame();
      starts.push(performance.now() - began);
      for (;;) {
        const open = [];
        for (let cell = 1; cell <= 121; ++cell) {
          if (m.cellCode(cell) === 0 && cell !== m.catCell()) open.push(cell);
        }
        const [x, y] = centres[open[Math.floor(Math.random() * open.length)]];
        began = performance.now();
        const pressed = m.press(x, y);
        if (info.open) {  // the game ended: close the box and leave this turn out
          info.close();
          await pressed;
          break;
        }
        await pressed;
        turns.push(performance.now() - began);
      }
    }
    return { turns, starts, isolated: crossOriginIsolated };
  }, [runs * 20, CellCentres]);
  await context.close();
  return timings;
}

// The hint's question as the page's program writes it: the cat's cell, the goal (any win),
// the budget in milliseconds and the board's codes from slot 0.
const HintGoal = 0;
const HintBudget = 2000;
// Whole games played on the hints, each from a board as dealt.
const HintGames = 200;

// Times a hint on every position of whole games played on the hints, from the question
// posted to the worker to its answer back: for the boards as dealt, and for every position.
async function HintTimes(profile) {
  const context = await browser.newContext(profile.options);
  const page = await context.newPage();
  await page.goto(server.url);
  const times = await page.evaluate(async ([games, goal, budget, centres]) => {
    await window.morlune.loaded;
    const m = window.morlune;
    const info = document.getElementById('info');
    const worker = new Worker('solver-worker.js');
    const questions = [];
    const post = (question) => new Promise((resolve) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.postMessage(question);
    });
    const ask = () => {
      const question = [m.catCell(), goal, budget, 0];
      for (let cell = 1; cell <= 121; ++cell) question.push(m.cellCode(cell));
      questions.push(Int32Array.from(question));
      return post(questions.at(-1));
    };
    // The worker loads and compiles its program for a first question, left out: the page
    // keeps its worker between a player's questions.
    await m.startGame();
    await ask();
    const dealt = [];
    const positions = [];
    let trapped = 0;
    let walls = 0;
    for (let game = 0; game < games; ++game) {
      await m.startGame();
      for (let turn = 0; ; ++turn) {
        const began = performance.now();
        const hint = (await ask())[3];
        positions.push(performance.now() - began);
        if (turn === 0) dealt.push(positions.at(-1));
        if (hint === 0) break;  // no win known: the game is left there
        const pressed = m.press(...centres[hint]);
        if (info.open) {  // the game ended in its box, which the hints only reach by a trap
          info.close();
          await pressed;
          trapped += 1;
          walls += turn + 1;
          break;
        }
        await pressed;
        // Asked as soon as the turn is on the screen.
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      }
    }
    // Every position asked again, with the page doing nothing else meanwhile.
    const again = [];
    for (const question of questions.slice(1)) {
      const began = performance.now();
      await post(question);
      again.push(performance.now() - began);
    }
    worker.terminate();
    return { dealt, positions, again, trapped, walls };
  }, [HintGames, HintGoal, HintBudget, CellCentres]);
  await context.close();
  return times;
}

const Percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
};
const HintFigures = (values) =>
  `median ${Median(values).toFixed(1)} ms, 90% ${Percentile(values, 0.9).toFixed(1)} ms, ` +
  `max ${Math.max(...values).toFixed(1)} ms; goal 50 ms or less: ` +
  (Math.max(...values) <= 50 ? 'met' : 'NOT met');

const Goal = (ratios, goal) =>
  `median of paired ratios ${Median(ratios).toFixed(3)} (${Spread(ratios)}); goal ${goal.toFixed(2)} or less: ` +
  (Median(ratios) <= goal ? 'met' : 'NOT met');

try {
  console.log(`Chromium ${browser.version()}, ${runs} loads a profile`);
  for (const profile of Profiles) {
    const loads = await LoadTimes(profile);
    const timings = await PlayTimes(profile);
    const hints = await HintTimes(profile);
    console.log(`\n${profile.name}: ${timings.turns.length} turns, ${timings.starts.length} new games, ` +
                `${hints.positions.length} hints; ` +
                `cross-origin isolated clock: ${timings.isolated}`);
    console.log(`first frame, cold load         median ${Median(loads.cold).toFixed(1)} ms  (${Spread(loads.cold)})`);
    console.log(`ready to play, cold load       median ${Median(loads.ready).toFixed(1)} ms  (${Spread(loads.ready)})`);
    console.log(`first frame, bare page (floor) median ${Median(loads.floor).toFixed(1)} ms  (${Spread(loads.floor)})`);
    console.log(`first frame / floor            ${Goal(loads.firstRatios, 1.10)}`);
    console.log(`ready to play / floor          ${Goal(loads.readyRatios, 1.5)}`);
    console.log(`first frame, repeat visit      median ${Median(loads.warm).toFixed(1)} ms  (${Spread(loads.warm)})`);
    console.log(`one player turn                median ${Median(timings.turns).toFixed(3)} ms  (${Spread(timings.turns)})`);
    console.log(`new game                       median ${Median(timings.starts).toFixed(3)} ms  (${Spread(timings.starts)})`);
    console.log(`a hint, ${hints.dealt.length} boards as dealt  ${HintFigures(hints.dealt)}`);
    console.log(`a hint, every position of them ${HintFigures(hints.positions)}; ` +
                `${hints.trapped} games trapped the cat, in ${(hints.walls / hints.trapped).toFixed(1)} walls on average`);
    console.log(`the same, asked again idle     ${HintFigures(hints.again)}`);
  }
} finally {
  await browser.close();
  await server.close();
  await floorServer.close();
  await rm(floorDir, { recursive: true, force: true });
}
