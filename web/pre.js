// Runs before the game's main: the data directory on IDBFS, read back from IndexedDB first, so the saved
// profile is there when the game starts. Module.zedavavoSyncToIndexedDb writes it back after each save;
// Module.zedavavoSynced counts the writes that reached IndexedDB (the browser test waits on it).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var root = '/libsdl';
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  Module.zedavavoSynced = 0;
  addRunDependency('zedavavo-profile');
  FS.syncfs(true, function (err) {
    if (err) console.warn('zedavavo: the saved profile could not be read from IndexedDB: ' + err);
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

Module.zedavavoStarted = function () {
  Module.zedavavoMainTime = performance.now();
  if (Module.onZedavavoStarted) Module.onZedavavoStarted();
};
