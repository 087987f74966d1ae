#pragma once
// Free functions over the result records: word-list comparison for confirming
// words across hypotheses, merging partial results, and small segment helpers.
// All are pure and thread-safe, and never fail.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Kestrun/Transcription/TranscriptionResult.h"

namespace kestrun {

// The comparison form of a word: trimmed (Unicode white space), lower-cased
// (locale-independent), hyphen-minus as space, punctuation (P*) removed, runs
// of plain spaces collapsed to one. No second trim.
std::string normalized(std::string_view text);

// The second list's leading elements whose normalised words equal (up to
// canonical equivalence) those of the first list at the same positions.
std::vector<WordTiming> findLongestCommonPrefix(const std::vector<WordTiming>& first,
                                                const std::vector<WordTiming>& second);

// The second list without its common prefix with the first.
std::vector<WordTiming> findLongestDifferentSuffix(const std::vector<WordTiming>& first,
                                                   const std::vector<WordTiming>& second);

// One result from several partial ones. Text: the confirmed words joined
// without separator when given (even empty), else every entry's text joined by
// one space (an absent entry counts as empty). Segments of the k-th present
// result get id k + j. Language of the first present result, else "en".
// Timings merged field by field; seekTime absent.
TranscriptionResult mergeTranscriptionResults(const std::vector<std::optional<TranscriptionResult>>& results,
                                              const std::optional<std::vector<WordTiming>>& confirmedWords = std::nullopt);

// The segment shifted by `seekTime` seconds (seek by seekTime * 16000 samples).
// REQUIRES: a finite seekTime whose shift keeps seek within 64 bits.
TranscriptionSegment updateSegmentTimings(const TranscriptionSegment& segment, float seekTime);

// One line per segment: "[start --> end] text" (two decimals) or the text alone.
std::vector<std::string> formatSegments(const std::vector<TranscriptionSegment>& segments, bool withTimestamps);

// True when some segment starts exactly where `segment` starts.
bool containsSegment(const std::vector<TranscriptionSegment>& segments, const TranscriptionSegment& segment);

// Per-item outcome of a batch: the item's results or the error that stopped it.
using TranscriptionOutcome = std::variant<std::vector<TranscriptionResult>, std::exception_ptr>;

// The results of each item, or none where it failed (the error is dropped).
std::vector<std::optional<std::vector<TranscriptionResult>>> resultValuesOrNil(
    const std::vector<TranscriptionOutcome>& outcomes);

}  // namespace kestrun
