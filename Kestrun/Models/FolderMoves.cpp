#include "Kestrun/Models/FolderMoves.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <set>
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

// Moves the folder `from` to `to`: a rename, or where `to` lies on another
// disk a copy that then takes the place of `from`. A failure leaves `from`
// as it was and nothing at `to`.
void moveFolder(FolderMoves& moves, const fs::path& from, const fs::path& to) {
  try {
    moves.rename(from, to);
    return;
  } catch (const fs::filesystem_error& error) {
    if (error.code() != std::errc::cross_device_link) throw;
  }
  try {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(to, ignored);
    throw;
  }
  removeLeftover(moves, from);
}

// What swaps leave in `folder`, as cleanInterruptedSwaps tells.
void cleanSwapsIn(const fs::path& folder) {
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

fs::path placeOf(const fs::path& installed) {
  fs::path place = installed;
  // As many links as the kernel follows in a path.
  for (int link = 0; link < 40; ++link) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(place, error))) break;
    const fs::path target = fs::read_symlink(place, error);
    if (error) break;
    place = (target.is_absolute() ? target : place.parent_path() / target).lexically_normal();
  }
  return place;
}

std::optional<fs::path> firstNotOfAModel(const fs::path& installed, const std::vector<std::string>& listed) {
  const fs::path place = placeOf(installed);
  std::error_code error;
  const auto status = fs::status(place, error);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_directory(status)) return fs::path();
  std::set<std::string> files = {"tokenizer.json", "tokenizer_config.json", "checkpoint.json"};
  std::set<std::string> folders;
  for (const std::string name : {"MelSpectrogram", "AudioEncoder", "TextDecoder", "TextDecoderContextPrefill"}) {
    const std::string inner = name + ".mlpackage/Data/com.apple.CoreML/model.mlmodel";
    for (const auto& package : {name + ".mlmodelc", inner}) {
      folders.insert(package);
      files.insert(package + "/model.json");
      files.insert(package + "/weights.safetensors");
    }
    folders.insert({name + ".mlpackage", name + ".mlpackage/Data", name + ".mlpackage/Data/com.apple.CoreML"});
  }
  for (const auto& file : listed) {
    files.insert(file);
    for (auto folder = fs::path(file).parent_path(); !folder.empty(); folder = folder.parent_path()) {
      folders.insert(folder.generic_string());
    }
  }
  for (auto entry = fs::recursive_directory_iterator(place, error); !error && entry != fs::recursive_directory_iterator();
       entry.increment(error)) {
    const std::string path = fs::relative(entry->path(), place).generic_string();
    const auto type = entry->symlink_status().type();
    // A link is taken away itself, never what it points to.
    const bool fits = type == fs::file_type::symlink ? files.contains(path) || folders.contains(path)
                      : type == fs::file_type::directory ? folders.contains(path)
                                                        : type == fs::file_type::regular && files.contains(path);
    if (!fits) return fs::path(path);
  }
  if (error) throw fs::filesystem_error("Cannot read", place, error);
  return std::nullopt;
}

namespace {

// putFolderInPlace once `fetched` lies beside `place`.
void exchangeInPlace(FolderMoves& moves, const fs::path& fetched, const fs::path& place) {
  flushTree(moves, fetched);
  if (!present(place)) {
    moves.rename(fetched, place);
    flushAfterMove(moves, place);
    return;
  }
  if (moves.exchange(fetched, place)) {
    flushAfterMove(moves, place);
    removeLeftover(moves, fetched);  // the older folder now
    return;
  }
  const fs::path aside = setAsidePath(place);
  moves.removeAll(aside);  // a leftover, with a complete folder installed
  fs::create_directories(aside.parent_path());
  moves.rename(place, aside);
  try {
    moves.rename(fetched, place);
  } catch (const fs::filesystem_error&) {
    std::error_code kept;
    if (!present(place)) fs::rename(aside, place, kept);
    throw;
  }
  flushAfterMove(moves, place);
  removeLeftover(moves, aside);
  // The folders that held it, unless something else is kept there.
  std::error_code ignored;
  fs::remove(aside.parent_path(), ignored);
  fs::remove(aside.parent_path().parent_path(), ignored);
}

}  // namespace

void putFolderInPlace(const fs::path& fetched, const fs::path& installed) {
  FolderMoves& moves = FolderMoves::current();
  // A linked folder is replaced where the link points, in one step there.
  const fs::path place = placeOf(installed);
  if (place == installed || fetched == swapPath(place)) return exchangeInPlace(moves, fetched, place);
  const fs::path beside = swapPath(place);
  fs::create_directories(beside.parent_path());
  moves.removeAll(beside);  // a leftover of a killed swap
  // The folders that held it there, unless something else is kept in them.
  const auto removeSwapFolders = [&] {
    std::error_code ignored;
    fs::remove(beside.parent_path(), ignored);
    fs::remove(beside.parent_path().parent_path(), ignored);
  };
  moveFolder(moves, fetched, beside);
  try {
    exchangeInPlace(moves, beside, place);
  } catch (...) {
    removeLeftover(moves, beside);
    removeSwapFolders();
    throw;
  }
  removeSwapFolders();
}

void putFileInPlace(const fs::path& fetched, const fs::path& installed) {
  FolderMoves& moves = FolderMoves::current();
  moves.flush(fetched);
  moves.rename(fetched, installed);
  flushAfterMove(moves, installed);
}

void restoreSetAside(const fs::path& installed) {
  const fs::path place = placeOf(installed);
  const fs::path aside = setAsidePath(place);
  if (!present(aside)) return;
  FolderMoves& moves = FolderMoves::current();
  if (present(place)) {
    moves.removeAll(aside);
  } else {
    moves.rename(aside, place);
  }
}

void cleanInterruptedSwaps(const fs::path& folder) {
  cleanSwapsIn(folder);
  // Beside the folders linked here, where their swaps happen.
  std::error_code error;
  std::set<fs::path> linked;
  for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_symlink(ignored)) continue;
    const fs::path beside = placeOf(entry->path()).parent_path();
    if (beside != folder) linked.insert(beside);
  }
  for (const auto& beside : linked) cleanSwapsIn(beside);
}

}  // namespace kestrun
