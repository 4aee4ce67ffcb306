// The floor page's canvas, and the time of its one frame.
Module.canvas = document.getElementById('canvas');
Module.onFirstFrame = function () { Module.firstFrameAt = performance.now(); };
