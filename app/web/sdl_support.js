// SDL's audio and timer code call helpers of emscripten's JavaScript library
// that a build with emscripten's own SDL would pull in by itself. Naming them
// as dependencies of one small function keeps them in the page; the first
// also resumes the sound on the page's first tap or key.
mergeInto(LibraryManager.library, {
  polyanka_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  polyanka_keep_sdl_helpers: function () {},
});
