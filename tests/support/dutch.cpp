// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dutch.h"

#include <gtest/gtest.h>

#include "core/translate.h"
#include "support/build_paths.h"

namespace pesten::testing {

// Switches the game's texts to the build tree's Dutch catalogue and back. The folder is set before
// the language is chosen, and the destructor restores English and clears the folders.
void find_build_catalogues() {
  set_catalogue_dirs({build_dir() + "/locale"});
}

InDutch::InDutch() {
  find_build_catalogues();
  use_language("nl");
  EXPECT_EQ(language_in_use(), "nl") << "no Dutch catalogue in " << build_dir() << "/locale";
}

InDutch::~InDutch() {
  use_language("en");
  set_catalogue_dirs({});
}

}  // namespace pesten::testing
