#pragma once
// Kept so suites that still include this path build; the fixture lives in
// tests/common/LogCapture.h.
#include "common/LogCapture.h"
