// Running the built program from a test: headless, in a folder of the test's own.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace pesten::testing {

// Runs a shell command; its exit status, or -1 when it did not exit normally.
inline int run_command(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `binary` with `args` in `dir` without a window; output goes to dir/run.log.
inline int run_headless(const std::string& binary, const std::string& dir,
                        const std::string& args) {
  return run_command("cd '" + dir + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                     binary + "' --headless " + args + " >> run.log 2>&1");
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The width and height in a PNG file's header; (0, 0) when it is not a PNG.
inline std::pair<int, int> png_size(const std::string& path) {
  const std::string s = read_file(path);
  if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return static_cast<int>(v);
  };
  return {be32(16), be32(20)};
}

}  // namespace pesten::testing
