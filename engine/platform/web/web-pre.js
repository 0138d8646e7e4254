// Runs before the game's main: the writable folder /data is read back from
// the page's IndexedDB (web-library.js keeps it there, one record per
// file) before main starts. The page may have preRun work of its own (the
// script it hands in): this is added to it.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var mkdir = function (path) {
    try {
      FS.mkdir(path);
    } catch (e) {
      // already made by the page
    }
  };
  mkdir('/data');
  mkdir('/shots');
  if (typeof indexedDB === 'undefined') return;
  addRunDependency('ad-data');
  var finished = false;
  var finish = function (why) {
    if (finished) return;
    finished = true;
    if (why) console.log('data: cannot read the saved folder: ' + why);
    removeRunDependency('ad-data');
  };
  try {
    var req = indexedDB.open('animal-dentist', 1);
    req.onupgradeneeded = function () {
      req.result.createObjectStore('files');
    };
    req.onerror = function () {
      finish(req.error ? req.error.name + ': ' + req.error.message : 'it does not open');
    };
    req.onsuccess = function () {
      var db = req.result;
      Module.adStoreDb = db;
      try {
        var store = db.transaction('files', 'readonly').objectStore('files');
        var cursor = store.openCursor();
        cursor.onerror = function () {
          finish(cursor.error ? cursor.error.name : 'it cannot be read');
        };
        cursor.onsuccess = function () {
          var c = cursor.result;
          if (!c) return finish('');
          // Only plain names, as the game writes them; anything else is left.
          var name = String(c.key);
          if (/^[^/]+$/.test(name) && c.value && c.value.bytes) FS.writeFile('/data/' + name, new Uint8Array(c.value.bytes));
          c.continue();
        };
      } catch (e) {
        finish(e && e.name ? e.name + ': ' + e.message : e);
      }
    };
  } catch (e) {
    finish(e && e.name ? e.name + ': ' + e.message : e);
  }
});
