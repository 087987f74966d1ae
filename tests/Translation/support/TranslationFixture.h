#pragma once
// Real Apertium behind the views, with PackageKit absent (no bus at the
// address) and a fresh settings file per test.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <memory>

#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Settings/UserDefaults.h"
#include "common/qt/LineCapture.h"
#include "common/qt/ShownScreen.h"

class TranslationFixture : public testing::Test {
 protected:
  // Work still running on the pool uses the service, which goes next.
  void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

  // The views name languages in the interface language, English as the
  // application starts, whatever the session's language.
  shown_screen::InterfaceLanguage interfaceLanguage;
  QTemporaryDir dir;
  sayline::UserDefaults defaults{dir.filePath(QStringLiteral("settings.conf"))};
  platform::translation::TranslationService service{
      {}, std::make_unique<platform::translation::PackageKitInstaller>(
              "unix:path=/nonexistent/sayline-test-bus")};
  LineCapture output;
};

// Waits for `count` more emissions of a signal already being spied.
inline bool waitForSignals(QSignalSpy& spy, int count, int timeoutMs = 15000) {
  while (spy.count() < count) {
    if (!spy.wait(timeoutMs)) return false;
  }
  return true;
}
