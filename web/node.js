// The node build sees the real file system; it takes the environment's
// assets folder and data folders as the desktop build does.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ['CURBSIDE_ASSETS', 'HOME', 'XDG_DATA_HOME'].forEach(function (name) {
    if (process.env[name]) ENV[name] = process.env[name];
  });
});
// Node has no gamepads and no window: SDL asks the browser's navigator for
// the pads and listens on the window for pads coming and going, none of which
// ever happens here (the driver's virtual pad needs neither).
if (typeof navigator === 'undefined') globalThis.navigator = { getGamepads: function () { return []; } };
if (typeof window === 'undefined') {
  globalThis.window = { addEventListener: function () {}, removeEventListener: function () {} };
}
