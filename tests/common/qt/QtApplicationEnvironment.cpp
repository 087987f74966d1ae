// One QApplication for the whole run of a suite of the Qt application:
// queued calls and network replies need an event loop on the test's thread,
// and widgets draw offscreen unless QT_QPA_PLATFORM says otherwise (the
// screenshot run uses a real X server). Compiled into each such suite.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QtGlobal>
#include <memory>

#include "common/qt/DesktopPalette.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    sayline::testsupport::prepareDesktopPalette();
    static int argc = 1;
    static char name[] = "sayline_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    // Named after the suite's executable, so suites keep apart what Qt
    // stores per application.
    QApplication::setApplicationName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section('/', -1));
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
