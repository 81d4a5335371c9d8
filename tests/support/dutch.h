// SPDX-License-Identifier: GPL-3.0-or-later
// The build tree's Dutch catalogue in use for one test, and English again after it. Made
// after the test's game: a new window puts its language setting's language in use as it
// reads game.ini (English under the tests' C locale).
#pragma once

namespace pesten::testing {

class InDutch {
 public:
  InDutch();
  ~InDutch();
  InDutch(const InDutch&) = delete;
  InDutch& operator=(const InDutch&) = delete;
};

// The build tree's catalogue folder for the game's lookups; English stays in use.
void find_build_catalogues();

}  // namespace pesten::testing
