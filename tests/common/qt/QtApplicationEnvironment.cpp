// One QApplication for the whole run of a suite of the Qt application:
// queued calls and network replies need an event loop on the test's thread,
// and widgets draw offscreen unless QT_QPA_PLATFORM says otherwise (the
// screenshot run uses a real X server). Compiled into each such suite.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <memory>
#include <string>

#include "common/qt/DesktopPalette.h"

namespace {

// A symbol the application asks for that is not shipped draws nothing, a
// blank button: SymbolIcon warns of it, and the suite fails on it, naming
// the test that drew it.
QtMessageHandler earlierHandler = nullptr;
QStringList unknownSymbols;

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("SymbolIcon: no symbol named"))) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    unknownSymbols << (test ? QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name()) + ": "
                            : QString()) +
                          message;
  }
  if (earlierHandler)
    earlierHandler(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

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
    earlierHandler = qInstallMessageHandler(watchMessages);
  }
  void TearDown() override {
    qInstallMessageHandler(earlierHandler);
    for (const QString& unknown : unknownSymbols) ADD_FAILURE() << unknown.toStdString();
    application_.reset();
  }

 private:
  std::unique_ptr<QApplication> application_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
