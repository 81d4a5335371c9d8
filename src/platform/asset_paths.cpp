/*
 * Turns the program's own folder into ordered lists of candidate folders for the message
 * catalogues and the assets, then picks the first asset folder that passes a test. Building the
 * lists is pure text work; the disk is read only by the test that the one-argument search hands to
 * the other overload.
 */
#include "platform/asset_paths.h"

#include <filesystem>

// The installed assets' folder relative to the installed program; the build sets it from
// its install folders.
#ifndef PESTEN_ASSETS_FROM_BIN
#define PESTEN_ASSETS_FROM_BIN "../share/pesten/assets"
#endif

#ifndef PESTEN_LOCALE_FROM_BIN
#define PESTEN_LOCALE_FROM_BIN "../share/locale"
#endif

namespace pesten {

std::vector<std::string> catalogue_dir_candidates(const std::string& exe_dir) {
  namespace fs = std::filesystem;
  const fs::path base = exe_dir.empty() ? fs::path(".") : fs::path(exe_dir);
  // For "/opt/bin" and the default define: "/opt/bin/locale", then "/opt/share/locale".
  return {(base / "locale").lexically_normal().string(),
          (base / PESTEN_LOCALE_FROM_BIN).lexically_normal().string()};
}

std::vector<std::string> asset_dir_candidates(const std::string& exe_dir) {
  namespace fs = std::filesystem;
  // An empty folder makes the candidates relative to the working directory.
  const fs::path base = exe_dir.empty() ? fs::path(".") : fs::path(exe_dir);
  return {(base / "assets").lexically_normal().string(),
          (base / PESTEN_ASSETS_FROM_BIN).lexically_normal().string()};
}

std::optional<std::string> find_asset_dir(
    const std::string& exe_dir, const std::function<bool(const std::string& dir)>& has_assets) {
  for (std::string& dir : asset_dir_candidates(exe_dir))
    if (has_assets(dir)) return dir;
  return std::nullopt;
}

std::optional<std::string> find_asset_dir(const std::string& exe_dir) {
  return find_asset_dir(exe_dir, [](const std::string& dir) {
    // With an error code the check returns false instead of throwing, so the search goes on.
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(dir) / "fonts" / "DejaVuSans.ttf",
                                            ec);
  });
}

}  // namespace pesten
