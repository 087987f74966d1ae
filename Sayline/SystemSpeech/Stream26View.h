#pragma once
// The system-analyzer stream screen: the thin widgets over Stream26ViewState.
// One scrolling column of cards: the local server panel, the control card
// (start/stop, compact QR code), translation routing (idle only), the stream
// configuration (while the QR code is expanded), the language row, the
// message area, the live transcript (which carries the one-second tick) and
// the expanded QR card; a toolbar with back, the local-page tip and Restart
// or the tips. Its texts follow the interface language when it changes; the
// state's banner keys are translated as they are shown.
//
// Ownership: the view owns the state and the local server; the server
// outlives its panel. Showing the view is the screen's appearing, hiding it
// its disappearing.
//
// Thread: GUI thread only.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/StreamOptionRows.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Server/FailoverSettingsCard.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/SystemSpeech/Stream26ViewState.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QVBoxLayout;

namespace sayline {

class LocalServerSubView;
class QRCodeView;

class Stream26View : public QWidget {
  Q_OBJECT
 public:
  // `leave` goes back to the set-up screen (may be empty). `tips`: the
  // application's tips datastore for the local-page tip (null: the tip is a
  // plain label); it must outlive the view.
  Stream26View(std::unique_ptr<Stream26ViewState> state, std::unique_ptr<LocalServer> server,
               std::function<void()> leave = {}, Tips* tips = nullptr, QWidget* parent = nullptr);
  ~Stream26View() override;

  Stream26ViewState& state() { return *state_; }
  LocalServer& server() { return *server_; }
  RefreshTicker& secondTicker() { return ticker_; }

  // For tests and keyboard users.
  QPushButton* startStopButton() const { return startStop_; }
  QPushButton* restartButton() const { return restart_; }
  QWidget* localPageTip() const { return tip_; }
  QPushButton* infoButton() const { return info_; }
  QPushButton* compactQRButton() const { return compactQR_; }
  QRCodeView* largeQRCode() const { return largeQR_; }
  QFrame* routingCard() const { return routingCard_; }
  QFrame* configurationCard() const { return configurationCard_; }
  QFrame* expandedQRCard() const { return expandedQRCard_; }
  QFrame* transcriptCard() const { return transcriptCard_; }
  QTextEdit* transcriptText() const { return transcript_; }
  QComboBox* inputPicker() const { return inputPicker_; }
  QComboBox* outputPicker() const { return outputPicker_; }
  QPushButton* swapButton() const { return swap_; }
  QLabel* permissionWarning() const { return permissionWarning_; }
  QLabel* banner() const { return banner_; }
  QPushButton* closeQRButton() const { return closeQR_; }
  StreamOptionRows* optionRows() const { return options_; }
  QWidget* questionsExtras() const { return options_->questionsExtras(); }
  FailoverSettingsCard* failoverCard() const { return failoverSettings_; }
  // The fail-over settings, shown while the fail-over switch is on.
  QWidget* failoverSettings() const { return failoverSettings_->settings(); }
  QLabel* connectionIndicator() const { return failoverSettings_->connectionMarkIcon(); }
  QLabel* connectionFailure() const { return failoverSettings_->connectionFailureText(); }
  QPushButton* checkConnectionButton() const { return failoverSettings_->checkConnectionButton(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame* card(const QString& name, int radius = 20);
  void retranslate();
  void buildControlCard(QVBoxLayout* column);
  void buildRoutingCard(QVBoxLayout* column);
  void buildConfigurationCard(QVBoxLayout* column);
  void buildLanguageRow(QVBoxLayout* column);
  void buildMessages(QVBoxLayout* column);
  void buildTranscriptCard(QVBoxLayout* column);
  void buildExpandedQRCard(QVBoxLayout* column);
  void refreshRecording();
  void refreshLayout();
  void refreshLanguages();
  void refreshSettings();
  void refreshTranscript();
  void refreshBanner();
  void showTips();
  void showShareSheet();
  void showChromeAlert();

  std::unique_ptr<LocalServer> server_;
  std::unique_ptr<Stream26ViewState> state_;
  std::function<void()> leave_;
  RefreshTicker ticker_;
  bool appeared_ = false;
  // Its texts, set again when the interface language changes.
  Retranslations texts_{staticMetaObject.className()};

  QScrollArea* scroll_ = nullptr;
  LocalServerSubView* panel_ = nullptr;
  QPushButton* back_ = nullptr;
  QWidget* tip_ = nullptr;
  QPushButton* restart_ = nullptr;
  QPushButton* info_ = nullptr;
  QPushButton* startStop_ = nullptr;
  QPushButton* compactQR_ = nullptr;
  QFrame* routingCard_ = nullptr;
  QFrame* configurationCard_ = nullptr;
  StreamOptionRows* options_ = nullptr;
  FailoverSettingsCard* failoverSettings_ = nullptr;
  QComboBox* inputPicker_ = nullptr;
  QComboBox* outputPicker_ = nullptr;
  QPushButton* swap_ = nullptr;
  QLabel* permissionWarning_ = nullptr;
  QLabel* banner_ = nullptr;
  QFrame* transcriptCard_ = nullptr;
  QTextEdit* transcript_ = nullptr;
  QFrame* expandedQRCard_ = nullptr;
  QRCodeView* largeQR_ = nullptr;
  QPushButton* closeQR_ = nullptr;
};

}  // namespace sayline
