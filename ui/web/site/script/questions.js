// The questions for the solver, a hint and the fewest walls, searched in a web worker so that
// the game stays playable meanwhile, with the busy pointer over the board. The worker is
// started once the page is up and idle, and loads and warms up its program then, so that the
// player's first question is answered as quickly as the later ones. A question is stopped,
// with its worker, when the player asks again before it is answered or the game moves on from
// it; another worker is then readied in the same way.

let solver = null;  // the worker
let solving = false;  // a question is out to it

// A question out is shown by the busy pointer over the board.
function SetSolving(on) {
  solving = on;
  board.style.cursor = on ? 'progress' : '';
}

function StartSolver() {
  const worker = new Worker('solver-worker.js');
  worker.onmessage = ({ data }) => {
    if (worker !== solver || !solving) return;
    SetSolving(false);
    Answer(data);
  };
  // A worker that cannot load (offline before its files were kept) answers nothing, and is
  // not readied again until the player asks.
  worker.onerror = () => {
    if (worker !== solver) return;
    worker.terminate();
    solver = null;
    SetSolving(false);
  };
  solver = worker;
}

function ReadySolverWhenIdle() {
  const ready = () => {
    if (!solver) StartSolver();
  };
  if ('requestIdleCallback' in window) requestIdleCallback(ready, { timeout: 2000 });
  else setTimeout(ready, 200);
}

function StopSolver() {
  if (!solver) return;
  solver.terminate();
  solver = null;
  SetSolving(false);
  ReadySolverWhenIdle();
}

// After every command, press and key: a turn makes the question out stale, and a command that
// deals or rewinds the game drops it.
function DropStaleQuestion() {
  if (solving && !game._morlune_still_asked()) StopSolver();
}

function Ask(question) {
  if (!game) return;
  if (solving) StopSolver();
  const at = game._morlune_ask(question) / 4;
  if (!at) return;
  if (!solver) StartSolver();
  SetSolving(true);
  solver.postMessage(game.HEAP32.slice(at, at + 3 + BoardSide * BoardSide + 1));
}

// The answer is shown as a command's result, after one being handled ends (a box it showed
// closed). Playing nothing, it leaves the game as a reload would restore it.
async function Answer(answer) {
  while (busy) await commandDone;
  await Run(async () => {
    const text = game.ccall('morlune_answer', 'string', ['number', 'number', 'number', 'number'],
                            Array.from(answer));
    if (text) await ShowInfo(text, game.ccall('morlune_answer_caption', 'string'));
  }, true);
}
