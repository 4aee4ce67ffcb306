// The page around the game: a loading bar while the data downloads, a clear
// message where WebGL2 is missing, the saves in the browser's IndexedDB
// (copied there as soon as the game wrote them, and when the page is
// hidden; the game is told when the browser refuses the storage), a
// hidden text field that brings up a phone's keyboard and the browser's
// input method for the game's name entry, and sound that starts with the
// first touch, click or key.
// SDL's sound calls emscripten's older dynCall, which this emscripten no
// longer brings along.
var dynCall = function (signature, pointer, args) { return getWasmTableEntry(pointer).apply(null, args || []); };

(function () {
  var fill = document.getElementById('fill');
  var loading = document.getElementById('loading');
  var message = document.getElementById('message');

  function fail(text) {
    loading.style.display = 'none';
    message.style.display = 'block';
    message.innerHTML = text;
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    fail('这个浏览器不支持 WebGL2，游戏无法运行。<br>This browser has no WebGL2, which the game needs. ' +
         'Try a recent Chrome, Firefox or Safari, or turn on hardware acceleration.');
    throw new Error('no WebGL2');
  }

  Module.canvas = document.getElementById('canvas');
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
  };
  // The game drew its first frame: the loading bar goes.
  Module.onFirstFrame = function () {
    Module.firstFrameAt = performance.now();
    loading.style.display = 'none';
  };
  Module.onAbort = function () { fail('游戏出错，请刷新页面。<br>The game stopped with an error; reload the page.'); };

  // The command line: the saves' folder, and what the page's address adds
  // after "?" (e.g. ?--seed=5&--scene=Splash).
  var args = ['--data-dir', '/saves/curbside'];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (key.indexOf('--') === 0) { args.push(key); if (value) args.push(value); }
  });
  Module.arguments = args;

  // Saves: /saves is IndexedDB's copy, read before the game starts. The game
  // asks for the copy after each write of its store (saveStorage), and when
  // the page is hidden the game writes at once and the page copies. What the storage does is told to
  // the game by name, which shows its own notice: "kept", "refused" (private
  // mode, storage turned off: nothing is kept after this visit) or "full"
  // (the copy did not fit; tried again with the next change and every
  // second).
  var storage = 'kept', linked = false, syncing = false, again = false;
  function setStorage(state) {
    if (state !== storage) console.warn('saves in this browser: ' + state);
    storage = state;
    if (linked) Module.ccall('curbside_storage_state', null, ['string'], [state]);
  }
  Module.storageLinked = function () { linked = true; setStorage(storage); };
  function refusedOrFull(err) {
    return err && (err.name === 'QuotaExceededError' || err.code === 22) ? 'full' : 'refused';
  }
  // IndexedDB answers a refused commit with an abort that the copy does not
  // hear of: a copy that never ends counts as not fitting.
  var kCopyDeadline = 5000;
  function save() {
    if (storage === 'refused' || typeof FS === 'undefined') return;
    if (syncing) { again = true; return; }
    syncing = true;
    var answered = false;
    function done(err) {
      if (answered) return;
      answered = true;
      clearTimeout(deadline);
      syncing = false;
      if (err) {
        console.warn('saves cannot be copied to IndexedDB:', err);
        setStorage(refusedOrFull(err));
      } else if (storage === 'full') {
        setStorage('kept');
      }
      if (again) { again = false; save(); }
    }
    var deadline = setTimeout(function () { done({ name: 'QuotaExceededError' }); }, kCopyDeadline);
    FS.syncfs(false, done);
  }
  Module.saveStorage = save;
  // The saves are read from IndexedDB while the game and its data still
  // download (preInit runs as soon as the script has run), and put in the
  // game's file system once its memory is there (preRun): what
  // FS.syncfs(true) does on a fresh mount, without waiting for the database
  // then.
  function readSaves(done) {  // done({entries: [[path, entry]...]} or {error})
    var answered = false;
    function answer(result) { if (!answered) { answered = true; done(result); } }
    IDBFS.getDB('/saves', function (err, db) {
      if (err) return answer({ error: err });
      try {
        var entries = [], tx = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
        tx.onerror = function (e) { e.preventDefault(); answer({ error: tx.error }); };
        // In the order of the paths: a folder before what it holds.
        tx.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (e) {
          var cursor = e.target.result;
          if (!cursor) return answer({ entries: entries });
          entries.push([cursor.primaryKey, cursor.value]);
          cursor.continue();
        };
      } catch (e) {
        answer({ error: e });
      }
    });
  }
  var saves = null, savesWanted = null;
  Module.preInit = Module.preInit || [];
  Module.preInit.push(function () {
    readSaves(function (result) {
      saves = result;
      if (savesWanted) savesWanted();
    });
  });
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.CURBSIDE_ASSETS = '/assets';  // the preloaded data
    FS.mkdir('/saves');
    try {
      FS.mount(IDBFS, {}, '/saves');
    } catch (e) {
      setStorage('refused');
      return;
    }
    addRunDependency('saves');
    function place() {
      var err = saves.error;
      for (var i = 0; !err && i < saves.entries.length; ++i)
        IDBFS.storeLocalEntry(saves.entries[i][0], saves.entries[i][1], function (e) { err = e; });
      if (err) {
        console.warn('saves cannot be read from IndexedDB:', err);
        setStorage('refused');
      }
      removeRunDependency('saves');
    }
    if (saves) place(); else savesWanted = place;
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    setInterval(function () { if (storage === 'full') save(); }, 1000);
    // Hidden or left, the page may get no frame again: the game writes what
    // its store holds now, and the copy follows.
    function leaving() {
      if (linked) Module.ccall('curbside_storage_flush', null, [], []);
      save();
    }
    document.addEventListener('visibilitychange', function () { if (document.hidden) leaving(); });
    window.addEventListener('pagehide', leaving);
  });

  // Name entry: while one of the game's text entries takes text, the game
  // focuses this hidden field over it (pageKeyboard), so that phones raise
  // their keyboard and the browser's input method composes here. Whatever
  // lands in the field goes to the game as SDL's text events and the field
  // empties again; keys (Backspace, Enter) reach the game on their own.
  var field = document.createElement('input');
  field.id = 'keyboard';
  field.type = 'text';
  field.autocomplete = 'off';
  field.spellcheck = false;
  field.setAttribute('autocapitalize', 'off');
  field.setAttribute('autocorrect', 'off');
  field.setAttribute('enterkeyhint', 'done');  // the keyboard's Enter says it confirms
  field.setAttribute('aria-hidden', 'true');
  field.style.cssText = 'position: fixed; left: 0; top: 0; width: 1px; height: 1px; opacity: 0; border: 0; ' +
      'padding: 0; font-size: 16px; pointer-events: none; caret-color: transparent;';
  document.body.appendChild(field);
  var typing = false;
  Module.pageKeyboard = function (on, x, y, w, h) {
    typing = on;
    if (on) {
      field.style.left = x + 'px';
      field.style.top = y + 'px';
      field.style.width = Math.max(w, 1) + 'px';
      field.style.height = Math.max(h, 1) + 'px';
      field.value = '';
      field.focus({ preventScroll: true });
    } else {
      field.blur();
    }
  };
  function typed() {
    if (field.value) Module.ccall('curbside_text_input', null, ['string'], [field.value]);
    field.value = '';
  }
  // SDL would type a pressed key a second time from its keypress.
  field.addEventListener('keypress', function (e) { e.stopPropagation(); });
  field.addEventListener('compositionupdate', function (e) {
    Module.ccall('curbside_text_editing', null, ['string'], [e.data || '']);
  });
  field.addEventListener('compositionend', function () {
    Module.ccall('curbside_text_editing', null, ['string'], ['']);
    typed();
  });
  field.addEventListener('input', function (e) {
    if (e.isComposing) return;
    // A phone's keyboard deletes in the field rather than pressing Backspace.
    if (e.inputType === 'deleteContentBackward') {
      ['keydown', 'keyup'].forEach(function (type) {
        window.dispatchEvent(new KeyboardEvent(type, { key: 'Backspace', code: 'Backspace', keyCode: 8, which: 8 }));
      });
    }
    typed();
  });
  // A tap while an entry takes text brings the keyboard back (a phone may
  // have put it away, and some browsers raise it only during a tap).
  ['touchend', 'mouseup'].forEach(function (name) {
    window.addEventListener(name, function () { if (typing) field.focus({ preventScroll: true }); }, true);
  });

  // Browsers start sound only after the player touched the page.
  var contexts = [];
  window.autoResumeAudioContext = function (ctx) { contexts.push(ctx); };
  function resume() {
    contexts.forEach(function (ctx) { if (ctx.state !== 'running') ctx.resume(); });
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (name) { window.addEventListener(name, resume, true); });
})();
