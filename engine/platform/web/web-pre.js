// Runs before the game's main: the writable folder is IndexedDB's copy,
// mounted at /data and read back before main starts; a page hands in a
// script and arguments through Module (see index.html).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mkdir('/shots');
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
