#pragma once
// An engine stream screen over its own state type: makes its state from the
// screen's environment, hands it to EngineStreamView as the session, and
// gives the screen its state typed. `State` is an EngineStreamSession whose
// constructor takes its Dependencies, the stream's name and description, the
// first output language and the engine.
//
// Thread: GUI thread only.

#include <memory>
#include <utility>

#include "Sayline/EngineStreams/EngineStreamView.h"

namespace kestrun {
class Kestrun;
}

namespace sayline {

template <typename State>
class EngineStreamScreen : public EngineStreamView {
 public:
  State& state() { return static_cast<State&>(session()); }
  const State& state() const { return static_cast<const State&>(session()); }

 protected:
  template <typename Services, typename Own>
  EngineStreamScreen(const EngineStreamEnvironment<Services, Own>& environment, Traits traits, QString streamName,
                     QString description, QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine,
                     std::function<void()> leave, QWidget* parent)
      : EngineStreamView(environment.common(), std::move(traits),
                         std::make_unique<State>(environment.stateDependencies(), std::move(streamName),
                                                 std::move(description), std::move(outputLanguage), std::move(engine)),
                         std::move(leave), parent) {}
};

}  // namespace sayline
