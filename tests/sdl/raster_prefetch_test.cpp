// SPDX-License-Identifier: GPL-3.0-or-later
// The sprites rasterized ahead are exactly those the first frame rasterizes, at its sizes.
#include "platform/sdl/raster_prefetch.h"

#include <fstream>

#include "frame/frame.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text_dialog.h"
#include "run/sdl/first_frame_sprites.h"
#include "sdl/sdl_fixture.h"
#include "support/build_paths.h"
#include "support/still_table.h"

namespace pesten::testing {
namespace {

using RasterPrefetchTest = SdlDrawTest;

// Each case forecasts the sprites from the options, the startup and the data folder, then runs one
// real frame from the same three and counts which rasters were taken.
TEST_F(RasterPrefetchTest, FirstFrameTakesEveryRasterMadeAhead) {
  struct Case {
    const char* what;
    Startup startup;
    bool saved_deal;
  };
  Startup quick;
  quick.match = MatchKind::quick;
  for (const Case& c : {Case{"main menu", {}, false}, Case{"quick match", quick, false},
                        Case{"resumed deal", {}, true}}) {
    SCOPED_TRACE(c.what);
    TempDir data;
    // The temporary stream closes at the end of this statement, so the deal is on disk before the
    // forecast and the game are given the folder.
    if (c.saved_deal) std::ofstream(data.file("game.ini")) << still_table_ini();
    Options o;
    o.width = 800, o.height = 480;
    // The seed reaches the forecast through the options and the game through Random; with two
    // different seeds they could disagree on what is shown.
    o.seed = 7;
    RasterPrefetch prefetch(testing::build_dir() + "/assets/sprites",
                            first_frame_sprites(o, c.startup, data.path()));
    EXPECT_GT(prefetch.size(), 10u);  // the table, the backs' texture, the court figures

    // The drawing layer holds a pointer to prefetch, which is declared first and so outlives it.
    SdlDraw draw(renderer_, testing::build_dir() + "/assets", o.width, o.height, &prefetch);
    HeadlessRuntime runtime(o.width, o.height, o.platform, data.path());
    FrameAudio audio(runtime);
    Random random(o.seed);
    TextDialog dialog;
    Fireworks fireworks(random);
    {
      Game g(runtime, draw, audio, random, dialog, fireworks);
      init(g, c.startup);
      draw.begin_frame();
      run_frame(g);
      draw.present();
    }
    // One raster that the frame did not take leaves taken() below size().
    EXPECT_EQ(prefetch.taken(), prefetch.size());
  }
}

}  // namespace
}  // namespace pesten::testing
