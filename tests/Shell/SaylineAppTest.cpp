/*
 * Drives the application object through its real windows: a test builds a SaylineApp from the
 * fixture's configuration, opens windows, triggers their actions and reads texts, sizes and
 * visibility back. Apps built in the same test share one settings file, which is how a second run
 * can see what the first one saved. Deletion after a close is deferred, so tests that depend on it
 * deliver those events by hand. Two tests need no window: one covers argument parsing, the other
 * the installed desktop file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Sayline/Shell/HelpView.h"
#include "Sayline/Shell/RoleCardView.h"
#include "Sayline/Shell/SaylineApp.h"
#include "Sayline/Shell/SingleInstance.h"
#include "common/TestPaths.h"
#include "common/qt/LineCapture.h"
#include "support/AppFixture.h"

using namespace sayline;

class SaylineAppTest : public AppFixture {
 protected:
  // Finds windows by their English title, so the count holds only while the interface is in
  // English; a hidden Help window is not counted.
  static int helpWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowTitle() == "Help") ++count;
    return count;
  }
};

TEST_F(SaylineAppTest, OpensOneMainWindowOnTheFirstScreenAndSubscribesToMetrics) {
  SaylineApp app(configuration());
  EXPECT_EQ(app.languageSettings().locale().name().left(2), "en");
  EXPECT_FALSE(app.helpOpened());
  EXPECT_FALSE(app.showingInspector());
  MainWindow* window = app.openMainWindow();
  EXPECT_EQ(window->minimumSize(), QSize(1000, 700));
  // Qt clamps a resize to the minimum size, so asking for 400 by 300 must still leave at least
  // 1000 by 700.
  window->resize(400, 300);
  EXPECT_GE(window->width(), 1000);
  EXPECT_GE(window->height(), 700);
  EXPECT_EQ(window->rootView()->currentScreen(), window->rootView()->rolePage());
  EXPECT_EQ(window->helpMenu()->actions().size(), 1);
  EXPECT_EQ(window->helpAction()->text(), "&Help");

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
  QPointer<QWidget> first = app.helpWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->windowTitle(), "Help");
  EXPECT_EQ(first->size(), QSize(320, 420));
  EXPECT_NE(first->findChild<HelpView*>(), nullptr);

  window->helpAction()->trigger();
  EXPECT_EQ(app.helpWindow(), first.data());
  EXPECT_EQ(helpWindowCount(), 1);

  first->close();
  // Closing leaves the widget's deletion to a queued event; delivering it here lets the null check
  // on the QPointer below see the result without running the event loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(app.helpOpened());
  EXPECT_TRUE(first.isNull()) << "a closed Help window is not reused";

  window->helpAction()->trigger();
  ASSERT_NE(app.helpWindow(), nullptr);
  EXPECT_EQ(app.helpWindow()->size(), QSize(320, 420));
  const QPoint centre = app.helpWindow()->screen()->availableGeometry().center();
  // manhattanLength adds the horizontal and vertical distances, so an offset of 2 and 2 passes and
  // one of 3 and 2 fails. The centre of an even-sized rectangle is rounded, so exact equality is
  // not asked for.
  EXPECT_LE((app.helpWindow()->geometry().center() - centre).manhattanLength(), 4)
      << "centred again: " << app.helpWindow()->geometry().x() << "," << app.helpWindow()->geometry().y() << " screen " << centre.x() << "," << centre.y();
  EXPECT_EQ(helpWindowCount(), 1);
}

TEST_F(SaylineAppTest, ALanguageChangeReachesEveryWindow) {
  SaylineApp app(configuration());
  MainWindow* first = app.openMainWindow();
  MainWindow* second = app.openMainWindow();
  // Both windows are already open here, so their texts have to change in place; a translation
  // applied only at construction would fail.
  app.languageSettings().setLocale(QLocale(QStringLiteral("es")));
  for (MainWindow* window : {first, second}) {
    EXPECT_EQ(window->helpAction()->text(), "A&yuda");
    EXPECT_EQ(window->rootView()->organizerCard()->titleText(), "Como organizador de eventos");
  }
  app.languageSettings().setLocale(QLocale(QStringLiteral("en")));
  EXPECT_EQ(first->helpAction()->text(), "&Help");
}

TEST_F(SaylineAppTest, ASecondTipsConfigurationIsReportedAndIgnored) {
  SaylineApp app(configuration());
  app.configureTips();
  app.configureTips();
  // The first call configures without a report and the second is refused with one line, leaving
  // the tips configured.
  EXPECT_EQ(output.count("Unable to configure tips: "), 1);
  EXPECT_TRUE(app.tips().isConfigured());
}

TEST_F(SaylineAppTest, NewWindowOpensAnotherMainWindowThatFollowsTheLanguage) {
  SaylineApp app(configuration());
  MainWindow* first = app.openMainWindow();
  EXPECT_EQ(first->newWindowAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(first->newWindowAction()->text(), "&New Window");
  EXPECT_EQ(first->menuBar()->actions().first()->menu(), first->fileMenu());

  first->newWindowAction()->trigger();
  ASSERT_EQ(app.mainWindows().size(), 2u);
  MainWindow* second = app.mainWindows().back();
  ASSERT_NE(second, first);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->rootView()->currentScreen(), second->rootView()->rolePage());

  // The shortcut itself, pressed in the focused window.
  first->activateWindow();
  // A shortcut needs an active window, and a platform may not activate one on request. Where that
  // fails the key press is left out, and the language check below runs over two windows instead of
  // three.
  if (QTest::qWaitForWindowActive(first)) {
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(app.mainWindows().size(), 3u);
  }

  app.languageSettings().setLocale(QLocale(QStringLiteral("es")));
  for (const auto& window : app.mainWindows()) {
    EXPECT_EQ(window->newWindowAction()->text(), "&Nueva ventana");
    EXPECT_EQ(window->fileMenu()->title(), "&Archivo");
    EXPECT_EQ(window->rootView()->organizerCard()->titleText(), "Como organizador de eventos");
  }
}

TEST_F(SaylineAppTest, QuitClosesEveryWindowAndTheNextRunOpensWhereTheLastWindowWas) {
  // Larger than the 1000 by 700 minimum in both directions, so the window takes this size
  // unclamped and the saved value differs from the default size.
  const QRect chosen(60, 70, 1180, 760);
  {
    SaylineApp app(configuration());
    MainWindow* window = app.openMainWindow();
    EXPECT_EQ(window->quitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(window->quitAction()->text(), "&Quit");
    EXPECT_TRUE(window->fileMenu()->actions().contains(window->quitAction()));
    app.languageSettings().setLocale(QLocale(QStringLiteral("de")));
    EXPECT_EQ(window->quitAction()->text(), "&Beenden");
    app.languageSettings().setLocale(QLocale(QStringLiteral("en")));
    window->setGeometry(chosen);
    // This window keeps its default geometry, so finding `chosen` in the next run shows that the
    // first window's place was the one saved.
    QPointer<MainWindow> other = app.openMainWindow();
    app.openHelpWindow();
    QPointer<QWidget> help = app.helpWindow();
    QPointer<MainWindow> first = window;
    first->activateWindow();
    (void)QTest::qWaitForWindowActive(first);

    first->quitAction()->trigger();
    // Quitting may hide a window or delete it, and the QPointers make either outcome count as
    // closed.
    EXPECT_FALSE(first && first->isVisible());
    EXPECT_FALSE(other && other->isVisible());
    EXPECT_FALSE(help && help->isVisible());
  }
  SaylineApp again(configuration());
  MainWindow* window = again.openMainWindow();
  EXPECT_EQ(window->size(), chosen.size());
  EXPECT_EQ(window->geometry().topLeft(), chosen.topLeft());
  // A second window of the same run is left where the platform puts it.
  MainWindow* second = again.openMainWindow();
  EXPECT_EQ(second->size(), QSize(MainWindow::minimumWidth, MainWindow::minimumHeight));
}

TEST_F(SaylineAppTest, SavedGeometryThatDoesNotReadBackChangesNothing) {
  SaylineApp app(configuration());
  MainWindow* window = app.openMainWindow();
  EXPECT_EQ(window->size(), QSize(MainWindow::minimumWidth, MainWindow::minimumHeight));
  // A string takes the place of the geometry under the key, so the restore has to reject it,
  // return false and leave the window at its present size.
  app.defaults().setValue(MainWindow::geometryKey, QStringLiteral("not geometry"));
  EXPECT_FALSE(window->restoreSavedGeometry());
  EXPECT_EQ(window->size(), QSize(MainWindow::minimumWidth, MainWindow::minimumHeight));
}

TEST_F(SaylineAppTest, AnOpenedLinkGoesToTheLastActiveMainWindowWithoutOpeningAnother) {
  SaylineApp app(configuration());
  // Records the accepted links; the later count of three includes the empty one, while the foreign
  // links add nothing.
  QSignalSpy opened(&app, &SaylineApp::linkOpened);
  MainWindow* first = app.openMainWindow();
  MainWindow* second = app.openMainWindow();
  EXPECT_EQ(app.openLink(QStringLiteral("sayline://join/42")), second) << "the newest is in front";
  first->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  // URL schemes are case-insensitive and need no slashes after the colon, so this form counts as
  // the application's own.
  EXPECT_EQ(app.openLink(QStringLiteral("SAYLINE:pause")), first);
  EXPECT_EQ(app.openLink(QString()), first) << "a plain second start brings the window forward";
  EXPECT_EQ(app.mainWindows().size(), 2u);
  ASSERT_EQ(opened.size(), 3);
  EXPECT_EQ(opened.at(0).at(0).toUrl(), QUrl(QStringLiteral("sayline://join/42")));

  // Links of other schemes are not the application's to open.
  for (const char* foreign : {"https://example.com/", "file:///etc/passwd", "not a link", "sayline"}) {
    EXPECT_EQ(app.openLink(QString::fromLatin1(foreign)), nullptr) << foreign;
  }
  EXPECT_EQ(opened.size(), 3);
  EXPECT_EQ(app.mainWindows().size(), 2u);
}

TEST_F(SaylineAppTest, ALinkWithNoMainWindowOpenOpensOne) {
  SaylineApp app(configuration());
  MainWindow* only = app.openMainWindow();
  only->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  MainWindow* window = app.openLink(QStringLiteral("sayline://join/7"));
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window, only);
  EXPECT_TRUE(window->isVisible());
}

TEST(SaylineAppArguments, TheLinkIsTheFirstArgumentOfTheApplicationsScheme) {
  // The first list entry is the program's name and is not taken as a link, even when it looks like
  // one. Options and foreign schemes are passed over, and the first match wins with its spelling
  // kept. The scheme has to stand at the start of an argument, so a path containing it does not
  // match. The long case is the 10 characters of the prefix plus maxMessageBytes letters, 10 over
  // the limit, and gives no link.
  const struct {
    QStringList arguments;
    QString link;
  } cases[] = {
      {{"sayline"}, ""},
      {{"sayline", "sayline://join/42"}, "sayline://join/42"},
      {{"sayline", "--verbose", "Sayline:pause", "sayline://second"}, "Sayline:pause"},
      {{"sayline", "https://example.com/"}, ""},
      {{"sayline", "/home/user/sayline://x"}, ""},
      {{"sayline", "sayline://" + QString(SingleInstance::maxMessageBytes, u'a')}, ""},
      {{"sayline://not-the-program-itself"}, ""},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(SaylineApp::linkFromArguments(each.arguments), each.link) << each.arguments.join(' ').left(80).toStdString();
  }
}

TEST(SaylineDesktopFile, InstallRegistersTheApplicationForItsLinkScheme) {
  QTemporaryDir prefix;
  QProcess install;
  // Runs CMake's own install step on the build tree with a throwaway prefix, so the system's
  // folders stay untouched and the checks see the files as an install lays them out.
  install.start(QStringLiteral(SAYLINE_CMAKE_COMMAND), {"--install", QString::fromUtf8(SAYLINE_BINARY_DIR), "--prefix",
                                                        prefix.path(), "--component", "sayline"});
  ASSERT_TRUE(install.waitForFinished(60000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  EXPECT_TRUE(QFileInfo(prefix.filePath("bin/sayline")).isExecutable());

  QFile desktop(prefix.filePath("share/applications/sayline.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  QMap<QString, QString> entry;
  // Splits at the first equals sign, so a value may contain more of them; lines without one, such
  // as group headings, are skipped. A key repeated in a later group would replace the earlier
  // value.
  for (const QByteArray& line : desktop.readAll().split('\n'))
    if (const qsizetype equals = line.indexOf('='); equals > 0)
      entry.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
  EXPECT_EQ(entry.value("Type"), "Application");
  EXPECT_EQ(entry.value("MimeType"), "x-scheme-handler/sayline;");
  EXPECT_EQ(entry.value("Exec"), "sayline %u") << "the link is passed as the one argument";

  // What a desktop without its own database finds as the scheme's handler.
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) GTEST_SKIP() << "xdg-mime is not installed";
  QTemporaryDir user;
  QProcess query;
  // Starts empty rather than from the test's own environment, so the user's desktop session and
  // default applications cannot influence the answer.
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  environment.insert("HOME", user.path());
  environment.insert("XDG_CONFIG_HOME", user.filePath("config"));
  environment.insert("XDG_CONFIG_DIRS", user.filePath("etc"));
  environment.insert("XDG_DATA_HOME", user.filePath("data"));
  // The installed tree is the sole data folder with content, so the handler can come from nowhere
  // but the desktop file checked above.
  environment.insert("XDG_DATA_DIRS", prefix.filePath("share"));
  query.setProcessEnvironment(environment);
  query.start(xdgMime, {"query", "default", "x-scheme-handler/sayline"});
  ASSERT_TRUE(query.waitForFinished(15000));
  EXPECT_EQ(query.readAllStandardOutput().trimmed(), "sayline.desktop");
}

// Texts read from the catalogue in the contexts lupdate gives them: a namespaced
// class's tr(), a table key marked for another context, and a separate window.
TEST_F(SaylineAppTest, SwitchingTheInterfaceLanguageShowsTranslatedTextsOnEachScreen) {
  SaylineApp app(configuration());
  MainWindow* window = app.openMainWindow();
  app.openHelpWindow();
  // Stands apart from the app's Help window and is never shown, so it checks that the view
  // retranslates itself.
  HelpView help([](bool) {});
  // The text is a function so that each pass reads the widget anew; a stored string would still
  // hold the English text after the switch.
  struct Shown {
    const char* where;
    std::function<QString()> text;
    QString english;
    QString spanish;
  };
  const std::vector<Shown> table{
      {"the Help menu", [&] { return window->helpMenu()->title(); }, "&Help", "A&yuda"},
      {"the File menu", [&] { return window->fileMenu()->title(); }, "&File", "&Archivo"},
      {"the Help window's title", [&] { return app.helpWindow()->windowTitle(); }, "Help", "Ayuda"},
      {"the organizer card", [&] { return window->rootView()->organizerCard()->titleText(); }, "An Event Organizer",
       "Como organizador de eventos"},
      {"the help screen's email button", [&] { return help.findChildren<QPushButton*>().value(0)->text(); }, "Email",
       "Correo electrónico"},
  };
  for (const auto& row : table) EXPECT_EQ(row.text(), row.english) << row.where;

  app.languageSettings().setLocale(QLocale(QStringLiteral("es")));
  for (const auto& row : table) EXPECT_EQ(row.text(), row.spanish) << row.where;

  app.languageSettings().setLocale(QLocale(QStringLiteral("en")));
  for (const auto& row : table) EXPECT_EQ(row.text(), row.english) << row.where;
}
