// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace pesten {

FolderLock::FolderLock(const std::string& dir) : path_(dir + "/game.lock") {
  if (dir.empty()) {
    reason_ = "no folder";
    return;
  }
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  for (;;) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      reason_ = made ? made.message() : std::strerror(errno);
      return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd_);
      fd_ = -1;
      if (error == EWOULDBLOCK) {
        state_ = State::busy;
      } else {
        reason_ = std::strerror(error);
      }
      return;
    }
    // The holder before may have removed the file between our open and our lock: the lock is
    // good only on the file that the name still points to.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      state_ = State::held;
      return;
    }
    ::close(fd_);
  }
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no other start can lock the file being removed.
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace pesten
