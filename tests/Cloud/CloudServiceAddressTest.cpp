/*
 * Checks how the stored cloud address is cleaned up when read, and that the service counts as
 * configured exactly when the cleaned address is not empty.
 */
#include "Sayline/Cloud/CloudServiceAddress.h"

#include <gtest/gtest.h>

#include "common/qt/TempSettings.h"

namespace sayline {
namespace {

// A stored value of nullopt leaves the key unset, which is tested apart from a stored empty
// string.
struct AddressCase {
  const char* name;
  std::optional<QString> stored;
  QString read;
};

class CloudServiceAddressRead : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CloudServiceAddressRead, StoredAddressOrNone) {
  TempSettings settings;
  if (GetParam().stored) settings.defaults.setValue(CloudServiceAddress::settingsKey, *GetParam().stored);
  EXPECT_EQ(CloudServiceAddress::read(settings.defaults), GetParam().read);
  EXPECT_EQ(CloudServiceAddress::isConfigured(settings.defaults), !GetParam().read.isEmpty());
}

// Spaces around the address go as well as its trailing slashes, so " / " ends up empty.
const AddressCase kAddresses[] = {
    {"NothingStoredIsNotConfigured", std::nullopt, ""},
    {"EmptyIsNotConfigured", QString(""), ""},
    {"BlankIsNotConfigured", QString(" / "), ""},
    {"StoredAddressIsUsed", QString("http://127.0.0.1:8123"), "http://127.0.0.1:8123"},
    {"TrailingSlashesAreDropped", QString(" https://cloud.example/api// "), "https://cloud.example/api"},
};

// GoogleTest allows only letters, digits and underscores in these names, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Table, CloudServiceAddressRead, ::testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sayline
