// SPDX-License-Identifier: GPL-3.0-or-later
// A save that cannot be written leaves the old file as it was and no temporary file behind.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/ini_store.h"
#include "support/test_game.h"

namespace pesten {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class IniStoreFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    IniStore first(path);
    first.open();
    first.write_string("settings", "name", "Ann");
    ASSERT_TRUE(first.close());
    before = slurp(path);
  }
  testing::TempDir dir;
  std::string path = dir.file("game.ini");
  std::string before;
};

TEST_F(IniStoreFailure, AFullDiskKeepsTheOldFileAndTheChangeForTheNextClose) {
  IniStore s(path);
  s.open();
  s.write_string("settings", "name", std::string(100000, 'x'));
  // A file size limit fails the write half way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool closed = s.close();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(s.write_error().empty());
  EXPECT_EQ(slurp(path), before);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // Nothing was lost: the next close writes it.
  EXPECT_TRUE(s.close());
  EXPECT_EQ(s.write_error(), "");
  IniStore r(path);
  r.open();
  EXPECT_EQ(r.read_string("settings", "name", ""), std::string(100000, 'x'));
}

TEST_F(IniStoreFailure, AnUnwritableFolderNamesTheReason) {
  // Something in the way of the temporary file fails its open, for root too.
  std::filesystem::create_directory(path + ".tmp");
  IniStore s(path);
  s.open();
  s.write_real("settings", "deck", 2);
  EXPECT_FALSE(s.close());
  EXPECT_EQ(s.write_error(), "Is a directory");
  EXPECT_EQ(slurp(path), before);
  std::filesystem::remove(path + ".tmp");
  EXPECT_TRUE(s.close());
  EXPECT_EQ(s.write_error(), "");
}

TEST_F(IniStoreFailure, AnOverlongLineIsSkippedAndTheRestReads) {
  std::ofstream(path) << "[settings]\nname=\"" << std::string(5 << 20, 'n') << "\"\ndeck=3\n";
  IniStore s(path);
  s.open();
  EXPECT_EQ(s.read_string("settings", "name", "none"), "none");
  EXPECT_EQ(s.read_real("settings", "deck", 0), 3);
}

}  // namespace
}  // namespace pesten
