// SPDX-License-Identifier: GPL-3.0-or-later
// The check that an object's field list names every member: it must count the members of the
// shapes the objects have (arrays, containers, optionals and records each one member), and
// refuse a list that misses a member, names one twice, or gives two members one name.
#include "core/fields.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pesten {
namespace {

struct Inner {
  int a = 0, b = 0;
};

enum class Kind { one, two };

struct Shapes {
  std::vector<Inner> list;
  std::array<std::string, 6> names{};
  std::array<bool, 40> bits{};
  std::optional<int> maybe;
  std::optional<std::uint64_t> seed;
  Inner inner;
  double x = 0, y = 0;
  Kind kind = Kind::one;
  bool flag = false;
  std::string text = "You";
};

TEST(Fields, MembersAreCountedAsTheyAreDeclared) {
  EXPECT_EQ(member_count<Inner>(), 2u);
  EXPECT_EQ(member_count<Shapes>(), 11u);
}

TEST(Fields, AListMustNameEveryMemberOnceUnderItsOwnName) {
  constexpr auto whole = std::tuple{field("a", &Inner::a), field("b", &Inner::b)};
  constexpr auto left_out_counts = std::tuple{field("a", &Inner::a), left_out("b", &Inner::b)};
  constexpr auto missing = std::tuple{field("a", &Inner::a)};
  constexpr auto twice = std::tuple{field("a", &Inner::a), field("b", &Inner::a)};
  constexpr auto one_name = std::tuple{field("a", &Inner::a), field("a", &Inner::b)};
  EXPECT_TRUE(lists_every_member(whole));
  EXPECT_TRUE(lists_every_member(left_out_counts));
  EXPECT_FALSE(lists_every_member(missing));
  EXPECT_FALSE(lists_every_member(twice));
  EXPECT_FALSE(lists_every_member(one_name));
}

struct WithBase : Inner {
  int c = 0;
};

// The table holds its turn as a base: the base's members are listed as the table's own.
TEST(Fields, AnInheritedMemberIsListedAsTheObjectsOwn) {
  constexpr auto whole = std::tuple{base_field<WithBase>("a", &Inner::a),
                                    base_field<WithBase>("b", &Inner::b), field("c", &WithBase::c)};
  constexpr auto missing =
      std::tuple{base_field<WithBase>("a", &Inner::a), field<WithBase>("c", &WithBase::c)};
  EXPECT_TRUE(lists_every_member<Inner>(whole));
  EXPECT_FALSE(lists_every_member<Inner>(missing));
  std::vector<int> seen;
  visit_fields(whole, WithBase{{1, 2}, 3},
               [&](const char*, int value, std::optional<int>) { seen.push_back(value); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Fields, TheVisitSkipsWhatIsLeftOut) {
  constexpr auto fields = std::tuple{left_out("a", &Inner::a), handle_field("b", &Inner::b, -1)};
  std::vector<std::string> seen;
  visit_fields(fields, Inner{1, 2}, [&](const char* name, int value, std::optional<int> none) {
    seen.push_back(std::string(name) + "=" + std::to_string(value) + "/" +
                   std::to_string(none.value_or(0)));
  });
  EXPECT_EQ(seen, std::vector<std::string>{"b=2/-1"});
}

}  // namespace
}  // namespace pesten
