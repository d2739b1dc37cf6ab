// Loading: the program is started from the code the page's first script asked for, and the
// page takes input once it is in.

// The program's loader made ready with that code; fails if the code cannot be had.
function StartProgram(code) {
  return new Promise((resolve, reject) => {
    createMorluneCore({
      presentBoard: PresentBoard,
      showInfo: ShowInfo,
      announce: Announce,
      instantiateWasm(imports, receive) {
        code.then((module) => WebAssembly.instantiate(module, imports))
          .then((instance) => receive(instance), reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

// The grey board is up, fitted by the style sheet, and the program's code on its way
// (index.html); the menus and the board take input once the program is in too. A game
// started before then waits for it. Nothing of this runs before the first frame, and the
// program's loader comes after this script.
async function Load() {
  const { firstFrame, programCode } = window.morluneStart;
  await firstFrame;
  await loaderRead;
  const program = await StartProgram(programCode);
  // The canvas takes the display's own pixels, with the grey board the program opens on,
  // before the texts change: the menu bar is laid out again in the player's language with
  // the next frame.
  FitBoard();
  ShowTexts(program);
  program._morlune_open_board(OpeningScale());
  game = program;
  // The board the address names is in play, or its code refused in a message, before the
  // page counts as loaded; the message is left open.
  PlayBoardInAddress();
  performance.mark('morlune-ready');
  await DescribeAppUnlessTakingOver(PageText(program, PageTexts.appDescription),
                                    PageText(program, PageTexts.language));
}

// The program's loader comes after this script in the page, so that the grey board is up
// before the loader is even read; by DOMContentLoaded it has run.
const loaderRead = new Promise((resolve) => {
  document.addEventListener('DOMContentLoaded', resolve, { once: true });
});
const loaded = Load();
// The service worker is registered once the page is up. Its first install fetches the whole
// site again, which would compete with the page's own loading; so would the solver's worker.
loaded.then(() => {
  KeepSiteOffline();
  ReadySolverWhenIdle();
}, () => {});
