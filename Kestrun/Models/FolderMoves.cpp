#include "Kestrun/Models/FolderMoves.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/WhisperError.h"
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

void FolderMoves::copy(const fs::path& from, const fs::path& to) {
  const auto copy = [&](fs::copy_options files, std::error_code& error) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks | files, error);
    std::error_code ignored;
    if (error) fs::remove_all(to, ignored);
  };
  std::error_code error;
  copy(fs::copy_options::create_hard_links, error);
  // Where a second name cannot be made (another disk), a copy of the bytes.
  if (error == std::errc::cross_device_link || error == std::errc::operation_not_permitted ||
      error == std::errc::too_many_links) {
    error.clear();
    copy(fs::copy_options::none, error);
  }
  if (error) throw fs::filesystem_error("Cannot copy", from, to, error);
}

FolderMoves& FolderMoves::current() { return bound ? *bound : fileSystemMoves(); }

FolderMoves::Scope::Scope(FolderMoves& moves) : previous_(bound) { bound = &moves; }

FolderMoves::Scope::~Scope() { bound = previous_; }

fs::path setAsidePath(const fs::path& installed) {
  return installed.parent_path() / ".incoming" / ".replaced" / installed.filename();
}

fs::path swapPath(const fs::path& installed) { return installed.parent_path() / ".incoming" / ".swap" / installed.filename(); }

namespace {

// `path` as the kernel resolves it, but its last component when that is a
// name: every folder on the way where it really is, a ".." the folder above
// that one (not the folder the text names before it).
fs::path resolvedUpToItsName(const fs::path& path) {
  std::error_code error;
  const std::string name = path.filename().string();
  const bool named = !name.empty() && name != "." && name != "..";
  const fs::path folder = named ? path.parent_path() : path;
  fs::path real = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, error);
  if (error) real = fs::absolute(folder, error).lexically_normal();
  return named ? real / name : real;
}

// The entries of the folder `within` of `place`, as paths within `place`.
std::vector<fs::path> entriesOf(const fs::path& place, const fs::path& within) {
  std::error_code error;
  std::vector<fs::path> entries;
  for (auto entry = fs::directory_iterator(place / within, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    entries.push_back(within / entry->path().filename());
  }
  if (error) throw fs::filesystem_error("Cannot read", place / within, error);
  return entries;
}

// The model's own files of the model folder at `place` and their folders,
// as firstUsersFileInTheWay tells them.
struct OwnFiles {
  std::set<std::string> files;
  std::set<std::string> folders;

  void add(const std::string& file) {
    files.insert(file);
    for (auto folder = fs::path(file).parent_path(); !folder.empty(); folder = folder.parent_path()) {
      folders.insert(folder.generic_string());
    }
  }
};

// A path a record or a listing may name: inside the folder, and plain.
bool isPlainInnerPath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  for (const auto& part : fs::path(path)) {
    if (part == ".." || part == "." || part.empty()) return false;
  }
  return true;
}

// The files the record of the model folder at `place` names; none when it
// has no record, or none that reads as one.
std::optional<std::vector<std::string>> recordedFiles(const fs::path& place) {
  // Far more than the names of any model's files take.
  constexpr std::uintmax_t largest = 4u << 20;
  const fs::path record = place / modelFilesRecord;
  std::error_code error;
  const auto size = fs::file_size(record, error);
  if (error || size > largest) return std::nullopt;
  std::ifstream in(record, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return std::nullopt;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("files") || !json["files"].is_array()) return std::nullopt;
  std::vector<std::string> files;
  for (const auto& file : json["files"]) {
    if (file.is_string() && isPlainInnerPath(file.get<std::string>())) files.push_back(file.get<std::string>());
  }
  return files;
}

OwnFiles ownFilesOf(const fs::path& place, const std::vector<std::string>& listed) {
  OwnFiles own;
  own.add(modelFilesRecord);
  if (const auto recorded = recordedFiles(place)) {
    for (const auto& file : *recorded) own.add(file);
    return own;
  }
  for (const char* file : {"tokenizer.json", "tokenizer_config.json", "checkpoint.json"}) own.add(file);
  for (const std::string name : {"MelSpectrogram", "AudioEncoder", "TextDecoder", "TextDecoderContextPrefill"}) {
    for (const auto& package : {name + ".mlmodelc", name + ".mlpackage/Data/com.apple.CoreML/model.mlmodel"}) {
      own.add(package + "/model.json");
      own.add(package + "/weights.safetensors");
    }
  }
  for (const auto& file : listed) own.add(file);
  return own;
}

// Calls `users` with the path (relative to `place`) of every entry of the
// user's in the model folder at `place`: what is neither the model's own
// nor a folder of it. A link or a file where the model keeps a folder is
// the model's, and the walk never enters a link.
void forEachUsersEntry(const fs::path& place, const OwnFiles& own, const fs::path& within,
                       const std::function<void(const fs::path&)>& users) {
  for (const auto& path : entriesOf(place, within)) {
    const std::string name = path.generic_string();
    if (own.files.contains(name)) continue;
    if (own.folders.contains(name)) {
      std::error_code unknown;
      if (fs::symlink_status(place / path, unknown).type() == fs::file_type::directory) {
        forEachUsersEntry(place, own, path, users);
      }
      continue;
    }
    users(path);
  }
}

// The first entry of `path` (relative to `place`), a user's, whose name the
// new model's files `brought` need: `path` itself where they need it for a
// file, or for a folder where `path` is not a folder; else, for a folder of
// the user's where they keep a folder, the first such entry inside it.
std::optional<fs::path> firstInTheWay(const fs::path& place, const fs::path& path, const OwnFiles& brought) {
  const std::string name = path.generic_string();
  if (brought.files.contains(name)) return path;
  if (!brought.folders.contains(name)) return std::nullopt;
  std::error_code error;
  if (fs::symlink_status(place / path, error).type() != fs::file_type::directory) return path;
  for (const auto& entry : entriesOf(place, path)) {
    if (auto found = firstInTheWay(place, entry, brought)) return found;
  }
  return std::nullopt;
}

}  // namespace

fs::path placeOf(const fs::path& installed) {
  fs::path place = installed;
  // As many links as the kernel follows in a path.
  for (int link = 0; link < 40; ++link) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(place, error))) break;
    const fs::path target = fs::read_symlink(place, error);
    if (error) break;
    place = resolvedUpToItsName(target.is_absolute() ? target : resolvedUpToItsName(place).parent_path() / target);
  }
  return place;
}

std::optional<fs::path> firstUsersFileInTheWay(const fs::path& installed, const std::vector<std::string>& brought,
                                               const std::vector<std::string>& listed) {
  const fs::path place = placeOf(installed);
  std::error_code error;
  const auto status = fs::status(place, error);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_directory(status)) return fs::path();
  OwnFiles coming;
  for (const auto& file : brought) coming.add(file);
  std::optional<fs::path> found;
  forEachUsersEntry(place, ownFilesOf(place, listed), {}, [&](const fs::path& path) {
    if (!found) found = firstInTheWay(place, path, coming);
  });
  return found;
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

namespace {

// What each of the three ways to put a folder in place does to the new
// folder once it lies beside the installed one (at `fetched`, the
// installed folder at `place`), before anything of it is flushed.
using Preparation = std::function<void(const fs::path& fetched, const fs::path& place)>;

void placeFolder(const fs::path& fetched, const fs::path& installed, const Preparation& prepare) {
  FolderMoves& moves = FolderMoves::current();
  // A linked folder is replaced where the link points, in one step there.
  const fs::path place = placeOf(installed);
  if (place == installed || fetched == swapPath(place)) {
    if (prepare) prepare(fetched, place);
    return exchangeInPlace(moves, fetched, place);
  }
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
    if (prepare) prepare(beside, place);
    exchangeInPlace(moves, beside, place);
  } catch (...) {
    removeLeftover(moves, beside);
    removeSwapFolders();
    throw;
  }
  removeSwapFolders();
}

// Every file and link of `folder`, as paths within it.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> files;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    if (entry->symlink_status().type() != fs::file_type::directory) {
      files.push_back(entry->path().lexically_relative(folder).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool sameBytes(const fs::path& first, const fs::path& second) {
  std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
  if (!a || !b) return false;
  std::array<char, 1 << 16> left{}, right{};
  while (a && b) {
    a.read(left.data(), left.size());
    b.read(right.data(), right.size());
    if (a.gcount() != b.gcount() || std::memcmp(left.data(), right.data(), static_cast<std::size_t>(a.gcount())) != 0) {
      return false;
    }
  }
  return a.eof() && b.eof();
}

// The entry `path` of the user's (relative to both folders) of the
// installed folder at `place` into the new one at `fetched`.
void carryUsersEntry(FolderMoves& moves, const fs::path& place, const fs::path& fetched, const fs::path& path) {
  std::error_code error;
  const auto there = fs::symlink_status(fetched / path, error).type();
  if (there == fs::file_type::not_found) {
    // Inside a folder of the older model that the new one has not.
    fs::create_directories((fetched / path).parent_path());
    return moves.copy(place / path, fetched / path);
  }
  const auto ours = fs::symlink_status(place / path, error).type();
  if (there == fs::file_type::directory && ours == fs::file_type::directory) {
    for (const auto& entry : entriesOf(place, path)) carryUsersEntry(moves, place, fetched, entry);
    return;
  }
  if (there == fs::file_type::regular && ours == fs::file_type::regular && sameBytes(place / path, fetched / path)) return;
  throw WhisperError::usersFileInTheWay(
      (place / path).string(), "The model folder " + place.string() + " holds " + path.generic_string() +
                                   ", which is not the model's, where the new model puts a file of its own. Move " +
                                   path.generic_string() + " out of it, and try again");
}

}  // namespace

void putFolderInPlace(const fs::path& fetched, const fs::path& installed) { placeFolder(fetched, installed, {}); }

void putModelFolderInPlace(const fs::path& fetched, const fs::path& installed, const std::vector<std::string>& listed) {
  placeFolder(fetched, installed, [&](const fs::path& made, const fs::path& place) {
    {
      const auto files = filesIn(made);
      std::ofstream out(made / modelFilesRecord, std::ios::trunc);
      out << nlohmann::json{{"files", files}}.dump(1) << "\n";
      out.close();
      if (!out) {
        throw fs::filesystem_error("Cannot write", made / modelFilesRecord, std::make_error_code(std::errc::io_error));
      }
    }
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(place, error))) return;
    std::vector<fs::path> users;
    forEachUsersEntry(place, ownFilesOf(place, listed), {}, [&](const fs::path& path) { users.push_back(path); });
    FolderMoves& moves = FolderMoves::current();
    for (const auto& path : users) carryUsersEntry(moves, place, made, path);
  });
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
