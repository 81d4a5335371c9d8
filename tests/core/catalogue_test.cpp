// SPDX-License-Identifier: GPL-3.0-or-later
// The .mo reader against catalogues written in either byte order, with plural entries and
// contexts, against damaged files, and against the build's own Dutch catalogue.
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/translate.h"
#include "support/dutch.h"

namespace pesten {
namespace {

struct Entry {
  std::string id, str;
};

// A .mo file without a hash table, as the format's description lays it out.
std::string mo_file(std::vector<Entry> entries, bool big_endian) {
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.id < b.id; });
  std::string out;
  auto word = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      out += static_cast<char>(big_endian ? v >> (8 * (3 - i)) : v >> (8 * i));
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t originals = 28, translations = originals + 8 * n;
  std::uint32_t text_at = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(originals);
  word(translations);
  word(0);
  word(0);
  std::string texts;
  for (const bool ids : {true, false})
    for (const Entry& e : entries) {
      const std::string& s = ids ? e.id : e.str;
      word(static_cast<std::uint32_t>(s.size()));
      word(text_at + static_cast<std::uint32_t>(texts.size()));
      texts += s;
      texts += '\0';
    }
  return out + texts;
}

const std::vector<Entry> kEntries = {
    {"", "Language: nl\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"Tap the deck", "Tik op de stapel"},
    {"button\x04OFF", "UIT"},
    {std::string("one card\0{1} cards", 18), std::string("een kaart\0{1} kaarten", 21)},
};

TEST(Catalogue, ReadsEitherByteOrderWithContextsAndPlurals) {
  for (const bool big : {false, true}) {
    const std::optional<Catalogue> c = Catalogue::parse(mo_file(kEntries, big));
    ASSERT_TRUE(c) << "big endian " << big;
    EXPECT_STREQ(c->find(nullptr, "Tap the deck"), "Tik op de stapel");
    EXPECT_EQ(c->find(nullptr, "Tap the"), nullptr);
    EXPECT_STREQ(c->find("button", "OFF"), "UIT");
    EXPECT_EQ(c->find(nullptr, "OFF"), nullptr);  // the context is part of the key
    EXPECT_STREQ(c->find_plural("one card", 1), "een kaart");
    EXPECT_STREQ(c->find_plural("one card", 0), "{1} kaarten");
    EXPECT_STREQ(c->find_plural("one card", 7), "{1} kaarten");
  }
}

TEST(Catalogue, RefusesDamagedFiles) {
  const std::string good = mo_file(kEntries, false);
  EXPECT_FALSE(Catalogue::parse(""));
  EXPECT_FALSE(Catalogue::parse(good.substr(0, 20)));               // cut inside the header
  EXPECT_FALSE(Catalogue::parse(good.substr(0, good.size() - 3)));  // a text cut off
  std::string bad_magic = good;
  bad_magic[0] = 'x';
  EXPECT_FALSE(Catalogue::parse(bad_magic));
  std::string no_nul = good;
  no_nul.back() = 'x';  // the last text without its NUL
  EXPECT_FALSE(Catalogue::parse(no_nul));
  std::string far_table = good;
  far_table[12] = '\x7f';  // the originals' table far past the end
  EXPECT_FALSE(Catalogue::parse(far_table));
  std::string huge_count = good;
  huge_count[8] = huge_count[9] = huge_count[10] = huge_count[11] = '\xff';
  EXPECT_FALSE(Catalogue::parse(huge_count));
}

TEST(Catalogue, PluralFormulasOfOtherLanguages) {
  // Polish: 1, 2-4 (not 12-14), the rest; Irish's five; and nonsense that is no formula.
  const char* polish = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
  const std::pair<unsigned long, unsigned long> kPolish[] = {{1, 0},  {2, 1},  {4, 1}, {5, 2},
                                                             {12, 2}, {22, 1}, {25, 2}};
  for (const auto& [n, form] : kPolish) EXPECT_EQ(evaluate_plural(polish, n), form) << n;
  const char* irish = "n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4";
  EXPECT_EQ(evaluate_plural(irish, 2), 1u);
  EXPECT_EQ(evaluate_plural(irish, 8), 3u);
  EXPECT_EQ(evaluate_plural(irish, 11), 4u);
  EXPECT_EQ(evaluate_plural("0", 5), 0u);  // Japanese: one form
  EXPECT_EQ(evaluate_plural("n%0", 5), 0u);
  for (const char* bad : {"", "n !", "(n != 1", "n != 1)", "m", "n ? 1", "n != 1; x"})
    EXPECT_EQ(evaluate_plural(bad, 1), std::nullopt) << bad;
}

TEST(Catalogue, TheBuildsDutchCatalogueSpeaksDutchAndEnglishIsTheSource) {
  EXPECT_STREQ(tr("OFF"), "OFF");
  {
    testing::InDutch dutch;
    EXPECT_STREQ(tr("OFF"), "UIT");
    EXPECT_STREQ(tr("a text of no catalogue"), "a text of no catalogue");
    EXPECT_STREQ(tr(""), "");  // not the header
  }
  EXPECT_STREQ(tr("OFF"), "OFF");
  EXPECT_EQ(language_in_use(), "en");
}

TEST(Fill, PutsArgumentsWhereThePatternSays) {
  EXPECT_EQ(fill("{1} takes {2}", {"Anna", "2"}), "Anna takes 2");
  EXPECT_EQ(fill("{2} kaarten voor {1}", {"Anna", "2"}), "2 kaarten voor Anna");
  EXPECT_EQ(fill("{{1}} {3} {x}", {"a"}), "{1}}  {x}");  // a missing argument is left out
}

}  // namespace
}  // namespace pesten
