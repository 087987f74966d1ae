/*
 * Checks that the stream navigator opens a Stream16View for the stream16View destination, using
 * the helper shared between screens.
 */
#include <gtest/gtest.h>

#include "Sayline/EngineStreams/Stream16View.h"
#include "support/NavigatorOpensScreen.h"

using namespace sayline;

namespace {

TEST(StreamNavigatorForTheStream16Screen, OpensTheStream16ScreenForItsDestinationWithTheHandedOverStream) {
  enginestreams::expectNavigatorOpensScreen<Stream16View>(StreamDestination::stream16View);
}

}  // namespace
