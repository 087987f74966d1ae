#include "Kestrun/Models/Conversion/SafeTensorsStreamWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Platform/MLCore/SafeTensors.h"
#include "common/InheritableDescriptors.h"
#include "common/TemporaryFolder.h"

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
