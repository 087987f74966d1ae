#pragma once
// The "Events" tab's widget: a navigation stack of its own with the stream
// list (or the "no live streams" text), a busy panel over it while a fetch
// runs, and the transcript viewer pushed for a chosen row. The list page
// asks `state` for a fresh list each time it comes on screen.
//
// Thread: main thread. `state` outlives the widget; each viewer's state is
// made by `openStream` and owned by the widget until the viewer is left.

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "Sayline/Attendee/ConferenceState.h"
#include "Sayline/Attendee/TranscriptState.h"
#include "Sayline/Attendee/TranscriptView.h"

namespace sayline {

class ConferenceView : public QWidget {
  Q_OBJECT
 public:
  using TranscriptStateFactory = std::function<std::unique_ptr<TranscriptState>(const LiteAddRequestModel&)>;

  ConferenceView(ConferenceState& state, TranscriptStateFactory openStream, QWidget* parent = nullptr);
  ~ConferenceView() override;

  QLabel* titleLabel() const { return title_; }
  QLabel* emptyLabel() const { return empty_; }
  QLabel* failureLabel() const { return failure_; }
  QListWidget* streamList() const { return list_; }
  QWidget* busyPanel() const { return busy_; }
  // The viewer on top of the stack, or null while the list is shown.
  TranscriptView* transcriptView() const { return viewer_; }
  QLabel* viewerTitle() const { return viewerTitle_; }

  // What a row shows, for checks: its two lines' texts.
  QString rowText(int row) const;

  void openRow(int row);
  // Back from the viewer to the list, which fetches again.
  void closeTranscript();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void retranslate();
  QWidget* makeRow(const LiteGetResponseModel& record);

  ConferenceState& state_;
  TranscriptStateFactory openStream_;
  QStackedWidget* stack_ = nullptr;
  QWidget* listPage_ = nullptr;
  QLabel* title_ = nullptr;
  QStackedWidget* content_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* failure_ = nullptr;
  QListWidget* list_ = nullptr;
  QWidget* busy_ = nullptr;
  QWidget* viewerPage_ = nullptr;
  QPushButton* back_ = nullptr;
  QLabel* viewerTitle_ = nullptr;
  std::unique_ptr<TranscriptState> viewerState_;
  TranscriptView* viewer_ = nullptr;
};

}  // namespace sayline
