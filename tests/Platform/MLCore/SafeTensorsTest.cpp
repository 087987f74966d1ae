/*
 * Checks reading, writing and loading of safetensors files, with real files in a temporary
 * directory. Broken headers are written by hand through withHeader and opened through errorOf,
 * which turns the exception into text to search, while well-formed files mostly come from
 * SafeTensorsWriter. The later tests load the same files through WeightSet, which yields weights
 * in 32-bit or 16-bit floats, and compare them with SafeTensorsFile::toFloat or the source values.
 * Files that change or block while being opened or read must end in an MLCoreError, not in a crash
 * or a hang.
 */
#include "Platform/MLCore/SafeTensors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/ThreadPool.h"
#include "Platform/MLCore/WeightSet.h"

namespace platform::mlcore {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own. The process id in the name keeps test processes
// running at the same time apart, and TearDown deletes the directory, so tests run one after
// another in a process can reuse the name.
class SafeTensorsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("safetensors-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file with a hand-written header and `dataBytes` bytes of data.
  fs::path withHeader(const std::string& header, std::size_t dataBytes, std::uint64_t declaredLength = 0) {
    // The counter gives each call a new file, so a test can craft many without overwriting an
    // earlier one.
    const fs::path p = dir_ / ("f" + std::to_string(counter_++) + ".safetensors");
    std::ofstream out(p, std::ios::binary);
    // Zero stands for the header's true length. Any other value is written as it is, which lets a
    // case claim a header longer than the file.
    std::uint64_t n = declaredLength ? declaredLength : header.size();
    // The format opens with the header length as 8 little-endian bytes: 300, or 0x12c, is written
    // as 2c 01 and six zeros. Shifting byte by byte keeps this independent of the host's byte
    // order.
    for (int i = 0; i < 8; ++i) out.put(static_cast<char>((n >> (8 * i)) & 0xff));
    out << header;
    out << std::string(dataBytes, '\0');
    return p;
  }

  // Returns the error text, or an empty string if the file opens. Callers search the result for a
  // non-empty phrase, so a file accepted by mistake fails their check too. An exception of another
  // type is not caught and fails the test.
  std::string errorOf(const fs::path& p) {
    try {
      SafeTensorsFile::open(p.string());
    } catch (const MLCoreError& e) {
      return e.what();
    }
    return "";
  }

  fs::path dir_;
  int counter_ = 0;
};

TEST_F(SafeTensorsFiles, WrittenFileReadsBackWithMetadata) {
  SafeTensorsWriter writer;
  const float values[] = {1, 2, 3, 4, 5, 6};
  writer.addFloat32("a.weight", {2, 3}, values);
  // Little-endian halves: 00 3c is 0x3c00, which is 1, and 00 c0 is 0xc000, which is -2.
  writer.add("b", TensorType::F16, {2}, {std::byte{0x00}, std::byte{0x3c}, std::byte{0x00}, std::byte{0xc0}});
  writer.setMetadata("kind", "test");
  const auto path = (dir_ / "ok.safetensors").string();
  writer.write(path);

  const auto file = SafeTensorsFile::open(path);
  // Metadata sits in the same JSON header but must not be counted as a tensor.
  ASSERT_EQ(file.tensors().size(), 2u);
  EXPECT_EQ(file.metadata().at("kind"), "test");
  EXPECT_EQ(file.toFloat(*file.find("a.weight")), (std::vector<float>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(file.toFloat(*file.find("b")), (std::vector<float>{1, -2}));
}

// One crafted file and a phrase its error must contain. A declaredLength of 0 makes withHeader
// write the true header length.
struct Malformed {
  const char* name;
  std::string header;
  std::size_t dataBytes;
  std::uint64_t declaredLength;
  const char* expected;  // part of the message
};

TEST_F(SafeTensorsFiles, MalformedFilesAreClearErrors) {
  // Most headers here break one rule and are sound otherwise, so the message shows which check
  // fired. In "truncated data" four floats need 16 bytes and the file has 12; in "shape and size
  // disagree" three floats need 12 bytes and the offsets span 8.
  const Malformed cases[] = {
      {"header longer than the file", R"({"w":{"dtype":"F32","shape":[2],"data_offsets":[0,8]}})", 8, 1u << 20, "exceeds the file"},
      {"truncated data", R"({"w":{"dtype":"F32","shape":[4],"data_offsets":[0,16]}})", 12, 0, "\"w\" has data offsets [0, 16)"},
      {"offsets reversed", R"({"w":{"dtype":"F32","shape":[0],"data_offsets":[8,4]}})", 8, 0, "\"w\" has data offsets [8, 4)"},
      {"unknown dtype", R"({"w":{"dtype":"Q4","shape":[2],"data_offsets":[0,8]}})", 8, 0, "\"w\" has the unknown dtype \"Q4\""},
      {"shape and size disagree", R"({"w":{"dtype":"F32","shape":[3],"data_offsets":[0,8]}})", 8, 0, "\"w\" holds 8 bytes at offset 0"},
      {"negative dimension", R"({"w":{"dtype":"F32","shape":[-2],"data_offsets":[0,8]}})", 8, 0, "\"w\" has a shape entry"},
      {"huge shape", R"({"w":{"dtype":"F32","shape":[4294967296,4294967296],"data_offsets":[0,8]}})", 8, 0, "\"w\" has a shape too large"},
      // 2^31 * 2^31 elements of 4 bytes, and 2^62 of 8, are 0 bytes modulo 2^64.
      {"byte count wrapping to zero", R"({"w":{"dtype":"F32","shape":[2147483648,2147483648],"data_offsets":[0,0]}})", 0, 0,
       "\"w\" has a shape too large"},
      {"wide elements wrapping to zero", R"({"w":{"dtype":"F64","shape":[4611686018427387904],"data_offsets":[0,0]}})", 0, 0,
       "\"w\" has a shape too large"},
      {"overlapping tensors",
       R"({"a":{"dtype":"F32","shape":[2],"data_offsets":[0,8]},"b":{"dtype":"F32","shape":[2],"data_offsets":[4,12]}})", 12, 0,
       "overlaps"},
      {"header not JSON", "{nope", 0, 0, "not valid JSON"},
      {"header not an object", "[1,2]", 0, 0, "not a JSON object"},
      {"missing offsets", R"({"w":{"dtype":"F32","shape":[2]}})", 8, 0, "\"w\" has no pair of data_offsets"},
  };
  for (const auto& c : cases) {
    const auto message = errorOf(withHeader(c.header, c.dataBytes, c.declaredLength));
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
  }
}

TEST_F(SafeTensorsFiles, HostileHeadersAreRefusedWhileParsing) {
  // A shape of 65 dimensions of 1, and one with a dimension past the caller's
  // limit: consistent with their byte counts, but no real tensor.
  std::string deepShape = "[1";
  // The string already holds one dimension, so 64 more make 65, one past the default limit of 64.
  // Their product is 1, which agrees with the 4 data bytes and leaves the rank as the reason to
  // refuse.
  for (int i = 1; i < 65; ++i) deepShape += ",1";
  deepShape += "]";
  // The repeated tensor name has separate ranges, [0, 4) and [4, 8), so the overlap check cannot
  // be what refuses it.
  const Malformed cases[] = {
      {"tensor named twice",
       R"({"w":{"dtype":"F32","shape":[1],"data_offsets":[0,4]},"w":{"dtype":"F32","shape":[1],"data_offsets":[4,8]}})", 8, 0,
       "names \"w\" twice"},
      {"field given twice", R"({"w":{"dtype":"F32","dtype":"F16","shape":[1],"data_offsets":[0,4]}})", 4, 0,
       "\"w\" has \"dtype\" twice"},
      {"metadata key twice", R"({"__metadata__":{"k":"a","k":"b"}})", 0, 0, "metadata \"k\" appears twice"},
      {"metadata value not a string", R"({"__metadata__":{"k":{"x":1}}})", 0, 0, "metadata \"k\" is not a string"},
      {"rank past the limit", R"({"w":{"dtype":"F32","shape":)" + deepShape + R"(,"data_offsets":[0,4]}})", 4, 0,
       "\"w\" has a shape of more than 64 dimensions"},
      {"three offsets", R"({"w":{"dtype":"F32","shape":[1],"data_offsets":[0,4,8]}})", 8, 0,
       "\"w\" has no pair of data_offsets"},
  };
  for (const auto& c : cases) {
    const auto message = errorOf(withHeader(c.header, c.dataBytes, c.declaredLength));
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
  }

  // A header past 16 MiB is refused before it is read, however well formed.
  std::string big = R"({"__metadata__":{"pad":")" + std::string(16u << 20, 'a') + R"("}})";
  // The padding alone is 16 * 2^20 = 16777216 bytes, so the JSON around it takes the header past
  // the limit.
  EXPECT_NE(errorOf(withHeader(big, 0)).find("is above the limit of 16777216 bytes"), std::string::npos);
}

TEST_F(SafeTensorsFiles, LimitsBoundShapesAndLeaveOutTensorsNobodyReads) {
  // The ranges [0, 24), [24, 48) and [48, 52) fill the 52 data bytes without gaps. The extra
  // "note" field, with its nested values, must be skipped without upsetting the fields that count.
  const auto path = withHeader(R"({"keep":{"dtype":"F32","shape":[2,3],"data_offsets":[0,24]},)"
                               R"("other":{"dtype":"F32","shape":[6],"data_offsets":[24,48]},)"
                               R"("extra":{"dtype":"F32","shape":[1],"data_offsets":[48,52],"note":{"a":[1,[2]]}}})",
                               52)
                        .string();
  SafeTensorsLimits limits;
  // The filter drops a tensor from the result, so find gives null for it as for a name that is not
  // in the file.
  limits.keep = [](const std::string& name) { return name != "other"; };
  const auto file = SafeTensorsFile::open(path, limits);
  ASSERT_EQ(file.tensors().size(), 2u);
  EXPECT_EQ(file.tensors()[0].name, "keep");
  EXPECT_EQ(file.tensors()[0].shape, (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(file.find("other"), nullptr);

  // "keep" has rank 2 and is now refused, although the same file opened under the default limit.
  limits.maxRank = 1;
  try {
    SafeTensorsFile::open(path, limits);
    ADD_FAILURE() << "a rank of 2 passed a limit of 1";
  } catch (const MLCoreError& error) {
    EXPECT_NE(std::string(error.what()).find("\"keep\" has a shape of more than 1 dimensions"), std::string::npos);
  }
  limits.maxRank = 4;
  // The rank limit is raised again so that the dimension check is the one that fires. "other" is
  // refused for its 6 even though the filter leaves it out: limits apply to skipped tensors as
  // well.
  limits.maxDimension = 5;
  try {
    SafeTensorsFile::open(path, limits);
    ADD_FAILURE() << "a dimension of 6 passed a limit of 5";
  } catch (const MLCoreError& error) {
    EXPECT_NE(std::string(error.what()).find("\"other\" has a dimension of 6, above the limit of 5"), std::string::npos);
  }
}

TEST_F(SafeTensorsFiles, AHeaderOfManyKeysReadsWhole) {
  // Many metadata keys and tensors, each kept once, in file order.
  std::string header = R"({"__metadata__":{)";
  // Commas go between keys, so the first one has none. The tensors below all start with a comma
  // because the metadata object precedes them.
  for (int i = 0; i < 20000; ++i) header += (i ? "," : "") + ("\"k" + std::to_string(i) + "\":\"v\"");
  header += "}";
  for (int i = 0; i < 5000; ++i) {
    header += ",\"t" + std::to_string(i) + R"(":{"dtype":"U8","shape":[1],"data_offsets":[)" + std::to_string(i) + "," +
              std::to_string(i + 1) + "]}";
  }
  header += "}";
  const auto file = SafeTensorsFile::open(withHeader(header, 5000).string());
  EXPECT_EQ(file.metadata().size(), 20000u);
  ASSERT_EQ(file.tensors().size(), 5000u);
  EXPECT_EQ(file.tensors()[4999].name, "t4999");
  // Tensor i is the single byte [i, i + 1), so its name tells where it must begin.
  EXPECT_EQ(file.find("t1234")->begin, 1234u);
}

TEST_F(SafeTensorsFiles, TooShortAndMissingFilesAreErrors) {
  const fs::path shortFile = dir_ / "short";
  // The temporary stream is closed at the end of this statement, so the three bytes are on disk
  // before the file is opened. They are fewer than the 8 bytes of the length field.
  std::ofstream(shortFile) << "abc";
  EXPECT_NE(errorOf(shortFile).find("too short"), std::string::npos);
  EXPECT_NE(errorOf(dir_ / "absent").find("cannot open"), std::string::npos);
}

TEST_F(SafeTensorsFiles, TensorsWithoutElementsReadAndWriteAsEmpty) {
  // A zero anywhere in the shape makes the count zero, as in [3, 0]. All four tensors share the
  // range [0, 0), which must not be taken for an overlap.
  const auto crafted = SafeTensorsFile::open(withHeader(R"({"f32":{"dtype":"F32","shape":[0],"data_offsets":[0,0]},)"
                                                        R"("f16":{"dtype":"F16","shape":[3,0],"data_offsets":[0,0]},)"
                                                        R"("bf16":{"dtype":"BF16","shape":[0,2],"data_offsets":[0,0]},)"
                                                        R"("f64":{"dtype":"F64","shape":[0],"data_offsets":[0,0]}})",
                                                        0)
                                                 .string());
  ASSERT_EQ(crafted.tensors().size(), 4u);
  const WeightSet weights(crafted.path());
  for (const auto& tensor : crafted.tensors()) {
    EXPECT_EQ(tensor.count(), 0) << tensor.name;
    EXPECT_TRUE(crafted.bytes(tensor).empty()) << tensor.name;
    EXPECT_TRUE(crafted.toFloat(tensor).empty()) << tensor.name;
    // As the networks load them, in either width: nothing is copied.
    for (const bool half : {false, true}) {
      const Weight weight = weights.as(tensor.name, tensor.shape, half);
      EXPECT_EQ(weight.shape, tensor.shape) << tensor.name;
      EXPECT_EQ(weight.isHalf, half) << tensor.name;
    }
  }

  SafeTensorsWriter writer;
  // A null pointer is allowed here because 4 * 0 elements leave nothing to read from it.
  writer.addFloat32("none", {4, 0}, nullptr);
  const auto path = (dir_ / "empty.safetensors").string();
  writer.write(path);
  const auto written = SafeTensorsFile::open(path);
  ASSERT_NE(written.find("none"), nullptr);
  EXPECT_TRUE(written.toFloat(*written.find("none")).empty());
}

// Weights are read from the file in blocks and converted as they come: every
// float type into either width, tensors longer than a block and data at an
// odd offset give what the whole tensor widened at once gives.
TEST_F(SafeTensorsFiles, WeightsReadInEitherWidthFromEveryFloatType) {
  const std::size_t n = 10007;  // past several blocks of every type
  std::vector<float> values(n);
  // Gives whole numbers from -498 to 498 scaled by 2^-6 up to 2^2; for i = 1 this is -497 / 32 =
  // -15.53125. Nine significant bits fit a half exactly but not a BF16, so the expected values are
  // taken from the file and not from this array.
  for (std::size_t i = 0; i < n; ++i) values[i] = std::ldexp(static_cast<float>(i % 997) - 498.f, static_cast<int>(i % 9) - 6);
  const auto bytesOf = [&](TensorType type) {
    std::vector<std::byte> out(n * elementSize(type));
    for (std::size_t i = 0; i < n; ++i) {
      if (type == TensorType::F32) std::memcpy(&out[4 * i], &values[i], 4);
      if (type == TensorType::F64) {
        const double d = values[i];
        std::memcpy(&out[8 * i], &d, 8);
      }
      if (type == TensorType::F16) {
        const std::uint16_t h = floatToHalf(values[i]);
        std::memcpy(&out[2 * i], &h, 2);
      }
      if (type == TensorType::BF16) {
        std::uint32_t bits;
        std::memcpy(&bits, &values[i], 4);
        // A BF16 is the upper half of a float's bits, so the shift cuts off low mantissa bits
        // without rounding: -15.53125 becomes -15.5.
        const auto b = static_cast<std::uint16_t>(bits >> 16);
        std::memcpy(&out[2 * i], &b, 2);
      }
    }
    return out;
  };
  SafeTensorsWriter writer;
  for (const TensorType type : {TensorType::F32, TensorType::F16, TensorType::BF16, TensorType::F64}) {
    writer.add(std::string(toString(type)), type, {static_cast<std::int64_t>(n)}, bytesOf(type));
  }
  const auto path = (dir_ / "types.safetensors").string();
  writer.write(path);
  // An F16 tensor one byte into the data.
  const auto half = bytesOf(TensorType::F16);
  // The range is [1, 1 + 2 * 10007) = [1, 20015). The file is created with no data, and the real
  // bytes are appended below.
  const fs::path odd = withHeader(R"({"odd":{"dtype":"F16","shape":[)" + std::to_string(n) + R"(],"data_offsets":[1,)" +
                                      std::to_string(1 + half.size()) + "]}}",
                                  0);
  {
    // Opening for both reading and writing keeps the header that is already there, and ate starts
    // at the end of it. The block closes the stream, so the data is written out before the file is
    // read.
    std::fstream out(odd, std::ios::binary | std::ios::in | std::ios::out | std::ios::ate);
    out.put('\0');
    out.write(reinterpret_cast<const char*>(half.data()), static_cast<std::streamsize>(half.size()));
  }

  for (const auto& file : {path, odd.string()}) {
    const WeightSet weights(file);
    const auto source = SafeTensorsFile::open(file);
    for (const auto& tensor : source.tensors()) {
      const std::vector<float> wide = source.toFloat(tensor);
      const Weight f32 = weights.as(tensor.name, tensor.shape, false);
      const Weight f16 = weights.as(tensor.name, tensor.shape, true);
      const float* scratch = weights.widened(tensor.name, tensor.shape, 0);
      for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(f32.f32()[i], wide[i]) << tensor.name << " " << i;
        // The 16-bit weight must equal the float value rounded once by the scalar conversion,
        // whatever type the file stores.
        ASSERT_EQ(f16.f16()[i], floatToHalf(wide[i])) << tensor.name << " " << i;
        ASSERT_EQ(scratch[i], wide[i]) << tensor.name << " " << i;
      }
    }
  }
}

// A large tensor is read in pieces on the loading network's pool, a small one
// on the calling thread: either way the values as stored. A weight file cut
// short after it was opened (replaced in place while a model loads) fails the
// load with an error, from any piece; read through the mapping, the pages
// past the new end would kill the process.
TEST_F(SafeTensorsFiles, LargeTensorsReadInPiecesAndAFileCutShortIsAnError) {
  // 3 * 2^20 floats are 12 MiB and 2^10 floats are 4 KiB, one tensor on each side of the size at
  // which reading is split.
  std::vector<float> large(3u << 20), small(1u << 10);
  // The pattern repeats every 4099 elements, an odd number, so a piece read from an offset wrong
  // by a power of two elements cannot match by chance. All values are whole numbers that a float
  // holds exactly.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<float>(i % 4099) - 2000.f;
  for (std::size_t i = 0; i < small.size(); ++i) small[i] = 0.5f * static_cast<float>(i);
  SafeTensorsWriter writer;
  writer.addFloat32("small", {static_cast<std::int64_t>(small.size())}, small.data());
  writer.addFloat32("large", {static_cast<std::int64_t>(large.size())}, large.data());
  const auto path = (dir_ / "cut.safetensors").string();
  writer.write(path);
  ThreadPool pool(4);
  // Null means no pool, so the reads stay on the calling thread. The cast gives both list entries
  // the same type, which the braced list needs.
  for (ThreadPool* on : {static_cast<ThreadPool*>(nullptr), &pool}) {
    const WeightSet weights(path);
    weights.readOn(on);
    EXPECT_EQ(std::memcmp(weights.float32("small", {1 << 10}).f32(), small.data(), small.size() * 4), 0);
    EXPECT_EQ(std::memcmp(weights.float32("large", {3 << 20}).f32(), large.data(), large.size() * 4), 0);
  }

  // Must be opened before the cut, so that the full size is what it knows. Opened afterwards, the
  // file would be refused at once for offsets past its end, and the read would not be tested.
  const WeightSet weights(path);
  // Removes 12 MiB / 3 = 4 MiB from the end. That is far more than the small tensor holds, so the
  // large one loses data whichever of the two is stored last.
  fs::resize_file(path, fs::file_size(path) - large.size() * 4 / 3);
  for (ThreadPool* on : {static_cast<ThreadPool*>(nullptr), &pool}) {
    weights.readOn(on);
    for (const bool half : {false, true}) {
      try {
        weights.as("large", {3 << 20}, half);
        ADD_FAILURE() << "read past the end of the file";
      } catch (const MLCoreError& e) {
        EXPECT_NE(std::string(e.what()).find("shorter than when it was opened"), std::string::npos) << e.what();
      }
    }
  }
}

TEST_F(SafeTensorsFiles, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  const fs::path pipe = dir_ / "weights.safetensors";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
  // Opening a pipe for reading normally waits until someone opens it for writing. Doing it on
  // another thread lets the test notice the wait and report it.
  auto opening = std::async(std::launch::async, [&] { return errorOf(pipe); });
  if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "opening a named pipe blocked";
    // Release the blocked reader so the test ends.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  EXPECT_NE(opening.get().find("not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace platform::mlcore
