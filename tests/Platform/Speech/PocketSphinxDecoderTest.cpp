/*
 * Checks that creating the speech decoder adds no descriptor that a child process would inherit.
 */
#include "Platform/Speech/PocketSphinxDecoder.h"

#include <gtest/gtest.h>

#include "common/InheritableDescriptors.h"

namespace sp = platform::speech;

TEST(PocketSphinxDecoder, LeavesNoDescriptorThatAProgramTheAppStartsWouldInherit) {
  const sp::SpeechModelFiles files = sp::SpeechModelFiles::standard();
  ASSERT_TRUE(files.isInstalled()) << "install pocketsphinx-en-us";
  const auto before = inheritableDescriptors();
  // Still alive during the comparison, so files it keeps open are counted too.
  const sp::PocketSphinxDecoder decoder(files);
  EXPECT_EQ(inheritableDescriptors(), before);
}
