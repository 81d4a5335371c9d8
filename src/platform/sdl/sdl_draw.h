// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer on an accelerated SDL_Renderer. Every primitive becomes triangles for
// SDL_RenderGeometry with the world transform applied to its vertices; the write mask and the
// subtractive blend are custom blend modes. Drawing into offscreen targets goes to the GPU at
// once; drawing for the screen is recorded (FrameRecord) and sent when the frame ends, into a
// retained frame texture that is then copied to the window, so the last finished frame stays
// readable (screenshots) whatever the window does. Only the region where the frame's calls
// differ from the last drawn frame's is drawn again; a frame whose record matches the frame on
// screen is not drawn at all: the window keeps showing it. A frame that costs less drawn in full
// than in part and copied goes straight to the window instead; its record is kept and drawn into
// the frame texture only if it is read (a screenshot) or a texture it drew from is about to
// change, and the next frame drawn in part goes to the texture in full. The frame texture is
// made only then, at the size of the frame that wants it: a drag of the window's border, a
// new size every frame, makes none. Where the window keeps its back buffer across presents, a
// frame changed in part is redrawn in part straight into the window, which still holds the
// frame on screen: no copy of the whole window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/draw.h"
#include "platform/sdl/affine.h"
#include "platform/sdl/frame_record.h"
#include "platform/sdl/sdl_sprites.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/target_release.h"
#include "platform/sdl/texture_pool.h"

namespace pesten {

// What a textured mesh allows its drawing to leave out.
struct MeshTraits {
  bool opaque = false;  // the texture has full alpha everywhere
  bool covers = false;  // the mesh fills the whole target
  bool exact = false;   // every pixel's centre falls on a texel's: no filtering needed
};

class SdlDraw final : public StatefulDraw {
 public:
  // asset_dir holds fonts/ and sprites/. The screen starts at w x h pixels. Sprites that
  // `prefetch` (if any) rasterized ahead are taken from it.
  SdlDraw(SDL_Renderer* renderer, const std::string& asset_dir, int w, int h,
          RasterPrefetch* prefetch = nullptr);
  ~SdlDraw() override;
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  // The render target the frames are drawn into, resized to the view.
  void resize_screen(int w, int h);
  int screen_width() const { return screen_w_; }
  int screen_height() const { return screen_h_; }
  // Starts a frame: drawing goes to the screen, cleared to opaque black.
  void begin_frame();
  // The frame under way is drawn even if it shows what the frame on screen shows: the window
  // lost its contents (exposed, resized, restored) or a screenshot wants a fresh picture.
  void force_draw() { force_ = true; }
  // The frame under way is drawn in full: the frame texture's pixels may be lost.
  void redraw_all() { force_ = all_ = true; }
  // Off: every drawn frame is drawn in full, as a check on the partial redraws.
  void set_partial_redraw(bool on) { partial_ = on; }
  // On: a frame cheaper to draw in full than in part goes straight to the window, skipping
  // the frame texture and its copy; only for a renderer whose frames are shown.
  void set_full_frames_to_window(bool on) { to_window_ok_ = on; }
  // On: the window's back buffer keeps its pixels across presents, so frames changed in part
  // are redrawn in part there (with full frames to the window on). `sized`, if given, says
  // whether the window has a size right now: one resized before its event came gets all of
  // the frame, since its back buffer is made anew.
  void set_window_keeps_frames(bool on, std::function<bool(int w, int h)> sized = {}) {
    window_keeps_ = on;
    window_sized_ = std::move(sized);
  }
  // Ends the frame's drawing. When it differs from the last drawn frame or must be drawn, it
  // goes to the GPU (true); otherwise it is dropped (false). While the window cannot be seen
  // (`visible` false) only a forced frame is drawn.
  bool submit_frame(bool visible = true);
  // Shows a submitted frame in the window (unless `to_window` is false: a headless run has
  // nobody to show it to); it becomes the last drawn frame. Does nothing for a dropped one.
  void show(bool to_window = true);
  // Both of the above; true when the frame was drawn.
  bool present(bool to_window = true);
  // Bytes of the drawing targets alive now: images, spares, drawing aids, the frame's.
  long long target_bytes() const { return release_.live_bytes(); }
  // Whether the frames to come owe nothing: no spare or drawing aid waits for a frame's end to
  // go, so a window that stands still may stop drawing.
  bool settled() const { return spare_targets_.empty(); }
  // Frames that reached the GPU since the start.
  long frames_drawn() const { return frames_drawn_; }
  // The rectangles the last drawn frame was redrawn within (the whole screen for a full one).
  const std::vector<SDL_Rect>& last_redrawn() const { return redrawn_; }
  // RGBA bytes of an image, or of the last drawn frame for kNoImage; empty when unavailable.
  std::vector<std::uint8_t> read_pixels(ImageId id, int* w, int* h);
  // Waits until the drawing into an image (the window for kNoImage) asked for so far is done,
  // reading back one pixel of it: for timing, where reading it whole would cost more than
  // the drawing measured.
  void finish(ImageId id = kNoImage);

  void set_colour_write(bool r, bool g, bool b, bool a) override;
  // The target goes through target_set, which checks it and flushes what reads it.
  void set_state(const DrawState& s) override {
    state_ = s;
    if (s.target == kNoImage)
      target_reset();
    else
      target_set(s.target);
  }
  void transform_identity() override { m_ = Affine{}; }
  void transform_translate(double dx, double dy) override;
  void transform_scale(double sx, double sy) override;
  void transform_rotate(double degrees) override;

  void rectangle(double x1, double y1, double x2, double y2, bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, bool outline) override;
  void round_rect_gradient(double x1, double y1, double x2, double y2, double radius, Colour centre,
                           Colour edge) override;
  void circle(double x, double y, double r, bool outline) override;
  void ellipse(double x1, double y1, double x2, double y2, bool outline) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width) override;

  void sprite(SpriteId s, int frame, double x, double y, double xscale, double yscale,
              double degrees, Colour tint, double alpha) override;
  double sprite_width(SpriteId s) const override;
  double sprite_height(SpriteId s) const override;
  void sprite_tiled(SpriteId s, double alpha) override;
  void prefetch_sprites(const std::vector<SpriteUse>& uses) override { sprites_->prefetch(uses); }
  void sprite_part(SpriteId s, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour tint, double alpha) override;

  void image(ImageId id, double x, double y, double xscale, double yscale, double degrees,
             Colour tint, double alpha) override;
  void image_part(ImageId id, double left, double top, double w, double h, double x, double y,
                  double xscale, double yscale, Colour tint, double alpha) override;
  bool image_exists(ImageId id) const override { return images_.count(id) > 0; }
  int image_width(ImageId id) const override;
  int image_height(ImageId id) const override;
  void image_free(ImageId id) override;
  bool image_move(ImageId from, ImageId to) override;

  ImageId target_create(int w, int h) override;
  ImageId aid_target_create(int w, int h, int room_w, int room_h) override;
  void target_set(ImageId target) override;
  void target_reset() override;
  ImageId target_to_image(ImageId target) override;
  void clear(Colour c, double alpha) override;

  void text(double x, double y, const std::string& s, double xscale, double yscale,
            double degrees) override;
  void text_gradient(double x, double y, const std::string& s, double xscale, double yscale,
                     double degrees, Colour c1, Colour c2, Colour c3, Colour c4,
                     double alpha) override;
  double string_width(const std::string& s) const override;
  double string_height(const std::string& s) const override;
  void text_line(double x, double y, const std::string& s, double xscale, double yscale,
                 double degrees) override;
  double line_width(const std::string& s) const override;

  bool save_png(const std::string& path) override;
  bool save_image_png(ImageId id, const std::string& path) override;

 private:
  struct Image {
    // Made when first drawn into or from, or read: a rebuild of the card art makes the
    // images of every back at once, most of which are drawn frames later or never.
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t version = 0;  // changes with every change to its pixels
    // The texture's own size: a drawing aid's may be larger, the image its top-left w x h.
    int tw = 0, th = 0;
    bool aid = false;
    // Not cleared yet: a new target is cleared when first drawn into or read, in the same
    // pass as that drawing, so that one made now and drawn frames later costs no pass now.
    bool unclear = true;
  };
  // Image id with its texture made, and cleared unless `clear` is false, if they still must
  // be; nullptr when it is missing or no texture can be made (it is then dropped, as a
  // target that could not be made).
  Image* ready(ImageId id, bool clear = true);
  // Triangles in target coordinates, gathered for one SDL_RenderGeometry call.
  struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int add(Point p, SDL_Color c, double u = 0, double v = 0);
    void triangle(int a, int b, int c);
    void quad(int a, int b, int c, int d);
  };
  // An empty mesh that keeps its memory from one primitive to the next.
  Mesh& scratch() {
    scratch_.vertices.clear();
    scratch_.indices.clear();
    return scratch_;
  }

  // Blend factors act on the colour channels together, so red, green and blue are written
  // together: any of them asks for colour. The game only ever masks colour against alpha.
  bool writes_colour() const { return state_.write[0] || state_.write[1] || state_.write[2]; }
  bool writes_alpha() const { return state_.write[3]; }
  SDL_BlendMode blend_mode() const;
  // The colour a vertex gets: the subtractive blend takes its strength from the opacity.
  SDL_Color vertex_colour(Colour c, double alpha) const;
  // Draws the mesh: recorded for the screen, at once into an offscreen target.
  void submit(const Mesh& mesh, SDL_Texture* texture, std::uint64_t version,
              MeshTraits traits = {});
  // A convex polygon given in drawing coordinates, filled as a fan from its centre.
  void fill_fan(const std::vector<Point>& outline, Point centre, SDL_Color centre_colour,
                SDL_Color edge_colour);
  // A closed band between two outlines of the same length.
  void fill_band(const std::vector<Point>& outer, const std::vector<Point>& inner);
  // A textured quad: the texels (u0, v0)-(u1, v1) of `t` onto corners given in drawing
  // coordinates, top-left, top-right, bottom-right, bottom-left.
  void textured_quad(SDL_Texture* t, std::uint64_t version, int tw, int th, double u0, double v0,
                     double u1, double v1, const Point corners[4], const SDL_Color colours[4]);
  // Segments for a curve of this radius in drawing units, given the transform's scale.
  int segments(double radius, double quarter_turns) const;
  void draw_sprite_region(SpriteId s, int frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, double degrees,
                          double origin_x, double origin_y, Colour tint, double alpha);
  // `lines`: the text's lines, as split_lines gives them or one line as written.
  void draw_text(double x, double y, const std::vector<std::string>& lines, double xscale,
                 double yscale, double degrees, const SDL_Color corners[4]);
  int target_w() const;
  int target_h() const;
  // `view`: the top-left w x h of `t`, as bind takes it.
  std::vector<std::uint8_t> read_texture(SDL_Texture* t, int w, int h, bool view = false);
  // Makes `t` the renderer's target (nullptr: the window), unless it already is; `view`
  // (w x h) draws into its top-left w x h alone, as into a texture of that size.
  void bind(SDL_Texture* t, int view_w = 0, int view_h = 0);
  void bind(const Image& im);
  // A new target texture. Making a large one zeroes its memory, faulted in afresh, on this
  // thread: the drawing queued so far goes to the GPU first, so that a software renderer's
  // threads draw it meanwhile instead of after.
  SDL_Texture* make_target(int w, int h);
  // Destroys a target texture, letting the renderer free its memory.
  void destroy_target(SDL_Texture* t);
  // A new target's image from a texture of tw x th, to be cleared.
  ImageId adopt_target(SDL_Texture* t, int w, int h, int tw, int th, bool aid);
  // A texture is about to change or go: the screen's drawing recorded so far that reads it
  // goes to the GPU first, and the frame will be drawn.
  void before_texture_change(const SDL_Texture* t);
  // The texture the frame under way goes to, made when first wanted: a new one while the
  // size changes.
  SDL_Texture* drawing_texture();
  // The recorded drawing so far into the frame texture now, in full.
  void flush_record();
  // Whether the frame, whose changed region is `region`, costs less drawn in full to the
  // window than in part into the frame texture and copied.
  bool cheaper_in_full(const std::vector<SDL_Rect>& region) const;
  // The frame on screen, drawn straight to the window, into the frame texture after all.
  void catch_up_frame_texture();
  // The frame's drawing into the frame texture, where it differs from the last drawn one.
  void draw_record();

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlSprites> sprites_;
  std::unique_ptr<SdlText> text_;

  Affine m_;

  std::map<ImageId, Image> images_;
  TargetRelease release_;
  TexturePool spare_targets_;     // freed images' textures, for a target of the same size
  void (*gl_flush_)() = nullptr;  // glFlush, where the renderer draws through OpenGL
  ImageId next_id_ = 1;
  bool discard_ = false;  // the chosen target does not exist: draw nowhere

  SDL_Texture* frame_ = nullptr;    // the last frame drawn, kept to redraw in part
  SDL_Texture* pending_ = nullptr;  // the frame at a new size, until it is shown
  bool resizing_ = false;
  bool has_frame_ = false;  // a frame was shown and can be read
  int screen_w_ = 0, screen_h_ = 0;
  int shown_w_ = 0, shown_h_ = 0;  // the size of the frame on screen
  SDL_Texture* bound_ = nullptr;   // the renderer's target, when bound_known_
  int bound_view_w_ = 0, bound_view_h_ = 0;
  bool bound_known_ = false;

  Mesh scratch_;
  FrameRecord record_;
  bool force_ = false;      // this frame is drawn whatever it shows
  bool all_ = false;        // ... and in full
  bool partial_ = true;     // frames may be redrawn in part
  bool flushed_ = false;    // part of this frame already went to the back texture
  bool submitted_ = false;  // this frame went to the GPU and awaits show()
  bool has_last_ = false;   // last_hash_ is the frame on screen
  std::uint64_t last_hash_ = 0;
  std::vector<DrawnCall> last_calls_;  // the frame on screen
  bool to_window_ok_ = false;
  bool to_window_ = false;  // this frame went straight to the window
  bool window_keeps_ = false;
  std::function<bool(int, int)> window_sized_;
  bool window_holds_ = false;  // the window's back buffer holds the frame on screen
  bool behind_ = false;        // the frame texture lags the screen, which shown_ holds
  FrameRecord shown_;          // the frame on screen, when it went straight to the window
  std::vector<SDL_Rect> redrawn_;
  long frames_drawn_ = 0;
};

// An accelerated renderer for the window, never SDL's software one (it lacks custom blend
// modes). nullptr with a message in `error` when there is none.
SDL_Renderer* create_accelerated_renderer(SDL_Window* window, std::string& error);

}  // namespace pesten
