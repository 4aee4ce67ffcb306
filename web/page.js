// The page around the game: a loading bar while the title's data downloads
// (and a thin one while the rest follows), a clear message where WebGL2 is
// missing, the saves in the browser's IndexedDB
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

  function noWebGL2() {
    fail('这个浏览器不支持 WebGL2，游戏无法运行。<br>This browser has no WebGL2, which the game needs. ' +
         'Try a recent Chrome, Firefox or Safari, or turn on hardware acceleration.');
    throw new Error('no WebGL2');
  }
  if (typeof WebGL2RenderingContext === 'undefined') noWebGL2();

  Module.canvas = document.getElementById('canvas');
  // The game's GL context, made while the game and its data still download
  // (it takes tens of milliseconds): with the attributes the game's window
  // asks for (no alpha, a depth buffer, no stencil, no multisampling), so
  // that its own request gets this context back. A browser that cannot make
  // one (WebGL2 turned off, a blocked graphics driver) says so here.
  function makeContext() {
    var gl = Module.canvas.getContext('webgl2', { alpha: false, depth: true, stencil: false, antialias: false,
      premultipliedAlpha: true, preserveDrawingBuffer: false, powerPreference: 'default',
      failIfMajorPerformanceCaveat: false });
    if (!gl) noWebGL2();
  }
  // The game drew its first frame: the loading screen goes, and the rest of
  // the data is fetched, its bar thin along the bottom meanwhile.
  Module.onFirstFrame = function () {
    Module.firstFrameAt = performance.now();
    if (copyAfterFirstFrame) save();
    if (!Module.dataOnItsWay) {
      loading.style.display = 'none';
      return;
    }
    loading.className = 'behind';
    fill.style.width = '0';
    fetchRest();
  };

  // The data comes in two downloads (web/packages.py), each a .data file
  // with its files listed in a .json: index, asked for by the page's head,
  // holds what the title's first frame reads, and the game starts once it
  // is in place; index.rest holds the rest. The game's frames after its
  // first wait while the rest is on its way.
  Module.dataOnItsWay = true;
  function showProgress(e) {
    // (Compressed, the bytes arrived may count as unpacked: at most a full bar.)
    if (e.total) fill.style.width = Math.min(100, 100 * e.loaded / e.total) + '%';
  }
  function get(name, type, progress) {  // a promise of the file's contents
    var xhr = Module.asked && Module.asked[name];
    if (xhr) delete Module.asked[name];  // a second try asks anew
    else {
      xhr = new XMLHttpRequest();
      xhr.open('GET', name);
      xhr.responseType = type;
      xhr.send();
    }
    if (progress) xhr.addEventListener('progress', progress);
    return new Promise(function (resolve, reject) {
      function answered() {
        if (xhr.status === 200 && xhr.response) resolve(xhr.response);
        else reject(new Error(name + ': ' + (xhr.status || 'no answer')));
      }
      if (xhr.readyState === 4) return answered();
      xhr.addEventListener('load', answered);
      xhr.addEventListener('error', answered);
    });
  }
  var folders = {};  // made so far (making one that is there costs an exception)
  function place(listing, data) {
    listing.forEach(function (file) {
      var slash = file.path.lastIndexOf('/'), folder = file.path.slice(0, slash);
      if (!folders[folder]) folders[folder] = FS.createPath('/', folder.slice(1), true, true);
      FS.createDataFile(folder, file.path.slice(slash + 1), new Uint8Array(data, file.start, file.end - file.start),
                        true, true, true);
    });
  }
  // A dropped connection: the page stays as it is, and the download is tried again.
  function download(name, then) {
    Promise.all([get(name + '.json', 'json'), get(name + '.data', 'arraybuffer', showProgress), memory]).then(function (got) {
      place(got[0], got[1]);
      then();
    }, function (err) {
      console.warn('the game\'s data did not arrive (' + err.message + '); trying again');
      setTimeout(function () { download(name, then); }, 2000);
    });
  }
  var restAsked = false;
  function fetchRest(done) {
    if (restAsked) return;
    restAsked = true;
    download('index.rest', function () {
      Module.dataOnItsWay = false;
      loading.style.display = 'none';
      if (done) done();
    });
  }
  // The game's code, compiled while it downloaded (the page's head began
  // that); where the browser refuses to compile it so (a server that does
  // not call it application/wasm), from its bytes.
  Module.instantiateWasm = function (imports, done) {
    var compiled = (Module.compiling || Promise.reject(new Error('no streaming compilation'))).catch(function () {
      return fetch('index.wasm', { credentials: 'same-origin' }).then(function (response) {
        return response.arrayBuffer();
      }).then(function (bytes) { return WebAssembly.compile(bytes); });
    });
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        done(instance, module);
        memoryThere();
      });
    }).catch(function (err) { abort('the game could not start: ' + err); });
    return {};
  };
  // Files go into the game's file system once its memory is there.
  var memoryThere, memory = new Promise(function (resolve) { memoryThere = resolve; });
  Module.onAbort = function () { fail('游戏出错，请刷新页面。<br>The game stopped with an error; reload the page.'); };

  // The command line: the saves' folder, and what the page's address adds
  // after "?" (e.g. ?--seed=5&--scene=Splash).
  var args = ['--data-dir', '/saves/curbside'];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (key.indexOf('--') === 0) { args.push(key); if (value) args.push(value); }
  });
  Module.arguments = args;
  // The first download serves the title; a game that starts elsewhere waits
  // for all of its data.
  var allFirst = args.indexOf('--scene') >= 0;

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
  // A copy asked for while the game starts (its store's first writes) is
  // made once the title shows.
  var copyAfterFirstFrame = false;
  Module.saveStorage = function () {
    if (Module.firstFrameAt === undefined) copyAfterFirstFrame = true; else save();
  };
  // Once the script has run (preInit), while the game's code still
  // compiles: the title's data goes into the file system as soon as it and
  // the game's memory are there, and so do the saves, read from IndexedDB
  // by the page's head (what FS.syncfs(true) does on a fresh mount, without
  // waiting for the database then; its connection is emscripten's from then
  // on); the game starts when both are in place. Then the GL context is
  // made.
  Module.preInit = Module.preInit || [];
  Module.preInit.push(function () {
    addRunDependency('data');
    download('index', function () { removeRunDependency('data'); });
    if (allFirst) {
      addRunDependency('rest');
      fetchRest(function () { removeRunDependency('rest'); });
    }
    placeSaves();
    makeContext();
  });
  function placeSaves() {
    FS.mkdir('/saves');
    try {
      FS.mount(IDBFS, {}, '/saves');
    } catch (e) {
      setStorage('refused');
      return;
    }
    addRunDependency('saves');
    function place() {
      var saves = Module.saves, err = saves.error;
      if (saves.db) IDBFS.dbs['/saves'] = saves.db;
      for (var i = 0; !err && i < saves.entries.length; ++i)
        IDBFS.storeLocalEntry(saves.entries[i][0], saves.entries[i][1], function (e) { err = e; });
      if (err) {
        console.warn('saves cannot be read from IndexedDB:', err);
        setStorage('refused');
      }
      removeRunDependency('saves');
    }
    new Promise(function (resolve) {
      if (Module.saves) resolve(); else Module.savesRead = resolve;
    }).then(function () { return memory; }).then(place);
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.CURBSIDE_ASSETS = '/assets';  // where the downloads put the data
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
