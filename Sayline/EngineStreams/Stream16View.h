#pragma once
// The Stream16 screen: the widgets over Stream16State. A toolbar (back,
// title, the offline-captions tip, "Restart" or the tips button), then a
// scrolling column of cards: the local server panel, the control card
// (stream button, small QR code, language-count capsule), the translation
// routing card with the live translators, the "Stream Configuration" card
// while the QR code is expanded, the languages card (small multilingual model
// only), the notice lines, the live transcript card and the expanded QR card.
//
// The parts it shares with the multilingual screen are EngineStreamView's;
// this class lays them out in cards and adds the routing, fail-over and
// advanced settings. The screen owns its state and its local server; it
// points its state's connection check at `own`'s port and time-out;
// everything in `Environment` must outlive it. Links open
// through `openUrl` and the translator page through `own.browser` (tests
// inject both so no browser starts). Counters (QR openings, translate taps) live as long as
// the screen.
//
// Thread: GUI thread only. Failure: nothing here aborts; failures end in a
// message line, an alert or the connection check's red cross.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "Sayline/Common/BrowserLauncher.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/EngineStreams/EngineStreamScreen.h"
#include "Sayline/EngineStreams/Stream16State.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/FailoverSettingsCard.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/Common/Scheduler.h"

namespace sayline {

class Stream16View : public EngineStreamScreen<Stream16State> {
  Q_OBJECT
 public:
  static constexpr int advancedSettingsFrom = 11;
  static constexpr const char* chromeDownloadPage = "https://www.google.com/chrome/";

  // What only this screen takes: the translator page's browser and the
  // backup machine's connection check.
  struct Own {
    BrowserLauncher browser;
    // The port the backup machine's caption page is checked on; none: the
    // one this app's server listens on ("LocalServerPort").
    std::optional<int> backupPort;
    std::chrono::milliseconds connectionTimeout = BackupConnectionCheck::defaultTimeout;
  };
  // The screen's one-second beat, when none is given: the process-wide one
  // (EngineStreamSession::secondTicker()).
  using Environment = EngineStreamEnvironment<Stream16Services, Own>;

  Stream16View(Environment environment, QString streamName, QString description, QString outputLanguage,
               std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave = {}, QWidget* parent = nullptr);

  // --- Actions (what the controls do) ---
  void expandQRCode() { setQRCodeExpanded(true); }
  void closeQRCode() { setQRCodeExpanded(false); }
  void swapLanguages() override;
  void openTranslatorInChrome();
  QString translatorPageAddress() const;
  QString chromeAlertText() const;

  // --- What is on screen (for tests and accessibility checks) ---
  QToolButton* tipsButton() const { return tips_; }
  QMessageBox* chromeAlert() const { return chromeAlert_; }
  // The symbol the stream button shows now.
  const QString& streamButtonSymbol() const { return streamSymbol_; }
  QWidget* languageCountCapsule() const { return capsule_; }
  QWidget* routingCard() const { return routing_; }
  QPushButton* chromeButton() const { return chromeButton_; }
  QWidget* fifthLanguageGroup() const { return fifthRow_; }
  QWidget* configurationCard() const { return configuration_; }
  QCheckBox* failoverSwitch() const { return failover_->failoverSwitch(); }
  QToolButton* infoButton(int section) const { return infoButtons_.at(section); }  // questions, restart, fail-over
  // The fail-over settings, shown while the fail-over switch is on.
  QWidget* failoverSettings() const { return failover_->settings(); }
  QButtonGroup* roleButtons() const { return failover_->roleButtons(); }
  QSpinBox* maxRetriesStepper() const { return failover_->maxRetriesStepper(); }
  QLabel* maxRetriesLabel() const { return failover_->maxRetriesLabel(); }
  QLineEdit* notificationEmailField() const { return failover_->notificationEmailField(); }
  QLineEdit* backupAddressField() const { return failover_->backupAddressField(); }
  QPushButton* checkConnectionButton() const { return failover_->checkConnectionButton(); }
  const QString& connectionMark() const { return failover_->connectionMark(); }
  QLabel* connectionFailureText() const { return failover_->connectionFailureText(); }
  QWidget* advancedSettings() const { return advanced_; }
  QSlider* bufferSlider() const { return bufferSlider_; }
  QLabel* bufferLabel() const { return bufferLabel_; }
  QSlider* vadSlider() const { return vadSlider_; }
  QLabel* vadLabel() const { return vadLabel_; }
  QWidget* languagesCard() const { return languages_; }
  QLabel* permissionBanner() const { return permission_; }
  QLabel* messageLine() const { return message_; }
  QFrame* transcriptCard() const { return transcriptCard_; }
  QGraphicsDropShadowEffect* transcriptShadow() const { return transcriptShadow_; }
  // The stream icon's pulse, running while recording.
  QVariantAnimation* streamIconPulse() const { return pulse_; }
  QWidget* qrCard() const { return qrCard_; }

 protected:
  void refresh() override;
  void refreshTranscript() override;
  QString translationSource() const override;
  QAbstractButton* newTipsButton(QWidget* bar) override;
  QString localPageLine(const QString& address, std::uint16_t port) const override;

 private:
  QFrame* buildControlCard();
  QFrame* buildRoutingCard();
  QFrame* buildConfigurationCard();
  QWidget* buildAdvancedSettings(QWidget* parent);
  QFrame* buildLanguagesCard();
  QFrame* buildTranscriptCard();
  QFrame* buildQRCard();
  void refreshConfiguration();

  Own own_;

  QToolButton* tips_ = nullptr;
  QPointer<QMessageBox> chromeAlert_;
  QString streamSymbol_;
  QWidget* capsule_ = nullptr;
  QFrame* routing_ = nullptr;
  QPushButton* chromeButton_ = nullptr;
  QFrame* configuration_ = nullptr;
  std::array<QToolButton*, 3> infoButtons_{};
  FailoverSettingsCard* failover_ = nullptr;
  QWidget* advanced_ = nullptr;
  QSlider* bufferSlider_ = nullptr;
  QLabel* bufferLabel_ = nullptr;
  QSlider* vadSlider_ = nullptr;
  QLabel* vadLabel_ = nullptr;
  QFrame* languages_ = nullptr;
  QFrame* transcriptCard_ = nullptr;
  QGraphicsDropShadowEffect* transcriptShadow_ = nullptr;
  QVariantAnimation* pulse_ = nullptr;
  QPixmap streamPixmap_;  // the icon at full opacity
  QFrame* qrCard_ = nullptr;
};

}  // namespace sayline
