// One QCoreApplication for the whole run: the notice sender's network session
// and queued calls need an event loop on the test's thread.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace {

class QtCoreEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "server_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QCoreApplication>(argc, argv);
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QCoreApplication> application_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

}  // namespace
