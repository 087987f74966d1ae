#pragma once
// What a first screen needs around it: private settings, one interface
// language with its translator, tips and captured output.

#include <gtest/gtest.h>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Shell/QuestionState.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

class QuestionViewFixture : public ::testing::Test {
 protected:
  TempSettings settings;
  sayline::LanguageSetting language;
  sayline::InterfaceTranslator translator{language};
  sayline::Tips tips{settings.defaults};
  LineCapture output;
  sayline::StreamOutbox outbox{output.printer()};
  sayline::AppEnvironment environment{settings.defaults, language, tips, outbox, output.printer()};
  sayline::QuestionState state{settings.defaults, language};
};
