/*
 * Draws shapes, gradients and texts side by side in a 600 by 400 window and saves the picture for
 * a person to look at. Nothing is checked, and the DISABLED_ prefix makes GoogleTest skip it
 * unless disabled tests are asked for.
 */
#include "support/sdl_fixture.h"

namespace pesten::testing {

TEST_F(SdlDrawTest, DISABLED_Overview) {
  draw_->resize_screen(600, 400);
  draw_->begin_frame();
  draw_->clear({0, 100, 0}, 1);
  draw_->set_colour(kRed);
  draw_->rectangle(10, 10, 60, 40, false);
  draw_->rectangle(70, 10, 120, 40, true);
  draw_->set_colour(kWhite);
  draw_->round_rect(130, 10, 210, 130, 12, false);
  draw_->round_rect(220, 10, 300, 130, 12, true);
  draw_->round_rect_gradient(310, 10, 390, 130, 12, {255, 0, 0}, {0, 0, 255});
  draw_->set_colour(kYellow);
  draw_->circle(450, 50, 40, false);
  draw_->circle(540, 50, 40, true);
  draw_->ellipse(10, 150, 110, 200, false);
  draw_->triangle(130, 150, 200, 200, 130, 200, false);
  draw_->line(220, 150, 300, 220, 4);
  draw_->line(220, 230, 300, 230, 1);
  draw_->set_colour(kBlack);
  draw_->set_font(FontId::cards);
  draw_->text(10, 250, "10 \u2660\u2663\u2666\u2665 AJQK", 1, 1, 0);
  draw_->set_font(FontId::info);
  // Alignment, like colour and font, stays set for the calls that follow, so it is put back to
  // left and top before the last text, which is placed by its corner.
  draw_->set_halign(HAlign::center);
  draw_->set_valign(VAlign::middle);
  draw_->text(450, 200, "Hello#centred text", 0.6, 0.6, 20);
  draw_->text_gradient(450, 320, "GRADIENT", 1.2, 1.2, 0, kRed, kYellow, kBlue, kWhite, 1);
  draw_->set_halign(HAlign::left);
  draw_->set_valign(VAlign::top);
  draw_->set_font(FontId::ace);
  draw_->text(10, 300, "\u2665", 0.75, 0.75, 0);
  draw_->present();
  draw_->save_png("/tmp/overview.png");
}

}  // namespace pesten::testing
