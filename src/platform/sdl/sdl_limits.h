// SPDX-License-Identifier: GPL-3.0-or-later
// Budgets of the SDL drawing layer: how much it caches and how large it rasterizes.
#pragma once

#include <cstddef>

namespace pesten {

// Sprites rasterized at their drawn sizes. A 1920 x 1080 table uses a few MiB; the budget
// leaves room for a resize or two before old sizes are dropped.
inline constexpr std::size_t kSpriteCacheBytes = 96u << 20;
// Rendered text lines, white, tinted when drawn.
inline constexpr std::size_t kTextCacheBytes = 32u << 20;
// No sprite or text line is rasterized larger than this on a side (GPU texture limits).
inline constexpr int kMaxRasterSide = 4096;
// Open font sizes kept at once (each holds its own glyph cache).
inline constexpr std::size_t kOpenFontSizes = 24;

}  // namespace pesten
