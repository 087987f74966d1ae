#pragma once
// The multilingual stream screen's widgets over its real state
// (EngineStreamViewFixture); its translators run on Qt timers.

#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "support/EngineStreamViewFixture.h"
#include "support/StreamStateFixture.h"

namespace enginestreams {

using StreamViewFixture = EngineStreamViewFixture<StreamStateFixture, sayline::MultilingualStreamView>;

}  // namespace enginestreams
