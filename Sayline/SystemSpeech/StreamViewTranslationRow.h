#pragma once
// The basic stream screen's translation row: while idle, the language-pack
// rows of the first and second translation languages; while a pack is
// installed and its switch is on, a live translation pane of the current
// recognition run into "OutputLanguage" or "OutputLanguage2". The panes'
// translations go to the state as its target texts. The source language is
// the system's first preferred language.
//
// Thread: main thread. `state`, `service`, `scheduler` and `defaults`
// outlive the row.

#include <QLabel>
#include <QWidget>

#include "Sayline/SystemSpeech/StreamViewState.h"
#include "Sayline/Translation/PrepareTranslationView.h"
#include "Sayline/Translation/Scheduler.h"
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

 private:
  QWidget* makePane(Translation18SubView* translator, QLabel*& text);
  void refresh();

  StreamViewState& state_;
  UserDefaults& defaults_;
  QWidget* setUp_ = nullptr;
  PrepareTranslationView* firstPack_ = nullptr;
  SecondLanguagePrepareTranslationView* secondPack_ = nullptr;
  Translation18SubView* firstTranslator_ = nullptr;
  Translation18SubView* secondTranslator_ = nullptr;
  QWidget* firstPane_ = nullptr;
  QWidget* secondPane_ = nullptr;
  QLabel* firstText_ = nullptr;
  QLabel* secondText_ = nullptr;
};

}  // namespace sayline
