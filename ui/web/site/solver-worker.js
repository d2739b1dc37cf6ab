// The page's solver worker: it loads the solver's program and has it search once before any
// question, then answers each question the page posts, one at a time, with the answer's
// numbers. A question is the cat's cell, the goal, the budget in milliseconds and the board's
// codes (from slot 0), as the page's program gives it.
'use strict';
importScripts('morlune-solver.js');
const solver = createMorluneSolver().then((program) => {
  program._morlune_solver_warm_up();
  return program;
});
onmessage = async ({ data }) => {
  const program = await solver;
  program.HEAP32.set(data.subarray(3), program._morlune_solver_board() / 4);
  const at = program._morlune_solve(data[0], data[1], data[2]) / 4;
  postMessage(program.HEAP32.slice(at, at + 4));
};
