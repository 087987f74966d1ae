/*
 * Draws the transcript screen from TranscriptState and keeps no copy of its values beyond what the
 * widgets show. The captions button and the slider call the state; its changed() signal leads to
 * refresh(), which sets the widgets again from the current values. Scrolling is separate: the
 * state requests it through scrollToBottomRequested() when there is new text to follow.
 */
#include "Sayline/Attendee/TranscriptView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "Sayline/Attendee/CloudReply.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/ScrollFocus.h"
#include "Sayline/Common/TextStyle.h"

namespace sayline {

TranscriptView::TranscriptView(TranscriptState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, AppColors::brandColor());
  setPalette(background);
  const QColor secondary = AppColors::secondaryColor();

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignHCenter);
  layout->addSpacing(5);
  title_ = new QLabel(this);
  title_->setFont(avenir(20));
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  paintText(title_, secondary);
  layout->addWidget(title_);

  captions_ = new QPushButton(this);
  captions_->setFont(avenir(18, QFont::DemiBold));
  captions_->setFixedWidth(190);
  captions_->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 8px; padding: 8px; }")
                               .arg(AppColors::brandColor().name(), secondary.name()));
  layout->addWidget(captions_, 0, Qt::AlignHCenter);

  message_ = new QLabel(this);
  message_->setFont(avenir(16));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setContentsMargins(2, 2, 2, 2);
  paintText(message_, secondary);
  layout->addWidget(message_);

  area_ = new QScrollArea(this);
  area_->setWidgetResizable(true);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  focusWhileScrollable(area_);
  area_->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid %1; border-radius: 10px; }").arg(secondary.name()));
  // Created without a parent because setWidget() below hands it to the scroll area, which then
  // owns it.
  transcript_ = new QLabel;
  transcript_->setWordWrap(true);
  transcript_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Transcript text comes from the network; as plain text, something like "<b>" is shown literally
  // and not read as markup.
  transcript_->setTextFormat(Qt::PlainText);
  transcript_->setContentsMargins(5, 5, 5, 5);
  transcript_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  transcript_->setAccessibleDescription(QCoreApplication::translate(
      "TranscriptView", "This field populates in real time when the voice is being recorded"));
  paintText(transcript_, secondary);
  area_->setWidget(transcript_);
  area_->viewport()->setAutoFillBackground(false);
  // Has to come after setWidget(), which turns the label's background filling on. With label and
  // viewport both unfilled, the brand colour shows through.
  transcript_->setAutoFillBackground(false);
  layout->addWidget(area_, 1);

  sliderRow_ = new QWidget(this);
  auto* sliderLayout = new QHBoxLayout(sliderRow_);
  sliderLayout->setContentsMargins(5, 5, 5, 5);
  sliderLabel_ = new QLabel(sliderRow_);
  paintText(sliderLabel_, secondary);
  smallMark_ = new QLabel(sliderRow_);
  smallMark_->setFont(avenir(12));
  paintText(smallMark_, secondary);
  largeMark_ = new QLabel(sliderRow_);
  largeMark_->setFont(avenir(24));
  paintText(largeMark_, secondary);
  slider_ = new QSlider(Qt::Horizontal, sliderRow_);
  // The slider works in whole pixels from 16 to 50, and a drag can land between stops. Keys and
  // page clicks move it by 4, so from 48 the range cuts the step to 50.
  slider_->setRange(static_cast<int>(TranscriptState::minimumFontSize),
                    static_cast<int>(TranscriptState::maximumFontSize));
  slider_->setSingleStep(static_cast<int>(TranscriptState::fontSizeStep));
  slider_->setPageStep(static_cast<int>(TranscriptState::fontSizeStep));
  slider_->setTickInterval(static_cast<int>(TranscriptState::fontSizeStep));
  sliderLayout->addWidget(sliderLabel_);
  sliderLayout->addWidget(smallMark_);
  sliderLayout->addWidget(slider_, 1);
  sliderLayout->addWidget(largeMark_);
  layout->addWidget(sliderRow_);

  connect(captions_, &QPushButton::clicked, &state_, &TranscriptState::toggleTranscription);
  // The raw slider value goes to the state, which does the snapping; refresh() then moves the
  // handle to the result.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { state_.setFontSize(value); });
  connect(&state_, &TranscriptState::changed, this, &TranscriptView::refresh);
  connect(&state_, &TranscriptState::scrollToBottomRequested, this, &TranscriptView::scrollToBottom);
  // Both calls dereference the labels and the slider, so they come after all widgets are built.
  // They also fill in the first contents, since changed() has not fired for this view yet.
  retranslate();
  refresh();
}

void TranscriptView::scrollToBottom() {
  // The label's new height lands with the next layout pass.
  transcript_->adjustSize();
  area_->widget()->updateGeometry();
  // The maximum is read only after the resize above; the earlier range would stop short of freshly
  // added lines.
  QScrollBar* bar = area_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

// Safe to call repeatedly, as it derives everything from the state. The title gives way to the
// transcript while captions are on, and the size slider stays hidden until there is some text.
void TranscriptView::refresh() {
  const bool on = state_.isStreaming();
  title_->setText(state_.titleLine());
  title_->setVisible(!on);
  // The stopped notice is a catalogue key; a failure from the network reads as CloudReply shows it.
  const QString& message = state_.secondaryErrorMessage();
  const QString failure = CloudReply::shown(message);
  message_->setText(failure != message ? failure
                                       : QCoreApplication::translate("TranscriptView", message.toUtf8().constData()));
  message_->setVisible(!state_.secondaryErrorMessage().isEmpty());
  if (transcript_->text() != state_.displayedTranscript()) transcript_->setText(state_.displayedTranscript());
  transcript_->setFont(avenir(static_cast<int>(std::lround(state_.fontSize()))));
  sliderRow_->setVisible(!state_.displayedTranscript().isEmpty());
  const int size = static_cast<int>(std::lround(state_.fontSize()));
  if (slider_->value() != size) {
    // Keeps the correction from going back to setFontSize(). A drag to 30 makes the state hold 32,
    // and the handle then moves to 32 without another valueChanged().
    const QSignalBlocker blocker(slider_);
    slider_->setValue(size);
  }
  retranslate();
}

// Called by refresh() as well as on a language change, because the button's wording depends on
// isStreaming().
void TranscriptView::retranslate() {
  captions_->setText(state_.isStreaming() ? QCoreApplication::translate("TranscriptView", "Stop")
                                          : QCoreApplication::translate("TranscriptView", "Show Captions"));
  sliderLabel_->setText(QCoreApplication::translate("TranscriptView", "Font Size"));
  smallMark_->setText(QCoreApplication::translate("TranscriptView", "A"));
  largeMark_->setText(QCoreApplication::translate("TranscriptView", "A"));
  transcript_->setAccessibleDescription(QCoreApplication::translate(
      "TranscriptView", "This field populates in real time when the voice is being recorded"));
}

// setPalette() in the constructor can already bring a change event here, before the labels exist.
// The type check keeps retranslate() from running then.
void TranscriptView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
