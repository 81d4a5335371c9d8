// SPDX-License-Identifier: GPL-3.0-or-later
// The folder that holds game.ini: made if need be, and held by one game at a time, so that a
// second copy on the same folder never overwrites the first one's deal.
#pragma once

#include <string>

namespace pesten {

// The lock on a data folder: the file `game.lock` in it, locked with flock. The kernel lets
// go of the lock when the holder ends, however it ends, so a killed game never blocks the
// next start; a game that ends by itself removes the file too.
class FolderLock {
 public:
  enum class State { held, busy, unwritable };

  // Makes the folder where it is missing and takes its lock; no folder ("") is unwritable.
  explicit FolderLock(const std::string& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // Why the folder cannot be written (unwritable only): "Permission denied".
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  int fd_ = -1;
  State state_ = State::unwritable;
  std::string reason_;
};

}  // namespace pesten
