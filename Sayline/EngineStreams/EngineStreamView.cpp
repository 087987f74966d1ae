/*
 * Builds and refreshes the widgets of an engine stream screen; the screen lays out what the
 * building methods return and then calls finishBuilding(). From there control runs in a circle: a
 * tap writes a setting or calls the session, the store or the session signals the change, and
 * refresh() brings the widgets back in line. Language packs report whether they are installed,
 * which helps decide which live translators exist; these take the source text and hand their
 * translations to the session. The local server panel supplies the local address that the tips,
 * the QR code address and the sharing buttons work from.
 */
#include "Sayline/EngineStreams/EngineStreamView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/CardColumn.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/ScreenAlert.h"
#include "Sayline/Common/SettingsRows.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/EngineStreams/StreamScreenParts.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/Translation/LanguagePackView.h"
#include "Sayline/Translation/MultilingualTranslation18SubView.h"
#include "Sayline/Translation/PrepareTranslationView.h"

namespace sayline {

using SettingsRows::setChecked;

// Members are initialised in the order the class declares them, not the order written here. So
// texts_ has to be declared before traits_, because it reads the parameter that traits_ then moves
// from, and environment_ before server_, which reads it. No widgets are made here; they come from
// the building methods.
EngineStreamView::EngineStreamView(const Environment& environment, Traits traits,
                                   std::unique_ptr<EngineStreamSession> session, std::function<void()> leave,
                                   QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      texts_(traits.textContext),
      traits_(std::move(traits)),
      leave_(std::move(leave)),
      session_(std::move(session)),
      server_(environment_.controlKey, environment_.failoverNotifier) {
  setWindowTitle(session_->streamName());
  // The panel serves this stream under its lower-case name; the screen's
  // state adds what it serves (its fail-over among it).
  LocalServerSettings serverSettings = environment_.serverSettings;
  serverSettings.roomName = session_->streamName().toLower().toStdString();
  serverSettings.isActivelyStreaming = true;
  serverSettings.speedPlus = false;
  serverSettings.cloudWebRoot = webRoot().toStdString();
  server_.setSettings(std::move(serverSettings));
  server_.setCloudServiceAddress(CloudServiceAddress::read(environment_.defaults));
  if (environment_.services.print) server_.setPrinter(environment_.services.print);
  attachLocalServer(server_, *session_);
}

EngineStreamView::~EngineStreamView() {
  // Pairs with onAppearSetup() in showEvent(): a view that was never shown has set nothing up, so
  // the session is not told that it disappeared.
  if (appeared_) session_->onDisappear();
  // The panel goes before the server it shows; the translators before the state they feed.
  delete panel_;
  // The explicit deletes are needed because C++ destroys members such as server_ and session_
  // before the QWidget base deletes its children. Left to the base, the panel and the translators
  // would outlive what they use. The null also makes localUrl() answer with an empty string from
  // here on.
  panel_ = nullptr;
  for (auto*& pane : live_) {
    delete pane;
    pane = nullptr;
  }
}

// Call this once, after the widgets exist: the scroll handler uses transcriptBox_ without a check,
// and the closing refresh() brings the new widgets up to date. A second call would connect each
// signal twice.
void EngineStreamView::finishBuilding() {
  EngineStreamSession* watched = session_.get();
  connect(watched, &EngineStreamSession::recordingChanged, this, [this] { refresh(); });
  // Every change of what the transcript shows comes with textsChanged, once.
  connect(watched, &EngineStreamSession::textsChanged, this, [this] { refreshTranscript(); });
  connect(watched, &EngineStreamSession::successMessageChanged, this, [this] { refresh(); });
  connect(watched, &EngineStreamSession::permissionStatusChanged, this, [this] { refresh(); });
  connect(watched, &EngineStreamSession::scrollToBottomRequested, this, [this] {
    QScrollBar* bar = transcriptBox_->verticalScrollBar();
    bar->setValue(bar->maximum());
  });
  // Handlers that only write a setting, such as those of the count buttons, rely on this
  // connection to get the screen redrawn. It reacts to a change of any stored value, whoever made
  // it.
  connect(&environment_.defaults, &UserDefaults::valueChanged, this, [this] { refresh(); });
  refresh();
}

QString EngineStreamView::webRoot() const { return StreamPageAddress::webRoot(environment_.defaults); }

QString EngineStreamView::publicStreamUrl() const {
  return StreamPageAddress::publicStreamUrl(webRoot(), session_->streamName());
}

// The result may be empty, which offerShare() tests before anything is copied. It depends on the
// local address and port as well as the settings, so it is worked out anew at each use rather than
// kept.
QString EngineStreamView::qrCodeAddress() const {
  return StreamPageAddress::qrCodeAddress(environment_.defaults, publicStreamUrl(), localUrl(), session_->localPort());
}

// Empty until buildServerPanel() has run, so the toolbar and the QR buttons can be built before
// the panel.
QString EngineStreamView::localUrl() const { return panel_ ? panel_->localUrl() : QString(); }

// Wrapping is on by default; labels that share a row with a picker switch it off again so that
// they keep to one line.
QLabel* EngineStreamView::newLabel(QWidget* parent) const {
  auto* label = new QLabel(parent);
  label->setFont(traits_.textFont);
  label->setStyleSheet(traits_.labelStyle);
  label->setWordWrap(true);
  return label;
}

QCheckBox* EngineStreamView::newSwitch(QWidget* parent) const {
  auto* box = new QCheckBox(parent);
  box->setFont(traits_.textFont);
  box->setFocusPolicy(Qt::StrongFocus);
  box->setStyleSheet(traits_.switchStyle);
  paintCheckBox(box);
  return box;
}

// --- Toolbar and tips ---

QWidget* EngineStreamView::buildToolbar(const QFont& titleFont) {
  // Texts are set through sharedTexts_ rather than directly, so that changeEvent() can apply them
  // again when the interface language changes. The title is the stream's name and therefore stays
  // out of it.
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  back_ = sharedTexts_.text(new QPushButton(bar), QT_TR_NOOP("Back"));
  back_->setFocusPolicy(Qt::StrongFocus);
  connect(back_, &QPushButton::clicked, this, [this] {
    if (leave_) leave_();
  });
  row->addWidget(back_);
  title_ = new QLabel(session_->streamName(), bar);  // verbatim, not lower-cased
  title_->setFont(titleFont);
  row->addWidget(title_);
  row->addStretch(1);
  tip_ = new Tip17SubView(Tip17SubView::offlineCaptionsContext, Tip17SubView::offlineCaptionsTitle,
                          Tip17SubView::offlineCaptionsMessage, QStringLiteral("bolt.badge.checkmark.fill"),
                          environment_.tips, environment_.services.print, bar);
  // Under the toolbar, pointing at the tips button it speaks of: in the row
  // its wrapped message would stretch the toolbar to several times its height.
  tip_->pointUp();
  auto* tipRow = new QHBoxLayout;
  tipRow->addStretch(1);
  tipRow->addWidget(tip_);
  rows->addLayout(tipRow);
  restart_ = sharedTexts_.text(new QPushButton(bar), QT_TR_NOOP("Restart"));
  restart_->setFocusPolicy(Qt::StrongFocus);
  connect(restart_, &QPushButton::clicked, this, [this] { session_->restartTapped(); });
  row->addWidget(restart_);
  tipsButton_ = newTipsButton(bar);
  connect(tipsButton_, &QAbstractButton::clicked, this, &EngineStreamView::showTips);
  row->addWidget(tipsButton_);
  return bar;
}

// Put together each time the tips open, because the last line depends on the network: with a local
// address it describes the local page, without one it tells the user to connect to a router.
QString EngineStreamView::tipsText() const {
  QString text = tr("Text in red is the confirmed text that is displayed to users.") + QLatin1Char('\n') +
                 tr("Tap on the QR code to expand it.") + QLatin1Char('\n') +
                 tr("Tap on the transcript to copy it to your clipboard at any time.") + QLatin1Char('\n') +
                 tr("If there is no speech detected, try to restart the app.") + QLatin1Char('\n');
  const QString address = localUrl();
  if (!address.isEmpty())
    text += localPageLine(address, session_->localPort());
  else
    text += tr("To enable offline captions using a local url, connect to a router");
  return text;
}

// Tips and recording exclude each other: a tap does nothing while the session records, and
// refreshToolbarAndCount() closes an open alert once recording has begun.
void EngineStreamView::showTips() {
  if (session_->isRecording()) return;
  // Each tap makes a new alert so that its text has the current address. The earlier one is
  // released through the event loop, not deleted on the spot.
  if (tipsAlert_) tipsAlert_->deleteLater();
  QMessageBox* alert = ScreenAlert::newMessageBox(tr("Tips"), tipsText(), this);
  if (panel_) panel_->addOrganizerLinks(*alert);
  QPushButton* tutorial = alert->addButton(tr("Tutorial"), QMessageBox::ActionRole);
  alert->addButton(tr("OK"), QMessageBox::RejectRole);
  // The signal comes for every button of the alert, the organizer links included, so the handler
  // compares pointers and acts on the tutorial button alone.
  connect(alert, &QMessageBox::buttonClicked, this, [this, tutorial](QAbstractButton* button) {
    if (button != tutorial) return;
    StreamScreenParts::openTutorialPage(environment_.defaults, environment_.openUrl);
  });
  tipsAlert_ = alert;
  alert->open();
}

LocalServerSubView* EngineStreamView::buildServerPanel(QWidget* parent) {
  panel_ = new LocalServerSubView(server_, parent);
  // The local address can come or go while the screen is open, and the tip, the QR codes and the
  // share address all follow from it.
  connect(panel_, &LocalServerSubView::localUrlChanged, this, [this] { refresh(); });
  return panel_;
}

// --- Control: stream button, QR code, language count ---

QPushButton* EngineStreamView::newStreamButton(QWidget* parent) {
  streamButton_ = new QPushButton(parent);
  streamButton_->setFocusPolicy(Qt::StrongFocus);
  connect(streamButton_, &QPushButton::clicked, this, [this] {
    // Posted like a new task: the click finishes first.
    QMetaObject::invokeMethod(this, [this] { session_->toggleRecording(true, false); }, Qt::QueuedConnection);
  });
  return streamButton_;
}

QPushButton* EngineStreamView::newSmallQRButton(QWidget* parent, int side) {
  smallQrButton_ = new QPushButton(parent);
  smallQrButton_->setFlat(true);
  smallQrButton_->setFocusPolicy(Qt::StrongFocus);
  sharedTexts_.add([w = smallQrButton_] { w->setAccessibleName(tr("Tap on the QR code to expand it.")); });
  auto* layout = new QVBoxLayout(smallQrButton_);
  layout->setContentsMargins(2, 2, 2, 2);
  smallQr_ = new QRCodeView(qrCodeAddress(), side, smallQrButton_);
  // Lets clicks pass through the code to the button beneath, which would otherwise not receive
  // them.
  smallQr_->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(smallQr_);
  // The 8 extra pixels cover the 2 pixel margin on either side and leave 4 over for the button
  // itself: a side of 100 gives a button of 108 with 104 inside the margins.
  smallQrButton_->setFixedSize(side + 8, side + 8);
  connect(smallQrButton_, &QPushButton::clicked, this, [this] { setQRCodeExpanded(true); });
  return smallQrButton_;
}

void EngineStreamView::newLanguageCountButtons(QWidget* parent, const QString& styleSheet) {
  minus_ = new QPushButton(QStringLiteral("-"), parent);
  plus_ = new QPushButton(QStringLiteral("+"), parent);
  for (auto* button : {minus_, plus_}) {
    button->setFocusPolicy(Qt::StrongFocus);
    button->setStyleSheet(styleSheet);
  }
  // As stored, even outside 1 to 4: the buttons then move it one by one.
  connect(minus_, &QPushButton::clicked, this,
          [this] { settings().setNumberOfLanguages(settings().numberOfLanguages() - 1); });
  connect(plus_, &QPushButton::clicked, this,
          [this] { settings().setNumberOfLanguages(settings().numberOfLanguages() + 1); });
}

void EngineStreamView::setQRCodeExpanded(bool expanded) {
  isQRCodeExpanded_ = expanded;
  // Opening the code counts as a tap on every screen, closing it only where the traits say so.
  // Opening, closing and opening again adds 3 with that trait and 2 without it.
  if (expanded || traits_.closingCountsAsQRTap) ++qrCodeCounter_;
  // Comes before the focus moves, so that the widgets already follow the new state when one of the
  // two QR buttons takes the focus.
  refresh();
  if (expanded && largeQrButton_) {
    largeQrButton_->setFocus();
    // The code lies below the fold: the page brings it into sight.
    scrollIntoViewSoon(largeQrButton_, 8, true);
  }
  if (!expanded && smallQrButton_) smallQrButton_->setFocus();
}

// Calls before the one numbered historyTapsNeeded only count. That call and each later one show
// the banner, since the counter is not set back here: with a threshold of 5, calls 1 to 4 show
// nothing, while 5, 6 and 7 each do.
void EngineStreamView::revealApiCallHistory() {
  ++translateTapCounter_;
  if (translateTapCounter_ < historyTapsNeeded) return;
  session_->showBanner(session_->apiCallHistory(), historyDisplay);
}

// Needs the toolbar, the small QR button and the count label to exist already. The large QR code
// is optional and is tested for.
void EngineStreamView::refreshToolbarAndCount() {
  const bool recording = session_->isRecording();
  restart_->setVisible(recording);
  tipsButton_->setVisible(!recording);
  if (recording && tipsAlert_) tipsAlert_->close();
  tip_->setOffered(!localUrl().isEmpty());
  smallQrButton_->setVisible(!isQRCodeExpanded_);
  const QString address = qrCodeAddress();
  smallQr_->setUrl(address);
  // largeQr_ and largeQrButton_ are set together in newLargeQRButton(), so one test covers both.
  if (largeQr_) {
    largeQr_->setUrl(address);
    largeQrButton_->setAccessibleName(address);
  }
  count_->setText(QString::number(settings().numberOfLanguages()));
}

// --- Language packs and live translators ---

QWidget* EngineStreamView::buildPackArea(QWidget* parent) {
  // The fifth row is the only fixed entry of this layout. refreshSetUpViews() inserts the pack
  // views above it by index, so anything added before the row here would shift their places.
  packArea_ = new QWidget(parent);
  auto* packs = new QVBoxLayout(packArea_);
  packs->setContentsMargins(0, 0, 0, 0);
  packs->setAlignment(Qt::AlignLeft);
  fifthRow_ = new QWidget(packArea_);
  auto* fifth = new QHBoxLayout(fifthRow_);
  fifth->setContentsMargins(0, 0, 0, 0);
  fifthSwitch_ = sharedTexts_.text(newSwitch(fifthRow_), QT_TR_NOOP("Fifth Translation"));
  connect(fifthSwitch_, &QCheckBox::toggled, this, [this](bool on) { settings().setIsTranslation5Enabled(on); });
  fifthLabel_ = sharedTexts_.text(newLabel(fifthRow_), QT_TR_NOOP("Language 5:"));
  fifthLabel_->setWordWrap(false);
  fifthPicker_ = new QComboBox(fifthRow_);
  paintDropDownList(fifthPicker_);
  sharedTexts_.add([w = fifthPicker_] { w->setAccessibleName(tr("Language 5:")); });
  // Filled before the signal is connected: the first item added to an empty combo box becomes the
  // current one, and a handler already connected would pass that language to the session as if the
  // user had chosen it.
  fillLanguageNames(fifthPicker_);
  fifthLabel_->setBuddy(fifthPicker_);
  connect(fifthPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) session_->setOutputLanguage5(fifthPicker_->itemData(index).toString());
  });
  fifth->addWidget(fifthSwitch_);
  fifth->addWidget(fifthLabel_);
  fifth->addWidget(fifthPicker_);
  fifth->addStretch(1);
  packs->addWidget(fifthRow_);
  return packArea_;
}

QWidget* EngineStreamView::newLiveArea(QWidget* parent) {
  liveArea_ = new QWidget(parent);
  liveArea_->setLayout(new QVBoxLayout);
  liveArea_->layout()->setContentsMargins(0, 0, 0, 0);
  return liveArea_;
}

// Packs 2 to 4 sit at indexes 0 to 2. Number 1 gives null because its view is of another type and
// is kept in firstPack_.
LanguagePackView* EngineStreamView::packView(int number) const {
  return number >= 2 && number <= 4 ? packs_[number - 2] : nullptr;
}

LiveTranslatorView* EngineStreamView::livePane(int number) const {
  return number >= 1 && number <= 4 ? live_[number - 1] : nullptr;
}

// Expects a number from 1 to 4 and does not check it. Pack states may signal many times, so only a
// real change of the flag leads to a refresh. The refresh is queued because it may drop the very
// view whose state is still emitting. The flag stays as it is when the view is dropped, so a live
// translator does not need its pack view to remain on screen.
void EngineStreamView::noteInstalled(int number, bool installed) {
  if (installed_[number - 1] == installed) return;
  installed_[number - 1] = installed;
  QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

// Brings the pack views in line with the settings; calling it again with nothing changed makes no
// new views. When not shown, the views are dropped rather than hidden, and the next call with
// shown set builds them afresh.
void EngineStreamView::refreshSetUpViews(bool shown) {
  const QString input = settings().inputLanguage();
  // The key of the views now standing. If the main output language goes from "de" to "fr" with
  // input "en", the key changes from "en|de" to "en|fr" and all four views are replaced, not just
  // the first.
  const QString pair = input + QLatin1Char('|') + settings().outputLanguage();
  auto* layout = static_cast<QVBoxLayout*>(packArea_->layout());
  // Views made for other languages are made again for the current ones.
  if (pair != setUpPair_ || !shown) {
    // The code below creates a view only where the pointer is null, so it counts on dropView() to
    // clear the pointer it is given.
    StreamScreenParts::dropView(firstPack_);
    for (auto*& pack : packs_) StreamScreenParts::dropView(pack);
    setUpPair_ = pair;
  }
  if (!shown) return;
  auto& service = environment_.translationService;
  if (!firstPack_) {
    auto* packState = new PrepareTranslationState(service, environment_.defaults, input, settings().outputLanguage(),
                                                  environment_.services.print);
    firstPack_ = new PrepareTranslationView(packState, packArea_);
    // A note in the screen's own text colour, on whatever the screen lays it on.
    firstPack_->unreachableNote()->setStyleSheet(traits_.labelStyle);
    connect(packState, &PrepareTranslationState::stateChanged, this,
            [this, packState] { noteInstalled(1, packState->isTranslationInstalled()); });
    layout->insertWidget(0, firstPack_);
  }
  for (int number = 2; number <= 4; ++number) {
    LanguagePackView*& view = packs_[number - 2];
    // With 3 languages, packs 2 and 3 are kept or made and pack 4 is dropped. A stored count below
    // 2 drops all three, and one above 4 has the same effect as 4.
    if (settings().numberOfLanguages() < number) {
      StreamScreenParts::dropView(view);
      continue;
    }
    if (view) continue;
    view = StreamScreenParts::newLanguagePackView(number, service, environment_.defaults, input, packArea_);
    LanguagePackState* packState = &view->state();
    connect(packState, &LanguagePackState::stateChanged, this,
            [this, number, packState] { noteInstalled(number, packState->isTranslationInstalled()); });
    // The first pack is at index 0, so pack 2 goes to 1, pack 3 to 2 and pack 4 to 3, with the
    // fifth row staying last. This holds because the loop runs upwards and a pack is present only
    // if all lower ones are.
    layout->insertWidget(number - 1, view);
  }
}

// Keeps one live translator for each translation that is allowed, installed and switched on; those
// from the second on must also lie within the language count. With a count of 2 and everything
// installed and switched on, panes 1 and 2 exist and 3 and 4 are removed.
void EngineStreamView::refreshLivePanes(bool allowed) {
  const QString input = settings().inputLanguage();
  for (int i = 0; i < 4; ++i) {
    const int number = i + 1;
    const bool present = allowed && installed_[i] && settings().isTranslationEnabled(number) &&
                         (number == 1 || settings().numberOfLanguages() >= number);
    // Without panes (browser mode) the translator page translates into every
    // stored language, which it reads from the caption pages' snapshot.
    session_->setTranslationServed(number, present || !allowed);
    LiveTranslatorView*& pane = live_[i];
    if (!present) {
      // Its last translation stays in the target text.
      if (pane) {
        // Hidden at once, because deleteLater() frees the pane only when control is back in the
        // event loop. With the pointer cleared, the next pass can make a fresh pane.
        pane->hide();
        pane->deleteLater();
        pane = nullptr;
      }
      continue;
    }
    const QString output = settings().outputLanguage(number);
    if (!pane) {
      pane = new MultilingualTranslation18SubView(environment_.translationService, environment_.scheduler,
                                                  environment_.defaults, input, output, liveArea_);
      // A new pane starts from the text there is now; otherwise it would stay without source text
      // until the next feedLivePanes().
      pane->translator().setSourceText(translationSource());
      connect(&pane->translator(), &LiveTranslator::targetTextChanged, this,
              [this, number](const QString& text) { session_->setTargetText(number, text); });
      liveArea_->layout()->addWidget(pane);
      // Takes the index from 0 to 3, whereas the session and settings calls around it take the
      // number from 1 to 4.
      livePaneMade(i, pane);
    }
    // Runs on every pass, for standing panes too: a change of language is handed to the existing
    // translator, while the pack views are rebuilt for it.
    pane->translator().setInputLanguage(input);
    pane->translator().setOutputLanguage(output);
  }
}

// Gives every existing pane the same source text. Panes that are missing are skipped, as
// refreshLivePanes() supplies the text when it makes them.
void EngineStreamView::feedLivePanes() {
  for (auto* pane : live_)
    if (pane) pane->translator().setSourceText(translationSource());
}

// The switch stays visible while the fifth translation is off, so that it can be turned on; label
// and picker appear only when it is on. The chosen language comes from the session, not from the
// settings, and with none chosen the picker shows no row.
void EngineStreamView::refreshFifthRow(bool shown) {
  fifthRow_->setVisible(shown);
  setChecked(fifthSwitch_, settings().isTranslation5Enabled());
  fifthLabel_->setVisible(settings().isTranslation5Enabled());
  fifthPicker_->setVisible(settings().isTranslation5Enabled());
  selectLanguage(fifthPicker_, session_->outputLanguage5());
}

// --- Options ---

StreamOptionRows* EngineStreamView::newOptionRows(QWidget* parent, StreamOptionRows::Texts texts,
                                                 StreamOptionRows::Look look) {
  // Replaces whatever the caller put into look.rows, so that the option rows share the fonts and
  // styles of the other labels and switches. The remaining fields of the look are passed on as
  // given.
  look.rows = {.font = traits_.textFont,
               .labelStyle = traits_.labelStyle,
               .switchStyle = traits_.switchStyle,
               .alertFont = traits_.alertFont};
  optionRows_ = new StreamOptionRows(environment_.defaults, texts, std::move(look), parent);
  connect(optionRows_, &StreamOptionRows::questionsPageRequested, this, &EngineStreamView::openQuestionsPage);
  return optionRows_;
}

// Both fields must exist before this call. It listens to textEdited, which Qt sends for typing but
// not for a text set by code, so refreshOptions() can fill the fields without writing the values
// back to the store.
void EngineStreamView::connectVocabularyFields() {
  connect(customVocabulary_, &QLineEdit::textEdited, this,
          [this](const QString& text) { settings().setCustomVocabulary(text); });
  connect(removalVocabulary_, &QLineEdit::textEdited, this,
          [this](const QString& text) { settings().setRemovalVocabulary(text); });
}

void EngineStreamView::refreshOptions() {
  optionRows_->refresh();
  SettingsRows::setText(customVocabulary_, settings().customVocabulary());
  SettingsRows::setText(removalVocabulary_, settings().removalVocabulary());
}

void EngineStreamView::openQuestionsPage() {
  // Both values are percent-encoded, so a name can never add parameters.
  const QUrl url(StreamPageAddress::questionsPageUrl(webRoot(), settings().uid(), session_->streamName()),
                 QUrl::StrictMode);
  // An address without a scheme or a host, such as a web root stored as a bare name, is dropped
  // without a message instead of being given to the opener.
  if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return;
  if (environment_.openUrl) environment_.openUrl(url);
}

// --- Large QR code ---

QPushButton* EngineStreamView::newLargeQRButton(QWidget* parent, int side) {
  // largeQr_ is passed along to receive the code widget inside the button, which
  // refreshToolbarAndCount() later updates. Screens that never call this leave both pointers
  // unset, and the callers check for that.
  largeQrButton_ = StreamScreenParts::newQRCodeButton(qrCodeAddress(), side, largeQr_, parent);
  return largeQrButton_;
}

QToolButton* EngineStreamView::newShareButton(QWidget* parent, const QString& symbol, int size) {
  shareButton_ = sharedTexts_.name(
      StreamScreenParts::symbolButton(symbol, size, QString(), parent, AppColors::secondaryColor()),
      QT_TR_NOOP("Share"));
  connect(shareButton_, &QToolButton::clicked, this, &EngineStreamView::share);
  return shareButton_;
}

QToolButton* EngineStreamView::newCopyButton(QWidget* parent, const QString& symbol, int size) {
  copyButton_ = sharedTexts_.name(
      StreamScreenParts::symbolButton(symbol, size, QString(), parent, AppColors::secondaryColor()),
      QT_TR_NOOP("Copy"));
  connect(copyButton_, &QToolButton::clicked, this, &EngineStreamView::copyStreamURL);
  return copyButton_;
}

QToolButton* EngineStreamView::newCloseQRButton(QWidget* parent, const QString& symbol, int size) {
  closeQr_ = StreamScreenParts::symbolButton(symbol, size, QString(), parent, AppColors::secondaryColor());
  connect(closeQr_, &QToolButton::clicked, this, [this] { setQRCodeExpanded(false); });
  return closeQr_;
}

// Guards both clipboard actions: without an address the user sees the router hint, and the
// clipboard keeps what it held.
bool EngineStreamView::offerShare() {
  if (!qrCodeAddress().isEmpty()) return true;
  session_->showToast(tr("To enable offline captions using a local url, connect to a router"));
  return false;
}

void EngineStreamView::copyStreamURL() {
  if (!offerShare()) return;
  StreamScreenParts::replaceClipboardText(qrCodeAddress());
  session_->showToast(tr("URL Copied Successfully"));
}

// Differs from copyStreamURL() in what it copies: an invitation text made from the address, not
// the bare address.
void EngineStreamView::share() {
  if (!offerShare()) return;
  // This desktop has no share sheet: the invitation goes to the clipboard.
  StreamScreenParts::replaceClipboardText(StreamPageAddress::invitation(qrCodeAddress()));
  session_->showToast(tr("Invitation Copied Successfully"));
}

// --- Language pickers ---

QComboBox* EngineStreamView::newLanguagePicker(QWidget* parent, QLabel* buddy, bool input) {
  auto* picker = new QComboBox(parent);
  paintDropDownList(picker);
  // Done before connecting, as filling an empty combo box makes its first item current; a
  // connected handler would overwrite the stored language while the screen is being built.
  fillLanguageNames(picker);
  buddy->setBuddy(picker);
  connect(picker, &QComboBox::currentIndexChanged, this, [this, picker, input](int index) {
    if (index < 0) return;
    // The setting takes the item's data rather than its visible text, and selectLanguage() looks
    // it up by the same data. The two have to stay in step.
    const QString name = picker->itemData(index).toString();
    if (input)
      settings().setSelectedInputLanguage(name);
    else
      settings().setSelectedOutputLanguage(name);
  });
  (input ? inputPicker_ : outputPicker_) = picker;
  return picker;
}

void EngineStreamView::fillLanguageNames(QComboBox* picker) const {
  StreamScreenParts::fillLanguageNames(picker, traits_.textFont);
  if (traits_.pickersTakeStrongFocus) picker->setFocusPolicy(Qt::StrongFocus);
}

// The parts are created in reading order, which Qt also uses as the default tab order: input
// picker, swap button, output picker. That is why the swap button comes as a function to call
// between the two pickers and not as a finished widget.
void EngineStreamView::buildPickerRow(QWidget* row, QLabel* speaking,
                                      const std::function<QToolButton*()>& newSwapButton) {
  auto* layout = new QHBoxLayout(row);
  layout->setAlignment(Qt::AlignHCenter);
  speaking->setWordWrap(false);
  newLanguagePicker(row, speaking, true);
  swap_ = newSwapButton();
  connect(swap_, &QToolButton::clicked, this, &EngineStreamView::swapLanguages);
  auto* translateTo = sharedTexts_.text(newLabel(row), QT_TR_NOOP("Translate to:"));
  translateTo->setWordWrap(false);
  newLanguagePicker(row, translateTo, false);
  sharedTexts_.add([w = outputPicker_] { w->setAccessibleName(tr("Translate to:")); });
  for (QWidget* part : {static_cast<QWidget*>(speaking), static_cast<QWidget*>(inputPicker_),
                        static_cast<QWidget*>(swap_), static_cast<QWidget*>(translateTo),
                        static_cast<QWidget*>(outputPicker_)})
    layout->addWidget(part);
}

void EngineStreamView::selectLanguage(QComboBox* picker, const QString& name) {
  // Without the blocker, showing a stored language would fire the picker's handler and write to
  // the store or session in the middle of a refresh.
  const QSignalBlocker block(picker);
  picker->setCurrentIndex(picker->findData(name));  // -1 (no row) for a name not in the list
}

// --- Transcript ---

QScrollArea* EngineStreamView::newTranscriptBox(QWidget* parent) {
  transcriptBox_ = new QScrollArea(parent);
  transcriptBox_->setWidgetResizable(true);
  transcriptBox_->setFocusPolicy(Qt::StrongFocus);
  transcriptBox_->setCursor(Qt::PointingHandCursor);  // a tap copies it
  // Names and descriptions are registered as callbacks, so a change of language sets them again
  // just like the visible texts.
  sharedTexts_.add([w = transcriptBox_] { w->setAccessibleName(tr("Transcript")); });
  sharedTexts_.add([w = transcriptBox_] {
    w->setAccessibleDescription(tr("Tap on the transcript to copy it to your clipboard at any time."));
  });
  return transcriptBox_;
}

QLabel* EngineStreamView::newTranscriptLabel(QWidget* parent) {
  transcript_ = new QLabel(parent);
  transcript_->setWordWrap(true);
  // The label reads its text as markup, so plain transcript text has to be escaped before it is
  // set; a "<" in it could otherwise swallow what follows.
  transcript_->setTextFormat(Qt::RichText);
  transcript_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return transcript_;
}

// Call it after newTranscriptBox() and newTranscriptLabel(). The scroll area takes ownership of
// the content. The filter sits on all four objects because a click reaches the innermost widget
// under the pointer, while keys go to the scroll area, which holds the focus.
void EngineStreamView::watchTranscript(QWidget* content) {
  transcriptBox_->setWidget(content);
  for (QObject* part : {static_cast<QObject*>(content), static_cast<QObject*>(transcript_),
                        static_cast<QObject*>(transcriptBox_), static_cast<QObject*>(transcriptBox_->viewport())})
    part->installEventFilter(this);
}

// Joins the parts without adding separators. With "A" from earlier streams, "B" confirmed and "C"
// as the end hypothesis, the copy is "ABC" if the trait is set and "BC" if not.
QString EngineStreamView::transcriptCopy() const {
  const QString current = session_->confirmedText() + session_->endHypothesisText();
  return traits_.copiesEarlierStreams ? session_->oldConfirmedText() + current : current;
}

void EngineStreamView::copyTranscript() {
  StreamScreenParts::replaceClipboardText(transcriptCopy());
  session_->showToast(tr("Transcript Copied Successfully"));
}

bool EngineStreamView::eventFilter(QObject* watched, QEvent* event) {
  if (StreamScreenParts::asksToCopyTranscript(watched, event, transcriptBox_, transcript_)) {
    copyTranscript();
    // Reports the event as handled, so the watched widget does not act on the same click or key as
    // well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// --- Notices ---

QLabel* EngineStreamView::takePermissionNotice(QLabel* label) {
  // The screen makes and places the label; this only registers its text and remembers it for
  // refreshNotices(), which needs both the notice and the message line.
  permission_ = sharedTexts_.text(
      label, QT_TR_NOOP("For this functionality to work, you need to provide permission in your settings"));
  return permission_;
}

QLabel* EngineStreamView::takeMessageLine(QLabel* label) {
  message_ = label;
  sharedTexts_.add([w = message_] { w->setAccessibleName(tr("Message")); });
  return message_;
}

void EngineStreamView::refreshNotices() {
  // The notice shows for every status other than authorized, not just after a refusal.
  permission_->setVisible(session_->permissionStatus() !=
                          platform::speech::SpeechAuthorizationStatus::authorized);
  const QString message = session_->successMessage();
  message_->setText(message);
  // An empty line is hidden, so it takes no room in the layout.
  message_->setVisible(!message.isEmpty());
}

// --- Life ---

void EngineStreamView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Two groups of texts are applied: those shared by the screens, then those of the screen's own
    // translation context. The refresh comes last because it sets texts that depend on the current
    // state and are in neither group.
    sharedTexts_.apply();
    texts_.apply();
    refresh();  // the texts of the state, the options' among them
  }
  QWidget::changeEvent(event);
}

void EngineStreamView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt sends a show event each time the view is shown again, for example after being hidden, but
  // the session must be set up once. The flag also tells the destructor that there is something to
  // end.
  if (!appeared_) {
    appeared_ = true;
    session_->onAppearSetup();
  }
}

}  // namespace sayline
