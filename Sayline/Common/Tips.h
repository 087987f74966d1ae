#pragma once
// The in-app tips datastore: whether tips may show, and which were dismissed.
// Dismissals are kept in the user-defaults store under "Tips/<identity>".
//
// configure() may run once per datastore; a second call fails, like any
// configuration of an already configured store. Until configured, no tip shows.
// Thread: main thread.

#include <QObject>
#include <QString>
#include <stdexcept>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class Tips : public QObject {
  Q_OBJECT
 public:
  enum class DisplayFrequency { immediate = 1, hourly, daily, weekly, monthly };

  class ConfigurationError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  explicit Tips(UserDefaults& defaults, QObject* parent = nullptr);

  // Throws ConfigurationError when the datastore is already configured.
  void configure(DisplayFrequency frequency);
  bool isConfigured() const { return configured_; }

  bool shouldDisplay(const QString& identity) const;
  void invalidate(const QString& identity);

 signals:
  void statusChanged(const QString& identity);

 private:
  UserDefaults& defaults_;
  bool configured_ = false;
  DisplayFrequency frequency_ = DisplayFrequency::immediate;
};

}  // namespace sayline
