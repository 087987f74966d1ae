/*
 * Checks a list of reserved speech locales that is kept in a file: its order, duplicates, limit,
 * refused locales and storage failures. The fixture gives each test a fresh temporary folder and a
 * path inside it. Opening another inventory on the same path shows what really reached the file,
 * and codeOf turns a thrown SpeechError into a code that can be compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/SpeechError.h"
#include "common/TemporaryFolder.h"

namespace sp = platform::speech;

namespace {

std::vector<std::string> identifiers(const std::vector<sp::SpeechLocale>& locales) {
  std::vector<std::string> ids;
  for (const auto& locale : locales) ids.push_back(locale.identifier());
  return ids;
}

// An exception of another type passes through and fails the test. If nothing is thrown, the
// failure is recorded here and the returned code is just a filler.
sp::SpeechErrorCode codeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const sp::SpeechError& error) {
    return error.code();
  }
  ADD_FAILURE() << "no SpeechError was thrown";
  return sp::SpeechErrorCode::internalServiceError;
}

class AssetInventoryInFolder : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  // Must be declared after folder, since members are initialised in that order. The "speech"
  // folder is not created here, so a first reserve starts without it.
  std::filesystem::path file = folder.path / "speech" / "reserved";
};

TEST_F(AssetInventoryInFolder, KeepsReservationsInOrderAcrossInstances) {
  {
    sp::AssetInventory inventory(file);
    EXPECT_TRUE(inventory.reservedLocales().empty());
    EXPECT_TRUE(inventory.reserve(sp::SpeechLocale("en_US")));
    EXPECT_TRUE(inventory.reserve(sp::SpeechLocale("en_GB")));
    // Given with a hyphen but expected back as "en_AU" below, so identifiers are stored in one
    // spelling.
    EXPECT_TRUE(inventory.reserve(sp::SpeechLocale("en-AU")));
    EXPECT_FALSE(inventory.reserve(sp::SpeechLocale("en_US")));
  }
  sp::AssetInventory reopened(file);
  EXPECT_EQ(identifiers(reopened.reservedLocales()), (std::vector<std::string>{"en_US", "en_GB", "en_AU"}));
  EXPECT_TRUE(reopened.release(sp::SpeechLocale("en_GB")));
  EXPECT_FALSE(reopened.release(sp::SpeechLocale("en_GB")));
  // Read by a new instance while reopened is still alive, so release has to write the file at once
  // and not on destruction.
  EXPECT_EQ(identifiers(sp::AssetInventory(file).reservedLocales()), (std::vector<std::string>{"en_US", "en_AU"}));
}

TEST_F(AssetInventoryInFolder, RefusesAReservationBeyondTheLimitUntilOneIsReleased) {
  sp::AssetInventory inventory(file);
  const std::vector<std::string> five{"en_US", "en_GB", "en_AU", "en_CA", "en_IE"};
  for (const auto& id : five) ASSERT_TRUE(inventory.reserve(sp::SpeechLocale(id)));

  // Five is the limit: the sixth locale throws, and the list must be the same as before.
  EXPECT_EQ(codeOf([&] { inventory.reserve(sp::SpeechLocale("en_NZ")); }), sp::SpeechErrorCode::tooManyReservedLocales);
  EXPECT_EQ(identifiers(inventory.reservedLocales()), five);
  EXPECT_FALSE(inventory.reserve(sp::SpeechLocale("en_CA")));  // already held: no error at the limit

  ASSERT_TRUE(inventory.release(sp::SpeechLocale("en_US")));
  EXPECT_TRUE(inventory.reserve(sp::SpeechLocale("en_NZ")));
  // The released en_US was first, yet en_NZ goes to the end: a new reservation does not take over
  // the freed place.
  EXPECT_EQ(identifiers(inventory.reservedLocales()),
            (std::vector<std::string>{"en_GB", "en_AU", "en_CA", "en_IE", "en_NZ"}));
}

TEST_F(AssetInventoryInFolder, RefusesLocalesNoTranscriberServes) {
  sp::AssetInventory inventory(file);
  // The list file holds one identifier per line, so an identifier with a line break in it would
  // read back as two entries.
  for (const char* id : {"fr_FR", "", "en US", "en_US\nfr_FR"}) {
    EXPECT_EQ(codeOf([&] { inventory.reserve(sp::SpeechLocale(id)); }), sp::SpeechErrorCode::unsupportedLocale) << id;
  }
  EXPECT_TRUE(inventory.reservedLocales().empty());
}

TEST_F(AssetInventoryInFolder, ReadsAHandEditedListWithoutBlankOrRepeatedLines) {
  std::filesystem::create_directories(file.parent_path());
  // Five lines become two entries: the empty one, the blank one and the second en_US are dropped.
  std::ofstream(file) << "en_US\n\n  \nen_GB\nen_US\n";
  EXPECT_EQ(identifiers(sp::AssetInventory(file).reservedLocales()), (std::vector<std::string>{"en_US", "en_GB"}));
}

TEST_F(AssetInventoryInFolder, ReportsAListThatCannotBeStored) {
  std::ofstream(folder.path / "speech") << "a file where the folder should be";
  // Opening the inventory must not throw; the error is expected from reserve, which has to write.
  sp::AssetInventory inventory(file);
  EXPECT_EQ(codeOf([&] { inventory.reserve(sp::SpeechLocale("en_US")); }), sp::SpeechErrorCode::assetStorageFailed);
}

}  // namespace
