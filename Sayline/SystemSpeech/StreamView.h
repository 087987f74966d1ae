#pragma once
// The basic stream screen's widget: the local server panel, the start/stop
// control with the small QR code, the expanded QR section (share, copy,
// cancel, "💨Speed+"), the error text, the transcript card, the banner and
// the copy status, in a column that scrolls under a top bar with the stream
// name and "Restart" (while recording) or "Info". It lays out `state` and
// forwards every action to it.
// Its texts, the state's messages included, follow the interface language
// when it changes.
//
// Thread: main thread. `state` and `server` outlive the widget; `server` may
// be null (no panel).

#include <QColor>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/SystemSpeech/StreamViewState.h"

class QCheckBox;
class QMessageBox;
class QVBoxLayout;

namespace sayline {

class StreamView : public QWidget {
  Q_OBJECT
 public:
  // `leave` goes back to the set-up screen (none: no back button).
  StreamView(StreamViewState& state, LocalServer* server, std::function<void()> leave = {}, QWidget* parent = nullptr);

  StreamViewState& state() const { return state_; }
  LocalServerSubView* serverPanel() const { return panel_; }
  QPushButton* startStopButton() const { return startStop_; }
  QLabel* startStopLabel() const { return startStopText_; }
  QToolButton* toolbarButton() const { return toolbarButton_; }
  QRCodeView* smallQRCode() const { return smallQR_; }
  QRCodeView* largeQRCode() const { return largeQR_; }
  QWidget* expandedQRSection() const { return expanded_; }
  QToolButton* shareButton() const { return share_; }
  QToolButton* copyButton() const { return copy_; }
  QToolButton* cancelButton() const { return cancel_; }
  QCheckBox* speedToggle() const { return speed_; }
  QLabel* errorLabel() const { return error_; }
  QLabel* transcriptLabel() const { return transcript_; }
  QScrollArea* transcriptArea() const { return area_; }
  QLabel* bannerLabel() const { return banner_; }
  QLabel* copyStatusLabel() const { return copyStatus_; }
  // The "Tips" alert while it is open.
  QMessageBox* tipsAlert() const { return tips_; }
  QWidget* shareSheet() const { return shareSheet_; }
  // The transcript's colour while the current run is short: a red that
  // reads at 4.5:1 and more on the transcript card.
  static QColor shortRunRed();
  // Places the translation row under the control row (the view takes it).
  void setTranslationRow(QWidget* row);
  QWidget* translationRow() const { return translationRow_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildControlRow();
  QWidget* buildExpandedSection();
  void retranslate();
  void refresh();
  void refreshTexts();
  void showTips();
  void showShareSheet();

  StreamViewState& state_;
  std::function<void()> leave_;
  bool appeared_ = false;
  LocalServerSubView* panel_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* toolbarButton_ = nullptr;
  QColor onGradient_;  // texts on the background gradient
  QPushButton* startStop_ = nullptr;
  QLabel* startStopText_ = nullptr;
  QLabel* startStopImage_ = nullptr;
  QRCodeView* smallQR_ = nullptr;
  QWidget* expanded_ = nullptr;
  QRCodeView* largeQR_ = nullptr;
  QToolButton* share_ = nullptr;
  QToolButton* copy_ = nullptr;
  QToolButton* cancel_ = nullptr;
  QCheckBox* speed_ = nullptr;
  QLabel* error_ = nullptr;
  QScrollArea* area_ = nullptr;
  QLabel* transcript_ = nullptr;
  QLabel* banner_ = nullptr;
  QLabel* copyStatus_ = nullptr;
  // Guarded: they are children of the view, so they can go while it is
  // being destroyed, when a slot of the view must no longer run.
  QPointer<QMessageBox> tips_;
  QPointer<QWidget> shareSheet_;
  QWidget* translationRow_ = nullptr;
  QVBoxLayout* layout_ = nullptr;  // the scrolling column's
  int translationRowIndex_ = 0;
  bool qrCodeOpened_ = false;  // the large QR code was open at the last refresh
};

}  // namespace sayline
