#pragma once
// The option rows every organizer stream screen with a configuration card
// offers, bound to their settings, top to bottom:
// - the questions switch ("IsQuestionsEnabled") with its info alert
//   "Attendees Can Ask Questions", then the extras: the "View Questions" link
//   (shown only with a user id, "Uid") and the prompt field
//   ("CustomQuestionPrompt");
// - the networking switch ("IsProximityEnabled");
// - rows the screen adds (addBeforeAutoRestart);
// - the auto-restart switch ("AutoRestartSwitch") with its info alert
//   "Auto Restart".
// What differs between the screens (the switches' texts, the symbols, a
// divider before the extras, whether the extras wait for the user id) is
// data: Texts and Look.
//
// Every control writes its setting at once; refresh() sets them all from the
// store. The link asks for the questions page through questionsPageRequested:
// the screen knows its address.
//
// Thread: GUI thread only. The store must outlive the rows.

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/SettingsRows.h"
#include "Sayline/Settings/UserDefaults.h"

class QCheckBox;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace sayline {

class StreamOptionRows : public QWidget {
  Q_OBJECT
 public:
  // The sources of the texts a screen words its own way, looked up in
  // `context` (mark them with QT_TRANSLATE_NOOP there). The prompt's text is
  // its placeholder, which also names it.
  struct Texts {
    const char* context;
    const char* questions;
    const char* viewQuestions;
    const char* prompt;
    const char* networking;
    const char* autoRestart;
  };
  // What the "Stream Configuration" cards show.
  static Texts configurationCardTexts();

  struct Look {
    SettingsRows::Look rows;
    QString infoSymbol = QStringLiteral("info.circle.fill");
    int infoSize = 20;
    std::optional<QFont> infoFont;  // the info buttons' own font, if any
    QString linkSymbol = QStringLiteral("link.circle.fill");
    QString linkStyle = QStringLiteral("color: #0000ee;");
    // A short vertical divider before the link and the prompt.
    bool extrasDivider = true;
    // Whether the prompt, like the link, waits for a user id.
    bool promptNeedsUserId = true;
    int spacing = 20;
  };

  StreamOptionRows(UserDefaults& defaults, Texts texts, Look look, QWidget* parent = nullptr);

  // Every control from the store.
  void refresh();
  // Adds `row` between the networking switch and the auto-restart row.
  void addBeforeAutoRestart(QWidget* row);

  QCheckBox* questionsSwitch() const { return questions_; }
  QToolButton* questionsInfoButton() const { return questionsInfo_; }
  // What questions on shows: the link and the prompt field.
  QWidget* questionsExtras() const { return extras_; }
  QToolButton* questionsLink() const { return link_; }
  QLineEdit* promptField() const { return prompt_; }
  QCheckBox* networkingSwitch() const { return networking_; }
  QCheckBox* autoRestartSwitch() const { return autoRestart_; }
  QToolButton* autoRestartInfoButton() const { return autoRestartInfo_; }

 signals:
  void questionsPageRequested();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QToolButton* newInfoButton(const char* title, const char* message);

  UserDefaults& defaults_;
  const Look look_;
  // Texts these rows word the same on every screen, and the screen's own.
  Retranslations sharedTexts_{staticMetaObject.className()};
  Retranslations screenTexts_;
  QVBoxLayout* stack_ = nullptr;

  QCheckBox* questions_ = nullptr;
  QToolButton* questionsInfo_ = nullptr;
  QWidget* extras_ = nullptr;
  QToolButton* link_ = nullptr;
  QLineEdit* prompt_ = nullptr;
  QCheckBox* networking_ = nullptr;
  QCheckBox* autoRestart_ = nullptr;
  QToolButton* autoRestartInfo_ = nullptr;
};

}  // namespace sayline
