#pragma once
// The basic stream screen's translation row: while idle, the language-pack
// rows of the first and second translation languages; while a pack is
// installed and its switch is on, a live translation pane of the current
// recognition run into "OutputLanguage" or "OutputLanguage2". The panes'
// translations go to the state as its target texts. The source language is
// the system's first preferred language. Each pane names its language and
// shows when its translation fails; a chosen language that no pack here
// serves is named with the languages that can be reached instead.
//
// Thread: main thread. `state`, `service`, `scheduler` and `defaults`
// outlive the row.

#include <QLabel>
#include <QWidget>

#include "Sayline/SystemSpeech/StreamViewState.h"
#include "Sayline/Translation/PrepareTranslationView.h"
#include "Sayline/Common/Scheduler.h"
#include "Sayline/Translation/SecondLanguagePrepareTranslationView.h"
#include "Sayline/Translation/Translation18SubView.h"

namespace sayline {

class StreamViewTranslationRow : public QWidget {
  Q_OBJECT
 public:
  StreamViewTranslationRow(StreamViewState& state, platform::translation::TranslationService& service,
                           Scheduler& scheduler, UserDefaults& defaults, const QString& sourceLanguage,
                           QWidget* parent = nullptr);

  QWidget* setUpColumn() const { return setUp_; }
  PrepareTranslationView* firstPackView() const { return firstPack_; }
  SecondLanguagePrepareTranslationView* secondPackView() const { return secondPack_; }
  // The panes: the translator that carries each and the label that shows it.
  Translation18SubView* firstTranslator() const { return firstTranslator_; }
  Translation18SubView* secondTranslator() const { return secondTranslator_; }
  QWidget* firstPane() const { return firstPane_; }
  QWidget* secondPane() const { return secondPane_; }
  QLabel* firstTranslationLabel() const { return firstText_; }
  QLabel* secondTranslationLabel() const { return secondText_; }
  QLabel* firstLanguageLabel() const { return firstLanguage_; }
  QLabel* secondLanguageLabel() const { return secondLanguage_; }
  QLabel* firstFailureLabel() const { return firstFailure_; }
  QLabel* secondFailureLabel() const { return secondFailure_; }
  // Says which chosen language cannot be translated here; hidden when all can.
  QLabel* unreachableNote() const { return unreachable_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* makePane(Translation18SubView* translator, QLabel*& language, QLabel*& text, QLabel*& failure);
  void refresh();

  StreamViewState& state_;
  platform::translation::TranslationService& service_;
  UserDefaults& defaults_;
  QString sourceLanguage_;
  QWidget* setUp_ = nullptr;
  PrepareTranslationView* firstPack_ = nullptr;
  SecondLanguagePrepareTranslationView* secondPack_ = nullptr;
  Translation18SubView* firstTranslator_ = nullptr;
  Translation18SubView* secondTranslator_ = nullptr;
  QWidget* firstPane_ = nullptr;
  QWidget* secondPane_ = nullptr;
  QLabel* firstText_ = nullptr;
  QLabel* secondText_ = nullptr;
  QLabel* firstLanguage_ = nullptr;
  QLabel* secondLanguage_ = nullptr;
  QLabel* firstFailure_ = nullptr;
  QLabel* secondFailure_ = nullptr;
  QLabel* unreachable_ = nullptr;
};

}  // namespace sayline
