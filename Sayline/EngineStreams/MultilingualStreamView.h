#pragma once
// The multilingual engine stream screen: the widgets over
// MultilingualStreamState. A toolbar (title, the offline-captions tip,
// "Restart" or "Info", back), then a scrolling column: the local server
// panel, the header (stream button, small QR code, translate icon, language
// stepper), the translation panes, the options and large QR panels while the
// QR code is expanded, the language pickers (large multilingual model only),
// the permission notice, the transcript box and the banner.
//
// The screen owns its state and its local server; everything in
// `Environment` must outlive it. Links and the tutorial open through
// `openUrl` (tests inject it so no browser starts). The view's own counters
// (translate taps, QR openings) live as long as the screen.
//
// Thread: GUI thread only. Failure: nothing here aborts; failures end in a
// toast or a printed line (see the state).

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/EngineStreams/MultilingualStreamState.h"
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

class MultilingualStreamView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int historyTapsNeeded = 11;
  static constexpr int operatorRowsFrom = 11;
  static constexpr std::chrono::milliseconds historyDisplay{10000};

  struct Environment {
    UserDefaults& defaults;
    LanguageSetting& languageSettings;
    Tips& tips;
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    platform::translation::TranslationService& translationService;
    Scheduler& scheduler;
    FailoverNotifier& failoverNotifier;
    ControlKey controlKey;
    // Where and how the local server listens; its room name and flags are
    // the screen's.
    LocalServerSettings serverSettings;
    MultilingualStreamServices services = MultilingualStreamServices::system();
    std::function<bool(const QUrl&)> openUrl;
    // The screen's one-second beat; none: the process-wide one
    // (MultilingualStreamState::secondTicker()).
    RefreshTicker* secondTicker = nullptr;
  };

  MultilingualStreamView(Environment environment, QString streamName, QString description, QString outputLanguage,
                         std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave = {},
                         QWidget* parent = nullptr);
  ~MultilingualStreamView() override;

  MultilingualStreamState& state() { return *state_; }
  LocalServer& server() { return server_; }

  // --- Actions (what the controls do) ---
  void setQRCodeExpanded(bool expanded);
  void revealApiCallHistory();
  void swapLanguages();
  void copyTranscript();
  void copyStreamURL();
  void share();
  void openQuestionsPage();
  void showInfo();
  QString infoText() const;
  QString publicStreamUrl() const;

  // --- What is on screen (for tests and accessibility checks) ---
  bool isQRCodeExpanded() const { return isQRCodeExpanded_; }
  int qrCodeCounter() const { return qrCodeCounter_; }
  int translateTapCounter() const { return translateTapCounter_; }
  int shownNumberOfLanguages() const;
  QLabel* titleLabel() const { return title_; }
  Tip17SubView* tipView() const { return tip_; }
  QPushButton* restartButton() const { return restart_; }
  QPushButton* infoButton() const { return info_; }
  QMessageBox* infoAlert() const { return infoAlert_; }
  LocalServerSubView* serverPanel() const { return panel_; }
  QPushButton* streamButton() const { return streamButton_; }
  QLabel* streamButtonText() const { return streamText_; }
  QLabel* streamButtonIcon() const { return streamIcon_; }
  QPushButton* backButton() const { return back_; }
  // The one-second beat the screen ticks on.
  RefreshTicker* secondTicker() const { return ticker_; }
  QRCodeView* smallQRCode() const { return smallQr_; }
  QToolButton* translateIcon() const { return translateIcon_; }
  QPushButton* minusButton() const { return minus_; }
  QPushButton* plusButton() const { return plus_; }
  QLabel* languageCountLabel() const { return count_; }
  QWidget* translationPanes() const { return panes_; }
  QWidget* setUpBlock() const { return setUp_; }
  PrepareTranslationView* firstPackView() const { return firstPack_; }
  LanguagePackView* packView(int number) const;  // 2 to 4
  LiveTranslatorView* livePane(int number) const;  // 1 to 4
  QLabel* livePaneText(int number) const;
  QWidget* fifthLanguageRow() const { return fifthRow_; }
  QCheckBox* fifthTranslationSwitch() const { return fifthSwitch_; }
  QComboBox* fifthLanguagePicker() const { return fifthPicker_; }
  QWidget* optionsPanel() const { return options_; }
  QWidget* operatorRows() const { return operatorRows_; }
  QCheckBox* questionsSwitch() const { return questionsSwitch_; }
  QToolButton* questionsLink() const { return questionsLink_; }
  QLineEdit* questionPromptField() const { return promptField_; }
  QCheckBox* networkingSwitch() const { return networkingSwitch_; }
  QLineEdit* customVocabularyField() const { return customVocabulary_; }
  QLineEdit* removalVocabularyField() const { return removalVocabulary_; }
  QSlider* slider(int row) const { return sliders_.at(row); }  // 0 to 3, in row order
  QLabel* sliderLabel(int row) const { return sliderLabels_.at(row); }
  QButtonGroup* encoderUnits() const { return encoderUnits_; }
  QButtonGroup* decoderUnits() const { return decoderUnits_; }
  QCheckBox* autoRestartSwitch() const { return autoRestart_; }
  QToolButton* askQuestionsInfoButton() const { return askInfo_; }
  QToolButton* autoRestartInfoButton() const { return autoRestartInfo_; }
  QWidget* qrPanel() const { return qrPanel_; }
  QRCodeView* largeQRCode() const { return largeQr_; }
  QToolButton* shareButton() const { return shareButton_; }
  QToolButton* copyButton() const { return copyButton_; }
  QToolButton* closeQRButton() const { return closeQr_; }
  QWidget* pickerRow() const { return pickers_; }
  QComboBox* inputLanguagePicker() const { return inputPicker_; }
  QComboBox* outputLanguagePicker() const { return outputPicker_; }
  QToolButton* swapButton() const { return swap_; }
  QLabel* permissionNotice() const { return permission_; }
  QScrollArea* transcriptBox() const { return transcriptBox_; }
  QLabel* transcriptLabel() const { return transcript_; }
  QLabel* banner() const { return banner_; }

  // The slider rows' value texts: "%.2f", shortest with one decimal, "%.0f".
  static QString shortestDecimal(double value);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void retranslate();
  // Its texts, set again when the interface language changes.
  Retranslations texts_{staticMetaObject.className()};
  QWidget* buildToolbar();
  QWidget* buildHeader();
  QWidget* buildPanes();
  QWidget* buildOptions();
  QWidget* buildQRPanel();
  QWidget* buildPickers();
  QWidget* buildTranscript();
  QWidget* buildSliderRow(int row);
  QButtonGroup* buildUnitsRow(QWidget* parent, QLayout* layout, const char* title, bool encoder);
  void refresh();
  void refreshTranscript();
  void refreshSetUpViews();
  void refreshLivePanes();
  void refreshOptions();
  void refreshPickers();
  void noteInstalled(int number, bool installed);
  QString webRoot() const;

  Environment environment_;
  std::function<void()> leave_;
  RefreshTicker* ticker_;
  std::unique_ptr<MultilingualStreamState> state_;
  LocalServer server_;

  bool isQRCodeExpanded_ = false;
  int qrCodeCounter_ = 0;
  int translateTapCounter_ = 0;
  bool appeared_ = false;
  // Written by the set-up views; kept while they are gone (during a stream).
  std::array<bool, 4> installed_{};
  QString setUpPair_;  // the languages the set-up views were made for

  QLabel* title_ = nullptr;
  Tip17SubView* tip_ = nullptr;
  QPushButton* restart_ = nullptr;
  QPushButton* info_ = nullptr;
  QPointer<QMessageBox> infoAlert_;
  LocalServerSubView* panel_ = nullptr;
  QPushButton* streamButton_ = nullptr;
  QLabel* streamText_ = nullptr;
  QLabel* streamIcon_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* smallQrButton_ = nullptr;
  QPushButton* largeQrButton_ = nullptr;
  QRCodeView* smallQr_ = nullptr;
  QToolButton* translateIcon_ = nullptr;
  QPushButton* minus_ = nullptr;
  QPushButton* plus_ = nullptr;
  QLabel* count_ = nullptr;
  QWidget* stepper_ = nullptr;
  QWidget* panes_ = nullptr;
  QWidget* setUp_ = nullptr;
  PrepareTranslationView* firstPack_ = nullptr;
  std::array<LanguagePackView*, 3> packs_{};
  QWidget* liveArea_ = nullptr;
  std::array<LiveTranslatorView*, 4> live_{};
  std::array<QLabel*, 4> liveText_{};
  QWidget* fifthRow_ = nullptr;
  QCheckBox* fifthSwitch_ = nullptr;
  QLabel* fifthLabel_ = nullptr;
  QComboBox* fifthPicker_ = nullptr;
  QWidget* options_ = nullptr;
  QWidget* operatorRows_ = nullptr;
  QCheckBox* questionsSwitch_ = nullptr;
  QToolButton* askInfo_ = nullptr;
  QToolButton* questionsLink_ = nullptr;
  QLineEdit* promptField_ = nullptr;
  QCheckBox* networkingSwitch_ = nullptr;
  QLineEdit* customVocabulary_ = nullptr;
  QLineEdit* removalVocabulary_ = nullptr;
  std::array<QSlider*, 4> sliders_{};
  std::array<QLabel*, 4> sliderLabels_{};
  QButtonGroup* encoderUnits_ = nullptr;
  QButtonGroup* decoderUnits_ = nullptr;
  QCheckBox* autoRestart_ = nullptr;
  QToolButton* autoRestartInfo_ = nullptr;
  QWidget* qrPanel_ = nullptr;
  QRCodeView* largeQr_ = nullptr;
  QToolButton* shareButton_ = nullptr;
  QToolButton* copyButton_ = nullptr;
  QToolButton* closeQr_ = nullptr;
  QWidget* pickers_ = nullptr;
  QComboBox* inputPicker_ = nullptr;
  QComboBox* outputPicker_ = nullptr;
  QToolButton* swap_ = nullptr;
  QLabel* permission_ = nullptr;
  QScrollArea* transcriptBox_ = nullptr;
  QLabel* transcript_ = nullptr;
  QLabel* banner_ = nullptr;
};

}  // namespace sayline
