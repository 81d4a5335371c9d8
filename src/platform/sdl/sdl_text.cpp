// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/sdl/sdl_limits.h"

namespace pesten {
namespace {

// Opens fonts at the pixel sizes asked for and turns lines of text into white textures. A request
// for a line tries the texture cache first; on a miss it gets an open font, which is built over
// file bytes held in memory, and the rendered surface becomes a texture that the cache owns.
// Measuring uses the same list of open fonts, so it too can open one and close another. When a
// font cannot be opened, callers get no texture, a width of 0 and a line height of px.
struct FontFile {
  const char* file;
  // The size in pixels at scale 1, for a 600-pixel window side, where a card is 80 x 120:
  // the corner label at 0.5 S stands about 13 pixels tall, the pips at 0.75 S about 20.
  int size;
};

// Indexed by the FontId's integer value, so the rows must keep that order; reported_ has one slot
// for each row.
const FontFile kFonts[] = {
    {"DejaVuSans-Bold.ttf", 36},  // font_cards: corner labels and pips
    {"DejaVuSans.ttf", 80},       // font_ace: the ace's large suit glyph
    {"DejaVuSans-Bold.ttf", 32},  // font_info: every other text
};

}  // namespace

// The result starts with one empty line, so it is never empty: "" gives one empty line and "a##b"
// gives "a", "" and "b".
std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> lines(1);
  for (char c : s) {
    if (c == '#')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

SdlText::SdlText(SDL_Renderer* renderer, std::string font_dir)
    : renderer_(renderer), font_dir_(std::move(font_dir)), cache_(kTextCacheBytes) {
  if (!TTF_WasInit()) TTF_Init();
}

const std::string& SdlText::file_bytes(FontId f) {
  // Two fonts share a file: it is read once, when the first of them is opened.
  const char* file = kFonts[static_cast<int>(f)].file;
  // The entry is made before reading, so a file that cannot be read stays as an empty string and
  // is not tried again.
  auto [at, fresh] = files_.try_emplace(file);
  if (fresh) {
    std::ifstream in(font_dir_ + "/" + file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file's size.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    at->second.resize(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
    in.seekg(0);
    if (!in.read(at->second.data(), size)) at->second.clear();
  }
  return at->second;
}

SdlText::~SdlText() {
  cache_.clear();
  // Open fonts still read from files_, which is destroyed only after this body has run.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

int SdlText::design_size(FontId f) {
  return kFonts[static_cast<int>(f)].size;
}

TTF_Font* SdlText::font(FontId f, int px) {
  const std::pair<int, int> key{static_cast<int>(f), px};
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->first != key) continue;
    open_.splice(open_.begin(), open_, it);
    return open_.front().second;
  }
  const std::string& bytes = file_bytes(f);
  TTF_Font* font = nullptr;
  if (!bytes.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_ttf close rw itself, even when opening fails.
    font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  }
  if (!font) {
    if (!reported_[static_cast<int>(f)])
      std::fprintf(stderr, "Cannot load font %s: %s\n", kFonts[static_cast<int>(f)].file,
                   TTF_GetError());
    reported_[static_cast<int>(f)] = true;
    return nullptr;
  }
  open_.emplace_front(key, font);
  // The new font is at the front, so the one closed is the least recently used. A pointer from
  // font() may therefore dangle after a later call.
  if (open_.size() > kOpenFontSizes) {
    TTF_CloseFont(open_.back().second);
    open_.pop_back();
  }
  return font;
}

double SdlText::line_width(FontId f, int px, const std::string& line) {
  TTF_Font* fnt = font(f, px);
  int w = 0, h = 0;
  if (!fnt || line.empty() || TTF_SizeUTF8(fnt, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

double SdlText::line_skip(FontId f, int px) {
  TTF_Font* fnt = font(f, px);
  return fnt ? TTF_FontLineSkip(fnt) : px;
}

const CachedTexture* SdlText::line(FontId f, int px, const std::string& line) {
  if (line.empty()) return nullptr;
  // The text comes last, so a slash in it cannot make two keys collide: font 2 at 16 pixels with
  // "a/b" gives "2/16/a/b".
  const std::string key = std::to_string(int(f)) + "/" + std::to_string(px) + "/" + line;
  if (const CachedTexture* t = cache_.find(key)) return t;
  TTF_Font* fnt = font(f, px);
  if (!fnt) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(fnt, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  CachedTexture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, s);
  t.w = t.content_w = s->w;
  t.h = t.content_h = s->h;
  SDL_FreeSurface(s);
  if (!t.texture) return nullptr;
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  return cache_.insert(key, t);
}

}  // namespace pesten
