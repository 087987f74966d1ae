#pragma once
// The transcript viewer's widget: title line, captions button, message line,
// the transcript in a scroll area that follows its end, and the text-size
// slider. It lays out `state` and forwards the button and slider to it.
//
// Thread: main thread. `state` outlives the widget.

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QWidget>

#include "Sayline/Attendee/TranscriptState.h"

namespace sayline {

class TranscriptView : public QWidget {
  Q_OBJECT
 public:
  explicit TranscriptView(TranscriptState& state, QWidget* parent = nullptr);

  TranscriptState& state() const { return state_; }
  QLabel* titleLabel() const { return title_; }
  QPushButton* captionsButton() const { return captions_; }
  QLabel* messageLabel() const { return message_; }
  QLabel* transcriptLabel() const { return transcript_; }
  QScrollArea* transcriptArea() const { return area_; }
  QSlider* fontSizeSlider() const { return slider_; }
  QWidget* fontSizeRow() const { return sliderRow_; }

  void scrollToBottom();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void retranslate();

  TranscriptState& state_;
  QLabel* title_ = nullptr;
  QPushButton* captions_ = nullptr;
  QLabel* message_ = nullptr;
  QScrollArea* area_ = nullptr;
  QLabel* transcript_ = nullptr;
  QWidget* sliderRow_ = nullptr;
  QLabel* sliderLabel_ = nullptr;
  QLabel* smallMark_ = nullptr;
  QLabel* largeMark_ = nullptr;
  QSlider* slider_ = nullptr;
};

}  // namespace sayline
