/*
 * Hands out three folder paths, each fixed by a macro when this source is compiled.
 */
#include "common/TestPaths.h"

namespace sayline::testpaths {

const char* sourceDir() { return SAYLINE_TEST_SOURCE_DIR; }
const char* binaryDir() { return SAYLINE_TEST_BINARY_DIR; }
const char* sharedDir() { return SAYLINE_TEST_SHARED_DIR; }

}  // namespace sayline::testpaths
