// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_dialog.h"

#include <algorithm>

#include "core/draw.h"
#include "core/translate.h"
#include "core/utf8.h"

namespace pesten {
namespace {

// Longer names are cut to 14 characters when stored; the field allows some room to edit.
constexpr std::size_t kMaxChars = 64;
// The caret shows for half of every second.
constexpr long kBlinkFrames = 60;

constexpr Colour kPanel{238, 238, 238};
constexpr Colour kBorder{120, 120, 120};
constexpr Colour kButton{60, 110, 170};
constexpr double kTextScale = 0.5;  // of the window scale, as the game's other small texts

// Covers the C0 controls, DEL and the C1 range, so tabs and line breaks never enter the one-line
// field.
bool control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The edge is drawn second so that the fill does not cover it. The colour is left at the edge's,
// so callers set their own afterwards.
void box(Draw& d, const Rect& b, double radius, Colour fill, Colour edge) {
  d.set_colour(fill);
  d.round_rect(b.x1, b.y1, b.x2, b.y2, radius, false);
  d.set_colour(edge);
  d.round_rect(b.x1, b.y1, b.x2, b.y2, radius, true);
}

void button(Draw& d, const Rect& b, const std::string& label, double scale) {
  box(d, b, 8 * scale, kButton, kBorder);
  d.set_colour(kWhite);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const double ts = fit_scale(d, label, kTextScale * scale, b.x2 - b.x1 - 16 * scale, b.y2 - b.y1);
  d.text((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, label, ts, ts, 0);
}

}  // namespace

// Everything scales with the shorter side, 600 pixels being scale 1. A 600x600 window gets a panel
// from (60, 150) to (540, 450), OK at x 110 to 270 and Cancel at x 330 to 490, both at y 370 to
// 420.
TextDialog::Layout TextDialog::layout(int w, int h) {
  const double s = std::min(w, h) / 600.0;
  const double cx = w / 2.0, cy = h / 2.0;
  const double pw = std::min(w - 20.0, 480 * s), ph = std::min(h - 20.0, 300 * s);
  Layout l;
  l.scale = s;
  l.panel = {cx - pw / 2, cy - ph / 2, cx + pw / 2, cy + ph / 2};
  l.prompt_y = l.panel.y1 + 70 * s;
  l.field = {l.panel.x1 + 30 * s, cy - 5 * s, l.panel.x2 - 30 * s, cy + 45 * s};
  const double by1 = l.panel.y2 - 80 * s, by2 = l.panel.y2 - 30 * s;
  l.ok = {cx - 190 * s, by1, cx - 30 * s, by2};
  l.cancel = {cx + 30 * s, by1, cx + 190 * s, by2};
  return l;
}

// Opening again replaces the current dialog and drops an answer not yet taken. The new handle
// tells the caller which opening an answer belongs to.
DialogHandle TextDialog::open(const std::string& prompt, const std::string& default_text) {
  open_ = true;
  handle_ = next_handle_++;
  prompt_ = prompt;
  chars_ = utf8_decode(default_text);
  if (chars_.size() > kMaxChars) chars_.resize(kMaxChars);
  caret_ = chars_.size();
  first_ = 0;
  edited();
  result_.reset();
  return handle_;
}

// Closing the dialog here means only the first answer counts. It waits in result_ until
// take_result() or the next open().
void TextDialog::answer(bool confirmed, const std::string& text) {
  if (!open_) return;
  open_ = false;
  result_ = DialogResult{handle_, confirmed, text};
}

std::optional<DialogResult> TextDialog::take_result() {
  auto r = std::move(result_);
  // A moved-from optional still holds a value, so without this reset the next call would return a
  // second, hollow answer.
  result_.reset();
  return r;
}

// Must follow every change to chars_, since answers are given from text_. Restarting the blink
// keeps the caret visible while the player types or moves it.
void TextDialog::edited() {
  text_ = utf8_encode(chars_);
  blink_ = 0;
}

void TextDialog::type_text(const std::string& utf8) {
  if (!open_) return;
  for (char32_t c : utf8_decode(utf8)) {
    if (control(c) || chars_.size() >= kMaxChars) continue;
    // The character goes in at the caret, which then steps past it: typing b into "ac" with the
    // caret at 1 gives "abc" and caret 2.
    chars_.insert(chars_.begin() + caret_++, c);
  }
  edited();
}

void TextDialog::press_key(Key k) {
  if (!open_) return;
  switch (k) {
    case Key::enter:
      answer(true, text_);
      return;
    case Key::escape:
      answer(false, text_);
      return;
    case Key::backspace:
      // The caret steps back first and so lands on the character to erase.
      if (caret_ > 0) chars_.erase(--caret_, 1);
      break;
    case Key::del:
      if (caret_ < chars_.size()) chars_.erase(caret_, 1);
      break;
    case Key::left:
      if (caret_ > 0) --caret_;
      break;
    case Key::right:
      if (caret_ < chars_.size()) ++caret_;
      break;
    case Key::home:
      caret_ = 0;
      break;
    case Key::end:
      caret_ = chars_.size();
      break;
    default:
      // Other keys leave the text and the blink as they were.
      return;
  }
  edited();
}

void TextDialog::press(double x, double y, int w, int h) {
  if (!open_) return;
  // The layout is computed afresh from the size given, so w and h must match those passed to
  // draw() for the buttons to be hit where they appear.
  const Layout l = layout(w, h);
  if (l.ok.contains(x, y))
    answer(true, text_);
  else if (l.cancel.contains(x, y))
    answer(false, text_);
}

void TextDialog::draw(Draw& d, int w, int h) {
  if (!open_) return;
  const Layout l = layout(w, h);
  const double s = l.scale, ts = kTextScale * s;
  d.transform_identity();
  d.set_blend(Blend::normal);
  d.set_alpha(1);
  d.set_font(FontId::info);
  box(d, l.panel, 12 * s, kPanel, kBorder);

  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const double ps = fit_scale(d, prompt_, ts, l.field.x2 - l.field.x1);
  d.text((l.panel.x1 + l.panel.x2) / 2, l.prompt_y, prompt_, ps, ps, 0);

  box(d, l.field, 4 * s, kWhite, kBorder);
  // Show the part of the text around the caret that fits the field.
  const double left = l.field.x1 + 10 * s, room = l.field.x2 - 10 * s - left;
  // Width in window pixels of the characters from `from` up to, but not including, `to`.
  auto width = [&](std::size_t from, std::size_t to) {
    return d.line_width(utf8_encode(std::u32string_view(chars_).substr(from, to - from))) * ts;
  };
  // first_ is kept between frames, so the view scrolls only when the caret would leave it. A caret
  // left of the view pulls the start back to itself; one too far right pushes the start on until
  // the text before it fits.
  first_ = std::min(first_, caret_);
  while (first_ < caret_ && width(first_, caret_) > room) ++first_;
  // Starting from the caret, the visible part grows rightwards while the next character still
  // fits.
  std::size_t last = caret_;
  while (last < chars_.size() && width(first_, last + 1) <= room) ++last;
  const double y = (l.field.y1 + l.field.y2) / 2;
  d.set_colour(kBlack);
  d.set_halign(HAlign::left);
  // The name as typed: a "#" is a character like any other.
  d.text_line(left, y, utf8_encode(std::u32string_view(chars_).substr(first_, last - first_)), ts,
              ts, 0);
  // After an edit the caret shows for frames 0 to 29, hides for 30 to 59, and so on.
  if (blink_++ % kBlinkFrames < kBlinkFrames / 2) {
    const double x = left + width(first_, caret_);
    d.line(x, y - 16 * s, x, y + 16 * s, std::max(1.0, 2 * s));
  }

  button(d, l.ok, tr("OK"), s);
  button(d, l.cancel, tr("Cancel"), s);
  // Resets the colour and alignment that the buttons changed, so they do not carry over into later
  // drawing.
  d.set_colour(kWhite);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
}

}  // namespace pesten
