// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pesten {
namespace {

// A texture at least this large is made while the renderer draws what is queued: making it
// takes milliseconds of the main thread. A smaller one is not worth the flush, which splits
// the renderer's work: measured, the frame of a resize took longer with every one flushed.
constexpr long long kDrawnWhileMadeBytes = 4 << 20;

SDL_Texture* create_target(SDL_Renderer* r, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Clamping first keeps the cast in range: 1.7 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

}  // namespace

SDL_Renderer* create_accelerated_renderer(SDL_Window* window, std::string& error) {
  SDL_Renderer* r =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r) {
    error = std::string("no accelerated renderer with render targets: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  // The same factors that blend_mode composes for normal blending with alpha writes masked off, so
  // setting it here tests a mode that drawing really needs.
  const SDL_BlendMode colour_only = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  const bool software =
      (info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0;
  if (software || SDL_SetRenderDrawBlendMode(r, colour_only) != 0) {
    error = std::string("the renderer '") + info.name +
            "' cannot draw the game (it needs custom blend modes); install the Mesa "
            "OpenGL/EGL drivers (libgl1-mesa-dri, libegl-mesa0)";
    SDL_DestroyRenderer(r);
    return nullptr;
  }
  // The probe left its own mode on the renderer, so ordinary blending is put back before the
  // caller receives it.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return r;
}

SdlDraw::SdlDraw(SDL_Renderer* renderer, const std::string& asset_dir, int w, int h,
                 RasterPrefetch* prefetch)
    : renderer_(renderer),
      sprites_(std::make_unique<SdlSprites>(renderer, asset_dir + "/sprites", prefetch)),
      text_(std::make_unique<SdlText>(renderer, asset_dir + "/fonts")),
      release_(renderer) {
  // The caches drop textures when over budget, perhaps one that this frame's record reads.
  auto hook = [this](const SDL_Texture* t) { before_texture_change(t); };
  sprites_->on_release(hook);
  text_->on_release(hook);
  spare_targets_.set_release(&release_);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0)
    gl_flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  resize_screen(w, h);
  begin_frame();
}

SDL_Texture* SdlDraw::make_target(int w, int h) {
  if (static_cast<long long>(w) * h * 4 >= kDrawnWhileMadeBytes) {
    SDL_RenderFlush(renderer_);
    if (gl_flush_) gl_flush_();
  }
  SDL_Texture* t = create_target(renderer_, w, h);
  release_.made(t);
  return t;
}

void SdlDraw::destroy_target(SDL_Texture* t) {
  if (!t) return;
  release_.destroy(t);
  bound_known_ = false;
}

SdlDraw::~SdlDraw() {
  sprites_->on_release(nullptr);
  text_->on_release(nullptr);
  for (auto& [id, image] : images_) destroy_target(image.texture);
  spare_targets_.clear();
  destroy_target(frame_);
  destroy_target(pending_);
}

void SdlDraw::resize_screen(int w, int h) {
  w = std::max(1, w), h = std::max(1, h);
  if (w == screen_w_ && h == screen_h_) return;
  screen_w_ = w, screen_h_ = h;
  // The last drawn frame stays as it was until the next present; the frame under way is
  // drawn in full, at the new size, into a texture made only if it needs one: a frame that
  // goes straight to the window does not.
  destroy_target(pending_);
  bound_known_ = false;
  pending_ = nullptr;
  resizing_ = true;
  window_holds_ = false;
  redraw_all();
}

void SdlDraw::begin_frame() {
  const bool had_aid = spare_targets_.lasting_size().first > 0;
  spare_targets_.end_frame();
  bound_known_ = false;
#ifdef __GLIBC__
  // The window has settled: what the drag's textures left in the heap goes back.
  if (had_aid && spare_targets_.lasting_size().first == 0) malloc_trim(0);
#endif
  target_reset();
  record_.reset();
  flushed_ = submitted_ = false;
  record_.clear({0, 0, 0, 255});
}

void SdlDraw::bind(SDL_Texture* t, int view_w, int view_h) {
  if (bound_known_ && bound_ == t && bound_view_w_ == view_w && bound_view_h_ == view_h) return;
  SDL_SetRenderTarget(renderer_, t);
  // The viewport sets the projection: the same as a texture of the view's size gets, so
  // that every vertex lands on the very same place.
  if (t && view_w > 0) {
    const SDL_Rect view{0, 0, view_w, view_h};
    SDL_RenderSetViewport(renderer_, &view);
  } else if (t) {
    SDL_RenderSetViewport(renderer_, nullptr);
  }
  bound_ = t;
  bound_view_w_ = view_w, bound_view_h_ = view_h;
  bound_known_ = true;
}

void SdlDraw::bind(const Image& im) {
  if (im.tw == im.w && im.th == im.h)
    bind(im.texture);
  else
    bind(im.texture, im.w, im.h);
}

SDL_Texture* SdlDraw::drawing_texture() {
  SDL_Texture*& t = resizing_ ? pending_ : frame_;
  if (!t) {
    t = make_target(screen_w_, screen_h_);
    bound_known_ = false;
  }
  return t;
}

void SdlDraw::flush_record() {
  if (record_.empty()) return;
  // The texture gets this frame from its start: the frame on screen is no longer wanted there.
  behind_ = false;
  shown_.reset();
  bind(drawing_texture());
  record_.replay(renderer_);
  flushed_ = true;
}

bool SdlDraw::cheaper_in_full(const std::vector<SDL_Rect>& region) const {
  const SDL_Rect screen{0, 0, screen_w_, screen_h_};
  // In part, the copy of the texture to the window comes on top.
  long long in_part = static_cast<long long>(screen_w_) * screen_h_;
  for (const SDL_Rect& r : region) in_part += record_.drawn_area(r);
  return record_.drawn_area(screen) <= in_part;
}

void SdlDraw::catch_up_frame_texture() {
  if (!behind_) return;
  behind_ = false;
  // Between the frame's drawing and its showing, a new size's texture is the one it goes to.
  // Before its drawing, a new size's frame is drawn in full anyway: the frame on screen
  // goes to the texture at its own size only if there is one, or else it can no longer be
  // read (it would cost a texture on every frame of a drag of the window's border).
  SDL_Texture* t = submitted_ || !resizing_ ? drawing_texture() : frame_;
  if (t) {
    bind(t);
    shown_.draw_all(renderer_);
  } else {
    has_frame_ = false;
  }
  shown_.reset();
}

void SdlDraw::draw_record() {
  // Part of the frame already went out in full, or what the screen shows is unknown.
  const bool whole = flushed_ || all_ || !partial_ || !has_last_ || resizing_;
  std::vector<SDL_Rect> region;
  if (!whole) region = changed_region(last_calls_, record_.calls(), screen_w_, screen_h_);
  // The window still holds the frame on screen: the changed region is redrawn there alone.
  const bool in_window = to_window_ok_ && window_keeps_ && window_holds_ && !whole &&
                         (!window_sized_ || window_sized_(screen_w_, screen_h_));
  // A texture that lags the screen is drawn in full, but only when the part would be cheaper
  // from then on; an unchanged frame it lags goes to the window again.
  to_window_ = to_window_ok_ && !flushed_ &&
               (whole || in_window || (behind_ && region.empty()) ||
                (!region.empty() && cheaper_in_full(region)));
  if (in_window) {
    bind(nullptr);
    for (const SDL_Rect& r : region) record_.replay_within(renderer_, r);
    redrawn_ = std::move(region);
    behind_ = true;
  } else if (to_window_) {
    bind(nullptr);
    record_.draw_all(renderer_);
    redrawn_.assign(1, SDL_Rect{0, 0, screen_w_, screen_h_});
    behind_ = true;
  } else if (whole || behind_) {
    flush_record();
    redrawn_.assign(1, SDL_Rect{0, 0, screen_w_, screen_h_});
  } else {
    redrawn_ = std::move(region);
    if (!redrawn_.empty()) bind(drawing_texture());
    for (const SDL_Rect& r : redrawn_) record_.replay_within(renderer_, r);
    record_.drop_drawing();
  }
  last_calls_ = record_.take_calls();
  all_ = false;
}

void SdlDraw::before_texture_change(const SDL_Texture* t) {
  if (!t) return;
  // The frame on screen may be wanted from the texture later (a screenshot), as it was.
  if (behind_ && shown_.uses(t)) catch_up_frame_texture();
  if (record_.uses(t)) flush_record();
}

bool SdlDraw::submit_frame(bool visible) {
  const bool must = force_ || flushed_ || !has_last_;
  submitted_ = false;
  if (!visible && !force_ && !flushed_) {
    // Nobody sees it: nothing is drawn, and the window is drawn afresh once it shows again.
    has_last_ = false;
  } else if (must || record_.hash() != last_hash_) {
    draw_record();
    last_hash_ = record_.hash();
    has_last_ = true;
    submitted_ = true;
    // Kept until the texture needs it; the record's old memory serves the next frame.
    if (to_window_) std::swap(shown_, record_);
  }
  record_.reset();
  force_ = flushed_ = false;
  return submitted_;
}

void SdlDraw::show(bool to_window) {
  if (!submitted_) return;
  submitted_ = false;
  ++frames_drawn_;
  if (resizing_) {
    destroy_target(frame_);
    frame_ = pending_;
    pending_ = nullptr;
    resizing_ = false;
    bound_known_ = false;
  }
  has_frame_ = true;
  shown_w_ = screen_w_, shown_h_ = screen_h_;
  // Without a frame texture the window is only cleared.
  window_holds_ = to_window && (to_window_ || frame_);
  if (!to_window) return;
  bind(nullptr);
  if (to_window_) {
    // Drawn there already.
  } else if (frame_) {
    // The copy covers the whole window, so it needs no clearing first. Texel for pixel, the
    // nearest texel is what filtering gives, for less work.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const bool same = w == screen_w_ && h == screen_h_;
    set_scale_mode(renderer_, frame_, same ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderPresent(renderer_);
}

bool SdlDraw::present(bool to_window) {
  const bool drawn = submit_frame();
  show(to_window);
  return drawn;
}

void SdlDraw::set_colour_write(bool r, bool g, bool b, bool a) {
  bool* w = state_.write;
  w[0] = r, w[1] = g, w[2] = b, w[3] = a;
}

// Each transform call composes with what m_ already holds, so their order matters: translating
// then scaling differs from scaling then translating. Vertices pass through m_ before they are
// submitted, so later changes do not move earlier drawing.
void SdlDraw::transform_translate(double dx, double dy) {
  m_ = m_.then(Affine::translation(dx, dy));
}
void SdlDraw::transform_scale(double sx, double sy) {
  m_ = m_.then(Affine::scaling(sx, sy));
}
void SdlDraw::transform_rotate(double degrees) {
  m_ = m_.then(Affine::rotation(degrees));
}

SDL_BlendMode SdlDraw::blend_mode() const {
  SDL_BlendFactor cs = SDL_BLENDFACTOR_SRC_ALPHA, cd = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  SDL_BlendFactor as = SDL_BLENDFACTOR_ONE, ad = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  if (state_.blend == Blend::subtractive) {
    // dst colour x (1 - src colour); the alpha channel keeps what it had.
    cs = SDL_BLENDFACTOR_ZERO, cd = SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
  } else if (state_.blend == Blend::copy) {
    cs = as = SDL_BLENDFACTOR_ONE, cd = ad = SDL_BLENDFACTOR_ZERO;
  }
  if (!writes_colour()) cs = SDL_BLENDFACTOR_ZERO, cd = SDL_BLENDFACTOR_ONE;
  if (!writes_alpha()) as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
  if (state_.blend == Blend::normal && writes_colour() && writes_alpha())
    return SDL_BLENDMODE_BLEND;
  if (state_.blend == Blend::copy && writes_colour() && writes_alpha()) return SDL_BLENDMODE_NONE;
  return SDL_ComposeCustomBlendMode(cs, cd, SDL_BLENDOPERATION_ADD, as, ad, SDL_BLENDOPERATION_ADD);
}

SDL_Color SdlDraw::vertex_colour(Colour c, double alpha) const {
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (state_.blend == Blend::subtractive)
    return {to_byte(c.r / 255.0 * alpha), to_byte(c.g / 255.0 * alpha),
            to_byte(c.b / 255.0 * alpha), 255};
  return {c.r, c.g, c.b, to_byte(alpha)};
}

int SdlDraw::Mesh::add(Point p, SDL_Color c, double u, double v) {
  vertices.push_back(SDL_Vertex{{float(p.x), float(p.y)}, c, {float(u), float(v)}});
  return static_cast<int>(vertices.size()) - 1;
}
void SdlDraw::Mesh::triangle(int a, int b, int c) {
  indices.insert(indices.end(), {a, b, c});
}
// Corners must follow the outline in order, because the quad is split along a-c: 0, 1, 2, 3 gives
// triangles 0-1-2 and 0-2-3.
void SdlDraw::Mesh::quad(int a, int b, int c, int d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

void SdlDraw::submit(const Mesh& mesh, SDL_Texture* texture, std::uint64_t version,
                     MeshTraits traits) {
  if (discard_ || mesh.indices.empty()) return;
  SDL_BlendMode mode = blend_mode();
  // Blending a fully opaque picture only copies it; a software renderer copies much faster.
  if (mode == SDL_BLENDMODE_BLEND && traits.opaque &&
      std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                  [](const SDL_Vertex& v) { return v.color.a == 255; }))
    mode = SDL_BLENDMODE_NONE;
  const SDL_ScaleMode scale = traits.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  if (state_.target == kNoImage) {
    record_.triangles(mesh.vertices, mesh.indices, texture, version, mode, scale,
                      traits.covers && mode == SDL_BLENDMODE_NONE);
    return;
  }
  Image* into = ready(state_.target);
  if (!into) return;
  into->version = new_texture_version();
  bind(*into);
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
    set_scale_mode(renderer_, texture, scale);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderGeometry(renderer_, texture, mesh.vertices.data(),
                     static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

namespace {

bool whole(double v) {
  return v == std::floor(v);
}

// The quad lies on whole pixels, unturned and unmirrored, one texel to a pixel.
bool texel_per_pixel(const Point c[4], double u0, double v0, double u1, double v1) {
  const double w = u1 - u0, h = v1 - v0;
  return w > 0 && h > 0 && whole(u0) && whole(v0) && whole(w) && whole(h) && whole(c[0].x) &&
         whole(c[0].y) && c[1].x == c[0].x + w && c[1].y == c[0].y && c[2].x == c[1].x &&
         c[2].y == c[0].y + h && c[3].x == c[0].x && c[3].y == c[2].y;
}

}  // namespace

void SdlDraw::textured_quad(SDL_Texture* t, std::uint64_t version, int tw, int th, double u0,
                            double v0, double u1, double v1, const Point corners[4],
                            const SDL_Color colours[4]) {
  Mesh& m = scratch();
  const double us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  Point placed[4];
  for (int i = 0; i < 4; ++i) {
    placed[i] = m_.apply(corners[i]);
    m.add(placed[i], colours[i], us[i] / tw, vs[i] / th);
  }
  m.quad(0, 1, 2, 3);
  submit(m, t, version, {.exact = texel_per_pixel(placed, u0, v0, u1, v1)});
}

void SdlDraw::clear(Colour c, double alpha) {
  if (discard_) return;
  const SDL_Color colour{c.r, c.g, c.b, to_byte(alpha)};
  if (state_.target == kNoImage) {
    record_.clear(colour);
    return;
  }
  // The clear covers what clearing it first would.
  Image* into = ready(state_.target, false);
  if (!into) return;
  into->version = new_texture_version();
  into->unclear = false;
  bind(*into);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(renderer_);
}

}  // namespace pesten
