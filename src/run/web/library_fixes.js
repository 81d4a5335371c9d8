// Emscripten's helpers as the page needs them; a later library's entry replaces the system's.
(function() {
  // WebGL 2 reads a zero length in bufferSubData as "to the end of the source", here the whole
  // wasm heap, and warns of a buffer overflow. SDL's GLES2 renderer uploads every batch of
  // commands' vertices that way, also a batch with none (a clear, a change of target), which
  // GL takes as nothing to do. So is it here. SDL finds the function under its emscripten_ name.
  const bufferSubData = function(target, offset, size, data) {
    if (size) GLctx.bufferSubData(target, offset, HEAPU8, data, size);
  };
  mergeInto(LibraryManager.library, {
    glBufferSubData: bufferSubData,
    emscripten_glBufferSubData: bufferSubData,
    // SDL's audio starts suspended until a gesture. Emscripten's own helper tries once, on
    // touchstart among others, which browsers refuse (it grants no activation) with a console
    // warning, and then never again: a phone's player heard nothing. These events do grant
    // it; a hidden page stays silent (the page resumes it when it is seen again).
    $autoResumeAudioContext: function(ctx) {
      const resume = function() {
        if (ctx.state === 'suspended' && !document.hidden) ctx.resume();
      };
      ['pointerup', 'touchend', 'click', 'keydown'].forEach(function(kind) {
        document.addEventListener(kind, resume, true);
      });
    },
  });
})();
