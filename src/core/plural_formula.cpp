// SPDX-License-Identifier: GPL-3.0-or-later
// gettext's plural formulas are C expressions in n: ?:, || and &&, comparisons, + - * / %,
// ! and parentheses. Read by recursive descent, evaluating as it goes.
#include <cctype>

#include "core/catalogue.h"

namespace pesten {
namespace {

// Evaluates a plural formula for one n while parsing it, with no tree in between. Each method from
// conditional() down to primary() handles one level of precedence and calls the next tighter one
// for its operands, and parentheses lead back to conditional(). They share the cursor at_, which
// only moves forward, and failed_, which once set stays set. An object therefore serves for one
// call of value().
class Formula {
 public:
  Formula(std::string_view text, unsigned long n) : s_(text), n_(n) {}

  // Text left over after a complete expression fails too: "n 1" reads n and stops before the 1.
  std::optional<unsigned long> value() {
    const unsigned long v = conditional();
    skip_space();
    if (failed_ || at_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skip_space() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  // Moves the cursor past op only on a match, so callers can try one operator after another.
  // Blanks are skipped either way.
  bool take(std::string_view op) {
    skip_space();
    if (s_.substr(at_, op.size()) != op) return false;
    // "<" is not "<=", "!" is not "!=".
    if (op.size() == 1 && at_ + 1 < s_.size() && s_[at_ + 1] == '=' &&
        (op == "<" || op == ">" || op == "!" || op == "="))
      return false;
    at_ += op.size();
    return true;
  }
  // The 0 is only a filler: failed_ ends the operator loops, and value() discards the number.
  unsigned long fail() {
    failed_ = true;
    return 0;
  }

  // Both branches are read whatever the test gives, because the cursor has to pass them. The last
  // one recurses, so for n = 2 "n==1 ? 0 : n==2 ? 1 : 2" takes the inner 1.
  unsigned long conditional() {
    const unsigned long test = logical_or();
    if (!take("?")) return test;
    const unsigned long yes = conditional();
    if (!take(":")) return fail();
    const unsigned long no = conditional();
    return test ? yes : no;
  }
  // The right operand is called before v is looked at: C++ would otherwise short-circuit and leave
  // its text unread. logical_and() does the same.
  unsigned long logical_or() {
    unsigned long v = logical_and();
    while (!failed_ && take("||")) v = (logical_and() || v) ? 1 : 0;
    return v;
  }
  unsigned long logical_and() {
    unsigned long v = equality();
    while (!failed_ && take("&&")) v = (equality() && v) ? 1 : 0;
    return v;
  }
  unsigned long equality() {
    unsigned long v = relation();
    while (!failed_) {
      if (take("==")) {
        v = v == relation() ? 1 : 0;
      } else if (take("!=")) {
        v = v != relation() ? 1 : 0;
      } else {
        break;
      }
    }
    return v;
  }
  unsigned long relation() {
    unsigned long v = sum();
    while (!failed_) {
      if (take("<=")) {
        v = v <= sum() ? 1 : 0;
      } else if (take(">=")) {
        v = v >= sum() ? 1 : 0;
      } else if (take("<")) {
        v = v < sum() ? 1 : 0;
      } else if (take(">")) {
        v = v > sum() ? 1 : 0;
      } else {
        break;
      }
    }
    return v;
  }
  // Unsigned arithmetic wraps as in C: with n = 0, "n-1" is the largest unsigned long.
  unsigned long sum() {
    unsigned long v = product();
    while (!failed_) {
      if (take("+")) {
        v += product();
      } else if (take("-")) {
        v -= product();
      } else {
        break;
      }
    }
    return v;
  }
  unsigned long product() {
    unsigned long v = unary();
    while (!failed_) {
      if (take("*")) {
        v *= unary();
      } else if (take("/") || take("%")) {
        // Read before unary() moves the cursor off the operator just taken.
        const bool divide = s_[at_ - 1] == '/';
        const unsigned long d = unary();
        // A division by zero is no formula's meaning: read as 0 rather than trap.
        v = d == 0 ? 0 : divide ? v / d : v % d;
      } else {
        break;
      }
    }
    return v;
  }
  // Binds tighter than the binary operators: "!n%10" is (!n)%10.
  unsigned long unary() {
    if (take("!")) return unary() ? 0 : 1;
    return primary();
  }
  unsigned long primary() {
    skip_space();
    if (take("(")) {
      const unsigned long v = conditional();
      return take(")") ? v : fail();
    }
    if (at_ < s_.size() && s_[at_] == 'n') {
      ++at_;
      return n_;
    }
    if (at_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[at_]))) return fail();
    unsigned long v = 0;
    while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_])))
      v = v * 10 + static_cast<unsigned long>(s_[at_++] - '0');
    return v;
  }

  std::string_view s_;
  unsigned long n_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

std::optional<unsigned long> evaluate_plural(std::string_view formula, unsigned long n) {
  // Deeply nested parentheses are no plural rule; bounded so a damaged file cannot recurse far.
  if (formula.size() > 1000) return std::nullopt;
  return Formula(formula, n).value();
}

}  // namespace pesten
