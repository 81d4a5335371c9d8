// Where the game's assets are: beside the program in a build tree, or in the data folder of
// an installed game, found from the program's own folder so an installed tree can be moved.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pesten {

// The folders that hold the catalogues (<code>/LC_MESSAGES/pesten.mo), best first: the build
// tree's locale/ beside the program, or the installed share/locale.
std::vector<std::string> catalogue_dir_candidates(const std::string& exe_dir);

// The folders to look in, best first, for a program in `exe_dir`.
std::vector<std::string> asset_dir_candidates(const std::string& exe_dir);

// The first candidate that holds the assets (`has_assets` tells); none when no folder does.
std::optional<std::string> find_asset_dir(
    const std::string& exe_dir, const std::function<bool(const std::string& dir)>& has_assets);
// The same, testing the folders on disk for the fonts the game cannot start without.
std::optional<std::string> find_asset_dir(const std::string& exe_dir);

}  // namespace pesten
