// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_draw.h"

namespace pesten {
namespace {

// Letters three times as wide as the recording layer's, so that a long name overflows.
class WideDraw : public RecordingDraw {
 public:
  double string_width(const std::string& s) const override { return 30.0 * s.size(); }
  double line_width(const std::string& s) const override { return 30.0 * s.size(); }
};

TEST(TextDialog, EditsByCharacters) {
  TextDialog d;
  d.open("#What is your name?#", "Zoë");
  EXPECT_EQ(d.caret(), 3u);
  d.press_key(Key::backspace);  // the two-byte ë goes whole
  EXPECT_EQ(d.text(), "Zo");
  d.type_text("é\n\x7f");  // control characters are not typed
  EXPECT_EQ(d.text(), "Zoé");
  d.press_key(Key::home);
  d.type_text("山");
  d.press_key(Key::right);
  d.press_key(Key::del);
  EXPECT_EQ(d.text(), "山Zé");
  d.press_key(Key::left);
  d.press_key(Key::left);
  d.press_key(Key::left);  // stops at the start
  d.press_key(Key::backspace);
  EXPECT_EQ(d.caret(), 0u);
  d.press_key(Key::end);
  d.press_key(Key::del);  // nothing after the end
  d.type_text("\xFF");    // a broken byte becomes a replacement character
  EXPECT_EQ(d.text(), "山Zé\xEF\xBF\xBD");
}

TEST(TextDialog, EnterConfirmsEscapeCancelsAndEachOpeningHasItsHandle) {
  TextDialog d;
  const DialogHandle first = d.open("#What is your name?#", "You");
  EXPECT_FALSE(d.take_result());
  d.type_text("!");
  d.press_key(Key::enter);
  EXPECT_FALSE(d.is_open());
  auto r = d.take_result();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->handle, first);
  EXPECT_TRUE(r->confirmed);
  EXPECT_EQ(r->text, "You!");
  EXPECT_FALSE(d.take_result());  // taken once

  const DialogHandle second = d.open("#What is your name?#", "You");
  EXPECT_NE(second, first);
  d.press_key(Key::escape);
  r = d.take_result();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->handle, second);
  EXPECT_FALSE(r->confirmed);
  // Closed: typing and answering do nothing.
  d.type_text("x");
  d.answer(true, "x");
  EXPECT_FALSE(d.take_result());
}

TEST(TextDialog, PressesHitOkAndCancel) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{320, 480}}) {
    const TextDialog::Layout l = TextDialog::layout(w, h);
    TextDialog d;
    d.open("#What is your name?#", "Ann");
    d.press((l.field.x1 + l.field.x2) / 2, (l.field.y1 + l.field.y2) / 2, w, h);
    d.press(1, 1, w, h);
    EXPECT_TRUE(d.is_open());
    d.press(l.ok.x2, l.ok.y2, w, h);  // borders count
    auto r = d.take_result();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->confirmed);

    d.open("#What is your name?#", "Ann");
    d.press((l.cancel.x1 + l.cancel.x2) / 2, (l.cancel.y1 + l.cancel.y2) / 2, w, h);
    r = d.take_result();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->confirmed);
    // Every part lies inside the window.
    for (const Rect& b : {l.panel, l.field, l.ok, l.cancel}) {
      EXPECT_GE(b.x1, 0);
      EXPECT_LE(b.x2, w);
      EXPECT_GE(b.y1, 0);
      EXPECT_LE(b.y2, h);
    }
  }
}

TEST(TextDialog, DrawsPromptFieldCaretAndButtons) {
  TextDialog d;
  WideDraw draw;
  d.draw(draw, 800, 480);
  EXPECT_TRUE(draw.calls.empty());  // closed: nothing

  d.open("#What is your name?#", "Ann");
  d.draw(draw, 800, 480);
  std::vector<std::string> texts;
  for (const DrawCall& c : draw.named("text")) texts.push_back(c.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"#What is your name?#", "Ann", "OK", "Cancel"}));
  ASSERT_EQ(draw.named("line").size(), 1u);  // the caret, after the text
  const TextDialog::Layout l = TextDialog::layout(800, 480);
  const DrawCall caret = draw.named("line")[0];
  const DrawCall text = draw.named("text")[1];
  EXPECT_GT(caret.args[0], text.args[0]);
  EXPECT_LT(caret.args[0], l.field.x2);

  // A "#" typed into the name is shown as typed, on the field's one line.
  d.type_text("#2");
  draw.calls.clear();
  d.draw(draw, 800, 480);
  EXPECT_EQ(draw.named("text")[1].text, "Ann#2");
  EXPECT_TRUE(draw.named("text")[1].one_line);
  EXPECT_FALSE(draw.named("text")[0].one_line);  // the prompt keeps its line breaks

  // A text wider than the field shows its end, where the caret is.
  d.type_text(std::string(60, 'w'));
  draw.calls.clear();
  d.draw(draw, 800, 480);
  const DrawCall shown = draw.named("text")[1];
  EXPECT_LT(shown.text.size(), d.text().size());
  EXPECT_EQ(shown.text.back(), 'w');
  EXPECT_LE(draw.named("line")[0].args[0], l.field.x2);
}

}  // namespace
}  // namespace pesten
