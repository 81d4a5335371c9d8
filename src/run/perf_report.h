// SPDX-License-Identifier: GPL-3.0-or-later
// --perf: how a run went, as one JSON object after its last frame: frames run and drawn, the
// time from the process's start to its first frame on screen, the CPU time and peak memory of
// the whole process, and the main thread's time per frame in the steps, in recording and
// submitting the drawing, and in presenting it (where the GPU, or Mesa's llvmpipe, does its
// work).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pesten {

// Milliseconds since the process was started, by the system's count (which on Linux has the
// resolution of its clock tick, 10 ms).
double process_age_ms();
// User and system time of all the process's threads so far.
double process_cpu_seconds();
// The most resident memory the process has held, in MiB.
double process_max_rss_mib();

struct Spread {
  double p50 = 0, p99 = 0, max = 0;
};
// Percentiles by the nearest rank; all zero for no samples.
Spread spread_of(std::vector<float> samples);

class PerfReport {
 public:
  // One frame: milliseconds in its steps, in recording and submitting its drawing and in
  // presenting it; whether its drawing went to the GPU.
  void add_frame(double step_ms, double draw_ms, double present_ms, bool drawn);
  nlohmann::json json() const;
  // False when the file cannot be written.
  bool write(const std::string& path) const;

 private:
  std::vector<float> step_, draw_, present_;
  long frames_ = 0, drawn_ = 0;
  double first_frame_ms_ = -1;
};

}  // namespace pesten
