#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <thread>

#include "Sayline/Shell/SingleInstance.h"

using namespace sayline;

namespace {

// Runs `work` on a thread of its own while the calling thread's event loop
// serves the running instance; returns its result.
template <typename Work>
auto onOtherThread(Work work) {
  auto result = std::async(std::launch::async, std::move(work));
  while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
  return result.get();
}

// A claim by another process, played by a thread: its role and error.
std::pair<SingleInstance::Role, QString> claimElsewhere(const QString& serverName, const QString& link) {
  return onOtherThread([serverName, link] {
    SingleInstance later(serverName);
    const auto role = later.claim(link);
    return std::make_pair(role, later.errorString());
  });
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(runtime.isValid()); }
  QString socketPath() const { return runtime.filePath(QStringLiteral("sayline.socket")); }
  QTemporaryDir runtime;
};

// The built application as a child process, with its folders in `home`.
class AppProcess {
 public:
  AppProcess(const QString& home, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(SAYLINE_APP_PATH), arguments);
  }
  ~AppProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

class BuiltAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // A runtime folder as the session manager makes it: private to the user.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("runtime")));
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString runtimeFolder() const { return home.filePath(QStringLiteral("runtime")); }
  QString socketPath() const { return runtimeFolder() + QStringLiteral("/sayline.socket"); }
  static bool exitsCleanly(QProcess& process) {
    // A process that has already ended does not wait.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(15000)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  // Waits until an instance answers on the socket.
  bool answers() {
    for (int attempt = 0; attempt < 150; ++attempt) {
      if (onOtherThread([path = socketPath()] { return SingleInstance::send(path, QString()); })) return true;
      QTest::qWait(100);
    }
    return false;
  }
  QTemporaryDir home;
};

}  // namespace

TEST_F(SingleInstanceTest, ALaterClaimHandsItsLinkToTheRunningInstance) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.claim(QStringLiteral("sayline://ignored-by-the-first")), SingleInstance::Role::running);
  EXPECT_TRUE(running.isRunning());
  QSignalSpy received(&running, &SingleInstance::linkReceived);
  // A link, a plain second start, and a link beyond ASCII.
  const QStringList links{QStringLiteral("sayline://room/42?lang=es"), QString(),
                          QString::fromUtf8("sayline:salle/réunion")};
  for (const QString& link : links) {
    const auto [role, error] = claimElsewhere(socketPath(), link);
    EXPECT_EQ(role, SingleInstance::Role::forwarded) << error.toStdString();
    QTRY_COMPARE(received.size(), 1);
    EXPECT_EQ(received.takeFirst().at(0).toString(), link);
  }
}

TEST_F(SingleInstanceTest, TheSocketIsOpenToItsUserOnly) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.claim(QString()), SingleInstance::Role::running);
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(socketPath()).permissions() & others, QFile::Permissions());
}

TEST_F(SingleInstanceTest, AMessageTooLongOrNeverFinishedIsDroppedAndServingGoesOn) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.claim(QString()), SingleInstance::Role::running);
  QSignalSpy received(&running, &SingleInstance::linkReceived);
  // Sends `bytes` raw and reports whether the connection was closed on it.
  const auto droppedAfter = [this](QByteArray bytes) {
    return onOtherThread([path = socketPath(), bytes] {
      QLocalSocket socket;
      socket.connectToServer(path);
      if (!socket.waitForConnected(2000)) return false;
      socket.write(bytes);
      socket.waitForBytesWritten(2000);
      // Dropped: closed without a receipt, well within the hand-off time plus slack.
      const bool answered = socket.waitForReadyRead(SingleInstance::handOffMilliseconds + 3000);
      return !answered && socket.state() != QLocalSocket::ConnectedState;
    });
  };
  EXPECT_TRUE(droppedAfter(QByteArray(SingleInstance::maxMessageBytes + 10, 'a')));
  EXPECT_TRUE(droppedAfter(QByteArray("sayline://never-finished")));
  EXPECT_TRUE(received.isEmpty());

  const auto [role, error] = claimElsewhere(socketPath(), QStringLiteral("sayline://after"));
  EXPECT_EQ(role, SingleInstance::Role::forwarded) << error.toStdString();
  QTRY_COMPARE(received.size(), 1);
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderThereIsNoHandOff) {
  SingleInstance lone{QString()};
  EXPECT_EQ(lone.claim(QStringLiteral("sayline://x")), SingleInstance::Role::failed);
  EXPECT_FALSE(lone.errorString().isEmpty());
  EXPECT_FALSE(lone.isRunning());
}

TEST_F(BuiltAppTest, AStartWithALinkHandsItToTheRunningInstanceAndExits) {
  SingleInstance running(socketPath());
  ASSERT_EQ(running.claim(QString()), SingleInstance::Role::running);
  QSignalSpy received(&running, &SingleInstance::linkReceived);
  // As the desktop file starts it: the link is the one argument.
  AppProcess later(home.path(), {QStringLiteral("sayline://join/ABC123?lang=fr")});
  QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 15000);
  EXPECT_EQ(received.takeFirst().at(0).toString(), "sayline://join/ABC123?lang=fr");
  EXPECT_TRUE(exitsCleanly(later.process()));
}

TEST_F(BuiltAppTest, TheRunningAppTakesLinksAndASocketLeftByAKilledOneIsReplaced) {
  auto first = std::make_unique<AppProcess>(home.path(), QStringList{});
  ASSERT_TRUE(answers()) << "the first start listens";
  // A second start forwards its link and ends; the first runs on.
  AppProcess second(home.path(), {QStringLiteral("sayline://join/42")});
  EXPECT_TRUE(exitsCleanly(second.process()));
  EXPECT_EQ(first->process().state(), QProcess::Running);

  // Killed, the first leaves its socket behind; the next start takes its place.
  first->process().kill();
  ASSERT_TRUE(first->process().waitForFinished(5000));
  ASSERT_TRUE(QFileInfo::exists(socketPath()));
  AppProcess third(home.path(), {});
  EXPECT_TRUE(answers()) << "the next start listens in place of the killed one";
  EXPECT_EQ(third.process().state(), QProcess::Running);
}
