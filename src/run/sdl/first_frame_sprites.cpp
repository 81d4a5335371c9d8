// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/first_frame_sprites.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/headless/recording_draw.h"
#include "platform/sdl/affine.h"
#include "platform/text_dialog.h"

namespace pesten {
namespace {

// Notes each sprite's raster scale as SdlDraw computes it: the drawn scale on the target.
class SpriteNotes : public RecordingDraw {
 public:
  SpriteNotes() { recording = false; }
  std::vector<SpriteUse> uses;

  void transform_identity() override { m_ = Affine{}; }
  void transform_translate(double dx, double dy) override {
    m_ = m_.then(Affine::translation(dx, dy));
  }
  void transform_scale(double sx, double sy) override { m_ = m_.then(Affine::scaling(sx, sy)); }
  void transform_rotate(double degrees) override { m_ = m_.then(Affine::rotation(degrees)); }

  void sprite(SpriteId s, int frame, double, double, double xscale, double yscale, double, Colour,
              double) override {
    note(s, frame, xscale, yscale);
  }
  void sprite_part(SpriteId s, int frame, double, double, double, double, double, double,
                   double xscale, double yscale, Colour, double) override {
    note(s, frame, xscale, yscale);
  }
  // A tiled sprite is noted as frame 0 at scale 1, whatever m_ holds.
  void sprite_tiled(SpriteId s, double) override { uses.push_back({s, 0, 1}); }

 private:
  // The larger axis decides, so that one raster is fine enough for both, and abs makes a mirrored
  // sprite count by its size. With m_ scaling by 2 both ways, xscale -0.5 and yscale 0.25 give
  // max(1, 0.5) = 1. A sprite drawn twice is noted twice.
  void note(SpriteId s, int frame, double xscale, double yscale) {
    uses.push_back(
        {s, frame, std::max(std::abs(xscale) * m_.scale_x(), std::abs(yscale) * m_.scale_y())});
  }
  Affine m_;
};

}  // namespace

// Runs init and one run_frame on a headless game, whose own drawing calls fill the list. The seed
// and start-up must be the real run's for the same sprites to turn up.
std::vector<SpriteUse> first_frame_sprites(const Options& o, const Startup& startup,
                                           const std::string& data_dir) {
  HeadlessRuntime runtime(o.width, o.height, o.platform, data_dir);
  SpriteNotes draw;
  FrameAudio audio(runtime);
  Random random(o.seed);
  TextDialog dialog;
  Fireworks fireworks(random);
  Game g(runtime, draw, audio, random, dialog, fireworks);
  // The files as they are, and nothing ever written back.
  g.ini.open();
  // Set before init, so that whatever start-up or the frame stores stays in memory.
  g.ini.set_memory_only(true);
  init(g, startup);
  run_frame(g);
  // Being a member, the vector would be copied without the move.
  return std::move(draw.uses);
}

}  // namespace pesten
