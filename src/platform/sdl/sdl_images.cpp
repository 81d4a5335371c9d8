// SPDX-License-Identifier: GPL-3.0-or-later
// Runtime images and drawing targets: textures made at their first use, kept spares, the
// drawing aids; reading their pixels back and writing PNG files.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/sdl/sdl_draw.h"

namespace pesten {
namespace {

// Drawing aids' textures come in sizes of whole steps.
constexpr int kAidStep = 256;

void report_no_target(int w, int h) {
  std::fprintf(stderr, "Cannot create a %dx%d drawing target: %s\n", w, h, SDL_GetError());
}

}  // namespace

int SdlDraw::image_width(ImageId id) const {
  auto it = images_.find(id);
  return it == images_.end() ? 0 : it->second.w;
}
int SdlDraw::image_height(ImageId id) const {
  auto it = images_.find(id);
  return it == images_.end() ? 0 : it->second.h;
}

void SdlDraw::image_free(ImageId id) {
  auto it = images_.find(id);
  if (it == images_.end()) return;
  if (state_.target == id) target_reset();
  before_texture_change(it->second.texture);
  if (bound_ == it->second.texture) bound_known_ = false;
  const Image& im = it->second;
  if (im.aid)
    spare_targets_.give_lasting(im.texture, im.tw, im.th);
  else if (im.texture)
    spare_targets_.give(im.texture, im.tw, im.th);
  images_.erase(it);
}

bool SdlDraw::image_move(ImageId from, ImageId to) {
  const auto f = images_.find(from), t = images_.find(to);
  if (f == images_.end() || t == images_.end() || from == to || f->second.w != t->second.w ||
      f->second.h != t->second.h || f->second.aid || t->second.aid)
    return false;
  if (state_.target == from) target_reset();
  const Image moved = f->second;
  images_.erase(f);
  // Its own texture, if it has one yet, goes back to the spares.
  image_free(to);
  // The same texture and version: a frame that drew it before needs no redrawing for it.
  images_[to] = moved;
  return true;
}

ImageId SdlDraw::adopt_target(SDL_Texture* t, int w, int h, int tw, int th, bool aid) {
  if (!t) {
    report_no_target(w, h);
    return kNoImage;
  }
  const ImageId id = next_id_++;
  // An aid is drawn over before it is read: its clearing would be a pass of its own size.
  images_[id] = {t, w, h, new_texture_version(), tw, th, aid, !aid};
  return id;
}

SdlDraw::Image* SdlDraw::ready(ImageId id, bool clear) {
  const auto it = images_.find(id);
  if (it == images_.end()) return nullptr;
  Image& im = it->second;
  if (!im.texture) {
    im.texture = spare_targets_.take(im.tw, im.th);
    if (!im.texture) im.texture = make_target(im.tw, im.th);
    if (!im.texture) {
      report_no_target(im.w, im.h);
      images_.erase(it);
      if (state_.target == id) discard_ = true;
      return nullptr;
    }
  }
  if (im.unclear && clear) {
    im.unclear = false;
    bind(im);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
  }
  return &im;
}

ImageId SdlDraw::target_create(int w, int h) {
  if (w <= 0 || h <= 0) return kNoImage;
  // A spare of its size if one is kept, or else a texture made at its first use.
  const ImageId id = next_id_++;
  images_[id] = {spare_targets_.take(w, h), w, h, new_texture_version(), w, h, false, true};
  return id;
}

ImageId SdlDraw::aid_target_create(int w, int h, int room_w, int room_h) {
  if (w <= 0 || h <= 0) return kNoImage;
  // Sizes in steps of kAidStep: while a window's border is dragged, the aid of the last
  // rebuild serves the next one, and its memory is not made (and faulted in) afresh.
  const auto stepped = [](int v) { return (v + kAidStep - 1) / kAidStep * kAidStep; };
  int tw = 0, th = 0;
  SDL_Texture* t =
      spare_targets_.take_at_least(w, h, kAidStep, stepped(room_w), stepped(room_h), &tw, &th);
  if (!t) {
    // Outgrown, the aid is made for the largest window at once: each new one of a growing
    // drag would stall its frame (tens of milliseconds), one every few pixels. At most twice
    // the size asked for each way, so that a small window on a large screen does not hold
    // the aid of one many times its size. The first aid stays the size asked for, as a
    // window that is never resized wants no more.
    const auto [kept_w, kept_h] = spare_targets_.lasting_size();
    const bool outgrown = kept_w > 0 && (w > kept_w || h > kept_h);
    tw = stepped(outgrown ? std::max(w, std::min(room_w, 2 * w)) : w);
    th = stepped(outgrown ? std::max(h, std::min(room_h, 2 * h)) : h);
    spare_targets_.drop_lasting();
    bound_known_ = false;
    t = make_target(tw, th);
  }
  return adopt_target(t, w, h, tw, th, true);
}

void SdlDraw::target_set(ImageId target) {
  auto it = images_.find(target);
  state_.target = target;
  discard_ = it == images_.end();
  // Drawing into an image that the screen's record reads would change what it shows.
  if (!discard_) before_texture_change(it->second.texture);
}

void SdlDraw::target_reset() {
  state_.target = kNoImage;
  discard_ = false;
}

ImageId SdlDraw::target_to_image(ImageId target) {
  auto it = images_.find(target);
  if (it == images_.end()) return kNoImage;
  if (state_.target == target) target_reset();
  // The target's texture becomes the image: nothing draws into it any more.
  const Image image = it->second;
  images_.erase(it);
  const ImageId id = next_id_++;
  images_[id] = image;
  return id;
}

int SdlDraw::target_w() const {
  return state_.target == kNoImage ? screen_w_ : image_width(state_.target);
}
int SdlDraw::target_h() const {
  return state_.target == kNoImage ? screen_h_ : image_height(state_.target);
}

// Pixels and PNG files.

std::vector<std::uint8_t> SdlDraw::read_texture(SDL_Texture* t, int w, int h, bool view) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  if (view)
    bind(t, w, h);
  else
    bind(t);
  const bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0;
  if (!ok) px.clear();
  return px;
}

void SdlDraw::finish(ImageId id) {
  const auto it = images_.find(id);
  bind(it == images_.end() ? nullptr : it->second.texture);
  std::uint8_t pixel[4];
  const SDL_Rect first{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &first, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel);
}

std::vector<std::uint8_t> SdlDraw::read_pixels(ImageId id, int* w, int* h) {
  SDL_Texture* t = nullptr;
  int tw = 0, th = 0;
  bool view = false;
  if (id == kNoImage) {
    // After a resize, the frame on screen is read at its own size.
    if (behind_ && resizing_ && !submitted_ && !frame_) {
      frame_ = make_target(shown_w_, shown_h_);
      bound_known_ = false;
    }
    catch_up_frame_texture();
    if (has_frame_) t = frame_;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  } else if (const Image* im = ready(id)) {
    t = im->texture, tw = im->w, th = im->h, view = im->tw != im->w || im->th != im->h;
  }
  if (w) *w = tw;
  if (h) *h = th;
  if (!t || tw <= 0 || th <= 0) return {};
  return read_texture(t, tw, th, view);
}

namespace {

bool write_png(std::vector<std::uint8_t>& px, int w, int h, const std::string& path) {
  if (px.empty()) return false;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

bool SdlDraw::save_png(const std::string& path) {
  // The last frame on screen: any frame left undrawn since showed the same. A screenshot
  // makes the frame under way a real draw all the same, like the window's losing its picture.
  force_ = true;
  int w = 0, h = 0;
  std::vector<std::uint8_t> px = read_pixels(kNoImage, &w, &h);
  return write_png(px, w, h, path);
}

bool SdlDraw::save_image_png(ImageId id, const std::string& path) {
  if (id == kNoImage) return false;
  int w = 0, h = 0;
  std::vector<std::uint8_t> px = read_pixels(id, &w, &h);
  return write_png(px, w, h, path);
}

}  // namespace pesten
