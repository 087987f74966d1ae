#pragma once
// The Stream16 screen: the widgets over Stream16State. A toolbar (back,
// title, the offline-captions tip, "Restart" or the tips button), then a
// scrolling column of cards: the local server panel, the control card
// (stream button, small QR code, language-count capsule), the translation
// routing card with the live translators, the "Stream Configuration" card
// while the QR code is expanded, the languages card (small multilingual model
// only), the notice lines, the live transcript card and the expanded QR card.
//
// The screen owns its state, its local server and its connection check;
// everything in `Environment` must outlive it. Links open through `openUrl`
// and the translator page through `browser` (tests inject both so no
// browser starts). Counters (QR openings, translate taps) live as long as
// the screen.
//
// Thread: GUI thread only. Failure: nothing here aborts; failures end in a
// message line, an alert or the connection check's red cross.

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QVariantAnimation>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "Sayline/Common/BrowserLauncher.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/EngineStreams/BackupConnectionCheck.h"
#include "Sayline/EngineStreams/Stream16State.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/Translation/Scheduler.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class LanguagePackView;
class LiveTranslatorView;
class PrepareTranslationView;

class Stream16View : public QWidget {
  Q_OBJECT
 public:
  static constexpr int historyTapsNeeded = 11;
  static constexpr int advancedSettingsFrom = 11;
  static constexpr std::chrono::milliseconds historyDisplay{10000};
  static constexpr const char* chromeDownloadPage = "https://www.google.com/chrome/";

  struct Environment {
    UserDefaults& defaults;
    LanguageSetting& languageSettings;
    Tips& tips;
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    platform::translation::TranslationService& translationService;
    // The translators' and the message line's clock.
    Scheduler& scheduler;
    FailoverNotifier& failoverNotifier;
    ControlKey controlKey;
    // Where and how the local server listens; its room name and flags are
    // the screen's.
    LocalServerSettings serverSettings;
    Stream16Services services = {};
    std::function<bool(const QUrl&)> openUrl;
    BrowserLauncher browser;
    // The port the backup machine's caption page is checked on.
    int backupPort = BackupConnectionCheck::backupPort;
    std::chrono::milliseconds connectionTimeout = BackupConnectionCheck::defaultTimeout;
    // The screen's one-second beat; none: the process-wide one
    // (Stream16State::secondTicker()).
    RefreshTicker* secondTicker = nullptr;
  };

  Stream16View(Environment environment, QString streamName, QString description, QString outputLanguage,
               std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave = {}, QWidget* parent = nullptr);
  ~Stream16View() override;

  Stream16State& state() { return *state_; }
  LocalServer& server() { return server_; }

  // --- Actions (what the controls do) ---
  void expandQRCode();
  void closeQRCode();
  void revealApiCallHistory();
  void swapLanguages();
  void copyTranscript();
  void copyStreamURL();
  void share();
  void openQuestionsPage();
  void openTranslatorInChrome();
  void checkBackupConnection();
  void showTips();
  QString tipsText() const;
  QString publicStreamUrl() const;
  QString translatorPageAddress() const;
  QString chromeAlertText() const;

  // --- What is on screen (for tests and accessibility checks) ---
  bool isQRCodeExpanded() const { return isQRCodeExpanded_; }
  int qrCodeCounter() const { return qrCodeCounter_; }
  int translateTapCounter() const { return translateTapCounter_; }
  QLabel* titleLabel() const { return title_; }
  Tip17SubView* tipView() const { return tip_; }
  QPushButton* restartButton() const { return restart_; }
  QToolButton* tipsButton() const { return tips_; }
  QMessageBox* tipsAlert() const { return tipsAlert_; }
  QMessageBox* chromeAlert() const { return chromeAlert_; }
  LocalServerSubView* serverPanel() const { return panel_; }
  QPushButton* streamButton() const { return streamButton_; }
  QLabel* streamButtonText() const { return streamText_; }
  QLabel* streamButtonIcon() const { return streamIcon_; }
  // The symbol the stream button shows now.
  const QString& streamButtonSymbol() const { return streamSymbol_; }
  QPushButton* backButton() const { return back_; }
  // The one-second beat the screen ticks on.
  RefreshTicker* secondTicker() const { return ticker_; }
  QPushButton* smallQRButton() const { return smallQrButton_; }
  QRCodeView* smallQRCode() const { return smallQr_; }
  QWidget* languageCountCapsule() const { return capsule_; }
  QToolButton* translateIcon() const { return translateIcon_; }
  QPushButton* minusButton() const { return minus_; }
  QPushButton* plusButton() const { return plus_; }
  QLabel* languageCountLabel() const { return count_; }
  QWidget* routingCard() const { return routing_; }
  QPushButton* chromeButton() const { return chromeButton_; }
  PrepareTranslationView* firstPackView() const { return firstPack_; }
  LanguagePackView* packView(int number) const;  // 2 to 4
  LiveTranslatorView* livePane(int number) const;  // 1 to 4
  QWidget* fifthLanguageGroup() const { return fifthRow_; }
  QCheckBox* fifthTranslationSwitch() const { return fifthSwitch_; }
  QComboBox* fifthLanguagePicker() const { return fifthPicker_; }
  QWidget* configurationCard() const { return configuration_; }
  QCheckBox* questionsSwitch() const { return questionsSwitch_; }
  QToolButton* questionsLink() const { return questionsLink_; }
  QLineEdit* questionPromptField() const { return promptField_; }
  QCheckBox* networkingSwitch() const { return networkingSwitch_; }
  QCheckBox* autoRestartSwitch() const { return autoRestart_; }
  QCheckBox* failoverSwitch() const { return failoverSwitch_; }
  QToolButton* infoButton(int section) const { return infoButtons_.at(section); }  // questions, restart, fail-over
  QWidget* failoverSettings() const { return failover_; }
  QButtonGroup* roleButtons() const { return roles_; }
  QSpinBox* maxRetriesStepper() const { return maxRetries_; }
  QLabel* maxRetriesLabel() const { return maxRetriesLabel_; }
  QLineEdit* notificationEmailField() const { return emailField_; }
  QLineEdit* backupAddressField() const { return backupField_; }
  QPushButton* checkConnectionButton() const { return checkButton_; }
  // "progress", "xmark", "checkmark.circle.fill" or "xmark.circle.fill".
  const QString& connectionMark() const { return connectionMark_; }
  QLabel* connectionMarkIcon() const { return connectionMarkIcon_; }
  QLabel* connectionFailureText() const { return connectionFailure_; }
  QWidget* advancedSettings() const { return advanced_; }
  QLineEdit* customVocabularyField() const { return customVocabulary_; }
  QLineEdit* removalVocabularyField() const { return removalVocabulary_; }
  QSlider* bufferSlider() const { return bufferSlider_; }
  QLabel* bufferLabel() const { return bufferLabel_; }
  QSlider* vadSlider() const { return vadSlider_; }
  QLabel* vadLabel() const { return vadLabel_; }
  QWidget* languagesCard() const { return languages_; }
  QComboBox* inputLanguagePicker() const { return inputPicker_; }
  QComboBox* outputLanguagePicker() const { return outputPicker_; }
  QToolButton* swapButton() const { return swap_; }
  QLabel* permissionBanner() const { return permission_; }
  QLabel* messageLine() const { return message_; }
  QFrame* transcriptCard() const { return transcriptCard_; }
  QGraphicsDropShadowEffect* transcriptShadow() const { return transcriptShadow_; }
  // The stream icon's pulse, running while recording.
  QVariantAnimation* streamIconPulse() const { return pulse_; }
  QScrollArea* transcriptBox() const { return transcriptBox_; }
  QLabel* transcriptLabel() const { return transcript_; }
  QWidget* qrCard() const { return qrCard_; }
  QRCodeView* largeQRCode() const { return largeQr_; }
  QToolButton* shareButton() const { return shareButton_; }
  QToolButton* copyButton() const { return copyButton_; }
  QToolButton* closeQRButton() const { return closeQr_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void retranslate();
  // Its texts, set again when the interface language changes.
  Retranslations texts_{staticMetaObject.className()};
  QWidget* buildToolbar();
  QFrame* buildControlCard();
  QFrame* buildRoutingCard();
  QFrame* buildConfigurationCard();
  QWidget* buildFailoverSettings(QWidget* parent);
  QWidget* buildAdvancedSettings(QWidget* parent);
  QFrame* buildLanguagesCard();
  QFrame* buildTranscriptCard();
  QFrame* buildQRCard();
  QToolButton* buildInfoButton(int section, QWidget* parent);
  void refresh();
  void refreshTranscript();
  void refreshSetUpViews();
  void refreshLivePanes();
  void refreshConfiguration();
  void refreshConnection();
  void noteInstalled(int number, bool installed);
  QString webRoot() const;
  QString localUrl() const;

  Environment environment_;
  std::function<void()> leave_;
  RefreshTicker* ticker_;
  std::unique_ptr<Stream16State> state_;
  LocalServer server_;
  BackupConnectionCheck connectionCheck_;

  bool isQRCodeExpanded_ = false;
  int qrCodeCounter_ = 0;
  int translateTapCounter_ = 0;
  bool appeared_ = false;
  bool translationSupported_ = false;
  // Written by the language-pack views; kept while they are gone (during a stream).
  std::array<bool, 4> installed_{};
  QString setUpPair_;  // the languages the pack views were made for

  QLabel* title_ = nullptr;
  Tip17SubView* tip_ = nullptr;
  QPushButton* restart_ = nullptr;
  QToolButton* tips_ = nullptr;
  QPointer<QMessageBox> tipsAlert_;
  QPointer<QMessageBox> chromeAlert_;
  LocalServerSubView* panel_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* streamButton_ = nullptr;
  QLabel* streamText_ = nullptr;
  QLabel* streamIcon_ = nullptr;
  QString streamSymbol_;
  QPushButton* smallQrButton_ = nullptr;
  QRCodeView* smallQr_ = nullptr;
  QWidget* capsule_ = nullptr;
  QToolButton* translateIcon_ = nullptr;
  QPushButton* minus_ = nullptr;
  QPushButton* plus_ = nullptr;
  QLabel* count_ = nullptr;
  QFrame* routing_ = nullptr;
  QPushButton* chromeButton_ = nullptr;
  QWidget* packArea_ = nullptr;
  PrepareTranslationView* firstPack_ = nullptr;
  std::array<LanguagePackView*, 3> packs_{};
  QWidget* liveArea_ = nullptr;
  std::array<LiveTranslatorView*, 4> live_{};
  QWidget* fifthRow_ = nullptr;
  QCheckBox* fifthSwitch_ = nullptr;
  QLabel* fifthLabel_ = nullptr;
  QComboBox* fifthPicker_ = nullptr;
  QFrame* configuration_ = nullptr;
  QCheckBox* questionsSwitch_ = nullptr;
  QWidget* questionsExtras_ = nullptr;
  QToolButton* questionsLink_ = nullptr;
  QLineEdit* promptField_ = nullptr;
  QCheckBox* networkingSwitch_ = nullptr;
  QCheckBox* autoRestart_ = nullptr;
  QCheckBox* failoverSwitch_ = nullptr;
  std::array<QToolButton*, 3> infoButtons_{};
  QWidget* failover_ = nullptr;
  QButtonGroup* roles_ = nullptr;
  QSpinBox* maxRetries_ = nullptr;
  QLabel* maxRetriesLabel_ = nullptr;
  QLineEdit* emailField_ = nullptr;
  QLineEdit* backupField_ = nullptr;
  QPushButton* checkButton_ = nullptr;
  QString connectionMark_;
  QLabel* connectionMarkIcon_ = nullptr;
  QLabel* connectionFailure_ = nullptr;
  QWidget* advanced_ = nullptr;
  QLineEdit* customVocabulary_ = nullptr;
  QLineEdit* removalVocabulary_ = nullptr;
  QSlider* bufferSlider_ = nullptr;
  QLabel* bufferLabel_ = nullptr;
  QSlider* vadSlider_ = nullptr;
  QLabel* vadLabel_ = nullptr;
  QFrame* languages_ = nullptr;
  QComboBox* inputPicker_ = nullptr;
  QComboBox* outputPicker_ = nullptr;
  QToolButton* swap_ = nullptr;
  QLabel* permission_ = nullptr;
  QLabel* message_ = nullptr;
  QFrame* transcriptCard_ = nullptr;
  QGraphicsDropShadowEffect* transcriptShadow_ = nullptr;
  QVariantAnimation* pulse_ = nullptr;
  QPixmap streamPixmap_;  // the icon at full opacity
  QScrollArea* page_ = nullptr;  // the scrolling column of cards
  QScrollArea* transcriptBox_ = nullptr;
  QLabel* transcript_ = nullptr;
  QFrame* qrCard_ = nullptr;
  QPushButton* largeQrButton_ = nullptr;
  QRCodeView* largeQr_ = nullptr;
  QToolButton* shareButton_ = nullptr;
  QToolButton* copyButton_ = nullptr;
  QToolButton* closeQr_ = nullptr;
};

}  // namespace sayline
