// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/player_name.h"

#include <gtest/gtest.h>

#include "core/utf8.h"
#include "menu/menu.h"
#include "support/dutch.h"
#include "support/test_game.h"
#include "window/window.h"

namespace pesten {
namespace {

// Checks how a typed player name is normalised, and how an answer from the name dialog reaches the
// window and the ini text. The first tests call filter_name on its own. The fixture then makes a
// window and a menu with an open dialog, hands answers to menu_dialog_result, and looks at the
// player name, the stored dialog handle and the saved ini. The last test types into the dialog and
// runs a frame instead, so the answer comes in without a direct call.
TEST(FilterName, NormalisesAsTheGameShowsNames) {
  // A run of separators shrinks to its first one, and the limit of 14 characters counts what is
  // left: "abcdefghijkl  -xy" gives 12 letters, one space and X. A cut may therefore leave a space
  // at the end, as after 13 letters and "  x".
  const std::pair<std::string, std::string> cases[] = {
      {"  ana  maria", "Ana Maria"},
      {"ANNE-MARIE", "Anne-Marie"},
      {"jean - paul", "Jean Paul"},
      {"josé", "Jose"},
      {"mæve", "Meve"},
      {"abcdefghijklmnopq", "Abcdefghijklmn"},
      {"abcdefghijklm  x", "Abcdefghijklm "},
      {"abcdefghijkl  -xy", "Abcdefghijkl X"},
      {"-bob", "-Bob"},
      {" ", ""},
      {" - ", ""},
      {"Ann", "Ann"},
      {"", ""},
      // Upper-case accented vowels are lower-cased first, then folded.
      {"ÉLODIE", "Elodie"},
      {"ÆRØ", "Ero"},
      {"zoë van dÿk", "Zoe Van Dÿk"},
      {"çağrı yılmaz", "Çağrı Yılmaz"},
      {"łukasz-żak", "Łukasz-Żak"},
      {"иван петров", "Иван Петров"},
      {"山田 太郎", "山田 太郎"},
      {"straße", "Straße"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(filter_name(in), out) << in;
}

TEST(FilterName, CountsCharactersNotBytes) {
  EXPECT_EQ(filter_name("ŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁŁ"), "Łłłłłłłłłłłłłł");
  const std::string emoji = "\xF0\x9F\x98\x80";  // four bytes, one character
  std::string many;
  for (int i = 0; i < 20; ++i) many += emoji;
  // Twenty characters of four bytes are cut to 14, which is 56 bytes. A limit in bytes would split
  // a character.
  EXPECT_EQ(utf8_decode(filter_name(many)).size(), 14u);
  EXPECT_EQ(filter_name(many).size(), 14u * 4);
}

TEST(FilterName, AlwaysGivesValidUtf8) {
  // Invalid in different ways: bytes that never occur in UTF-8, a sequence cut short, an overlong
  // form, a surrogate, stray continuation bytes and a value above U+10FFFF. The first literal is
  // split because "\xFEab" would read a and b as more hex digits.
  const std::string broken[] = {
      "\xFF\xFE"
      "ab",
      "abc\xC3",
      "\xE0\x80\x80x",
      "a\xED\xA0\x80",
      "\x80\x80\x80",
      "ab\xF4\x90\x80\x80"};
  for (const std::string& in : broken) {
    const std::string out = filter_name(in);
    EXPECT_EQ(utf8_encode(utf8_decode(out)), out);
    EXPECT_EQ(out.find('\xFF'), std::string::npos);
  }
  // The bad byte becomes U+FFFD, and the "a" after it stays lower case, so the replacement counts
  // as the start of the word.
  EXPECT_EQ(filter_name("\xFF"
                        "ab"),
            "\xEF\xBF\xBD"
            "ab");
}

class NameDialogResult : public ::testing::Test {
 protected:
  void SetUp() override {
    create_window(g).player_name = "You";
    create_menu(g).dialog_name = tg.dialog.open("#What is your name?#", "You");
  }
  // Reads the handle at the moment of the call, so the dialog must still be open: once an answer
  // is taken, dialog_name is kNoDialog.
  DialogResult result(bool confirmed, const std::string& text) const {
    return {g.menu->dialog_name, confirmed, text};
  }

  // Must stay above g, which is bound to its game when the fixture is constructed.
  testing::TestGame tg;
  Game& g = tg.game;
};

TEST_F(NameDialogResult, ConfirmedTextIsNormalisedAndSaved) {
  menu_dialog_result(g, result(true, "  ana  maria"));
  EXPECT_EQ(g.window->player_name, "Ana Maria");
  EXPECT_EQ(g.menu->dialog_name, kNoDialog);
  EXPECT_NE(tg.read_ini().find("name=\"Ana Maria\""), std::string::npos);
}

TEST_F(NameDialogResult, CancelOrEmptyChangesNothingAndWritesNothing) {
  for (const DialogResult& r : {result(false, "Bob"), result(true, "")}) {
    // Both answers in the list were built with the handle from SetUp. Each round opens a new
    // dialog, so only the flag and the text are taken from r.
    create_menu(g).dialog_name = tg.dialog.open("#What is your name?#", "You");
    menu_dialog_result(g, {g.menu->dialog_name, r.confirmed, r.text});
    EXPECT_EQ(g.window->player_name, "You");
    EXPECT_EQ(g.menu->dialog_name, kNoDialog);
    EXPECT_EQ(tg.read_ini(), "");
  }
}

TEST_F(NameDialogResult, SeparatorsOnlyGiveTheEmptyName) {
  // Unlike an empty text, this one is accepted: it is filtered to "" and that name is saved.
  menu_dialog_result(g, result(true, " - "));
  EXPECT_EQ(g.window->player_name, "");
  EXPECT_NE(tg.read_ini().find("name=\"\""), std::string::npos);
}

// In Dutch the dialog offers the default name as "Jij": taken as offered it stays the default,
// which reads "You" again in English; typed in English it is a name like any other.
TEST_F(NameDialogResult, TheDefaultNameTakenAsOfferedStaysTheDefault) {
  testing::InDutch dutch;
  // Both halves end with "You" in player_name, so only the ini tells them apart: nothing is
  // written for the offered "Jij", but a typed "You" is saved.
  menu_dialog_result(g, result(true, "Jij"));
  EXPECT_EQ(g.window->player_name, "You");
  EXPECT_EQ(tg.read_ini(), "");
  create_menu(g).dialog_name = tg.dialog.open("#What is your name?#", "Jij");
  menu_dialog_result(g, result(true, "You"));
  EXPECT_EQ(g.window->player_name, "You");
  EXPECT_NE(tg.read_ini().find("name=\"You\""), std::string::npos);
}

TEST_F(NameDialogResult, AnotherHandleOrNoOpenDialogIsIgnored) {
  const DialogHandle open = g.menu->dialog_name;
  menu_dialog_result(g, {open + 1, true, "Bob"});
  EXPECT_EQ(g.menu->dialog_name, open);
  EXPECT_EQ(g.window->player_name, "You");
  // Now the handle is the right one, but the menu no longer waits for an answer.
  g.menu->dialog_name = kNoDialog;
  menu_dialog_result(g, {open, true, "Bob"});
  EXPECT_EQ(g.window->player_name, "You");
  EXPECT_EQ(tg.read_ini(), "");
}

TEST_F(NameDialogResult, TheAnswerArrivesThroughTheFrame) {
  // The dialog already holds "You", so the typed text is added behind it and then normalised to
  // "You Ann".
  tg.dialog.type_text(" ann");
  tg.dialog.press_key(Key::enter);
  tg.frame();
  EXPECT_EQ(g.window->player_name, "You Ann");
  EXPECT_EQ(g.menu->dialog_name, kNoDialog);
}

}  // namespace
}  // namespace pesten
