// WebGL 2 reads a zero length in bufferSubData as "to the end of the source", here the whole
// wasm heap, and warns of a buffer overflow. SDL's GLES2 renderer uploads every batch of
// commands' vertices that way, also a batch with none (a clear, a change of target), which GL
// takes as nothing to do. So is it here. SDL finds the function under its emscripten_ name.
(function() {
  const bufferSubData = function(target, offset, size, data) {
    if (size) GLctx.bufferSubData(target, offset, HEAPU8, data, size);
  };
  mergeInto(LibraryManager.library, {
    glBufferSubData: bufferSubData,
    emscripten_glBufferSubData: bufferSubData,
  });
})();
