// The page's start-up as it happens: Module.zedavavoMarks holds the milliseconds from the page's script start
// (Module.pageStart, index.html) to each step, which the browser test prints next to the game's own start-up timeline.
Module.zedavavoMarks = {};
Module.zedavavoMark = function (step) {
  Module.zedavavoMarks[step] = Math.round(performance.now() - (Module.pageStart || 0));
};

// Runs before the game's main, once the wasm is compiled: the data directory on IDBFS, read back from
// IndexedDB first, so the saved profile is there when the game starts. Module.zedavavoSyncToIndexedDb writes
// it back after each save; Module.zedavavoSynced counts the writes that reached IndexedDB (the browser test
// waits on it).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Module.zedavavoMark('wasm ready');
  var root = '/libsdl';
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  Module.zedavavoSynced = 0;
  addRunDependency('zedavavo-profile');
  FS.syncfs(true, function (err) {
    if (err) console.warn('zedavavo: the saved profile could not be read from IndexedDB: ' + err);
    Module.zedavavoMark('profile read');
    removeRunDependency('zedavavo-profile');
  });
});

// Writes in flight are chained, so that a save made while another is being written is never lost.
Module.zedavavoSyncToIndexedDb = (function () {
  var busy = false, again = false;
  function run() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('zedavavo: the profile could not be written to IndexedDB: ' + err);
      else Module.zedavavoSynced++;
      busy = false;
      if (again) { again = false; run(); }
    });
  }
  return function () { if (busy) again = true; else run(); };
})();

// Ask the browser to keep the page's storage under storage pressure (it may say no; see the README).
if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) {
  navigator.storage.persist().catch(function () {});
}

Module.onRuntimeInitialized = function () { Module.zedavavoMark('main'); };

Module.zedavavoStarted = function () {
  Module.zedavavoMark('main done');
  if (Module.onZedavavoStarted) Module.onZedavavoStarted();
};
