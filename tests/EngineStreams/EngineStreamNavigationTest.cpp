/*
 * Asks a template helper to check that the multilingual stream destination opens a
 * MultilingualStreamView, given as its type argument.
 */
#include <gtest/gtest.h>

#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "support/NavigatorOpensScreen.h"

using namespace sayline;

namespace {

TEST(StreamNavigatorForTheEngineScreen, OpensTheEngineStreamScreenForItsDestination) {
  enginestreams::expectNavigatorOpensScreen<MultilingualStreamView>(StreamDestination::multilingualStreamView);
}

}  // namespace
