/*
 * Compares the filter banks that melFilterBank computes with the published ones, for 80 and 128
 * mels. A short Python script extracts a published bank into a raw file in the test cache, and the
 * test reads that file back as floats.
 */
#include "Kestrun/Models/Conversion/MelFilterBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "common/TestModels.h"

namespace {

// The published Whisper filter banks, read out of their .npz with numpy.
std::vector<float> publishedBank(int nMels) {
  const auto out = testmodels::cacheDir() / ("mel_" + std::to_string(nMels) + ".f32");
  const std::string script = "import numpy as np, sys; np.load(sys.argv[1])['mel_" + std::to_string(nMels) +
                             "'].astype('<f4').tofile(sys.argv[2])";
  std::filesystem::create_directories(testmodels::cacheDir());
  if (testmodels::run({"/usr/bin/python3", "-c", script,
                       (testmodels::sharedDir() / "data" / "whisper-assets" / "mel_filters.npz").string(), out.string()}) != 0) {
    return {};
  }
  std::ifstream in(out, std::ios::binary);
  // Each mel has 201 values, so 80 mels make 16080 floats.
  std::vector<float> values(static_cast<std::size_t>(nMels) * 201);
  in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(float)));
  // A file that is too short leaves the stream failed. That gives an empty vector, as a failed
  // script does, and the caller's size check catches both.
  return in ? values : std::vector<float>{};
}

TEST(MelFilterBank, EqualsThePublishedBanks) {
  for (int nMels : {80, 128}) {
    const auto expected = publishedBank(nMels);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(nMels) * 201) << "numpy could not read the published bank";
    const auto ours = kestrun::conversion::melFilterBank(nMels);
    double worst = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, double(std::fabs(ours[i] - expected[i])));
    EXPECT_EQ(worst, 0.0) << nMels << " mels";  // bit for bit
  }
}

}  // namespace
