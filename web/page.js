// The page around the game: a loading bar while the data downloads, a clear
// message where WebGL2 is missing, the saves in the browser's IndexedDB
// (copied there a quarter of a second after the game wrote them, and when
// the page is hidden; a notice when the browser refuses the storage), and
// sound that starts with the first touch, click or key.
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

  // Saves: /saves is IndexedDB's copy, read before the game starts.
  Module.storageOk = true;
  var syncing = false;
  function save() {
    if (syncing || !Module.storageOk || typeof FS === 'undefined') return;
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) storageRefused(err);
    });
  }
  // Private mode or a full quota: the game plays on, and says so.
  function storageRefused(err) {
    console.warn('saves cannot be kept in this browser:', err);
    Module.storageOk = false;
    document.getElementById('unsaved').style.display = 'block';
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.CURBSIDE_ASSETS = '/assets';  // the preloaded data
    FS.mkdir('/saves');
    try {
      FS.mount(IDBFS, {}, '/saves');
    } catch (e) {
      storageRefused(e);
      return;
    }
    addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) storageRefused(err);
      removeRunDependency('saves');
    });
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    setInterval(save, 250);  // the game writes its files within a second of a change
    document.addEventListener('visibilitychange', function () { if (document.hidden) save(); });
    window.addEventListener('pagehide', save);
  });

  // Browsers start sound only after the player touched the page.
  var contexts = [];
  window.autoResumeAudioContext = function (ctx) { contexts.push(ctx); };
  function resume() {
    contexts.forEach(function (ctx) { if (ctx.state !== 'running') ctx.resume(); });
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (name) { window.addEventListener(name, resume, true); });
})();
