#pragma once
// The moves that put a downloaded model where the installed one is, behind
// one seam: a kill may come between any two of them, and tests bind moves
// that fail, or end the process, at a chosen one.
//
// putFolderInPlace leaves a complete folder where a load looks at every
// instant: it exchanges the two folders in one step where the file system
// can (renameat2 with RENAME_EXCHANGE); elsewhere the installed folder waits
// aside while the new one moves in, and a kill between the two moves is
// undone by restoreSetAside at the next start (of a load or a download).
// As databases replace a file, the new folder's files and folders are on
// the disk before it moves in, and the folder it moved into after: a power
// cut leaves the older folder or the new one whole, never a new one whose
// files the disk had not received yet.
//
// Thread safety: the moves bound to a thread serve that thread only; the
// file system's own may be used from any number of threads.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

class FolderMoves {
 public:
  virtual ~FolderMoves() = default;

  // rename(2). Throws std::filesystem::filesystem_error.
  virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Exchanges two existing entries in one step; false, with nothing changed,
  // where the file system cannot. Throws std::filesystem::filesystem_error
  // for any other failure.
  virtual bool exchange(const std::filesystem::path& first, const std::filesystem::path& second);
  // Removes a file, or a folder with everything in it; nothing there is no
  // error. Throws std::filesystem::filesystem_error.
  virtual void removeAll(const std::filesystem::path& path);
  // Writes a file's contents, or a folder's entries, to the disk
  // (platform::system::syncToDisk). Throws std::filesystem::filesystem_error.
  virtual void flush(const std::filesystem::path& path);
  // Makes `to` a copy of the file, link or folder `from`: links stay links,
  // and a file is a second name of the same file where the disk allows.
  // Throws std::filesystem::filesystem_error, leaving nothing at `to`.
  virtual void copy(const std::filesystem::path& from, const std::filesystem::path& to);

  // The moves bound to the calling thread, else the file system's own.
  static FolderMoves& current();

  // Binds `moves` to the calling thread until destruction, then restores
  // what was bound before. REQUIRES: `moves` outlives the scope.
  class Scope {
   public:
    explicit Scope(FolderMoves& moves);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FolderMoves* previous_;
  };
};

// Where putFolderInPlace keeps the installed folder while the new one moves
// in on a file system that cannot exchange: ".incoming/.replaced/NAME"
// beside it, a name no model folder has.
std::filesystem::path setAsidePath(const std::filesystem::path& installed);

// Where a caller puts a fetched folder just before putFolderInPlace:
// ".incoming/.swap/NAME" beside the installed one. After a kill, whatever is
// there is either the new folder that never moved in or the older one moved
// out; the installed folder is whole either way, and cleanInterruptedSwaps
// removes it.
std::filesystem::path swapPath(const std::filesystem::path& installed);

// Where the folder `installed` lies: where the link at `installed` points
// (through a chain of links, also to nothing yet), else `installed`. A
// link's target is read as the kernel reads it: from the folder the link
// really lies in, each ".." the folder above where a path really leads. A user
// may keep a large model on another disk and link its folder into the store:
// an update replaces the folder there and leaves the link as it is.
std::filesystem::path placeOf(const std::filesystem::path& installed);

// The file in a model folder that names every file its install wrote (the
// model's own), written into the new folder before it takes the place of
// the installed one, and flushed with it.
inline constexpr const char* modelFilesRecord = ".model-files.json";

// What an update of the model folder `installed` (placeOf) that brings the
// files `brought` (paths within the folder) would have to overwrite of the
// user's: the path, relative to the folder, of the first entry of the
// user's whose name the new model needs (a file where the new model puts a
// file or a folder; a file or link where it puts a folder); an empty path
// when `installed` is there but is not a folder; none otherwise. An entry
// is the model's own when the folder's record (modelFilesRecord) names it,
// or is a folder of such files; a folder without a readable record (one
// installed before records were kept) counts as the model's own its
// packages, each in the folder form (NAME.mlmodelc with model.json and
// weights.safetensors) or the package form (the same files in
// NAME.mlpackage/Data/com.apple.CoreML/model.mlmodel), for NAME
// MelSpectrogram, AudioEncoder, TextDecoder or TextDecoderContextPrefill;
// tokenizer.json, tokenizer_config.json, checkpoint.json (a download's
// record of its checkpoint), and `listed`, what the repository lists as the
// model's. A link is judged as the link it is, never by where it points.
std::optional<std::filesystem::path> firstUsersFileInTheWay(const std::filesystem::path& installed,
                                                            const std::vector<std::string>& brought,
                                                            const std::vector<std::string>& listed = {});

// Puts the folder `fetched` at `installed`, through FolderMoves::current().
// Every file and folder of `fetched` is flushed to the disk first, the
// folder that holds `installed` once it is in place. Whatever was installed
// is gone afterwards (removed last, once the new folder is in place). A
// failed flush or move leaves the installed folder where it was and
// `fetched` as it was, and throws std::filesystem::filesystem_error.
// Where `installed` is a link, the folder it points to is replaced and the
// link stays: `fetched` moves to swapPath(placeOf(installed)) first (copied
// where that is on another disk), and a failure after that removes it.
void putFolderInPlace(const std::filesystem::path& fetched, const std::filesystem::path& installed);

// putFolderInPlace for a model folder: the new folder replaces the model's
// own files of the installed one and keeps the user's. Once `fetched` lies
// beside the installed folder, and before anything of it is flushed, it
// gains the record of its files (modelFilesRecord), then a copy of every
// entry of the user's in the installed folder (as firstUsersFileInTheWay
// tells them, with `listed`) through FolderMoves::copy: a kill at any
// point leaves them in the folder that is in place. An entry of the user's
// whose name the new folder holds (but a file with the same bytes, and a
// folder, whose entries are judged in turn) is refused: WhisperError
// (usersFileInTheWay) naming it, with the installed folder as it was.
// Throws as putFolderInPlace does otherwise.
void putModelFolderInPlace(const std::filesystem::path& fetched, const std::filesystem::path& installed,
                           const std::vector<std::string>& listed = {});

// Puts the file `fetched` at `installed` in one rename, through
// FolderMoves::current(): flushed to the disk before, the folder after, as
// putFolderInPlace does. Throws std::filesystem::filesystem_error, the
// installed file as it was.
void putFileInPlace(const std::filesystem::path& fetched, const std::filesystem::path& installed);

// Undoes what a kill left of a swap on a file system that cannot exchange:
// the folder set aside goes back to `installed` (placeOf) when nothing is
// there, and is removed otherwise. Nothing happens when none is set aside. Throws
// std::filesystem::filesystem_error.
void restoreSetAside(const std::filesystem::path& installed);

// Before an update of the folders in `folder`: restoreSetAside for every
// folder set aside there, then removes what swaps left in
// ".incoming/.replaced" and ".incoming/.swap", and ".incoming" itself when
// nothing else is kept there; the same beside every folder that a link in
// `folder` points to. Throws std::filesystem::filesystem_error.
void cleanInterruptedSwaps(const std::filesystem::path& folder);

}  // namespace kestrun
