/*
 * Follows crash reports from the fatal signal that writes them, through the folder they wait in,
 * to the server that takes them, and checks the options the application derives from its settings.
 * The reporter is used through static calls: start() sets the folder and address that the later
 * calls work with, and starting again replaces them. Crashes happen in child processes, and
 * sending goes to loopback servers.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Platform/Reporting/Reporter.h"
#include "Sayline/Shell/SaylineApp.h"
#include "common/EnvironmentValue.h"
#include "common/LoopbackHttpServer.h"
#include "common/qt/TempSettings.h"

namespace reporting = platform::reporting;
namespace fs = std::filesystem;

namespace {

// Unless the run set it: empty, which means its default.
[[maybe_unused]] const bool kStateHomePresent = sayline_test::presentFromStart("XDG_STATE_HOME", "");

// A file that cannot be opened reads as an empty string, which then fails the caller's content
// checks.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on file before the next
// call looks for it.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

TEST(Reporter, AFatalSignalLeavesACrashReportInTheStateFolder) {
  struct Case {
    int signal;
    const char* name;
  };
  for (const Case& testCase : {Case{SIGSEGV, "SIGSEGV"}, Case{SIGABRT, "SIGABRT"}}) {
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "sayline" / "crash-reports";
    // The block runs in a child process. After the report is written the signal must still kill
    // that child, which is what KilledBySignal checks; the parent then reads the folder the child
    // left behind.
    EXPECT_EXIT(
        {
          reporting::Reporter::start({}, folder, "sayline 9.9.9");
          if (testCase.signal == SIGABRT) std::abort();
          std::raise(testCase.signal);
        },
        ::testing::KilledBySignal(testCase.signal), "");
    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(folder)) reports.push_back(entry.path());
    // Exactly one: a second file would mean that a single crash was reported twice. It also guards
    // the indexing below.
    ASSERT_EQ(reports.size(), 1u) << testCase.name;
    EXPECT_EQ(reports[0].filename().string().rfind("crash-", 0), 0u);
    const std::string report = readFile(reports[0]);
    EXPECT_NE(report.find(std::string("signal: ") + testCase.name), std::string::npos) << report;
    EXPECT_NE(report.find("release: sayline 9.9.9"), std::string::npos) << report;
    EXPECT_NE(report.find("stack:"), std::string::npos) << report;
  }
}

TEST(Reporter, ReportsFolderFollowsXdgStateHome) {
  // Adding a name to the environment can make the C library move this array while another thread
  // reads it. The variable is therefore present from the start, and setting and restoring its
  // value twice must leave the pointer as it was.
  char** const array = environ;
  {
    const sayline_test::EnvironmentValue state("XDG_STATE_HOME", "/var/tmp/state");
    EXPECT_EQ(reporting::Reporter::defaultReportsFolder("sayline"), fs::path("/var/tmp/state/sayline/crash-reports"));
  }
  {
    const sayline_test::EnvironmentValue state("XDG_STATE_HOME", "relative/state");  // invalid: use the default
    EXPECT_EQ(reporting::Reporter::defaultReportsFolder("sayline").filename(), "crash-reports");
    EXPECT_NE(reporting::Reporter::defaultReportsFolder("sayline").string().find(".local/state/sayline"),
              std::string::npos);
  }
  EXPECT_EQ(environ, array) << "moved, and the old array freed under a reader";
}

TEST(Reporter, SendsPendingReportsOnlyToAConfiguredAddress) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  writeFile(folder / "crash-100-1.txt", "signal: SIGSEGV\n");
  writeFile(folder / "crash-200-2.txt", "signal: SIGABRT\n");

  // No address: nothing leaves the machine and the reports stay.
  ASSERT_TRUE(reporting::Reporter::start({}, folder, "sayline test"));
  EXPECT_EQ(reporting::Reporter::sendPendingReports(), 0);
  EXPECT_EQ(reporting::Reporter::pendingReports().size(), 2u);

  // A server that refuses keeps them for the next time.
  LoopbackHttpServer refusing({.status = 500, .reason = "Error", .bodyParts = {""}});
  ASSERT_TRUE(reporting::Reporter::start({.projectAddress = refusing.address("/reports")}, folder, "sayline test"));
  // The result counts reports delivered, not attempts: both are posted, as the two requests show,
  // so the first refusal does not stop the second, yet the count is 0.
  EXPECT_EQ(reporting::Reporter::sendPendingReports(), 0);
  EXPECT_EQ(reporting::Reporter::pendingReports().size(), 2u);
  EXPECT_EQ(refusing.requests().size(), 2u);

  LoopbackHttpServer accepting(jsonReply());
  ASSERT_TRUE(reporting::Reporter::start({.projectAddress = accepting.address("/reports")}, folder, "sayline test"));
  EXPECT_EQ(reporting::Reporter::sendPendingReports(), 2);
  // A report leaves the folder once the server has accepted it, so it is not sent again next time.
  EXPECT_TRUE(reporting::Reporter::pendingReports().empty());
  ASSERT_EQ(accepting.requests().size(), 2u);
  // Reports go out in the order of their names here, crash-100-1 before crash-200-2.
  EXPECT_EQ(accepting.requests()[0].body, "signal: SIGSEGV\n");
  EXPECT_EQ(accepting.requests()[0].target, "/reports");
}

TEST(Reporter, TheApplicationSendsNothingUnlessAnAddressIsConfigured) {
  TempSettings settings;
  auto options = sayline::SaylineApp::reportingOptions(settings.defaults);
  // An empty address is the state in which sendPendingReports() sends nothing and keeps the files.
  EXPECT_EQ(options.projectAddress, "");
  EXPECT_TRUE(options.sendDefaultPersonalData);
  EXPECT_TRUE(options.captureLogs);
  EXPECT_FALSE(options.debug);
  EXPECT_DOUBLE_EQ(options.tracesSampleRate, 1.0);
  EXPECT_DOUBLE_EQ(options.profileSessionSampleRate, 1.0);
  EXPECT_TRUE(options.profileLifecycleFollowsTraces);

  // The spaces around the address must be trimmed. The options are a copy made from the settings,
  // so they are fetched again after the write.
  settings.defaults.setValue(QStringLiteral("ReportingAddress"), QStringLiteral(" https://reports.example/ingest "));
  options = sayline::SaylineApp::reportingOptions(settings.defaults);
  EXPECT_EQ(options.projectAddress, "https://reports.example/ingest");
}
