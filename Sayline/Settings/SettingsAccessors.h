#pragma once
// Accessor definers for the typed settings views over the user-defaults
// store. A view lists its settings in X-macro tables, one per value type,
// each row X(Class, name, setter, key, default); these macros declare the
// getter/setter pairs inside the class and define them against its
// `defaults_` member (a UserDefaults&). A key is a Latin-1 text: a literal,
// or a constant of SettingKeys.h for a key other places use too.
//
// Reals are read through their text, so a real stored as a number or as
// text reads alike; a value that cannot be read as its type reads as the
// default. Setters write straight through to the store.
//
// Thread: whatever the view's store allows (main thread for UserDefaults).

#include <QString>

#include "Sayline/Settings/UserDefaults.h"

#define SAYLINE_DECLARE_REAL_SETTING(Class, name, setter, key, fallback) \
  double name() const;                                                   \
  void setter(double value);
#define SAYLINE_DECLARE_BOOL_SETTING(Class, name, setter, key, fallback) \
  bool name() const;                                                     \
  void setter(bool value);
#define SAYLINE_DECLARE_INT_SETTING(Class, name, setter, key, fallback) \
  int name() const;                                                     \
  void setter(int value);
#define SAYLINE_DECLARE_TEXT_SETTING(Class, name, setter, key, fallback) \
  QString name() const;                                                  \
  void setter(const QString& value);

#define SAYLINE_DEFINE_REAL_SETTING(Class, name, setter, key, fallback)                 \
  double Class::name() const {                                                          \
    bool ok = false;                                                                    \
    const double value = defaults_.value(QLatin1String(key)).toString().toDouble(&ok); \
    return ok ? value : fallback;                                                       \
  }                                                                                     \
  void Class::setter(double value) { defaults_.setValue(QLatin1String(key), value); }
#define SAYLINE_DEFINE_BOOL_SETTING(Class, name, setter, key, fallback)                   \
  bool Class::name() const { return defaults_.boolValue(QLatin1String(key), fallback); } \
  void Class::setter(bool value) { defaults_.setValue(QLatin1String(key), value); }
#define SAYLINE_DEFINE_INT_SETTING(Class, name, setter, key, fallback)                  \
  int Class::name() const { return defaults_.intValue(QLatin1String(key), fallback); } \
  void Class::setter(int value) { defaults_.setValue(QLatin1String(key), value); }
#define SAYLINE_DEFINE_TEXT_SETTING(Class, name, setter, key, fallback)                                           \
  QString Class::name() const { return defaults_.stringValue(QLatin1String(key), QString::fromUtf8(fallback)); } \
  void Class::setter(const QString& value) { defaults_.setValue(QLatin1String(key), value); }

// Inside the class body: every getter/setter pair of the four tables.
#define SAYLINE_DECLARE_SETTINGS(REALS, BOOLS, INTS, TEXTS) \
  REALS(SAYLINE_DECLARE_REAL_SETTING, _)                    \
  BOOLS(SAYLINE_DECLARE_BOOL_SETTING, _)                    \
  INTS(SAYLINE_DECLARE_INT_SETTING, _)                      \
  TEXTS(SAYLINE_DECLARE_TEXT_SETTING, _)

// At namespace scope in the view's source file: their definitions.
#define SAYLINE_DEFINE_SETTINGS(Class, REALS, BOOLS, INTS, TEXTS) \
  REALS(SAYLINE_DEFINE_REAL_SETTING, Class)                       \
  BOOLS(SAYLINE_DEFINE_BOOL_SETTING, Class)                       \
  INTS(SAYLINE_DEFINE_INT_SETTING, Class)                         \
  TEXTS(SAYLINE_DEFINE_TEXT_SETTING, Class)
