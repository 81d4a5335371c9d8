// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ini_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/text.h"

namespace pesten {
namespace {

// Far beyond any line the game writes (a savegame's longest card list is a few kilobytes), so
// that a damaged or hostile file cannot make every later save rewrite it.
constexpr std::size_t kLongestLine = 4 << 20;

// Guards section names and keys alike by refusing the characters that open() gives a meaning. A
// key "a=b" holding 1 would be saved as a=b=1 and read back as key "a" with the value "b=1".
bool valid_name(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c == '[' || c == ']' || c == '=' || c == '\n' || c == '\r' || c == ';') return false;
  return true;
}

// Whole numbers below 1e15 are stored without a fraction, so 3.0 becomes "3". The bound also keeps
// the cast within the range of long long; everything else falls through to the general form.
std::string format_number(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    return std::to_string(static_cast<long long>(v));
  }
  char buf[32];
  // Seventeen significant digits are enough for a finite double to read back as the same value;
  // 0.1 is stored as 0.10000000000000001.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// One write() may take fewer bytes than asked, so the loop goes on from what is done. On false,
// errno still holds the reason, which close() picks up.
bool write_all(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string IniStore::escape(const std::string& text) {
  std::string out = "\"";
  // Unsigned, because as signed chars the bytes of UTF-8 text would be negative and fall under the
  // control character test below; as it is they pass through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// Accepts only a complete quoted text; nullopt is how the readers tell a bare or damaged value
// from a quoted one.
std::optional<std::string> IniStore::unescape(const std::string& stored) {
  if (stored.size() < 2 || stored.front() != '"' || stored.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < stored.size(); ++i) {
    const char c = stored[i];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A character must stand between the backslash and the closing quote. For the three characters
    // "\" the index becomes 2, and 3 > 2 refuses it.
    if (++i + 1 > stored.size() - 1) return std::nullopt;
    switch (stored[i]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Both digits must come before the closing quote, or the quote itself would be read as a
        // digit.
        if (i + 2 >= stored.size() - 1) return std::nullopt;
        // As strtol reads it, so a hand-edited "\x 9" or "\x+9" still reads.
        const std::optional<long> v =
            parse_number<long>(stored.substr(i + 1, 2), NumberSyntax::c_library, 16);
        if (!v) return std::nullopt;
        out += static_cast<char>(*v);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Only the outermost batch reads the file, and it must do so before the depth is raised, since
// open() does nothing inside a batch.
void IniStore::begin_batch() {
  if (batch_depth_ == 0) open();
  ++batch_depth_;
}

// Writes nothing itself. A surplus call leaves the depth at zero, so a later batch still counts
// correctly.
void IniStore::end_batch() {
  if (batch_depth_ > 0) --batch_depth_;
}

void IniStore::open() {
  // In both cases memory holds changes that the disk does not, and reading again would lose them.
  if (memory_only_ || in_batch()) return;
  sections_.clear();
  dirty_ = false;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  Section* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() > kLongestLine) continue;
    line = trim(line);
    // Comment lines are not kept in memory, so the next save writes the file without them.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      // Cleared first, so that keys under a refused header are skipped instead of landing in the
      // section above it.
      current = nullptr;
      if (line.back() != ']') continue;  // damaged header: its keys are skipped too
      const std::string name = trim(line.substr(1, line.size() - 2));
      if (!valid_name(name)) continue;
      current = find(name);
      if (!current) {
        sections_.push_back({name, {}});
        // Taken afresh after the push, which may move the sections and leave older pointers
        // dangling.
        current = &sections_.back();
      }
      continue;
    }
    // The first '=' divides the line, so a value may itself contain one.
    const auto eq = line.find('=');
    if (!current || eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq));
    const std::string value = trim(line.substr(eq + 1));
    if (!valid_name(key)) continue;
    // The last of several equal keys wins but keeps the first one's place: a=1, b=2, a=3 loads as
    // a=3, b=2.
    bool replaced = false;
    for (auto& e : current->entries)
      if (e.key == key) e.value = value, replaced = true;
    if (!replaced) current->entries.push_back({key, value});
  }
}

bool IniStore::close() {
  // The dirty flag stays set, so the first close() after the batch still writes its changes.
  if (in_batch()) return true;
  if (memory_only_) dirty_ = false;
  if (!dirty_) return true;
  std::ostringstream out;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (i) out << '\n';
    out << '[' << sections_[i].name << "]\n";
    for (const auto& e : sections_[i].entries) out << e.key << '=' << e.value << '\n';
  }
  // Beside the real file and so in the same directory, because rename() cannot move a file between
  // file systems.
  const std::string tmp = path_ + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failed(errno);
  // The data must reach the disk before the rename, or a crash could leave the real name on an
  // incomplete file.
  const bool ok = write_all(fd, out.str()) && ::fsync(fd) == 0;
  // Saved before the calls below can overwrite errno; the earliest error is the one reported.
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && std::rename(tmp.c_str(), path_.c_str()) != 0) error = errno;
  if (error) {
    std::remove(tmp.c_str());
    return failed(error);
  }
  // Make the rename itself durable.
  const auto slash = path_.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path_.substr(0, slash);
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place here, so a directory that cannot be opened does not make the
  // save fail.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  dirty_ = false;
  ++commits_;
  write_error_.clear();
  return true;
}

// A zero error becomes EIO, so the stored reason never reads as success.
bool IniStore::failed(int error) {
  write_error_ = std::strerror(error != 0 ? error : EIO);
  return false;
}

// The pointer is good only until a section is added or erased.
IniStore::Section* IniStore::find(const std::string& name) {
  for (auto& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

const IniStore::Section* IniStore::find(const std::string& name) const {
  for (const auto& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

std::optional<std::string> IniStore::read_raw(const std::string& section,
                                              const std::string& key) const {
  const Section* s = find(section);
  if (!s) return std::nullopt;
  for (const auto& e : s->entries)
    if (e.key == key) return e.value;
  return std::nullopt;
}

// Gives the default for a missing, empty, unparsable, infinite or NaN value. A quoted number is
// unquoted first, so "12" in quotes reads as 12.
double IniStore::read_real(const std::string& section, const std::string& key, double def) const {
  const auto raw = read_raw(section, key);
  if (!raw || raw->empty()) return def;
  std::string text = *raw;
  if (auto unquoted = unescape(text)) text = *unquoted;
  // As strtod reads it (a '+', leading white space, hexadecimal), up to a first NUL.
  const std::optional<double> v = parse_number<double>(text.c_str(), NumberSyntax::c_library);
  if (!v || !std::isfinite(*v)) return def;
  return *v;
}

std::string IniStore::read_string(const std::string& section, const std::string& key,
                                  const std::string& def) const {
  const auto raw = read_raw(section, key);
  if (!raw) return def;
  if (auto text = unescape(*raw)) return *text;
  // An unquoted value (a number, or a hand-edited text) reads as it stands.
  if (!raw->empty() && raw->front() != '"') return *raw;
  // Reached when the value is empty, or starts with a quote but is not a well-formed text.
  return def;
}

// An unusable name drops the write and leaves the store as it was, without marking it dirty.
void IniStore::set(const std::string& section, const std::string& key, std::string stored) {
  if (!valid_name(section) || !valid_name(key)) return;
  Section* s = find(section);
  if (!s) {
    sections_.push_back({section, {}});
    s = &sections_.back();
  }
  dirty_ = true;
  for (auto& e : s->entries)
    if (e.key == key) {
      e.value = std::move(stored);
      return;
    }
  s->entries.push_back({key, std::move(stored)});
}

void IniStore::write_real(const std::string& section, const std::string& key, double value) {
  set(section, key, format_number(value));
}

void IniStore::write_string(const std::string& section, const std::string& key,
                            const std::string& value) {
  set(section, key, escape(value));
}

bool IniStore::section_exists(const std::string& section) const {
  return find(section);
}

void IniStore::delete_section(const std::string& section) {
  for (auto it = sections_.begin(); it != sections_.end(); ++it)
    if (it->name == section) {
      sections_.erase(it);
      dirty_ = true;
      return;
    }
}

void IniStore::rename_section(const std::string& from, const std::string& to) {
  // Equal names must stop here, because deleting the target would delete the source too.
  if (!find(from) || !valid_name(to) || from == to) return;
  delete_section(to);
  // Looked up again because the deletion may have shifted the sections, so an earlier pointer
  // could name another one.
  find(from)->name = to;
  dirty_ = true;
}

}  // namespace pesten
