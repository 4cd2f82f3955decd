// The player's data folder (the store and the purchase ledger) lives in
// IndexedDB: it is read in before the game starts and opens its store, and the
// game asks for a copy after every committed write (quillabyPersist).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/home/web_user/.local/share/quillaby';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('quillaby-progress');
  FS.syncfs(true, function (error) {
    if (error)
      console.warn('Quillaby: saved progress could not be read (' + error + '); a fresh game starts');
    removeRunDependency('quillaby-progress');
  });
});

// Writes that arrive while a copy is running are taken by one more copy after
// it, so copies never overlap and the last write always lands.
// quillabyPersisted counts finished copies and quillabySaving tells whether
// one runs or waits (the browser test waits on them).
Module.quillabyPersisted = 0;
(function () {
  var running = false;
  var again = false;
  Module.quillabySaving = function () {
    return running || again;
  };
  Module.quillabyPersist = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error)
        console.warn('Quillaby: progress could not be saved (' + error + ')');
      else
        Module.quillabyPersisted++;
      if (again) {
        again = false;
        Module.quillabyPersist();
      }
    });
  };
})();
