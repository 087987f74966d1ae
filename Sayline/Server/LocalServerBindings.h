#pragma once
// The embedding screen's values that the local server reads at each request
// or change: its transcript, translations, languages and fail-over settings.
// A screen without fail-over leaves the fail-over members at their defaults.
//
// A plain value; the GUI thread hands a new one to LocalServer on every
// change and reads `deviceRole` back when the server changes it.

#include <array>
#include <string>

// Declared only: the server side reads the plain fields without Qt.
class QString;

namespace sayline {

class UserDefaults;

struct LocalServerBindings {
  std::string transcript;
  std::string translation;
  std::string translation2;
  std::string translation3;
  std::string translation4;
  std::string inputLanguage;
  std::string outputLanguage;
  std::string outputLanguage2;
  std::string outputLanguage3;
  std::string outputLanguage4;
  std::string notificationEmailAddress;  // empty: no fail-over notice
  std::string backupIPAddress;           // empty: no backup machine
  int maxRetriesBeforeFailover = 4;
  std::string deviceRole;  // "Primary Device", "Backup Device" or empty

  // The transcript and the four translations, in order.
  void setTexts(const QString& transcript, const std::array<QString, 4>& translations);
  // The speaker's language and the four output languages, in order.
  void setLanguages(const QString& input, const std::array<QString, 4>& outputs);
  // Leaves out the output language of each translation that no pane
  // translates into (`translated`, in order) and that has no text: the
  // caption pages offer every language named here, and one nothing
  // translates into would give its readers an empty box.
  void keepTranslatedLanguages(const std::array<bool, 4>& translated);
  // The fail-over settings of a screen that offers fail-over, as stored; the
  // backup's address only when the caption pages may use it, else none.
  void setFailover(const UserDefaults& store);

  bool operator==(const LocalServerBindings&) const = default;
};

}  // namespace sayline
