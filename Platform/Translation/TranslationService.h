#pragma once
// The application's translator: one long-lived Apertium chain per installed
// pair, started on first use, restarted when it dies and stopped with the
// service. Pair names come only from the installed modes, never from text the
// caller passes; callers name languages by identifier ("en", "es-ES").
//
// Thread: every method is thread-safe and blocks its caller (run it off the
// GUI thread). Requests for one pair are served one after another; different
// pairs run in parallel. The service owns its chains and its installer.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Translation/LanguageAvailability.h"
#include "Platform/Translation/PackPreparation.h"
#include "Platform/Translation/PackageInstaller.h"

namespace platform::translation {

class ApertiumPipeline;

struct TranslationServiceOptions {
  // Where the installed modes are. Default: /usr/share/apertium/modes.
  std::filesystem::path modesDirectory = LanguageAvailability::defaultModesDirectory();
  // Longest wait for one answer before the chain is stopped. Default: 10 s.
  std::chrono::milliseconds requestTimeout{10000};
};

class TranslationService {
 public:
  // `installer`: how packs are installed; nullptr gives PackageKit on the system bus.
  explicit TranslationService(TranslationServiceOptions options = {},
                              std::unique_ptr<PackageInstaller> installer = nullptr);
  // Stops every chain. REQUIRES: no call on the service is still running
  // (wait for the worker threads that use it first).
  ~TranslationService();
  TranslationService(const TranslationService&) = delete;
  TranslationService& operator=(const TranslationService&) = delete;

  const LanguageAvailability& availability() const { return availability_; }

  // Translates `text` from `source` to `target`. Throws TranslationError when
  // the pair is not installed or its chain fails (see ApertiumPipeline).
  std::string translate(std::string_view source, std::string_view target, std::string_view text);

  // Makes the pair's pack available: installs its Debian package through the
  // installer, or says which command the user has to run. Throws
  // TranslationError for an unsupported pair and for a failed install.
  PackPreparation prepare(std::string_view source, std::string_view target);

  // The running chain of an installed mode ("eng-spa"), for diagnostics and
  // tests: its process ids (empty when not running) and how often it started.
  std::vector<pid_t> pipelineProcessIds(const std::string& modeName) const;
  int pipelineStartCount(const std::string& modeName) const;

 private:
  struct Chain;
  Chain& chainFor(const std::string& modeName);
  const Chain* findChain(const std::string& modeName) const;

  TranslationServiceOptions options_;
  LanguageAvailability availability_;
  std::unique_ptr<PackageInstaller> installer_;
  mutable std::mutex chainsMutex_;  // guards chains_ (the map, not the chains)
  std::map<std::string, std::unique_ptr<Chain>> chains_;
};

}  // namespace platform::translation
