#include "Platform/Translation/ApertiumPipeline.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Translation/TranslationError.h"

namespace tr = platform::translation;

namespace {

using namespace std::chrono_literals;

TEST(ApertiumPipeline, AnAnswerThatCameThroughEveryStageIsTheTranslation) {
  tr::ApertiumPipeline pipeline("echo", {{"cat"}, {"cat"}}, 5s);
  EXPECT_EQ(pipeline.translate("Hello [there] ^$"), "Hello [there] ^$");
  EXPECT_EQ(pipeline.translate(""), "");
  EXPECT_EQ(pipeline.startCount(), 1);
}

TEST(ApertiumPipeline, AStageThatLostItsPredecessorIsNoAnswer) {
  // The first stage has closed its output but has not ended yet (as a killed
  // stage looks for a moment); the next one flushes an empty answer of its
  // own at the end of its input, and stays up.
  tr::ApertiumPipeline pipeline("broken", {{"sh", "-c", "exec >&-; exec sleep 30"},
                                           {"sh", "-c", "cat; printf '\\0'; exec sleep 30"}},
                                5s);
  EXPECT_THROW(pipeline.translate("Hello world."), tr::TranslationError);
  EXPECT_EQ(pipeline.startCount(), 2) << "retried once on a new chain";
}

}  // namespace
