// The Stream16 screen through a cloud outage around a stop: the last record
// is sent again until the service takes it, also after the screen has gone,
// and the outage is shown once. Stop, then Back, with a pass on the engine.

#include <gtest/gtest.h>

#include "support/OutageScenario.h"
#include "support/StopThenBack.h"
#include "support/Stream16Fixture.h"

namespace {

class Stream16Outage : public stream16::Stream16Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Stream16Outage, TheStoppedStreamsLastWordsReachTheServiceOnceItIsBack) {
  enginestreams::stopDuringAnOutage(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screen, Stream16Outage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterLeavingTheScreen" : "OnTheScreen"; });

class Stream16StopThenBack : public stream16::Stream16Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Stream16StopThenBack, TheEndedRecordAndTheFinalPassWordsReachTheService) {
  enginestreams::stopThenBack(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cloud, Stream16StopThenBack, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AnsweringFiveHundredAtFirst" : "Answering"; });

using Stream16Leaving = stream16::Stream16Fixture;

TEST_F(Stream16Leaving, WithAPassOnTheEngineReturnsAtOnce) { enginestreams::backWithAPassOnTheEngine(*this); }

using Stream16Stop = stream16::Stream16Fixture;

TEST_F(Stream16Stop, AsThePassOnTheEngineEndsKeepsItsWordsInTheEndedRecord) {
  enginestreams::stopAsThePassOnTheEngineEnds(*this);
}

}  // namespace
