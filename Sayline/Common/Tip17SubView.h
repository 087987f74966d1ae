#pragma once
// Shows one CustomizableTip as a small callout (arrow on its bottom edge) while
// the tips datastore allows it. Closing it dismisses the tip for every view
// that shows a CustomizableTip. Prints "Tip Displayed" each time it comes on
// screen showing the tip.
//
// Texts given as marked sources are looked up through the string tables in
// the language the system chose for the application (the session's), not in
// the interface language, and stay when the interface language changes; texts
// given as strings are shown as they are.
//
// The datastore must outlive the view. Main thread.

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "Sayline/Common/CustomizableTip.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/SystemLanguage.h"

namespace sayline {

class Tip17SubView : public QWidget {
  Q_OBJECT
 public:
  Tip17SubView(QString titleText, QString messageText, QString imageSystemName, Tips& tips,
               LinePrinter print = standardOutputPrinter(), QWidget* parent = nullptr);
  // `title` and `message` marked with QT_TRANSLATE_NOOP3 in `context`.
  Tip17SubView(const char* context, SystemLanguage::MarkedText title, SystemLanguage::MarkedText message,
               QString imageSystemName, Tips& tips, LinePrinter print = standardOutputPrinter(),
               QWidget* parent = nullptr);

  // The tip the stream screens show while their local caption page is served.
  static constexpr const char* offlineCaptionsContext = "StreamTip";
  static const SystemLanguage::MarkedText offlineCaptionsTitle;
  static const SystemLanguage::MarkedText offlineCaptionsMessage;
  static QString translated(const char* context, SystemLanguage::MarkedText text);

  const CustomizableTip& tip() const { return tip_; }
  bool isShowingTip() const { return showingTip_; }
  QToolButton* closeButton() const { return close_; }

  // Whether the screen offers the tip now (a stream screen's once its local
  // caption page has an address). It shows while offered and not dismissed:
  // a screen that offers it again never brings back a closed tip. Offered
  // unless the screen says otherwise.
  void setOffered(bool offered);

  // Placed in a row of its own under a toolbar: the arrow on the top edge
  // points up at the control the tip is about, and the texts get a wider
  // column so the callout stays low.
  void pointUp();

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();
  void retranslate();

  const CustomizableTip tip_;
  Tips& tips_;
  LinePrinter print_;
  QWidget* content_;
  QToolButton* close_;
  QVBoxLayout* outer_;
  QWidget* column_;
  bool arrowUp_ = false;
  bool offered_ = true;
  bool showingTip_ = false;
};

}  // namespace sayline
