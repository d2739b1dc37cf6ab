// The program's calls out to the page. The page passes its own functions when it creates the
// module: presentBoard(rgba, x, y, width, height, boardWidth, boardHeight), showInfo(text,
// caption), returning a promise that settles when the dialog is closed, and announce(text).
mergeInto(LibraryManager.library, {
  morlune_page_present: function (rgba, x, y, width, height, boardWidth, boardHeight) {
    Module['presentBoard'](HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height,
                           boardWidth, boardHeight);
  },

  morlune_page_announce: function (text) {
    Module['announce'](UTF8ToString(text));
  },

  morlune_page_show_info__deps: ['$Asyncify'],
  morlune_page_show_info: function (text, caption) {
    return Asyncify.handleAsync(function () {
      return Module['showInfo'](UTF8ToString(text), UTF8ToString(caption));
    });
  },
});
