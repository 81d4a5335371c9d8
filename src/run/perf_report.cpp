// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/perf_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#if defined(__unix__)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#endif

namespace pesten {
namespace {

#if defined(__unix__)
// Keeps three timing samples for each frame and turns them into percentiles, then joins these with
// figures the system keeps for the whole process. CPU time and peak memory are read while the JSON
// is built, so they cover the run only up to that call. Without the system calls used here, those
// figures are 0.
rusage self_usage() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u;
}
#endif

nlohmann::json spread_json(const std::vector<float>& samples) {
  const Spread s = spread_of(samples);
  return {{"p50", s.p50}, {"p99", s.p99}, {"max", s.max}};
}

}  // namespace

double process_age_ms() {
#if defined(__linux__)
  // Field 22 of /proc/self/stat: the start, in clock ticks since boot. The command name
  // (field 2) may hold spaces, so fields are counted after its closing parenthesis.
  std::ifstream in("/proc/self/stat");
  std::string line;
  std::getline(in, line);
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  // The first word after the parenthesis is field 3, so the loop eats fields 3 to 21 and leaves 22
  // for the next read.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long start_ticks = 0;
  if (!(fields >> start_ticks)) return 0;
  timespec now{};
  // This clock also counts from boot, time in suspend included, so the two can be subtracted.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double now_ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  return std::max(0.0, now_ms - start_ticks * 1e3 / sysconf(_SC_CLK_TCK));
#else
  return 0;
#endif
}

#if defined(__unix__)
double process_cpu_seconds() {
  const rusage u = self_usage();
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
         u.ru_stime.tv_usec / 1e6;
}

double process_max_rss_mib() {
  return self_usage().ru_maxrss / 1024.0;  // KiB on Linux
}
#else
double process_cpu_seconds() {
  return 0;
}

double process_max_rss_mib() {
  return 0;
}
#endif

Spread spread_of(std::vector<float> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double q) {
    // For 10 samples, 0.5 gives k = 5, the fifth smallest at index 4; 0.99 gives ceil(9.9) = 10,
    // the largest.
    const auto k = static_cast<std::size_t>(std::ceil(q * samples.size()));
    return double(samples[std::clamp<std::size_t>(k, 1, samples.size()) - 1]);
  };
  return {rank(0.5), rank(0.99), double(samples.back())};
}

void PerfReport::add_frame(double step_ms, double draw_ms, double present_ms, bool drawn) {
  ++frames_;
  step_.push_back(static_cast<float>(step_ms));
  draw_.push_back(static_cast<float>(draw_ms));
  present_.push_back(static_cast<float>(present_ms));
  if (!drawn) return;
  ++drawn_;
  // The -1 start value marks that no frame was drawn yet, so later frames leave the time alone;
  // json() reports 0 if none ever was.
  if (first_frame_ms_ < 0) first_frame_ms_ = process_age_ms();
}

nlohmann::json PerfReport::json() const {
  return {{"frames", frames_},
          {"frames_drawn", drawn_},
          {"first_frame_ms", std::max(0.0, first_frame_ms_)},
          {"cpu_seconds", process_cpu_seconds()},
          {"max_rss_mib", process_max_rss_mib()},
          {"step_ms", spread_json(step_)},
          {"draw_ms", spread_json(draw_)},
          {"present_ms", spread_json(present_)}};
}

bool PerfReport::write(const std::string& path) const {
  std::ofstream out(path);
  out << json().dump(2) << '\n';
  // A file that did not open leaves the stream failed, so this gives false.
  return static_cast<bool>(out);
}

}  // namespace pesten
