#pragma once
// The basic stream screen's translation row: while idle, the language-pack
// rows of the first and second translation languages; while a pack is
// installed and its switch is on, a live translation pane of the current
// recognition run into "OutputLanguage" or "OutputLanguage2". The panes'
// translations go to the state as its target texts. Each pane names its language and
// shows when its translation fails; a chosen language that no pack here
// serves is named, once, with the languages that can be reached instead.
// The source language is the speaker's, the one the recognizer hears
// (StreamViewState::speakerLanguage).
//
// Thread: main thread. `state`, `service`, `scheduler` and `defaults`
// outlive the row.

#include <QLabel>
#include <QWidget>
#include <array>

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
                           Scheduler& scheduler, UserDefaults& defaults, QWidget* parent = nullptr);

  QWidget* setUpColumn() const { return setUp_; }
  PrepareTranslationView* firstPackView() const { return firstPack_; }
  SecondLanguagePrepareTranslationView* secondPackView() const { return secondPack_; }
  // A live pane: the translator that carries it, the pane itself, and its
  // labels (its language, its translation, a failure).
  struct Pane {
    Translation18SubView* translator = nullptr;
    QWidget* widget = nullptr;
    QLabel* language = nullptr;
    QLabel* text = nullptr;
    QLabel* failure = nullptr;
  };
  // 0: the first translation language ("OutputLanguage"), 1: the second.
  const Pane& pane(int index) const { return panes_.at(static_cast<std::size_t>(index)); }
  // Says that the second language cannot be translated here (the first
  // language's row says so for its own); hidden when it can.
  QLabel* unreachableNote() const { return unreachable_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Pane `index` around its translator, whose target text becomes target text index + 1.
  void makePane(int index, Translation18SubView* translator);
  void refresh();

  StreamViewState& state_;
  platform::translation::TranslationService& service_;
  UserDefaults& defaults_;
  QWidget* setUp_ = nullptr;
  PrepareTranslationView* firstPack_ = nullptr;
  SecondLanguagePrepareTranslationView* secondPack_ = nullptr;
  std::array<Pane, 2> panes_;
  QLabel* unreachable_ = nullptr;
};

}  // namespace sayline
