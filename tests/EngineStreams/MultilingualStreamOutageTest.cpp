// The multilingual stream screen through a cloud outage around a stop: the
// last record is sent again until the service takes it, also after the
// screen has gone and another stream has started, and the outage is shown
// once.

#include <gtest/gtest.h>

#include "support/OutageScenario.h"
#include "support/StreamStateFixture.h"

using namespace enginestreams;

namespace {

class StreamOutage : public StreamStateFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(StreamOutage, TheStoppedStreamsLastWordsReachTheServiceOnceItIsBack) { stopDuringAnOutage(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screen, StreamOutage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterLeavingTheScreen" : "OnTheScreen"; });

TEST_F(StreamStateFixture, AnotherStreamStartingLeavesAGoneStreamsUndeliveredRecordToArrive) {
  anotherStreamAfterAnOutage(*this);
}

}  // namespace
