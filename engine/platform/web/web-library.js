// The browser side of the engine's web platform (engine/platform/web):
// the log, the exit code, the saved folder's store, the page's events, the
// share sheet and the browser's sound decoders. The C++ side is WebHost.h and
// engine/audio/web (BrowserSounds.h, WebAudioOutput.cpp).
mergeInto(LibraryManager.library, {
  ad_web_log: function (text) {
    var line = UTF8ToString(text);
    if (typeof window !== 'undefined') {
      if (!window.adLog) window.adLog = [];
      window.adLog.push(line);
    }
    console.log(line);
  },

  // The moment the first frame was drawn, in the page's clock
  // (performance.now()), for the start-up measure.
  ad_web_first_frame: function () {
    if (typeof window !== 'undefined' && window.adFirstFrameMs === undefined) window.adFirstFrameMs = performance.now();
  },

  ad_web_exit: function (code) {
    if (typeof window !== 'undefined') window.adExit = code;
  },

  // Writes one file of the folder through to IndexedDB, one record per
  // file in one transaction: the record changes whole or not at all, so a
  // store that is cut short keeps the file's last stored version. Stores
  // of one file are done in the order they were asked for (IndexedDB runs
  // transactions over the same records in order). The result comes back
  // through ad_web_store_done.
  ad_web_store: function (pathPtr, namePtr) {
    var path = UTF8ToString(pathPtr), name = UTF8ToString(namePtr);
    var answered = false;
    var answer = function (why) {
      if (answered) return;
      answered = true;
      var n = lengthBytesUTF8(why) + 1;
      var p = _malloc(n);
      stringToUTF8(why, p, n);
      _ad_web_store_done(why ? 0 : 1, p);
      _free(p);
    };
    var describe = function (e, otherwise) {
      return e ? (e.name ? e.name + ': ' + e.message : String(e)) : otherwise;
    };
    try {
      var db = Module.adStoreDb;
      if (!db) return answer('the store did not open');
      var bytes = FS.readFile(path);
      var tx = db.transaction('files', 'readwrite');
      tx.oncomplete = function () { answer(''); };
      tx.onerror = function (e) {
        answer(describe(tx.error, 'the write failed'));
        if (e && e.preventDefault) e.preventDefault();
      };
      tx.onabort = function () { answer(describe(tx.error, 'the write was cut short')); };
      tx.objectStore('files').put({ bytes: bytes.slice().buffer, time: Date.now() }, name);
    } catch (e) {
      answer(describe(e, 'the store refused the write'));
    }
  },

  // The page's own events: its hiding and showing, and the browser's back
  // (a history entry of our own is kept on top, so that a back swipe comes
  // to the game instead of leaving it).
  ad_web_watch_page: function () {
    if (typeof document === 'undefined') return;
    document.addEventListener('visibilitychange', function () {
      _ad_web_visibility(document.visibilityState === 'hidden' ? 1 : 0);
    });
    if (typeof history !== 'undefined' && history.pushState) {
      history.pushState({ adGame: true }, '');
      window.addEventListener('popstate', function () {
        history.pushState({ adGame: true }, '');
        _ad_web_back();
      });
    }
  },

  // Hands a file of the folder to the share sheet where the browser has
  // one for files, else saves it as a download. Returns at once; the sheet
  // answers later and a refusal is only logged.
  ad_web_share: function (pathPtr, namePtr) {
    var path = UTF8ToString(pathPtr), name = UTF8ToString(namePtr);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      console.log('share: cannot read ' + path);
      return 0;
    }
    var blob = new Blob([bytes], { type: 'image/png' });
    var file = typeof File !== 'undefined' ? new File([blob], name, { type: 'image/png' }) : null;
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).catch(function (e) {
        console.log('share: ' + e);
      });
      return 1;
    }
    var url = URL.createObjectURL(blob);
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    return 2;
  },

  // The browser decodes every sound of the resource folder once, before
  // the game starts (decodeAudioData works off the page's thread). Sounds
  // are known by their bytes' length and FNV-1a hash, which the engine's
  // decoder computes from the bytes it reads.
  ad_web_decode_sounds: function (rootPtr, rate) {
    var root = UTF8ToString(rootPtr);
    var s = Module.adSounds = { byKey: {}, list: [], pending: 0, rate: rate };
    var names;
    try {
      names = FS.readdir(root);
    } catch (e) {
      return;
    }
    var Offline = typeof OfflineAudioContext !== 'undefined' ? OfflineAudioContext :
      (typeof webkitOfflineAudioContext !== 'undefined' ? webkitOfflineAudioContext : null);
    if (!Offline) return;
    var key = function (b) {
      var h = 0x811c9dc5;
      for (var i = 0; i < b.length; i++) h = Math.imul(h ^ b[i], 0x01000193);
      return b.length + ':' + (h >>> 0);
    };
    // Raw AAC and MP3 come padded by their encoders: near-silence (below
    // -48 dB, at most 50 ms) is dropped at both ends, as the desktop's
    // decoder does, so that their loops join without a pause.
    var padded = function (b) {
      if (b.length < 3) return false;
      if (b[0] === 0x49 && b[1] === 0x44 && b[2] === 0x33) return true;
      return b[0] === 0xff && (b[1] & 0xe0) === 0xe0;
    };
    var quiet = Math.pow(10, -48 / 20), most = Math.round(rate * 0.05);
    var loud = function (chans, i) {
      for (var c = 0; c < chans.length; c++) if (Math.abs(chans[c][i]) >= quiet) return true;
      return false;
    };
    names.forEach(function (n) {
      if (!/\.(ogg|mp3|m4a|acc|aac|wav)$/i.test(n)) return;
      var bytes = FS.readFile(root + '/' + n);
      var k = key(bytes), trim = padded(bytes);
      s.pending++;
      var ctx = new Offline(2, 1, rate);
      var done = function (entry) {
        s.list.push(entry);
        s.byKey[k] = s.list.length;
        s.pending--;
      };
      ctx.decodeAudioData(bytes.slice().buffer).then(function (buf) {
        var chans = [];
        for (var c = 0; c < Math.min(buf.numberOfChannels, 2); c++) chans.push(buf.getChannelData(c));
        var start = 0, end = buf.length;
        if (trim) {
          while (start < end && start < most && !loud(chans, start)) start++;
          while (end > start && buf.length - end < most && !loud(chans, end - 1)) end--;
        }
        done({ chans: chans, start: start, end: end, error: '' });
      }, function (e) {
        done({ chans: [], start: 0, end: 0, error: 'the browser cannot decode it (' + (e && e.message ? e.message : e) + ')' });
      });
    });
  },

  ad_web_sounds_pending: function () {
    return Module.adSounds ? Module.adSounds.pending : 0;
  },

  // The decoded sound whose bytes have this key: its handle (1 up), or 0.
  ad_web_sound_find: function (length, hash) {
    var s = Module.adSounds;
    if (!s) return 0;
    return s.byKey[length + ':' + (hash >>> 0)] || 0;
  },

  ad_web_sound_frames: function (handle) {
    var e = Module.adSounds.list[handle - 1];
    return e.end - e.start;
  },

  ad_web_sound_error: function (handle, out, size) {
    var e = Module.adSounds.list[handle - 1];
    stringToUTF8(e.error, out, size);
    return e.error.length;
  },

  // Copies frames [from, from + count) as interleaved stereo floats.
  ad_web_sound_copy: function (handle, from, count, out) {
    var e = Module.adSounds.list[handle - 1];
    var l = e.chans[0], r = e.chans.length > 1 ? e.chans[1] : e.chans[0];
    var o = out >> 2, base = e.start + from;
    for (var i = 0; i < count; i++) {
      HEAPF32[o + 2 * i] = l[base + i];
      HEAPF32[o + 2 * i + 1] = r[base + i];
    }
  },

  // The audio context the SDL device plays into, made at the mixer's rate
  // before SDL would make one at the hardware's (the browser resamples).
  // SDL's Web Audio driver calls these two library functions, which this
  // emscripten does not bring in by itself.
  ad_web_prepare_audio_context__deps: ['$autoResumeAudioContext', '$dynCall'],
  ad_web_prepare_audio_context: function (rate) {
    if (!Module['SDL2']) Module['SDL2'] = {};
    if (Module['SDL2'].audioContext) return Module['SDL2'].audioContext.sampleRate;
    var Ctx = typeof AudioContext !== 'undefined' ? AudioContext :
      (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
    if (!Ctx) return 0;
    try {
      Module['SDL2'].audioContext = new Ctx({ sampleRate: rate });
    } catch (e) {
      Module['SDL2'].audioContext = new Ctx();
    }
    return Module['SDL2'].audioContext.sampleRate;
  },
});
