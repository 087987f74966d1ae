#pragma once
// What the organizer set-up hands to the stream screen it opens.

#include <QString>
#include <memory>

namespace kestrun {
class Kestrun;
}

namespace sayline {

// The four stream screens the start card can open.
enum class StreamDestination {
  stream16View,           // on-device engine, every model but the large multilingual one
  multilingualStreamView, // on-device engine with the large multilingual model
  stream26View,           // the system speech analyzer
  streamView,             // the older system recognizer
};

// Plain values, copied when handed on. The engine is shared with the set-up
// screen, which keeps its own reference; the receiver calls into it only on
// the main thread while no other screen records with it.
struct StreamHandOver {
  StreamDestination destination = StreamDestination::streamView;
  QString streamName;          // "RoomName", capitalised
  QString description;
  QString outputLanguageCode;  // empty for the system analyzer's screen
  std::shared_ptr<kestrun::Kestrun> engine;  // the loaded engine, only for the engine screens
};

}  // namespace sayline
