// SDL's audio and timer code call helpers of emscripten's JavaScript library
// that a build with emscripten's own SDL would pull in by itself. Naming them
// as dependencies of one small function keeps them in the page; the first
// also resumes the sound on the page's first tap or key.
mergeInto(LibraryManager.library, {
  polyanka_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  polyanka_keep_sdl_helpers: function () {},

  // SDL sizes the canvas's drawing buffer as its CSS size times this ratio
  // (its high-DPI window). The page answers with the device's ratio capped
  // (Module.polyankaPixelRatio in shell.html): a phone at a ratio of 3 would
  // otherwise draw nine pixels for each one a child can tell apart.
  emscripten_get_device_pixel_ratio: function () {
    if (Module['polyankaPixelRatio']) return Module['polyankaPixelRatio']();
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
