#include "Kestrun/Models/FolderMoves.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "Platform/System/DiskSync.h"

namespace kestrun {
namespace fs = std::filesystem;
namespace {

thread_local FolderMoves* bound = nullptr;

FolderMoves& fileSystemMoves() {
  static FolderMoves moves;
  return moves;
}

bool present(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The new folder is in place: an older one that cannot be removed now is
// removed before the next update (restoreSetAside, or the caller's own
// clean-up of its staging folders).
void removeLeftover(FolderMoves& moves, const fs::path& path) {
  try {
    moves.removeAll(path);
  } catch (const fs::filesystem_error&) {
  }
}

// Every file of `folder` and every folder in it on the disk, each folder
// after what it holds, `folder` itself last. Links are left as they are.
void flushTree(FolderMoves& moves, const fs::path& folder) {
  std::vector<fs::path> folders;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    const auto type = entry->symlink_status().type();
    if (type == fs::file_type::regular) moves.flush(entry->path());
    if (type == fs::file_type::directory) folders.push_back(entry->path());
  }
  // Deeper folders come later in a walk: flushed first.
  for (auto path = folders.rbegin(); path != folders.rend(); ++path) moves.flush(*path);
  moves.flush(folder);
}

// The folder a move happened in, once it is made. The move stands whatever
// this gives: a flush that fails now is no reason to report it failed.
void flushAfterMove(FolderMoves& moves, const fs::path& moved) {
  try {
    moves.flush(moved.parent_path());
  } catch (const fs::filesystem_error&) {
  }
}

}  // namespace

void FolderMoves::rename(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

bool FolderMoves::exchange(const fs::path& first, const fs::path& second) {
  if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return true;
  const int error = errno;
  // Not offered by this file system (or kernel): the caller moves in two steps.
  if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) return false;
  throw fs::filesystem_error("Cannot exchange", first, second, std::error_code(error, std::generic_category()));
}

void FolderMoves::removeAll(const fs::path& path) { fs::remove_all(path); }

void FolderMoves::flush(const fs::path& path) { platform::system::syncToDisk(path); }

FolderMoves& FolderMoves::current() { return bound ? *bound : fileSystemMoves(); }

FolderMoves::Scope::Scope(FolderMoves& moves) : previous_(bound) { bound = &moves; }

FolderMoves::Scope::~Scope() { bound = previous_; }

fs::path setAsidePath(const fs::path& installed) {
  return installed.parent_path() / ".incoming" / ".replaced" / installed.filename();
}

fs::path swapPath(const fs::path& installed) { return installed.parent_path() / ".incoming" / ".swap" / installed.filename(); }

void putFolderInPlace(const fs::path& fetched, const fs::path& installed) {
  FolderMoves& moves = FolderMoves::current();
  flushTree(moves, fetched);
  if (!present(installed)) {
    moves.rename(fetched, installed);
    flushAfterMove(moves, installed);
    return;
  }
  if (moves.exchange(fetched, installed)) {
    flushAfterMove(moves, installed);
    removeLeftover(moves, fetched);  // the older folder now
    return;
  }
  const fs::path aside = setAsidePath(installed);
  moves.removeAll(aside);  // a leftover, with a complete folder installed
  fs::create_directories(aside.parent_path());
  moves.rename(installed, aside);
  try {
    moves.rename(fetched, installed);
  } catch (const fs::filesystem_error&) {
    std::error_code kept;
    if (!present(installed)) fs::rename(aside, installed, kept);
    throw;
  }
  flushAfterMove(moves, installed);
  removeLeftover(moves, aside);
  // The folders that held it, unless something else is kept there.
  std::error_code ignored;
  fs::remove(aside.parent_path(), ignored);
  fs::remove(aside.parent_path().parent_path(), ignored);
}

void putFileInPlace(const fs::path& fetched, const fs::path& installed) {
  FolderMoves& moves = FolderMoves::current();
  moves.flush(fetched);
  moves.rename(fetched, installed);
  flushAfterMove(moves, installed);
}

void restoreSetAside(const fs::path& installed) {
  const fs::path aside = setAsidePath(installed);
  if (!present(aside)) return;
  FolderMoves& moves = FolderMoves::current();
  if (present(installed)) {
    moves.removeAll(aside);
  } else {
    moves.rename(aside, installed);
  }
}

void cleanInterruptedSwaps(const fs::path& folder) {
  const fs::path replaced = setAsidePath(folder / "x").parent_path();
  std::error_code error;
  std::vector<fs::path> aside;
  for (auto entry = fs::directory_iterator(replaced, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    aside.push_back(entry->path().filename());
  }
  for (const auto& name : aside) restoreSetAside(folder / name);
  FolderMoves& moves = FolderMoves::current();
  moves.removeAll(replaced);
  moves.removeAll(swapPath(folder / "x").parent_path());
  // ".incoming" too, unless a download keeps files there to continue.
  std::error_code ignored;
  fs::remove(replaced.parent_path(), ignored);
}

}  // namespace kestrun
