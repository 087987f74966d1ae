#pragma once
// Shows one CustomizableTip as a small callout (arrow on its bottom edge) while
// the tips datastore allows it. Closing it dismisses the tip for every view
// that shows a CustomizableTip. Prints "Tip Displayed" each time it comes on
// screen showing the tip.
//
// The datastore must outlive the view. Main thread.

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "Sayline/Common/CustomizableTip.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/Tips.h"

namespace sayline {

class Tip17SubView : public QWidget {
  Q_OBJECT
 public:
  Tip17SubView(QString titleText, QString messageText, QString imageSystemName, Tips& tips,
               LinePrinter print = standardOutputPrinter(), QWidget* parent = nullptr);

  const CustomizableTip& tip() const { return tip_; }
  bool isShowingTip() const { return showingTip_; }
  QToolButton* closeButton() const { return close_; }

  // Placed in a row of its own under a toolbar: the arrow on the top edge
  // points up at the control the tip is about, and the texts get a wider
  // column so the callout stays low.
  void pointUp();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();

  const CustomizableTip tip_;
  Tips& tips_;
  LinePrinter print_;
  QWidget* content_;
  QToolButton* close_;
  QVBoxLayout* outer_;
  QWidget* column_;
  bool arrowUp_ = false;
  bool showingTip_ = false;
};

}  // namespace sayline
