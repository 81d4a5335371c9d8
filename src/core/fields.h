// SPDX-License-Identifier: GPL-3.0-or-later
// An object's fields, listed once beside its header as (name, member) pairs. The state dump
// walks the list, and lists_every_member fails the build while a member of the object is
// missing from it: a member added later is dumped, or left out on purpose, never forgotten.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace pesten {

// Dumped false: listed, but no state of the object (a drawing's progress).
template <class Object, class Member, bool Dumped = true>
struct Field {
  static constexpr bool dumped = Dumped;
  const char* name;  // the dump's key: the member's own name
  Member Object::*member;
  std::optional<int> none;  // a handle's value for none, dumped as null (in arrays too)
};

template <class Object, class Member>
constexpr Field<Object, Member> field(const char* name, Member Object::*member) {
  return {name, member, std::nullopt};
}

template <class Object, class Member>
constexpr Field<Object, Member> handle_field(const char* name, Member Object::*member, int none) {
  return {name, member, none};
}

// A member the object inherits from Base, listed as the object's own: the list stays flat.
template <class Object, class Base, class Member>
constexpr Field<Object, Member> base_field(const char* name, Member Base::*member) {
  static_assert(std::is_base_of_v<Base, Object>, "a base field names one of the object's bases");
  return {name, member, std::nullopt};
}

template <class Object, class Member>
constexpr Field<Object, Member, false> left_out(const char* name, Member Object::*member) {
  return {name, member, std::nullopt};
}

// Calls visit(name, value, none) for each dumped field of `object`, in the list's order.
template <class Object, class... Members, bool... Dumped, class Visit>
void visit_fields(const std::tuple<Field<Object, Members, Dumped>...>& fields, const Object& object,
                  Visit&& visit) {
  const auto one = [&](const auto& f) {
    if constexpr (std::remove_cvref_t<decltype(f)>::dumped) visit(f.name, object.*f.member, f.none);
  };
  std::apply([&](const auto&... f) { (one(f), ...); }, fields);
}

namespace fields_detail {

// Converts to any member's type; only named in unevaluated braces, to count the members.
struct AnyMember {
  template <class T>
  operator T() const;
};

template <class T, class... Counted>
constexpr std::size_t member_count() {
  if constexpr (requires { T{Counted{}..., AnyMember{}}; })
    return member_count<T, Counted..., AnyMember>();
  else
    return sizeof...(Counted);
}

template <class A, class B>
constexpr bool same_member(const A& a, const B& b) {
  if constexpr (std::is_same_v<decltype(a.member), decltype(b.member)>)
    return a.member == b.member;
  else
    return false;
}

}  // namespace fields_detail

// The members of an aggregate, as brace initialisation counts them (an array member is one).
template <class T>
constexpr std::size_t member_count() {
  static_assert(std::is_aggregate_v<T>, "only an aggregate's members can be counted");
  return fields_detail::member_count<T>();
}

// Every member of Object is in the list exactly once, and no name is given twice. Bases are
// the aggregate bases whose members the list holds as the object's own (see base_field).
template <class... Bases, class Object, class... Members, bool... Dumped>
constexpr bool lists_every_member(const std::tuple<Field<Object, Members, Dumped>...>& fields) {
  constexpr std::size_t members =
      member_count<Object>() - sizeof...(Bases) + (std::size_t{0} + ... + member_count<Bases>());
  if (sizeof...(Members) != members) return false;
  return std::apply(
      [](const auto&... a) {
        const auto once = [&](const auto& x) {
          const int members = (0 + ... + int(fields_detail::same_member(x, a)));
          const int names = (0 + ... + int(std::string_view(x.name) == a.name));
          return members == 1 && names == 1;
        };
        return (once(a) && ...);
      },
      fields);
}

}  // namespace pesten
