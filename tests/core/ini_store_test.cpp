// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ini_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_game.h"

namespace pesten {
namespace {

// Takes IniStore through real files in a temporary folder: a test opens a store, writes to it and
// closes it, then opens it again or reads with a second store to see what was kept. Writes stay in
// memory until a close puts them in the file. An open reads the file afresh, except in a batch or
// in memory-only mode, where changes not on disk must survive it. slurp gives the file's raw text
// for checks that must not go through the store's own reader, and an empty string if the file
// cannot be opened.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(IniStore, HostileTextsReadBackExactlyAndTouchNoOtherKey) {
  testing::TempDir dir;
  const std::string hostile[] = {"plain",
                                 "with \"quotes\"",
                                 "a=b",
                                 "[savegame]",
                                 "semi;colon",
                                 "line\nbreak\r\n[x]\nk=1",
                                 "back\\slash\\",
                                 "",
                                 " lead and trail ",
                                 "\x01\x7f",
                                 "Jos\xc3\xa9 \xe2\x99\xa5"};
  for (const std::string& name : hostile) {
    // Each text is written over the file the previous one left, and a second store reads it, so
    // the answer comes from the disk and not from the writer's memory.
    IniStore w(dir.file("game.ini"));
    w.open();
    w.write_real("settings", "background", 3);
    w.write_string("settings", "name", name);
    ASSERT_TRUE(w.close());
    IniStore r(dir.file("game.ini"));
    r.open();
    // The default "?" is none of the texts, so even the empty one must really be found in the
    // file.
    EXPECT_EQ(r.read_string("settings", "name", "?"), name);
    EXPECT_EQ(r.read_real("settings", "background", -5), 3);
    // Written raw, "[savegame]" or the "[x]" after a line break could start a section of its own;
    // neither may, as both belong to the value.
    EXPECT_FALSE(r.section_exists("savegame")) << name;
    EXPECT_FALSE(r.section_exists("x")) << name;
  }
}

TEST(IniStore, MissingFileSectionOrKeyReadsTheDefault) {
  testing::TempDir dir;
  IniStore s(dir.file("none.ini"));
  s.open();
  EXPECT_EQ(s.read_real("settings", "deck", 7), 7);
  EXPECT_EQ(s.read_string("settings", "name", "You"), "You");
  EXPECT_FALSE(s.section_exists("settings"));
  EXPECT_TRUE(s.close());  // nothing written: no file made
  EXPECT_FALSE(std::filesystem::exists(dir.file("none.ini")));
}

TEST(IniStore, DamagedLinesAreSkipped) {
  testing::TempDir dir;
  // "[settings" lacks its bracket and opens no section, so the name "lost" below it belongs to
  // nowhere. Were it accepted, the last check would read "lost" and not the default.
  std::ofstream(dir.file("game.ini")) << "garbage line\n[settings\nname=\"lost\"\n"
                                         "[settings]\n=3\nbackground=two\ndeck=4\n"
                                         "name=\"unterminated\nzz\x01=\"ok\"\n";
  IniStore s(dir.file("game.ini"));
  s.open();
  EXPECT_EQ(s.read_real("settings", "background", 0), 0);  // not a number
  EXPECT_EQ(s.read_real("settings", "deck", 0), 4);
  EXPECT_EQ(s.read_string("settings", "name", "You"), "You");  // broken quoting
}

TEST(IniStore, WriteReplacesTheFileAtomically) {
  testing::TempDir dir;
  const std::string path = dir.file("game.ini");
  IniStore s(path);
  s.open();
  s.write_string("settings", "name", "Ann");
  ASSERT_TRUE(s.close());
  // A write that cannot be made leaves the old file whole and no temporary behind.
  std::filesystem::create_directory(path + ".tmp");
  // The folder standing at the temporary file's path blocks the write, and the file inside keeps a
  // plain remove from clearing it away.
  std::ofstream(path + ".tmp/block") << "x";
  s.open();
  s.write_string("settings", "name", "Bob");
  EXPECT_FALSE(s.close());
  EXPECT_NE(slurp(path).find("\"Ann\""), std::string::npos);
  std::filesystem::remove_all(path + ".tmp");
  s.open();
  s.write_string("settings", "name", "Bob");
  EXPECT_TRUE(s.close());
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  EXPECT_NE(slurp(path).find("\"Bob\""), std::string::npos);
}

TEST(IniStore, ABatchIsOneCommitOfEverythingInIt) {
  testing::TempDir dir;
  const std::string path = dir.file("game.ini");
  IniStore s(path);
  s.open();
  s.write_real("stats", "deals_played", 1);
  s.write_real("savegame", "players", 4);
  ASSERT_TRUE(s.close());
  const std::string before = slurp(path);
  ASSERT_EQ(s.commits(), 1);

  // Two verbs of one event, each opening and closing the store as it does on its own, with
  // a nested batch inside.
  s.begin_batch();
  s.open();
  s.delete_section("savegame");
  // Inside a batch a close reports success although it leaves the file alone.
  EXPECT_TRUE(s.close());
  s.begin_batch();
  s.open();
  EXPECT_FALSE(s.section_exists("savegame"));  // the open kept the change in memory
  s.write_real("stats", "deals_played", 2);
  s.close();
  // This ends only the inner batch. The outer one is still open, so the close after it must not
  // write either: the file's text and the commit count stay as they were.
  s.end_batch();
  s.close();
  EXPECT_EQ(slurp(path), before);
  EXPECT_EQ(s.commits(), 1);
  // With the outer batch ended, the deleted section and the new count reach the disk together, as
  // one commit: the count goes from 1 to 2.
  s.end_batch();
  ASSERT_TRUE(s.close());
  EXPECT_EQ(s.commits(), 2);

  IniStore r(path);
  r.open();
  EXPECT_FALSE(r.section_exists("savegame"));
  EXPECT_EQ(r.read_real("stats", "deals_played", 0), 2);
  // Out of the batch the store reads the disk again.
  r.write_real("stats", "deals_played", 9);
  // The 9 was never closed, so this open drops it and the read gives the 2 that the batch
  // committed.
  r.open();
  EXPECT_EQ(r.read_real("stats", "deals_played", 0), 2);
}

TEST(IniStore, SectionsCanBeDeletedAndMovedAside) {
  testing::TempDir dir;
  IniStore s(dir.file("game.ini"));
  s.open();
  s.write_real("savegame", "players", 4);
  s.write_real("settings", "deck", 2);
  // The keys move with their section: players must read 4 under the new name after a reopen, with
  // nothing left under the old one.
  s.rename_section("savegame", "savegame_damaged");
  ASSERT_TRUE(s.close());
  s.open();
  EXPECT_FALSE(s.section_exists("savegame"));
  EXPECT_EQ(s.read_real("savegame_damaged", "players", 0), 4);
  s.delete_section("savegame_damaged");
  s.close();
  s.open();
  EXPECT_FALSE(s.section_exists("savegame_damaged"));
  EXPECT_EQ(s.read_real("settings", "deck", 0), 2);
}

TEST(IniStore, NumbersReadBackAsWritten) {
  testing::TempDir dir;
  IniStore s(dir.file("game.ini"));
  s.open();
  // 1e-7 would become 0 with six fixed decimals, and 123456789 would lose digits at six
  // significant ones. The default 99 is none of the values, so a key that was lost shows.
  for (double v : {0.0, -1.0, 55.0, 2.5, 1e-7, 123456789.0}) {
    s.write_real("n", "v", v);
    ASSERT_TRUE(s.close());
    s.open();
    EXPECT_EQ(s.read_real("n", "v", 99), v);
  }
}

}  // namespace
}  // namespace pesten

namespace pesten {
namespace {

TEST(IniStore, MemoryOnlyNeverTouchesTheDisk) {
  testing::TempDir dir;
  IniStore s(dir.file("game.ini"));
  s.set_memory_only(true);
  s.open();
  s.write_string("savegame", "cards_deck", "1,2,3");
  EXPECT_TRUE(s.close());
  // No file exists, so an open that read the disk here would lose the cards and give the empty
  // default.
  s.open();
  EXPECT_EQ(s.read_string("savegame", "cards_deck", ""), "1,2,3");
  EXPECT_FALSE(std::filesystem::exists(dir.file("game.ini")));
}

}  // namespace
}  // namespace pesten
