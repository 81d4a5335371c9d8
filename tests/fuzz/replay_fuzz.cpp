// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a replay: parsed in full or refused with the file and line, never both; the
// events of a good one are in frame order, inside the run's bounds, and apply without harm.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/text_dialog.h"
#include "run/replay.h"
#include "run/run_limits.h"

using pesten::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const pesten::ReplayParse r = pesten::parse_replay(in, "fuzz.replay");
  if (!r.error.empty()) {
    require(r.error.rfind("fuzz.replay:", 0) == 0, "an error names the file: " + r.error);
    return 0;
  }
  long last = 0;
  pesten::InputState input;
  pesten::TextDialog dialog;
  for (const pesten::ReplayEvent& e : r.replay.events) {
    require(e.frame >= last, "events in frame order");
    require(e.frame <= pesten::kLatestFrame, "frame within the run's bounds");
    last = e.frame;
    pesten::apply_replay_event(e, input, dialog);
  }
  require(r.replay.last_frame() == (r.replay.events.empty() ? -1 : last), "last frame");
  return 0;
}
