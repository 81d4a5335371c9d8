// What the game asks of the page around it (src/run/web/shell.html).
#pragma once

#include <string>

namespace pesten {

// The page's size in CSS pixels.
int page_width();
int page_height();
// Mounts the browser's persistent storage at `dir` and fills it from what was saved.
void mount_storage(const std::string& dir);
// Writes the storage back; a failure is told once by the page.
void save_storage();
// Whether a deal is on the table, for the browser's Back (the page's history entry).
void tell_at_table(bool at_table);
// The page's note that the run is over, with its output files in the working folder.
void tell_run_over(int status);

// Set by the page's callbacks.
struct PageState {
  bool storage_ready = false;  // the saved files are in place (or there are none)
  bool back = false;           // the browser's back gesture since the last frame
};
PageState& page_state();

}  // namespace pesten
