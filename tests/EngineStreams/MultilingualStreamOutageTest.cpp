// The multilingual stream screen through a cloud outage around a stop: the
// last record is sent again until the service takes it, also after the
// screen has gone and another stream has started, and the outage is shown
// once. Stop, then Back, with a pass on the engine; and quitting after it.

#include <gtest/gtest.h>

#include "support/OutageScenario.h"
#include "support/StopThenBack.h"
#include "support/StreamStateFixture.h"

using namespace enginestreams;

namespace {

class StreamOutage : public StreamStateFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(StreamOutage, TheStoppedStreamsLastWordsReachTheServiceOnceItIsBack) { stopDuringAnOutage(*this, GetParam()); }

TEST_F(StreamStateFixture, AnotherStreamStartingLeavesAGoneStreamsUndeliveredRecordToArrive) {
  anotherStreamAfterAnOutage(*this);
}

INSTANTIATE_TEST_SUITE_P(Screen, StreamOutage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterLeavingTheScreen" : "OnTheScreen"; });

class MultilingualStopThenBack : public StreamStateFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(MultilingualStopThenBack, TheEndedRecordAndTheFinalPassWordsReachTheService) { stopThenBack(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cloud, MultilingualStopThenBack, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AnsweringFiveHundredAtFirst" : "Answering"; });

TEST_F(StreamStateFixture, LeavingWithAPassOnTheEngineReturnsAtOnce) { backWithAPassOnTheEngine(*this); }

TEST_F(StreamStateFixture, StoppingAsThePassOnTheEngineEndsKeepsItsWordsInTheEndedRecord) {
  stopAsThePassOnTheEngineEnds(*this);
}

class QuitWithAFinalPass : public StreamStateFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitWithAFinalPass, ReturnsPromptlyWithoutWaitingForThePass) {
  quitWithAFinalPassOnTheEngine(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pass, QuitWithAFinalPass, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EndingWhenCancelled" : "RunningOn"; });

}  // namespace
