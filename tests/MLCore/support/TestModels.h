#pragma once
// Kept so suites that still include this path build; the fixture lives in
// tests/common/TestModels.h.
#include "common/TestModels.h"
