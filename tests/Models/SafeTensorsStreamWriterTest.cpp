#include "Kestrun/Models/Conversion/SafeTensorsStreamWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/SafeTensors.h"
#include "common/InheritableDescriptors.h"
#include "common/SmallDisk.h"
#include "common/TemporaryFolder.h"

using kestrun::conversion::DiskFullError;
using kestrun::conversion::SafeTensorsStreamWriter;
using platform::mlcore::TensorType;

// A conversion holds its file open for minutes; a program the app starts
// meanwhile (a browser) must not inherit it.
TEST(SafeTensorsStreamWriter, FileOpenForTheConversionIsNotInheritedAndReadsBackWhole) {
  TemporaryFolder folder;
  const auto path = folder.path / "model.safetensors";
  const auto before = inheritableDescriptors();
  SafeTensorsStreamWriter writer(path, {{"w", TensorType::F32, {2}}}, {{"format", "pt"}});
  EXPECT_EQ(inheritableDescriptors(), before);
  const std::array<float, 2> values{1.5f, -2.0f};
  writer.append(reinterpret_cast<const std::byte*>(values.data()), sizeof values);
  writer.finish();

  const auto file = platform::mlcore::SafeTensorsFile::open(path.string());
  ASSERT_NE(file.find("w"), nullptr);
  EXPECT_EQ(file.toFloat(*file.find("w")), (std::vector<float>{1.5f, -2.0f}));
  EXPECT_EQ(file.metadata().at("format"), "pt");
}

// A conversion onto a disk that fills up says so, where, and how much the
// rest of the file needs, rather than "write failed".
TEST(SafeTensorsStreamWriter, AFullDiskIsNamedWithTheSpaceTheRestOfTheFileNeeds) {
  TemporaryFolder folder;
  const auto result = onSmallDisk(folder.path, 256u << 10, [&] {
    const std::vector<float> values(1u << 20, 0.5f);  // 4 MiB
    try {
      SafeTensorsStreamWriter writer(folder.path / "weights.safetensors", {{"w", TensorType::F32, {1 << 20}}}, {});
      for (std::size_t at = 0; at < values.size(); at += 4096) {
        writer.append(reinterpret_cast<const std::byte*>(values.data() + at), 4096 * sizeof(float));
      }
      writer.finish();
    } catch (const DiskFullError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  });
  if (!result) GTEST_SKIP() << "no process may mount a file system here";
  EXPECT_TRUE(result->starts_with("The disk holding " + folder.path.string() + " is full: the rest of weights.safetensors needs "))
      << *result;
  // About 4 MiB less what fit.
  EXPECT_NE(result->find(" MB there, "), std::string::npos) << *result;
  EXPECT_TRUE(result->ends_with(" are free")) << *result;
}
