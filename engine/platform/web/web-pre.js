// Runs before the game's main: the writable folder is IndexedDB's copy,
// mounted at /data and read back before main starts. The page may have
// preRun work of its own (the script it hands in): this is added to it.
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
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    console.log('data: cannot mount the saved folder: ' + e);
    return;
  }
  addRunDependency('ad-data');
  FS.syncfs(true, function (err) {
    if (err) console.log('data: cannot read the saved folder: ' + err);
    removeRunDependency('ad-data');
  });
});
