/*
 * Runs a whole SaylineApp inside the test process and checks its main windows, its Help window,
 * its language switch and its tips set-up. Each test builds the app from the fixture's
 * configuration, acts through the menu action or the app's own methods, then reads widgets and
 * captured print lines. Work that the app leaves to the Qt event loop has not happened until a
 * test waits or flushes events, so the order of waits and checks matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>

#include "Sayline/SaylineApp.h"
#include "support/LineCapture.h"

using namespace sayline;

class SaylineAppTest : public ::testing::Test {
 protected:
  // The configuration draws on dir and output, which belong to the fixture and so outlive the app,
  // a local of each test body.
  SaylineApp::Configuration configuration() {
    SaylineApp::Configuration result;
    result.settingsFile = dir.filePath(QStringLiteral("settings.conf"));
    result.startReporting = false;
    result.print = output.printer();
    return result;
  }
  // Hidden widgets are skipped, so a Help window that has closed but is not yet deleted does not
  // count.
  static int helpWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowTitle() == "Help") ++count;
    return count;
  }

  QTemporaryDir dir;
  LineCapture output;
};

TEST_F(SaylineAppTest, OpensOneMainWindowOnTheFirstScreenAndSubscribesToMetrics) {
  SaylineApp app(configuration());
  EXPECT_EQ(app.languageSettings().locale().name().left(2), "en");
  EXPECT_FALSE(app.helpOpened());
  EXPECT_FALSE(app.showingInspector());
  MainWindow* window = app.openMainWindow();
  EXPECT_EQ(window->minimumSize(), QSize(1000, 700));
  // Qt holds a resize to the minimum size, so asking for 400 by 300 must still leave at least 1000
  // by 700.
  window->resize(400, 300);
  EXPECT_GE(window->width(), 1000);
  EXPECT_GE(window->height(), 700);
  EXPECT_EQ(window->rootView()->currentScreen(), window->rootView()->rolePage());
  EXPECT_EQ(window->helpMenu()->actions().size(), 1);
  EXPECT_EQ(window->helpAction()->text(), "Help");

  QTest::qWait(50);  // launching finishes and tips are configured from the event loop
  ASSERT_NE(app.appDelegate().metricManager(), nullptr);
  EXPECT_TRUE(app.appDelegate().metricManager()->isSubscribed());
  EXPECT_TRUE(app.tips().isConfigured());
  EXPECT_EQ(output.count("[METRICS] Started MetricKit collection"), 1);
}

TEST_F(SaylineAppTest, HelpOpensOneWindowAtATimeAndAFreshOneAfterClosing) {
  SaylineApp app(configuration());
  MainWindow* window = app.openMainWindow();
  window->helpAction()->trigger();
  ASSERT_TRUE(app.helpOpened());
  // QPointer becomes null when its widget is deleted, which is how the test later tells a closed
  // window from a destroyed one.
  QPointer<QWidget> first = app.helpWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->windowTitle(), "Help");
  EXPECT_EQ(first->size(), QSize(320, 420));
  EXPECT_NE(first->findChild<HelpView*>(), nullptr);

  window->helpAction()->trigger();
  EXPECT_EQ(app.helpWindow(), first.data());
  EXPECT_EQ(helpWindowCount(), 1);

  first->close();
  // A deferred delete waits for the event loop, which is not running here, so it is flushed by
  // hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(app.helpOpened());
  EXPECT_TRUE(first.isNull()) << "a closed Help window is not reused";

  window->helpAction()->trigger();
  ASSERT_NE(app.helpWindow(), nullptr);
  EXPECT_EQ(app.helpWindow()->size(), QSize(320, 420));
  const QPoint centre = app.helpWindow()->screen()->availableGeometry().center();
  // The Manhattan length is the sum of both offsets: 2 pixels across and 2 down pass, 3 and 2 do
  // not.
  EXPECT_LE((app.helpWindow()->geometry().center() - centre).manhattanLength(), 4)
      << "centred again: " << app.helpWindow()->geometry().x() << "," << app.helpWindow()->geometry().y() << " screen " << centre.x() << "," << centre.y();
  EXPECT_EQ(helpWindowCount(), 1);
}

TEST_F(SaylineAppTest, ALanguageChangeReachesEveryWindow) {
  SaylineApp app(configuration());
  MainWindow* first = app.openMainWindow();
  MainWindow* second = app.openMainWindow();
  // Both windows are already open, so their texts have to change in place.
  app.languageSettings().setLocale(QLocale(QStringLiteral("es")));
  for (MainWindow* window : {first, second}) {
    EXPECT_EQ(window->helpAction()->text(), "Ayuda");
    EXPECT_EQ(window->rootView()->organizerCard()->titleText(), "Un organizador de eventos");
  }
  app.languageSettings().setLocale(QLocale(QStringLiteral("en")));
  EXPECT_EQ(first->helpAction()->text(), "Help");
}

TEST_F(SaylineAppTest, ASecondTipsConfigurationIsReportedAndIgnored) {
  SaylineApp app(configuration());
  // No event loop has run yet, so the app has not configured tips by itself: this call succeeds
  // and only the next one prints a failure.
  app.configureTips();
  app.configureTips();
  EXPECT_EQ(output.count("Unable to configure tips: "), 1);
  EXPECT_TRUE(app.tips().isConfigured());
}
