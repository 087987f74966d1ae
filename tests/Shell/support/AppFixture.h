#pragma once
// The application under test with a settings file of its own, no crash
// reporting, and its printed lines captured.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Sayline/Shell/SaylineApp.h"
#include "common/qt/LineCapture.h"

class AppFixture : public ::testing::Test {
 protected:
  sayline::SaylineApp::Configuration configuration() {
    sayline::SaylineApp::Configuration result;
    result.settingsFile = dir.filePath(QStringLiteral("settings.conf"));
    result.startReporting = false;
    result.print = output.printer();
    return result;
  }

  QTemporaryDir dir;
  LineCapture output;
};
