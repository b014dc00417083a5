// The game's data folder in the browser's persistent storage: IndexedDB through Emscripten's
// file system, loaded before the game starts and written back after each committed save
// (platform/system/StorageSyncWeb.cpp calls Module.gpCommitted). Where the browser refuses the storage
// (a private window, a full quota, no IndexedDB) the folder stays in memory, the game plays
// on and tells the player that progress cannot be saved. The page's state for its tests:
// document.body.dataset.gpStorage ("ok" or "refused") and gpSaved (the committed saves
// written back so far).
if (typeof document !== 'undefined') {
  // The data folder the game chooses by itself, under Emscripten's home folder.
  const DataFolder = '/home/web_user/.local/share/gustpanda';

  const storage = {refused: false, committed: 0, written: 0, writing: false};

  const show = function () {
    if (!document.body) return;
    document.body.dataset.gpStorage = storage.refused ? 'refused' : 'ok';
    document.body.dataset.gpSaved = String(storage.written);
  };

  const refuse = function (why) {
    if (!storage.refused) {
      console.log('The browser refused to keep the game\'s files (' + why + '): progress lasts until the page is closed.');
    }
    storage.refused = true;
    show();
  };

  // The write-backs go one at a time; the saves committed meanwhile are written by the next.
  const writeBack = function () {
    storage.writing = true;
    const covered = storage.committed;
    FS.syncfs(false, function (error) {
      storage.writing = false;
      if (error) {
        refuse('writing failed: ' + error);
        return;
      }
      storage.written = covered;
      show();
      if (storage.committed > covered) writeBack();
    });
  };

  Module['gpCommitted'] = function () {
    ++storage.committed;
    if (!storage.refused && !storage.writing) writeBack();
  };
  Module['gpStorageRefused'] = function () {
    return storage.refused;
  };

  // Emscripten's IndexedDB file system loses the error of a write-back that fails (a full quota
  // aborts its transaction, and its callback never comes): the database, where the events of
  // its transactions end up, tells it instead.
  const watch = function (database) {
    if (!database) return;
    for (const kind of ['abort', 'error']) {
      database.addEventListener(kind, function (event) {
        storage.writing = false;
        refuse('writing failed: ' + (event.target.error || kind));
      });
    }
    database.addEventListener('close', function () {
      refuse('the browser closed the database');
    });
  };

  // Emscripten's IndexedDB file system reports neither a missing IndexedDB nor a database it may
  // not open in a way it can go on from, so both are tried here first.
  const load = function (done) {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      refuse('no IndexedDB');
      return done();
    }
    let request;
    try {
      request = indexedDB.open(DataFolder);
    } catch (error) {
      refuse(String(error));
      return done();
    }
    request.onerror = function (event) {
      event.preventDefault();
      refuse(String(request.error));
      done();
    };
    request.onsuccess = function () {
      // Closed at once, so that the file system's own opening may upgrade the database.
      request.result.close();
      FS.mkdirTree(DataFolder);
      FS.mount(IDBFS, {}, DataFolder);
      FS.syncfs(true, function (error) {
        if (error) refuse('reading failed: ' + error);
        watch(IDBFS.dbs[DataFolder]);
        done();
      });
    };
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    addRunDependency('gp-storage');
    load(function () {
      if (document.body) {
        show();
      } else {
        document.addEventListener('DOMContentLoaded', show);
      }
      removeRunDependency('gp-storage');
    });
  });
}
