#pragma once
// Where a test finds the checkout, the build folder and the shared data.
// Only TestPaths.cpp is compiled with the paths: no other test object
// carries the path of its checkout, so the compiler cache serves every
// checkout (and a fresh clone in CI) alike.

namespace sayline::testpaths {

const char* sourceDir();
const char* binaryDir();
const char* sharedDir();

}  // namespace sayline::testpaths

#define SAYLINE_SOURCE_DIR (::sayline::testpaths::sourceDir())
#define SAYLINE_BINARY_DIR (::sayline::testpaths::binaryDir())
#define SAYLINE_SHARED_DIR (::sayline::testpaths::sharedDir())
