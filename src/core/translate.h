// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the player reads, in the language in use. Each is written in English in the source
// inside a marker that xgettext collects into po/pesten.pot:
//   tr("...")             looked up at once
//   N_("...")             a text in a table, looked up with tr() where it is drawn
//   trp("ctx", "...")     a short word that needs its place to be translated (a button's value)
//   trn("...", "...", n)  a sentence that says a count
// With no catalogue in use every lookup gives the English back unchanged.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pesten {

constexpr const char* N_(const char* english) {
  return english;
}
const char* tr(const char* english);
std::string tr(const std::string& english);
const char* trp(const char* context, const char* english);
const char* trn(const char* singular, const char* plural, unsigned long n);

// The pattern with {1}, {2}, ... replaced by the arguments, so that a translation may put
// them in its own order. "{{" is a brace.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// A text kept to be drawn again in the language in use, however it is put together: a
// message still showing reads in a language chosen after it was said.
using Words = std::function<std::string()>;
// The words of a marked text: tr(msgid) each time.
Words marked(const char* msgid);

// The name a new game.ini gives seat 1, and a name as drawn: that one reads in the language
// in use, any other as written.
inline constexpr const char* kDefaultName = N_("You");
std::string shown_name(const std::string& name);

// The languages the game speaks: English, the source's own, then one per catalogue in po/.
struct Language {
  const char* code;  // as in a locale's name and the catalogue's folder: "nl"
  const char* name;  // in its own language, as the Options page names it
};
inline constexpr Language kLanguages[] = {{"en", "ENGLISH"}, {"nl", "NEDERLANDS"}};

// The folders holding <code>/LC_MESSAGES/pesten.mo, best first.
void set_catalogue_dirs(std::vector<std::string> dirs);
// Puts the catalogue of `code` in use ("en", or one it cannot find or read: none). A catalogue
// once read is kept, so the texts looked up before a change stay valid.
void use_language(const std::string& code);
// The language in use: "en" unless a catalogue is.
const std::string& language_in_use();

}  // namespace pesten
