/*
 * Runs the translation service against real Apertium chains, mostly English to Spanish, and checks
 * both the answers and the processes behind them. Sessions hand their text to a shared service,
 * which keeps a chain of processes per language pair. The tests watch that chain through its
 * process ids and its start count, which tell reuse from restart. Several tests kill stages to
 * prove recovery, and others cover inherited descriptors, unusable locales and the preparation of
 * missing language packs. The machine needs the English-Spanish pair installed and a /proc file
 * system.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/TranslationError.h"
#include "Platform/Translation/TranslationService.h"
#include "Platform/Translation/TranslationSession.h"
#include "common/EnvironmentValue.h"
#include "common/UnusableLocale.h"

namespace tr = platform::translation;

namespace {

// No D-Bus daemon listens here: PackageKit is absent.
std::unique_ptr<tr::PackageInstaller> installerWithoutPackageKit() {
  return std::make_unique<tr::PackageKitInstaller>("unix:path=/nonexistent/sayline-test-bus");
}

// Signal 0 delivers nothing and only tests whether the process can be found. An error other than
// ESRCH, such as EPERM, still means it exists. A child that has died but was not waited for also
// counts as existing, so the tests using this require the chain to be reaped too.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

class TranslationServiceTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so start counts begin afresh and no chain is
  // carried over from another test.
  tr::TranslationService service{{}, installerWithoutPackageKit()};
};

TEST_F(TranslationServiceTest, TranslatesAnEnglishSentenceToSpanish) {
  const tr::TranslationSession session(service, "en", "es");
  EXPECT_EQ(session.translate("Hello world."), "Hola Mundo.");
  EXPECT_EQ(session.translate("The cat is on the table."), "El gato es en la mesa.");
}

TEST_F(TranslationServiceTest, KeepsOneChainPerPairAcrossRequests) {
  // Both spellings of a regional locale, with underscore and with hyphen, have to lead to the same
  // pair, eng-spa.
  const tr::TranslationSession session(service, "en_US", "es-ES");
  session.translate("One.");
  const std::vector<pid_t> first = service.pipelineProcessIds("eng-spa");
  session.translate("Two.");
  // Without this check, two empty lists would pass as the same chain.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(service.pipelineProcessIds("eng-spa"), first);
  EXPECT_EQ(service.pipelineStartCount("eng-spa"), 1);
}

TEST_F(TranslationServiceTest, AThousandSentencesWithFormatCharactersComeBackOneForOne) {
  // Every sentence carries its own number, the stream-format characters and
  // a line break; one lost or merged answer shifts every number after it.
  const std::string specials = "^$/<>@[]{}\\";
  const tr::TranslationSession session(service, "en", "es");
  for (int i = 0; i < 1000; ++i) {
    // The closing Z ends the number, so "N1Z" is not found inside "N12Z" and a shifted answer
    // can't match by accident.
    const std::string tag = "N" + std::to_string(i) + "Z";
    // The two pieces overlap in one character, so a sentence holds all 11 specials with one of
    // them doubled. For i = 3 the first piece is the 8 characters from "<" on and the second is
    // "^$/<", which makes "<" appear twice.
    const std::string sentence = "The house " + tag + " is red " + specials.substr(i % 11) +
                                 "\nand the car " + specials.substr(0, i % 11 + 1) + " is blue.";
    const std::string answer = session.translate(sentence);
    ASSERT_NE(answer.find(tag), std::string::npos) << i << ": " << answer;
    EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 1) << i << ": " << answer;
    for (char c : specials) {
      EXPECT_EQ(std::count(answer.begin(), answer.end(), c),
                std::count(sentence.begin(), sentence.end(), c))
          << i << " character " << c << ": " << answer;
    }
  }
  EXPECT_EQ(service.pipelineStartCount("eng-spa"), 1);
}

TEST_F(TranslationServiceTest, TextThatWouldBreakAnUnescapedStreamStillTranslates) {
  const tr::TranslationSession session(service, "en", "es");
  EXPECT_EQ(session.translate("x^y$z"), "x^y$z");
  // The explicit length keeps the NUL inside the string; it is dropped on the way and the letters
  // around it join.
  EXPECT_EQ(session.translate(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(session.translate(""), "");
  // An ordinary sentence after the odd ones shows that questions and answers are still in step on
  // the same chain.
  EXPECT_EQ(session.translate("Hello world."), "Hola Mundo.");
  EXPECT_EQ(service.pipelineStartCount("eng-spa"), 1);
}

TEST_F(TranslationServiceTest, AKilledChainIsRestartedAndTheNextTranslationSucceeds) {
  const tr::TranslationSession session(service, "en", "es");
  ASSERT_EQ(session.translate("Hello world."), "Hola Mundo.");
  const std::vector<pid_t> before = service.pipelineProcessIds("eng-spa");
  // With at least three stages, the index size / 2 is neither the first nor the last, so the kill
  // hits a stage in the middle: 1 of 3, or 2 of 4.
  ASSERT_GT(before.size(), 2u);
  ::kill(before[before.size() / 2], SIGKILL);

  EXPECT_EQ(session.translate("Hello world."), "Hola Mundo.");
  // One start for the first sentence and one for the restart.
  EXPECT_EQ(service.pipelineStartCount("eng-spa"), 2);
  const std::vector<pid_t> after = service.pipelineProcessIds("eng-spa");
  EXPECT_EQ(after.size(), before.size());
  EXPECT_NE(after, before);
  // The old chain is gone entirely, not only its killed stage.
  for (pid_t pid : before) EXPECT_FALSE(processExists(pid)) << pid;
}

TEST_F(TranslationServiceTest, AChainKilledWhileTranslatingLosesNoRequest) {
  const tr::TranslationSession session(service, "en", "es");
  session.translate("Warm up.");
  std::atomic<int> done{0};
  std::atomic<bool> killed{false};
  std::vector<std::string> answers;
  std::thread translator([&] {
    for (int i = 0; i < 300; ++i) {
      // The last hundred wait for the kill: on a loaded machine the test's
      // own thread may get no core until every sentence is through.
      if (i == 200) killed.wait(false);
      answers.push_back(session.translate("Number " + std::to_string(i) + " is here."));
      done = i + 1;
    }
  });
  while (done < 100) std::this_thread::yield();
  const std::vector<pid_t> running = service.pipelineProcessIds("eng-spa");
  // Killing the first stage cuts the chain off at its input.
  if (!running.empty()) ::kill(running.front(), SIGKILL);
  // The value has to change before the notification, because wait(false) goes back to sleep while
  // it still reads false.
  killed = true;
  killed.notify_all();
  translator.join();

  // The join above ended the only writer, so the answers can be read without a lock.
  ASSERT_EQ(answers.size(), 300u);
  for (int i = 0; i < 300; ++i) {
    EXPECT_NE(answers[i].find(std::to_string(i)), std::string::npos) << answers[i];
  }
  // Exactly one restart: the sentences after the kill share the new chain instead of starting
  // more.
  EXPECT_EQ(service.pipelineStartCount("eng-spa"), 2);
}

TEST_F(TranslationServiceTest, StagesKilledWhileManyThreadsTranslateNeverGiveAnEmptyAnswer) {
  const tr::TranslationSession session(service, "en", "es");
  session.translate("Warm up.");
  std::atomic<bool> translating{true};
  std::atomic<int> answered{0};
  std::atomic<int> failed{0};
  std::vector<std::string> empty;
  std::mutex emptyMutex;
  std::vector<std::thread> translators;
  for (int t = 0; t < 8; ++t) {
    translators.emplace_back([&, t] {
      for (int i = 0; translating; ++i) {
        // Gives each thread its own number range, so that a reported text points to its thread:
        // thread 2 at i = 5 sends 20005.
        const std::string text = "Number " + std::to_string(t * 10000 + i) + " is here.";
        try {
          // A request hit by a kill may throw, but an empty answer would pass for a real
          // translation, so only that is collected as an error.
          if (session.translate(text).empty()) {
            std::lock_guard lock(emptyMutex);
            empty.push_back(text);
          }
          ++answered;
        } catch (const tr::TranslationError&) {
          ++failed;
        }
      }
    });
  }
  // A random stage dies every 150 ms, a dozen times (each one costs a
  // restart of the whole chain).
  std::srand(7);
  for (int round = 0; round < 12; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::vector<pid_t> running = service.pipelineProcessIds("eng-spa");
    // No process may be listed while the chain is down; the check also keeps the remainder from
    // dividing by zero.
    if (!running.empty()) ::kill(running[static_cast<std::size_t>(std::rand()) % running.size()], SIGKILL);
  }
  // The threads loop until this flag drops, so it has to be cleared before the joins.
  translating = false;
  for (auto& thread : translators) thread.join();
  // The message operands are evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(empty.empty()) << empty.size() << " empty answers, e.g. to \"" << empty.front() << "\"";
  EXPECT_GT(answered, 0);
}

TEST_F(TranslationServiceTest, ChainProcessesInheritNoDescriptorOfTheApplication) {
  // Opened without close-on-exec, as some libraries do.
  const std::filesystem::path probe =
      std::filesystem::temp_directory_path() / ("sayline-probe-" + std::to_string(::getpid()));
  // Has to be open before the chain starts, since a child can inherit only descriptors that exist
  // when it is created.
  const int descriptor = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(descriptor, 0);
  service.translate("en", "es", "Hello.");
  for (pid_t pid : service.pipelineProcessIds("eng-spa")) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
      // The error_code overload returns an empty path when a link can't be read, which differs
      // from the probe and does not abort the loop.
      std::error_code error;
      EXPECT_NE(std::filesystem::read_symlink(entry.path(), error), probe) << pid;
    }
  }
  ::close(descriptor);
  std::filesystem::remove(probe);
}

TEST(TranslationService, StopsItsChainsWithItself) {
  std::vector<pid_t> processes;
  {
    tr::TranslationService service({}, installerWithoutPackageKit());
    service.translate("en", "es", "Hello.");
    service.translate("es", "en", "Hola.");
    // Copied out of the inner scope, because the service that knows these ids is destroyed at its
    // end and the check comes after that.
    processes = service.pipelineProcessIds("eng-spa");
    const std::vector<pid_t> back = service.pipelineProcessIds("spa-eng");
    processes.insert(processes.end(), back.begin(), back.end());
    // An empty list would let the final loop pass without checking anything.
    ASSERT_FALSE(processes.empty());
  }
  for (pid_t pid : processes) EXPECT_FALSE(processExists(pid)) << pid;
}

TEST_F(TranslationServiceTest, APairWithoutAnInstalledPackFailsNamingThePair) {
  try {
    service.translate("en", "ca", "Hello.");
    FAIL() << "no exception";
  } catch (const tr::TranslationError& error) {
    EXPECT_NE(std::string(error.what()).find("\"en\" to \"ca\""), std::string::npos) << error.what();
  }
  EXPECT_TRUE(service.pipelineProcessIds("eng-cat").empty());
}

// A locale that is named but not generated makes Apertium's tools abort at start.
TEST_F(TranslationServiceTest, AChainThatAbortsUnderAnUngeneratedLocaleNamesThatLocale) {
  // Lives outside the block so that it can be checked after the locale object is gone. If nothing
  // is thrown it stays empty and the check fails.
  std::string named;
  {
    UnusableLocale locale;
    try {
      service.translate("en", "es", "Hello.");
    } catch (const tr::TranslationError& error) {
      named = error.ungeneratedLocale();
      EXPECT_NE(std::string(error.what()).find("\"zz_ZZ.UTF-8\" is not generated"), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(named, "zz_ZZ.UTF-8");
  // Under the session's own locale the same service translates again.
  EXPECT_EQ(service.translate("en", "es", "Hello world."), "Hola Mundo.");
}

TEST(UngeneratedLocale, OnlyANamedLocaleTheSystemLacksIsReported) {
  const struct {
    const char* value;
    const char* reported;
  } cases[] = {{"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"zz_ZZ.UTF-8", "zz_ZZ.UTF-8"}};
  for (const auto& each : cases) {
    // LC_ALL takes precedence over LANG and the other LC_ variables, so the settings of the test's
    // own environment don't affect the result.
    const sayline_test::EnvironmentValue locale("LC_ALL", each.value);
    EXPECT_EQ(tr::ungeneratedLocaleOfEnvironment(), each.reported) << each.value;
  }
}

TEST_F(TranslationServiceTest, PreparingAnInstalledPairIsReadyAtOnce) {
  const tr::PackPreparation preparation = tr::TranslationSession(service, "en", "es").prepareTranslation();
  EXPECT_EQ(preparation.result, tr::PackPreparation::Result::ready);
  EXPECT_TRUE(preparation.command.empty());
}

TEST_F(TranslationServiceTest, WithoutPackageKitPreparingAPackagedPairGivesTheInstallCommand) {
  // Translating this pair throws, but preparing it returns an answer, because a package for it is
  // known. A pair with no known package, like the one in the next test, throws here too.
  const tr::PackPreparation preparation = tr::TranslationSession(service, "en", "ca").prepareTranslation();
  EXPECT_EQ(preparation.result, tr::PackPreparation::Result::commandNeeded);
  EXPECT_EQ(preparation.package, "apertium-eng-cat");
  EXPECT_EQ(preparation.command, "sudo apt-get install apertium-eng-cat");
}

TEST_F(TranslationServiceTest, PreparingAnUnsupportedPairFails) {
  EXPECT_THROW(tr::TranslationSession(service, "en", "ja").prepareTranslation(), tr::TranslationError);
}

TEST(PackageKitInstaller, WithNoBusAtTheAddressAnswersWithTheCommand) {
  // Here even the connection fails, unlike on a running bus without PackageKit, yet the answer
  // must be the same command.
  tr::PackageKitInstaller installer("unix:path=/nonexistent/sayline-test-bus");
  const tr::InstallOutcome outcome = installer.install("apertium-isl-eng");
  EXPECT_EQ(outcome.result, tr::InstallOutcome::Result::commandNeeded);
  EXPECT_EQ(outcome.command, "sudo apt-get install apertium-isl-eng");
}
