/*
 * Turns the panel's values into one finished reply. make calls encode, which renders each value to
 * JSON text through the local helpers and joins them in a fixed order; the private constructor
 * then stores that text beside constant headers. The time comes in as an argument, so no clock is
 * read here.
 */
#include "Sayline/Server/StreamSnapshot.h"

#include <algorithm>
#include <cstdio>

#include "Sayline/Server/JsonText.h"

namespace sayline {
namespace {

std::string replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// Captions lose their double quotes to apostrophes before encoding: the
// pages and the cloud record have always shown them that way.
std::string caption(const std::string& text) { return jsonText(replaced(text, '"', '\'')); }

std::string timestampText(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  // floor rounds towards the past even before 1970, so the time of day below is never negative. A
  // moment at 07:08:09.9 is written as 07:08:09.
  const auto seconds = floor<std::chrono::seconds>(now);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss time{seconds - day};
  // A four-digit year needs 25 characters and the terminating NUL; snprintf would cut a longer
  // text rather than overrun the buffer.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d +0000", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string StreamSnapshot::encode(const StreamSnapshotValues& values, std::chrono::system_clock::time_point now) {
  const LocalServerBindings& bound = values.bindings;
  // Each value is already JSON text, so the loop below adds quotes to the keys only. The array
  // order is the member order of the reply. canSwapLanguage1 tests the language before its
  // underscore is replaced: "pt_BR" is served as "pt-BR" with false, "fr" as "fr" with true. The
  // second to fourth output languages keep their underscores.
  const std::pair<const char*, std::string> members[] = {
      {"timestamp", jsonText(timestampText(now))},
      {"roomName", jsonText(values.roomName)},
      {"description", jsonText("")},
      {"transcript", caption(bound.transcript)},
      {"isActivelyStreaming", flag(values.isActivelyStreaming)},
      {"translation", caption(bound.translation)},
      {"translation2", caption(bound.translation2)},
      {"inputLanguage", jsonText(replaced(bound.inputLanguage, '_', '-'))},
      {"outputLanguage", jsonText(replaced(bound.outputLanguage, '_', '-'))},
      {"outputLanguage2", jsonText(bound.outputLanguage2)},
      {"outputLanguage3", jsonText(bound.outputLanguage3)},
      {"translation3", caption(bound.translation3)},
      {"outputLanguage4", jsonText(bound.outputLanguage4)},
      {"translation4", caption(bound.translation4)},
      {"displayMode", std::to_string(values.displayMode)},
      {"blockStorage", flag(false)},
      {"uid", jsonText("")},
      {"canSwapLanguage1", flag(bound.outputLanguage.find('_') == std::string::npos)},
      {"backupIP", jsonText(bound.backupIPAddress)},
      {"maxRetries", std::to_string(bound.maxRetriesBeforeFailover)},
  };
  std::string text = "{\n";
  bool first = true;
  for (const auto& [key, value] : members) {
    // The separator goes before every member but the first, because JSON allows no trailing comma.
    if (!first) text += ",\n";
    first = false;
    text += "    \"";
    text += key;
    text += "\": ";
    text += value;
  }
  text += "\n}";
  return text;
}

std::shared_ptr<const StreamSnapshot> StreamSnapshot::make(const StreamSnapshotValues& values,
                                                           std::chrono::system_clock::time_point now) {
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const StreamSnapshot>(new StreamSnapshot(encode(values, now)));
}

StreamSnapshot::StreamSnapshot(std::string body)
    : body_(std::move(body)),
      headers_{{"Content-Type", "application/json"},
               {"Access-Control-Allow-Origin", "*"},
               {"Access-Control-Allow-Headers", "*"},
               {"Access-Control-Allow-Methods", "GET, OPTIONS, POST"},
               {"Access-Control-Allow-Credentials", "false"}} {}

}  // namespace sayline
