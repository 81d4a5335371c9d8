#include "run/web/web_page.h"

#include <emscripten.h>

namespace pesten {

PageState& page_state() {
  static PageState state;
  return state;
}

}  // namespace pesten

// The page's callbacks.
extern "C" {

// `filled`: 1 for the read at start, 0 for a write-back; the page has told a failure already.
EMSCRIPTEN_KEEPALIVE void pesten_web_storage(int filled) {
  pesten::PageState& s = pesten::page_state();
  if (filled)
    s.storage_ready = true;
  else
    s.saving = false;
}

EMSCRIPTEN_KEEPALIVE void pesten_web_back() { pesten::page_state().back = true; }

}  // extern "C"

// clang-format off
EM_JS(int, page_width_js, (), { return Math.max(64, Math.floor(window.innerWidth)); });
EM_JS(int, page_height_js, (), { return Math.max(64, Math.floor(window.innerHeight)); });

EM_JS(void, mount_storage_js, (const char* dir), {
  const path = UTF8ToString(dir);
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    Module.pestenStorageFailed(e);
    _pesten_web_storage(1);
    return;
  }
  FS.syncfs(true, function(err) {
    if (err) Module.pestenStorageFailed(err);
    _pesten_web_storage(1);
  });
});

EM_JS(void, save_storage_js, (), {
  FS.syncfs(false, function(err) {
    if (err) Module.pestenStorageFailed(err);
    _pesten_web_storage(0);
  });
});

EM_JS(void, tell_run_over_js, (int status), {
  if (Module.pestenRunOver) Module.pestenRunOver(status);
});
// clang-format on

namespace pesten {

int page_width() { return page_width_js(); }
int page_height() { return page_height_js(); }

void mount_storage(const std::string& dir) { mount_storage_js(dir.c_str()); }

void save_storage() {
  page_state().saving = true;
  save_storage_js();
}

void tell_run_over(int status) { tell_run_over_js(status); }

}  // namespace pesten
