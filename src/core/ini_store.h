// SPDX-License-Identifier: GPL-3.0-or-later
// game.ini: named sections of keys holding numbers or texts.
//
// A store is opened (read from disk), read and written in memory, and closed (written back).
// Closing replaces the file atomically: a temporary file is written, flushed to disk and
// renamed over the old one, so a crash never leaves a half-written file. Texts are quoted and
// escaped, so any text reads back exactly and can never add or change another key. A missing
// or unreadable file, section or key reads as its default; a damaged line is skipped, and so
// is a line longer than the game ever writes. What one event changes is written in one
// commit: between begin_batch() and end_batch() the file is neither read nor written.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pesten {

class IniStore {
 public:
  explicit IniStore(std::string path) : path_(std::move(path)) {}

  void open();
  // Writes the file if anything changed since open(). False when the write failed; the old
  // file is then left as it was, and the changes stay to be written by the next close().
  bool close();
  // Why the last write failed ("No space left on device"); empty once a write succeeds.
  const std::string& write_error() const { return write_error_; }
  // One event's changes, however many parts of the game make them, are committed together,
  // so that a kill leaves the file as it was before the event or after it. Inside a batch
  // open() keeps what is in memory and close() writes nothing; batches nest, and after the
  // outermost end_batch() the next close() writes them all.
  void begin_batch();
  void end_batch();
  bool in_batch() const { return batch_depth_ > 0; }
  // Files written since the store was made.
  int commits() const { return commits_; }

  double read_real(const std::string& section, const std::string& key, double def) const;
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;
  // The raw stored text of a key, unparsed; nullopt when the key is missing.
  std::optional<std::string> read_raw(const std::string& section, const std::string& key) const;
  void write_real(const std::string& section, const std::string& key, double value);
  void write_string(const std::string& section, const std::string& key, const std::string& value);
  bool section_exists(const std::string& section) const;
  void delete_section(const std::string& section);
  // Moves a section to another name, replacing any section of that name.
  void rename_section(const std::string& from, const std::string& to);

  const std::string& path() const { return path_; }
  // Keeps the file's contents in this object only, never touching the disk: for runs that
  // play thousands of deals (--simulate), where saving to disk would be most of the time.
  void set_memory_only(bool on) { memory_only_ = on; }

  static std::string escape(const std::string& text);
  static std::optional<std::string> unescape(const std::string& stored);

 private:
  struct Entry {
    std::string key, value;  // value as stored: a number, or a quoted, escaped text
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  Section* find(const std::string& name);
  const Section* find(const std::string& name) const;
  void set(const std::string& section, const std::string& key, std::string stored);
  // Keeps the reason of a failed write; returns false.
  bool failed(int error);

  std::string path_;
  std::vector<Section> sections_;
  bool dirty_ = false;
  bool memory_only_ = false;
  int batch_depth_ = 0;
  int commits_ = 0;
  std::string write_error_;
};

}  // namespace pesten
