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

// The saved files are in place; the page has told a failure already.
EMSCRIPTEN_KEEPALIVE void pesten_web_storage() {
  pesten::page_state().storage_ready = true;
}

EMSCRIPTEN_KEEPALIVE void pesten_web_back() {
  pesten::page_state().back = true;
}

}  // extern "C"

// clang-format off
EM_JS(int, page_width_js, (), { return Math.max(64, Math.floor(Module.pestenPageSize()[0])); });
EM_JS(int, page_height_js, (), { return Math.max(64, Math.floor(Module.pestenPageSize()[1])); });

EM_JS(void, mount_storage_js, (const char* dir), {
  const path = UTF8ToString(dir);
  const none = function(why) {
    // Nothing is mounted, so a write-back would write nowhere and report no error.
    Module.pestenNoStorage = true;
    Module.pestenStorageFailed(why);
    _pesten_web_storage();
  };
  // IDBFS aborts the whole program where there is no IndexedDB; its access may throw too.
  let db = null;
  try {
    db = window.indexedDB || window.mozIndexedDB || window.webkitIndexedDB;
  } catch (e) {
    db = null;
  }
  if (!db) return none('no IndexedDB');
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return none(e);
  }
  FS.syncfs(true, function(err) {
    if (err) Module.pestenStorageFailed(err);
    _pesten_web_storage();
  });
});

// One write-back at a time; a change during one is written by one more after it.
EM_JS(void, save_storage_js, (), {
  if (Module.pestenNoStorage) return;
  if (Module.pestenSaving) {
    Module.pestenSaveAgain = true;
    return;
  }
  Module.pestenSaving = true;
  const write = function() {
    Module.pestenSaveAgain = false;
    FS.syncfs(false, function(err) {
      if (err) Module.pestenStorageFailed(err);
      if (Module.pestenSaveAgain) return write();
      Module.pestenSaving = false;
      if (!err) console.log('pesten: saved');
    });
  };
  write();
});

EM_JS(void, tell_at_table_js, (int at_table), {
  if (Module.pestenAtTable) Module.pestenAtTable(at_table !== 0);
});

EM_JS(void, tell_run_over_js, (int status), {
  if (Module.pestenRunOver) Module.pestenRunOver(status);
});
// clang-format on

namespace pesten {

int page_width() {
  return page_width_js();
}
int page_height() {
  return page_height_js();
}

void mount_storage(const std::string& dir) {
  mount_storage_js(dir.c_str());
}

void save_storage() {
  save_storage_js();
}

void tell_at_table(bool at_table) {
  tell_at_table_js(at_table ? 1 : 0);
}

void tell_run_over(int status) {
  tell_run_over_js(status);
}

}  // namespace pesten
