#pragma once
// What both engine stream screens build the same way: the toolbar (back,
// title, the offline-captions tip, "Restart", a tips button and its alert),
// the stream button's action, the small and large QR codes with share, copy
// and close, the language-count buttons, the language-pack rows with the live
// translators and the fifth translation row, the attendee options, the
// language pickers, the transcript box with its copying, the notice lines,
// and the local server with its panel.
//
// A screen (MultilingualStreamView, Stream16View) lays these parts out and
// styles them its own way through the extension points below. The view holds
// the screen's session (its state) and calls it directly; the stored options
// are the session's settings.
//
// The screen owns its state and its local server; everything the environment
// refers to must outlive it. Thread: GUI thread only.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/StreamOptionRows.h"
#include "Sayline/EngineStreams/EngineStreamSession.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Settings/UserDefaults.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class FailoverNotifier;
class LanguagePackView;
class LiveTranslatorView;
class LocalServerSubView;
class PrepareTranslationView;
class QRCodeView;
class RefreshTicker;
class Scheduler;
class Tip17SubView;
class Tips;

// Nothing of a screen's own in its environment.
struct NoScreenEnvironment {};

// What an engine stream screen is built with: its state's dependencies and
// what its widgets take. `Services`: the screen's state's; `Own`: what only
// that screen takes.
template <typename Services, typename Own = NoScreenEnvironment>
struct EngineStreamEnvironment {
  UserDefaults& defaults;
  LanguageSetting& languageSettings;
  Tips& tips;
  platform::power::IdleSleepAssertion& idleSleepAssertion;
  StreamOutbox& outbox;
  platform::translation::TranslationService& translationService;
  // The translators' and the message line's clock.
  Scheduler& scheduler;
  FailoverNotifier& failoverNotifier;
  ControlKey controlKey;
  // Where and how the local server listens; its room name and flags are
  // the screen's.
  LocalServerSettings serverSettings;
  // All of them (the application gives the system's).
  Services services;
  std::function<bool(const QUrl&)> openUrl;
  // The screen's one-second beat; none: the process-wide one.
  RefreshTicker* secondTicker = nullptr;
  [[no_unique_address]] Own own = {};

  RefreshTicker* beat() const { return secondTicker ? secondTicker : &EngineStreamSession::secondTicker(); }
  // What the screen's state is made with.
  EngineStreamDependencies<Services> stateDependencies() const {
    return {defaults, languageSettings, idleSleepAssertion, outbox, beat(), services, &scheduler};
  }
  // What every screen's widgets take.
  EngineStreamEnvironment<EngineStreamServices> common() const {
    return {defaults,         languageSettings, tips,           idleSleepAssertion, outbox, translationService,
            scheduler,        failoverNotifier, controlKey,     serverSettings,     services, openUrl,
            beat()};
  }
};

class EngineStreamView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int historyTapsNeeded = 11;
  static constexpr std::chrono::milliseconds historyDisplay{10000};

  using Environment = EngineStreamEnvironment<EngineStreamServices>;

  ~EngineStreamView() override;

  LocalServer& server() { return server_; }
  const LocalServer& server() const { return server_; }

  // --- Actions (what the controls do) ---
  // Opens or closes the large QR code; each opening counts (and each closing
  // where the screen's profile says so).
  void setQRCodeExpanded(bool expanded);
  void revealApiCallHistory();
  virtual void swapLanguages() = 0;
  void copyTranscript();
  void copyStreamURL();
  void share();
  void openQuestionsPage();
  // The "Tips" alert, while not recording.
  void showTips();
  QString tipsText() const;
  QString publicStreamUrl() const;
  // What the QR codes carry, and Copy and the invitation share: the public
  // page with a cloud service set up, else the local caption page (empty
  // until the address is known).
  QString qrCodeAddress() const;

  // --- What is on screen (for tests and accessibility checks) ---
  bool isQRCodeExpanded() const { return isQRCodeExpanded_; }
  int qrCodeCounter() const { return qrCodeCounter_; }
  int translateTapCounter() const { return translateTapCounter_; }
  QLabel* titleLabel() const { return title_; }
  Tip17SubView* tipView() const { return tip_; }
  QPushButton* restartButton() const { return restart_; }
  QMessageBox* tipsAlert() const { return tipsAlert_; }
  LocalServerSubView* serverPanel() const { return panel_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* streamButton() const { return streamButton_; }
  QLabel* streamButtonText() const { return streamText_; }
  QLabel* streamButtonIcon() const { return streamIcon_; }
  RefreshTicker* secondTicker() const { return environment_.secondTicker; }
  QPushButton* smallQRButton() const { return smallQrButton_; }
  QRCodeView* smallQRCode() const { return smallQr_; }
  QToolButton* translateIcon() const { return translateIcon_; }
  QPushButton* minusButton() const { return minus_; }
  QPushButton* plusButton() const { return plus_; }
  QLabel* languageCountLabel() const { return count_; }
  PrepareTranslationView* firstPackView() const { return firstPack_; }
  LanguagePackView* packView(int number) const;    // 2 to 4
  LiveTranslatorView* livePane(int number) const;  // 1 to 4
  QCheckBox* fifthTranslationSwitch() const { return fifthSwitch_; }
  QComboBox* fifthLanguagePicker() const { return fifthPicker_; }
  StreamOptionRows* optionRows() const { return optionRows_; }
  QCheckBox* questionsSwitch() const { return optionRows_->questionsSwitch(); }
  QToolButton* questionsLink() const { return optionRows_->questionsLink(); }
  QLineEdit* questionPromptField() const { return optionRows_->promptField(); }
  QCheckBox* networkingSwitch() const { return optionRows_->networkingSwitch(); }
  QCheckBox* autoRestartSwitch() const { return optionRows_->autoRestartSwitch(); }
  QLineEdit* customVocabularyField() const { return customVocabulary_; }
  QLineEdit* removalVocabularyField() const { return removalVocabulary_; }
  QRCodeView* largeQRCode() const { return largeQr_; }
  QToolButton* shareButton() const { return shareButton_; }
  QToolButton* copyButton() const { return copyButton_; }
  QToolButton* closeQRButton() const { return closeQr_; }
  QComboBox* inputLanguagePicker() const { return inputPicker_; }
  QComboBox* outputLanguagePicker() const { return outputPicker_; }
  QToolButton* swapButton() const { return swap_; }
  QScrollArea* transcriptBox() const { return transcriptBox_; }
  QLabel* transcriptLabel() const { return transcript_; }

 protected:
  // What differs between the screens' widgets that is plain data.
  struct Traits {
    // The tr() context of the screen's own texts (its class name).
    const char* textContext = nullptr;
    // Whether closing the large QR code counts for qrCodeCounter too.
    bool closingCountsAsQRTap = false;
    // Plain labels, switches and pickers: their font and style sheets.
    QFont textFont;
    QString labelStyle;
    QString switchStyle;
    // Whether the language pickers take the focus only by Tab or click.
    bool pickersTakeStrongFocus = false;
    QFont alertFont;
    // Whether a copy of the transcript starts with the earlier streams' text.
    bool copiesEarlierStreams = false;
  };

  EngineStreamView(const Environment& environment, Traits traits, std::unique_ptr<EngineStreamSession> session,
                   std::function<void()> leave, QWidget* parent);

  EngineStreamSession& session() const { return *session_; }
  EngineStreamSettings& settings() const { return session_->sessionSettings(); }
  bool hasAppeared() const { return appeared_; }
  QString webRoot() const;
  QString localUrl() const;
  // What a tap on the transcript copies.
  QString transcriptCopy() const;

  // --- Extension points (each screen) ---
  virtual void refresh() = 0;
  virtual void refreshTranscript() = 0;
  // The tips button of the toolbar, a child of `bar`.
  virtual QAbstractButton* newTipsButton(QWidget* bar) = 0;
  // The tips' line giving the local caption page at `address`.
  virtual QString localPageLine(const QString& address, std::uint16_t port) const = 0;
  // What the live translators translate.
  virtual QString translationSource() const = 0;
  // A live translator was made for translation `index` (0 to 3).
  virtual void livePaneMade(int /*index*/, LiveTranslatorView* /*pane*/) {}

  // --- Parts: each screen calls these while it builds ---
  // A plain label and a switch in the screen's style.
  QLabel* newLabel(QWidget* parent) const;
  QCheckBox* newSwitch(QWidget* parent) const;
  // The toolbar row, with `titleFont` for the stream name.
  QWidget* buildToolbar(const QFont& titleFont);
  LocalServerSubView* buildServerPanel(QWidget* parent);
  QPushButton* newStreamButton(QWidget* parent);
  // The small QR code, `side` pixels square inside a 4-pixel margin.
  QPushButton* newSmallQRButton(QWidget* parent, int side);
  // "-" and "+", styled with `styleSheet`, stepping "NumberOfLanguages".
  void newLanguageCountButtons(QWidget* parent, const QString& styleSheet);
  // The column of the language-pack rows, which ends with the fifth translation row.
  QWidget* buildPackArea(QWidget* parent);
  QWidget* newLiveArea(QWidget* parent);
  // The questions, networking and auto-restart rows in the screen's texts
  // and look (the switches' font and style and the alerts' font are the
  // screen's); the link opens the questions page.
  StreamOptionRows* newOptionRows(QWidget* parent, StreamOptionRows::Texts texts, StreamOptionRows::Look look);
  // Connects the vocabulary fields, once the screen made them.
  void connectVocabularyFields();
  QPushButton* newLargeQRButton(QWidget* parent, int side);
  QToolButton* newShareButton(QWidget* parent, const QString& symbol, int size);
  QToolButton* newCopyButton(QWidget* parent, const QString& symbol, int size);
  // Unnamed: the screens name it their own way.
  QToolButton* newCloseQRButton(QWidget* parent, const QString& symbol, int size);
  // The row "<speaking> [input] <swap> Translate to: [output]" in `row`;
  // the screen names the input picker after its label.
  void buildPickerRow(QWidget* row, QLabel* speaking, const std::function<QToolButton*()>& newSwapButton);
  QScrollArea* newTranscriptBox(QWidget* parent);
  QLabel* newTranscriptLabel(QWidget* parent);
  // Lets a tap or a key on the transcript copy it.
  void watchTranscript(QWidget* content);
  QLabel* takePermissionNotice(QLabel* label);
  QLabel* takeMessageLine(QLabel* label);
  // Connects the session and the store, and shows the state once; the
  // screen's constructor calls it last.
  void finishBuilding();

  // --- Refreshes the screens call from refresh() ---
  // The toolbar, the small QR code and the language count.
  void refreshToolbarAndCount();
  // `shown`: whether the pack rows are there at all.
  void refreshSetUpViews(bool shown);
  // `allowed`: whether live translators may run at all.
  void refreshLivePanes(bool allowed);
  void refreshFifthRow(bool shown);
  // The option rows and the vocabulary fields.
  void refreshOptions();
  void refreshNotices();
  // Shows `name` selected without storing it again.
  static void selectLanguage(QComboBox* picker, const QString& name);
  void feedLivePanes();

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  const Environment environment_;
  // The screen's own texts, set again when the interface language changes.
  Retranslations texts_;
  // Written by the language-pack views; kept while they are gone (during a stream).
  std::array<bool, 4> installed_{};

  QLabel* title_ = nullptr;
  Tip17SubView* tip_ = nullptr;
  QPushButton* restart_ = nullptr;
  QAbstractButton* tipsButton_ = nullptr;
  LocalServerSubView* panel_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* streamButton_ = nullptr;
  QLabel* streamText_ = nullptr;
  QLabel* streamIcon_ = nullptr;
  QPushButton* smallQrButton_ = nullptr;
  QRCodeView* smallQr_ = nullptr;
  QToolButton* translateIcon_ = nullptr;
  QPushButton* minus_ = nullptr;
  QPushButton* plus_ = nullptr;
  QLabel* count_ = nullptr;
  QWidget* packArea_ = nullptr;
  QWidget* fifthRow_ = nullptr;
  QLabel* fifthLabel_ = nullptr;
  QWidget* liveArea_ = nullptr;
  StreamOptionRows* optionRows_ = nullptr;
  QLineEdit* customVocabulary_ = nullptr;
  QLineEdit* removalVocabulary_ = nullptr;
  QPushButton* largeQrButton_ = nullptr;
  QComboBox* inputPicker_ = nullptr;
  QComboBox* outputPicker_ = nullptr;
  QToolButton* swap_ = nullptr;
  QLabel* permission_ = nullptr;
  QLabel* message_ = nullptr;

 private:
  // True when there is an address to share; else the banner says how to get one.
  bool offerShare();
  void noteInstalled(int number, bool installed);
  QComboBox* newLanguagePicker(QWidget* parent, QLabel* buddy, bool input);
  void fillLanguageNames(QComboBox* picker) const;

  // The parts' texts, set again when the interface language changes.
  Retranslations sharedTexts_{staticMetaObject.className()};
  const Traits traits_;
  std::function<void()> leave_;
  std::unique_ptr<EngineStreamSession> session_;
  LocalServer server_;

  bool isQRCodeExpanded_ = false;
  int qrCodeCounter_ = 0;
  int translateTapCounter_ = 0;
  bool appeared_ = false;
  QString setUpPair_;  // the languages the pack views were made for

  QPointer<QMessageBox> tipsAlert_;
  PrepareTranslationView* firstPack_ = nullptr;
  std::array<LanguagePackView*, 3> packs_{};
  std::array<LiveTranslatorView*, 4> live_{};
  QCheckBox* fifthSwitch_ = nullptr;
  QComboBox* fifthPicker_ = nullptr;
  QRCodeView* largeQr_ = nullptr;
  QToolButton* shareButton_ = nullptr;
  QToolButton* copyButton_ = nullptr;
  QToolButton* closeQr_ = nullptr;
  QScrollArea* transcriptBox_ = nullptr;
  QLabel* transcript_ = nullptr;
};

}  // namespace sayline
