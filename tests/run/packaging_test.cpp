// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entry and the software-centre description pass the desktop's own validators, when
// they are installed (desktop-file-utils, appstream).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/build_paths.h"
#include "support/png_file.h"
#include "support/test_game.h"

namespace pesten {
namespace {

bool installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Packaging, DesktopEntryAndMetainfoPassTheirValidators) {
  struct Case {
    const char* tool;
    const char* command;  // the file's path follows
    const char* file;
  };
  const Case cases[] = {
      {"desktop-file-validate", "desktop-file-validate", "nl.pesten.Pesten.desktop"},
      // --no-net: the validator must not reach out for the URLs it finds.
      {"appstreamcli", "appstreamcli validate --no-net --pedantic",
       "nl.pesten.Pesten.metainfo.xml"}};
  testing::TempDir dir;
  int checked = 0;
  for (const Case& c : cases) {
    if (!installed(c.tool)) continue;
    ++checked;
    const std::string log = dir.file(std::string(c.file) + ".log");
    const int raw = std::system((std::string(c.command) + " '" + testing::source_dir() +
                                 "/packaging/" + c.file + "' > '" + log + "' 2>&1")
                                    .c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << c.file << " fails " << c.tool << ":\n"
                                                         << testing::read_file(log);
  }
  if (checked == 0) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

}  // namespace
}  // namespace pesten
