#pragma once
// Stands in for a stream screen this version does not have yet: names the
// screen, shows what it was handed (stream name, output language, engine)
// and offers the way back to the set-up screen, in the interface language
// of the moment.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "Sayline/Common/StreamHandOver.h"

namespace sayline {

class PendingStreamView : public QWidget {
  Q_OBJECT
 public:
  PendingStreamView(StreamHandOver handOver, std::function<void()> leave, QWidget* parent = nullptr);

  const StreamHandOver& handOver() const { return handOver_; }
  QString detailsText() const { return details_->text(); }
  QPushButton* backButton() const { return back_; }
  // The screen's own name ("Stream16View", ...).
  static QString screenName(StreamDestination destination);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  StreamHandOver handOver_;
  QLabel* title_;
  QLabel* details_;
  QPushButton* back_;
};

}  // namespace sayline
