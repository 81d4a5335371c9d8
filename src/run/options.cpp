/*
 * Turns the command line into an Options value and produces the usage and help texts. One static
 * table of rows drives all of it: parsing looks an argument up there and calls the row's handler,
 * while the two texts walk the same rows in order. Handlers write straight into the result as
 * arguments are read; only after the last one does settle check how options combine, so their
 * order on the command line does not matter to those checks. The first failure ends the parse with
 * a message, leaving the options half filled, so a caller must look at the error first.
 */
#include "run/options.h"

#include <algorithm>
#include <limits>
#include <map>
#include <type_traits>

#include "core/text.h"
#include "core/translate.h"
#include "core/utf8.h"
#include "run/run_limits.h"
#include "table/levels/level.h"
#include "values/house_rules.h"
#include "window/settings.h"

namespace pesten {
namespace {

// Splits at the first 'x', so "960x540" gives 960 and 540. Text without an 'x', or with a side
// that is no number, leaves w and h as they were.
bool parse_size(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  const std::optional<int> pw = parse_number<int>(std::string_view(s).substr(0, x));
  const std::optional<int> ph = parse_number<int>(std::string_view(s).substr(x + 1));
  if (!pw || !ph) return false;
  w = *pw;
  h = *ph;
  // Both bounds are inclusive. By now w and h are already overwritten, so after a false here they
  // hold the refused size.
  return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

// A level by name or number: easy 0, normal 1, hard 2.
bool parse_level(const std::string& s, std::optional<int>& level) {
  // The index is the level's number. If kLevelCount grows, a name must be added too: the missing
  // entry would be null, and comparing a string with null is undefined.
  static const char* const kNames[kLevelCount] = {"easy", "normal", "hard"};
  for (int n = 0; n < kLevelCount; ++n)
    if (s == kNames[n] || s == std::to_string(n)) {
      level = n;
      return true;
    }
  return false;
}

// KEY=VALUE pairs joined by ","; every key must be a house rule.
bool parse_rules(const std::string& s, Options& o, std::string& error) {
  // Each round takes one pair, from `start` to the next comma or the end. A trailing comma, as in
  // "a=1,", leaves an empty last pair, which is refused for having no '='.
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = s.find(',', start);
    const std::string pair =
        s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) {
      error = fill(tr("option '--rules' needs KEY=VALUE pairs joined by ',', not '{1}'"), {pair});
      return false;
    }
    const std::string key = pair.substr(0, eq);
    // This test must come before the value is judged: the message for a bad value dereferences
    // find_rule(key), which needs a known key.
    if (!is_rule_key(key)) {
      error = fill(tr("option '--rules': '{1}' is no house rule"), {key});
      return false;
    }
    const std::string value = pair.substr(eq + 1);
    const std::optional<int> n = parse_number<int>(value);
    // A throwaway set of rules lets set_rule judge the value without changing anything that lasts.
    HouseRules probe;
    if (!n || !set_rule(probe, key, *n)) {
      error = fill(tr("option '--rules': '{1}' is no value of {2} (0 to {3})"),
                   {value, key, std::to_string(find_rule(key)->most)});
      return false;
    }
    // Kept as text and in the order given. A repeated key, or a second --rules, adds further
    // entries instead of replacing earlier ones, and pairs before a bad one stay in the list.
    o.rules.emplace_back(key, value);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// What a parse has found so far, for the handlers and the checks after.
struct Parsing {
  // Refers to the options inside the ParseResult, so a handler's write is at once part of the
  // result.
  Options& o;
  std::vector<bool> given;  // by row of the table
  // While this is empty, a handler that returns false gets the general "bad value" message.
  std::string error;        // a handler's own words for a bad value
};

using Handler = bool (*)(Parsing&, const std::string& value);

// An option that only goes with another: without that one it is an error naming it.
struct Need {
  // Shown to the player in the error, so it is spelled as it would be typed.
  const char* what;
  bool (*met)(const Options&);
};
// Rows of the table keep the address of this object, so it has to live as long as the program.
constexpr Need kWithCustomMatch{"--match custom",
                                [](const Options& o) { return o.match == MatchKind::custom; }};
constexpr Need kWithSimulate{"--simulate", [](const Options& o) { return o.simulate.has_value(); }};

// One option: how the usage and --help spell it, and what it does to the options.
struct OptionRow {
  // The table names these fields in its initialisers, and C++ requires them there in the order of
  // declaration; moving a field here means moving it in the rows as well.
  const char* name;
  const char* alias = nullptr;       // a short spelling ("-h")
  // This also steers the parser: null means that "--name=value" is refused, non-null that a value
  // must follow.
  const char* value = nullptr;       // as the usage shows it; none for a flag
  const char* help_value = nullptr;  // as --help shows it, where shorter than `value`
  const char* help = "";             // --help's lines, joined by '\n'; empty: the usage only
  // Only for the text. The range that is enforced sits in the template arguments of set_number, so
  // a row must state the same limits in both places.
  int least = 0, most = 0;           // the range that the help's {1} to {2} says
  // Called without a null check, so every row must set it.
  Handler handle = nullptr;
  const Need* needs = nullptr;
  // The usage's layout: a new line before it, and inside the brackets of the option before.
  bool new_line = false, nested = false;
};

// The member is a template argument because Handler is a plain function pointer and can carry no
// data: each option gets a function of its own.
template <bool Options::*flag>
bool set_flag(Parsing& p, const std::string&) {
  p.o.*flag = true;
  return true;
}

// An empty text is refused, so "--replay=" is a bad value.
template <std::string Options::*text>
bool set_text(Parsing& p, const std::string& v) {
  p.o.*text = v;
  return !v.empty();
}

// The number a field holds, alone or in an optional.
template <typename T>
struct Held {
  using type = T;
};
// Unwraps the optional, so that an optional<long> field is parsed as a long.
template <typename T>
struct Held<std::optional<T>> {
  using type = T;
};

// A number from `least` to `most` into a field or an optional.
template <auto field, auto least, auto most>
bool set_number(Parsing& p, const std::string& v) {
  using T = typename Held<std::remove_reference_t<decltype(p.o.*field)>>::type;
  // The limits are inclusive, and a refused number leaves the field untouched: "--frames 0" is
  // accepted, while "--simulate 0" fails against its least of 1.
  const std::optional<T> n = parse_number<T>(v);
  if (!n || *n < least || *n > most) return false;
  p.o.*field = *n;
  return true;
}

// Any number of 64 bits: a seed, or a deal by the number a score board shows.
template <std::optional<std::uint64_t> Options::*field>
bool set_any_number(Parsing& p, const std::string& v) {
  // Assigned before it is checked, so a bad number empties the field even if an earlier use of the
  // option had filled it.
  p.o.*field = parse_number<std::uint64_t>(v);
  return (p.o.*field).has_value();
}

bool set_platform(Parsing& p, const std::string& v) {
  static const std::map<std::string, PlatformKind> kinds = {{"desktop", PlatformKind::desktop},
                                                            {"android", PlatformKind::android},
                                                            {"phone", PlatformKind::phone},
                                                            {"store", PlatformKind::store},
                                                            {"web", PlatformKind::web}};
  auto it = kinds.find(v);
  if (it == kinds.end()) return false;
  p.o.platform = it->second;
  return true;
}

// Every option once, in the order the usage and --help list them.
const std::vector<OptionRow>& option_table() {
  // Built once, on the first call, and never changed after. The parser relies on that: it keeps
  // pointers to rows and derives their index from them. Nested rows must directly follow the
  // option they belong to, as --ai, --seat1 and --rules follow --simulate, because usage() closes
  // the brackets by looking at the neighbouring row.
  static const std::vector<OptionRow> rows = {
      {.name = "--help", .alias = "-h", .handle = set_flag<&Options::help>},
      {.name = "--version", .alias = "-v", .handle = set_flag<&Options::version>},
      {.name = "--data-dir",
       .value = "DIR",
       .help = N_("where game.ini and screenshots live (default: the user's\n"
                  "data folder, e.g. ~/.local/share/pesten)"),
       .handle = set_text<&Options::data_dir>},
      {.name = "--size",
       .value = "WxH",
       .help = N_("window size in pixels at start (default 960x540)"),
       .handle = [](Parsing& p,
                    const std::string& v) { return parse_size(v, p.o.width, p.o.height); }},
      {.name = "--platform",
       .value = "desktop|android|phone|store|web",
       .help_value = "KIND",
       .help = N_("the platform the game behaves as (default desktop)"),
       .handle = set_platform,
       .new_line = true},
      {.name = "--headless",
       .help = N_("no window on screen and no sound device"),
       .handle = set_flag<&Options::headless>},
      {.name = "--frames",
       .value = "N",
       .help = N_("run N frames, then exit 0. Without it a window runs until it\n"
                  "is closed; a headless run lasts until its replay's last event\n"
                  "plus one frame, or 60 frames without a replay"),
       .handle = set_number<&Options::frames, 0L, kLatestFrame>},
      {.name = "--seed",
       .value = "N",
       .help = N_("make every shuffle and choice reproducible"),
       .handle = set_any_number<&Options::seed>,
       .new_line = true},
      {.name = "--replay",
       .value = "FILE",
       .help = N_("scripted input, one 'FRAME EVENT ARGS' a line: move X Y,\n"
                  "press X Y, release X Y, click X Y, key NAME, hold NAME COUNT,\n"
                  "text STRING, cancel, resize W H, shot FILE"),
       .handle = set_text<&Options::replay>},
      {.name = "--screenshot",
       .value = "FILE",
       .help = N_("a PNG of the last frame"),
       .handle = set_text<&Options::screenshot>},
      {.name = "--dump-state",
       .value = "FILE",
       .help = N_("the live objects' fields as JSON after the last frame"),
       .handle = set_text<&Options::dump_state>},
      {.name = "--match",
       .value = "quick|custom|elimination",
       .help_value = "KIND",
       .help = N_("start a quick, custom or elimination match at once"),
       .handle =
           [](Parsing& p, const std::string& v) {
             p.o.match = match_kind_from_name(v);
             return p.o.match.has_value();
           },
       .new_line = true},
      {.name = "--players",
       .value = "P",
       .help = N_("seats of a custom match, {1} to {2}"),
       .least = kCustomPlayersMin,
       .most = kCustomPlayersMax,
       .handle = set_number<&Options::players, kCustomPlayersMin, kCustomPlayersMax>,
       .needs = &kWithCustomMatch},
      {.name = "--rounds",
       .value = "R",
       .help = N_("deals of a custom match, {1} to {2}"),
       .least = kCustomRoundsMin,
       .most = kCustomRoundsMax,
       .handle = set_number<&Options::rounds, kCustomRoundsMin, kCustomRoundsMax>,
       .needs = &kWithCustomMatch},
      {.name = "--deal",
       .value = "N",
       .help = N_("start a quick match with deal N, the number on a score board"),
       .handle = set_any_number<&Options::deal>,
       .new_line = true},
      {.name = "--autoplay",
       .help = N_("a simulated player plays seat 1"),
       .handle = set_flag<&Options::autoplay>,
       .new_line = true},
      {.name = "--simulate",
       .value = "N",
       .help = N_("play N matches headless and print statistics"),
       .handle = set_number<&Options::simulate, 1L, std::numeric_limits<long>::max()>},
      {.name = "--ai",
       .value = "LEVEL",
       .help = N_("with --simulate: the computer seats play easy, normal or hard\n"
                  "(default: the settings' level, easy for a fresh game.ini)"),
       .handle = [](Parsing& p, const std::string& v) { return parse_level(v, p.o.ai_level); },
       .needs = &kWithSimulate,
       .nested = true},
      {.name = "--seat1",
       .value = "LEVEL",
       .help = N_("with --simulate: seat 1 plays as that level would, through\n"
                  "the same presses (default: the autoplayer's own choice)"),
       .handle = [](Parsing& p, const std::string& v) { return parse_level(v, p.o.seat1_level); },
       .needs = &kWithSimulate,
       .nested = true},
      {.name = "--rules",
       .value = "KEY=VALUE,...",
       .help_value = "K=V,...",
       .help = N_("with --simulate: house rules set before the first match"),
       .handle = [](Parsing& p, const std::string& v) { return parse_rules(v, p.o, p.error); },
       .needs = &kWithSimulate,
       .new_line = true,
       .nested = true},
      {.name = "--atlas",
       .value = "FILE",
       .help = N_("a PNG of the card atlas after the first frame"),
       .handle = set_text<&Options::atlas>},
      {.name = "--perf",
       .value = "FILE",
       .help = N_("frame timings as JSON after the last frame"),
       .handle = set_text<&Options::perf>},
  };
  return rows;
}

// The pointer leads into the static table, so it stays valid; null means that no name or alias
// matches exactly.
const OptionRow* find_option(const std::string& arg) {
  for (const OptionRow& row : option_table())
    if (arg == row.name || (row.alias && arg == row.alias)) return &row;
  return nullptr;
}

// Reads argv into the options; false, with the error set, at the first bad argument.
bool read_arguments(int argc, const char* const* argv, Parsing& p, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool has_value = false;
    // Only arguments starting with "--" are split, and at the first '=': "--rules=a=1,b=2" gives
    // the value "a=1,b=2". "-h=1" stays whole and ends as an unknown option.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    const OptionRow* row = find_option(arg);
    // A flag never takes a value.
    if (!row || (!row->value && has_value)) {
      error = fill(tr("unknown option '{1}'"), {argv[i]});
      return false;
    }
    if (row->value && !has_value) {
      if (i + 1 >= argc) {
        error = fill(tr("option '{1}' needs a value"), {arg});
        return false;
      }
      // Takes the next argument whatever it looks like, and moves i so that the loop does not read
      // it again as an option.
      value = argv[++i];
    }
    // The row's distance from the start of the table is its index in `given`, which parse_options
    // sized to the table.
    p.given[row - option_table().data()] = true;
    if (!row->handle(p, value)) {
      error =
          !p.error.empty() ? p.error : fill(tr("bad value '{1}' for option '{2}'"), {value, arg});
      return false;
    }
  }
  return true;
}

// What the options given together mean, or the error of two that cannot go together.
std::string settle(Parsing& p) {
  Options& o = p.o;
  const std::vector<OptionRow>& rows = option_table();
  // Goes by the table's order, not the command line's, so of several unmet needs the one listed
  // first is reported. "--players 4" alone gives "option '--players' needs --match custom".
  for (std::size_t n = 0; n < rows.size(); ++n)
    if (p.given[n] && rows[n].needs && !rows[n].needs->met(o))
      // TRANSLATORS: {2} is another option, as "--simulate".
      return fill(tr("option '{1}' needs {2}"), {rows[n].name, rows[n].needs->what});
  if (o.deal) {
    // A deal number names a quick game's deal.
    if (o.match && *o.match != MatchKind::quick)
      return tr("option '--deal' starts a quick match; it cannot go with --match");
    // Set after the needs were checked, and after an explicit --match of another kind was refused;
    // "--match quick" may stand beside --deal.
    o.match = MatchKind::quick;
  }
  // A simulation implies both, whether or not they were given.
  if (o.simulate) {
    o.headless = true;
    o.autoplay = true;
  }
  return "";
}

}  // namespace

std::string usage() {
  // Lines after the first start under its first option.
  const std::string head = fill(tr("usage: {1}"), {"pesten"});
  // Counts decoded characters, not bytes, since a translated head may hold multi-byte ones.
  // "usage: pesten" has 13, so the indent is 14 and a new line's bracket stands under the first.
  const std::string indent(utf8_decode(head).size() + 1, ' ');
  const std::vector<OptionRow>& rows = option_table();
  std::string out = head;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const OptionRow& row = rows[n];
    out += row.new_line ? "\n" + indent : " ";
    out += "[";
    if (row.alias) out += std::string(row.alias) + "|";
    out += row.name;
    if (row.value) out += std::string(" ") + row.value;
    // An option followed by a nested one stays open: "[--simulate N [--ai LEVEL] [--seat1 LEVEL]",
    // and the last nested row, --rules, then adds two brackets, its own and the outer one.
    const bool next_nested = n + 1 < rows.size() && rows[n + 1].nested;
    if (!row.nested && next_nested) continue;  // closed after the last nested one
    out += "]";
    if (row.nested && !next_nested) out += "]";
  }
  return out + "\n";
}

std::string option_help() {
  constexpr std::size_t kTextColumn = 22;
  std::string out = "\n";
  for (const OptionRow& row : option_table()) {
    // Skips the rows without help lines, --help and --version.
    if (!*row.help) continue;
    std::string head = std::string("  ") + row.name;
    if (const char* v = row.help_value ? row.help_value : row.value) head += std::string(" ") + v;
    // Pads to the text column; a head too long for it still gets one space before its text.
    head.resize(std::max(kTextColumn, head.size() + 1), ' ');
    std::string text = fill(tr(row.help), {std::to_string(row.least), std::to_string(row.most)});
    // Indents each further line to the text column. The search resumes among the inserted spaces,
    // which hold no newline, so it always moves on.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      text.insert(at + 1, kTextColumn, ' ');
    out += head + text + "\n";
  }
  return out;
}

// An empty error in the result means success. The combinations are checked only if every argument
// was read, so an early error is not replaced by a later one.
ParseResult parse_options(int argc, const char* const* argv) {
  ParseResult r;
  Parsing p{r.options, std::vector<bool>(option_table().size()), ""};
  if (read_arguments(argc, argv, p, r.error)) r.error = settle(p);
  return r;
}

}  // namespace pesten
