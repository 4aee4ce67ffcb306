// The node build sees the real file system; it takes the environment's
// assets folder and data folders as the desktop build does.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ['CURBSIDE_ASSETS', 'HOME', 'XDG_DATA_HOME'].forEach(function (name) {
    if (process.env[name]) ENV[name] = process.env[name];
  });
});
