// The game's side of the page (index.html): its saves in the browser's lasting storage, and a word to
// the page at its first frame. Runs inside the game's module, before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Where SDL keeps a program's own files in a browser; the saves are read in before the game starts.
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("saves");
  FS.syncfs(true, function (error) {
    if (error) Module.onStorageFailed(error);
    removeRunDependency("saves");
  });
});

// Called after every save: copies the files to IndexedDB at once. A copy asked for while one runs
// follows it, so the last save is always the one kept.
Module.keepSaves = (function () {
  var running = false;
  var again = false;
  function copy() {
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) Module.onStorageFailed(error);
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    if (running) again = true;
    else copy();
  };
})();
