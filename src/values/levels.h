// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats' levels by number, as [settings], the savegame and the menu keep them.
#pragma once

namespace pesten {

inline constexpr int kEasyLevel = 0, kNormalLevel = 1, kHardLevel = 2;
inline constexpr int kLevelCount = 3;

}  // namespace pesten
