/*
 * Builds the three screens once and keeps them in a stack, so a new route only swaps the current
 * one. Clicks and taps on the role page go to QuestionState, whose signals come back to
 * showRoute() and showPromptIfNeeded(). The role page fades and rises in once per state:
 * showEvent() or showRoute() calls animateIn(), which waits and then lets appear_ drive
 * setAppearProgress(). buildRolePage() must run before setAppearProgress() and retranslate(),
 * since both use the pointers it fills.
 */
#include "Sayline/Shell/QuestionView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include "Platform/Text/LineBreaks.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/ChildProcess.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Language/LanguageFont.h"

namespace sayline {
namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction, so these constants hold the English source
// and the cards receive it untranslated.
const char* const kOrganizerTitle = QT_TRANSLATE_NOOP("QuestionView", "An Event Organizer");
const char* const kOrganizerSubtitle = QT_TRANSLATE_NOOP("QuestionView", "Host and manage streams");
const char* const kAttendeeTitle = QT_TRANSLATE_NOOP("QuestionView", "An Attendee");
const char* const kAttendeeSubtitle = QT_TRANSLATE_NOOP("QuestionView", "Join an existing stream");

// Pixels travelled upward while the progress goes from 0 to 1. The header sits inside the page, so
// it moves by both: 40 + 30 = 70.
constexpr int kPageRise = 40;
constexpr int kHeaderRise = 30;


// The logo with its soft shadow (black at 10 %, 10 px down) baked in: graphics
// effects do not nest under the page's fade.
QIcon splashIcon(int width, int height, int shadowRoom) {
  QSvgRenderer renderer(QStringLiteral(":/Splash.svg"));
  QIcon icon;
  // One pixmap for normal and one for double-density screens; the icon picks between them by the
  // ratio asked for.
  for (qreal ratio : {1.0, 2.0}) {
    const QSize logoSize = QSize(width, height) * ratio;
    QImage logo(logoSize, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    {
      // The inner scope ends the painter before the image is read below.
      QPainter painter(&logo);
      renderer.render(&painter);
    }
    // Blur by shrinking and growing again, then tint to translucent black.
    QImage shadow = logo.scaled(logoSize / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .scaled(logoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
      QPainter painter(&shadow);
      // SourceIn keeps the shape's alpha and replaces its color: a fully opaque pixel becomes
      // black at 26 of 255, about 10 %, and transparent ones stay transparent.
      painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
      painter.fillRect(shadow.rect(), QColor(0, 0, 0, 26));
    }
    // The extra room holds the lowered shadow: with a height of 80 and 14 px of room, the shadow
    // covers rows 10 to 90 of 94.
    QPixmap pixmap(QSize(width, height + shadowRoom) * ratio);
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      // Offsets are in device pixels, hence the factor: 10 at ratio 1 and 20 at ratio 2. The
      // shadow is drawn first so that the logo covers it.
      painter.drawImage(QPointF(0, 10 * ratio), shadow);
      painter.drawImage(QPointF(0, 0), logo);
    }
    // Set only after painting; a painter opened on a pixmap with ratio 2 would scale the
    // coordinates above a second time.
    pixmap.setDevicePixelRatio(ratio);
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QuestionView::QuestionView(QuestionState& state, const AppEnvironment& environment, QWidget* parent)
    : QWidget(parent), state_(state), appear_(this, "appearProgress") {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget(this);
  layout->addWidget(stack_);

  rolePage_ = buildRolePage(environment);
  Organizer16View::Services organizerServices;
  organizerServices.print = environment.print;
  // Created before the organizer screen, which holds a reference to it.
  organizerState_ = std::make_unique<Organizer16View>(environment.defaults, environment.languageSettings,
                                                      std::move(organizerServices));
  streamNavigator_ = std::make_unique<AppStreamNavigator>(environment);
  organizer_ = new Organizer16Screen(*organizerState_, streamNavigator_.get(), this);
  attendee_ = new AttendeeScreen(environment, openWithDesktopHandler, this);
  stack_->addWidget(rolePage_);
  stack_->addWidget(organizer_);
  stack_->addWidget(attendee_);

  appear_.setDuration(appearMilliseconds);
  appear_.setStartValue(0.0);
  appear_.setEndValue(1.0);
  appear_.setEasingCurve(QEasingCurve::OutBack);
  // A view made for a state whose animation has already run starts fully shown; otherwise the page
  // starts transparent and lowered.
  setAppearProgress(state_.animateView() ? 1.0 : 0.0);

  connect(&state_, &QuestionState::routeChanged, this, &QuestionView::showRoute);
  connect(&state_, &QuestionState::translationPromptChanged, this, &QuestionView::showPromptIfNeeded);
  // The signal reports changes only, so the route in force at construction is applied by hand. The
  // view is not visible yet, so this starts no animation; showEvent() does.
  showRoute(state_.route());
  retranslate();
}

// The organizer screen goes before the state it shows.
QuestionView::~QuestionView() { delete organizer_; }

QWidget* QuestionView::buildRolePage(const AppEnvironment& environment) {
  auto* page = new QWidget(this);
  pageOpacity_ = new QGraphicsOpacityEffect(page);
  // The page takes ownership of the effect; pageOpacity_ is kept only to set the fade.
  page->setGraphicsEffect(pageOpacity_);
  rolePageLayout_ = new QVBoxLayout(page);
  rolePageLayout_->setAlignment(Qt::AlignHCenter);

  // Header, in a frame of constant height so its own rise moves nothing below it.
  auto* headerFrame = new QWidget(page);
  headerFrameLayout_ = new QVBoxLayout(headerFrame);
  auto* header = new QWidget(headerFrame);
  auto* headerLayout = new QVBoxLayout(header);
  headerLayout->setSpacing(16);
  headerLayout->setContentsMargins(0, 0, 0, 40);
  // Taps on the logo lead to a hidden prompt: no control of the page.
  logo_ = new TapLabel(header);
  // The size is the logo's 80 px plus the 14 px of shadow room, taken at the density of the
  // screen.
  logo_->setPixmap(splashIcon(200, 80, 14).pixmap(QSize(200, 94), devicePixelRatioF()));
  headerLayout->addWidget(logo_, 0, Qt::AlignHCenter);
  tagline_ = new QLabel(header);
  tagline_->setWordWrap(true);
  tagline_->setAlignment(Qt::AlignCenter);
  tagline_->setFixedWidth(300);
  QFont taglineFont = tagline_->font();
  taglineFont.setPixelSize(16);
  taglineFont.setWeight(QFont::Medium);
  tagline_->setFont(taglineFont);
  // Full strength: dimmed, it no longer reads on the brand gradient.
  tagline_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryColor().name(QColor::HexArgb)));
  headerLayout->addWidget(tagline_, 0, Qt::AlignHCenter);
  headerFrameLayout_->addWidget(header);
  rolePageLayout_->addWidget(headerFrame);

  auto* cards = new QVBoxLayout;
  cards->setSpacing(20);
  cards->setContentsMargins(24, 0, 24, 0);
  question_ = new QLabel(page);
  QFont questionFont = question_->font();
  questionFont.setPixelSize(14);
  questionFont.setWeight(QFont::DemiBold);
  question_->setFont(questionFont);
  question_->setAlignment(Qt::AlignCenter);
  question_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryColor().name(QColor::HexArgb)));
  cards->addWidget(question_);
  organizerCard_ = new RoleCardView(kOrganizerTitle, kOrganizerSubtitle, QStringLiteral("mic.fill"), true, page);
  organizerCard_->setMaximumWidth(560);
  cards->addWidget(organizerCard_, 0, Qt::AlignHCenter);
  rolePageLayout_->addLayout(cards);

  attendeeCard_ = new RoleCardView(kAttendeeTitle, kAttendeeSubtitle, QStringLiteral("person.3.sequence.fill"), false, page);
  attendeeCard_->setMaximumWidth(560);
  auto* attendeeRow = new QVBoxLayout;
  attendeeRow->setContentsMargins(24, 8, 24, 0);
  attendeeRow->addWidget(attendeeCard_, 0, Qt::AlignHCenter);
  rolePageLayout_->addLayout(attendeeRow);
  // With the maximum of 560 set above, both cards stay between 520 and 560 px wide whatever the
  // length of their translated texts.
  for (RoleCardView* card : {organizerCard_, attendeeCard_}) card->setMinimumWidth(520);

  auto* languageRow = new QHBoxLayout;
  languageRow->addStretch(1);
  languageTip_ = new Tip17SubView("QuestionView",
                                  QT_TRANSLATE_NOOP3("QuestionView", "Change App Language", "Tip2Title"),
                                  QT_TRANSLATE_NOOP3("QuestionView", "Use this to change the language of the app",
                                                     "Tip2Message"),
                                  QStringLiteral("globe"), environment.tips, environment.print, page);
  languageRow->addWidget(languageTip_, 0, Qt::AlignBottom);
  languageButton_ = new QToolButton(page);
  languageButton_->setIcon(SymbolIcon::icon(QStringLiteral("globe"), AppColors::secondaryColor(), 28));
  languageButton_->setIconSize(QSize(28, 28));
  languageButton_->setPopupMode(QToolButton::InstantPopup);
  languageButton_->setAutoRaise(true);
  languageButton_->setFixedWidth(75);
  languageButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  // setMenu() does not take ownership, so the button is made the menu's parent to have it deleted
  // along with the button.
  languageMenu_ = new QMenu(languageButton_);
  languageButton_->setMenu(languageMenu_);
  buildLanguageMenu();
  languageRow->addWidget(languageButton_, 0, Qt::AlignBottom);
  languageRow->setContentsMargins(24, 12, 24, 0);
  rolePageLayout_->addLayout(languageRow);
  rolePageLayout_->addStretch(1);

  connect(logo_, &TapLabel::tapped, this, [this] { state_.countLogoTap(); });
  connect(organizerCard_, &QAbstractButton::clicked, this, [this] { state_.chooseOrganizer(); });
  connect(attendeeCard_, &QAbstractButton::clicked, this, [this] { state_.chooseAttendee(); });
  return page;
}

void QuestionView::buildLanguageMenu() {
  // Only a heading: the speaker's language is chosen in the organizer set-up.
  speakerLanguageAction_ = languageMenu_->addAction(QString());
  languageMenu_->addSeparator();
  for (const LanguageName& language : LanguageName::all()) {
    QAction* action = languageMenu_->addAction(language.displayName);
    // Each name is drawn in a font chosen for its own language, not for the current interface
    // language.
    action->setFont(LanguageFont::forLanguage(language.localeIdentifier, languageMenu_->font()));
    action->setData(language.id);
    // The language is captured by value because the loop variable is gone by the time the action
    // is triggered.
    connect(action, &QAction::triggered, this, [this, language] { state_.chooseLanguage(language); });
  }
}

// Called by appear_ for every animation step and once by the constructor. It turns one number into
// the fade and both rises.
void QuestionView::setAppearProgress(qreal progress) {
  appearProgress_ = progress;
  // The OutBack curve runs past 1 before it settles, which suits the margins but is no valid
  // opacity.
  const qreal opacity = std::clamp(progress, 0.0, 1.0);
  const qreal lowered = 1.0 - progress;
  pageOpacity_->setOpacity(opacity);
  // What the top margin loses the bottom one gains, so the content moves without changing the
  // page's total height. At progress 0 the margins are 64 and 24, at 0.5 they are 44 and 44, at 1
  // they are 24 and 64.
  rolePageLayout_->setContentsMargins(0, qRound(kPageRise * lowered) + 24, 0, 24 + qRound(kPageRise * progress));
  // Same exchange inside the header frame: 30 and 0 at the start, 0 and 30 at the end.
  headerFrameLayout_->setContentsMargins(0, qRound(kHeaderRise * lowered), 0, qRound(kHeaderRise * progress));
}

void QuestionView::showRoute(QuestionState::Route route) {
  switch (route) {
    case QuestionState::Route::attendee: stack_->setCurrentWidget(attendee_); break;
    case QuestionState::Route::organizer: stack_->setCurrentWidget(organizer_); break;
    case QuestionState::Route::roleQuestion:
      stack_->setCurrentWidget(rolePage_);
      // While the view is hidden the animation would run unseen; showEvent() starts it later.
      if (isVisible()) animateIn();
      break;
  }
}

void QuestionView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // When a role screen is in front the animation stays pending, and showRoute() starts it on the
  // first return to the role question.
  if (stack_->currentWidget() == rolePage_) animateIn();
}

void QuestionView::animateIn() {
  // Two guards are needed: animateView() turns true only when the timer fires, so appearScheduled_
  // keeps a second call during the delay from starting another timer.
  if (state_.animateView() || appearScheduled_) return;
  appearScheduled_ = true;
  // With this view as context object, the timer does not fire into a view that has been destroyed.
  QTimer::singleShot(appearDelayMilliseconds, this, [this] {
    state_.setAnimateView();
    appear_.start();
  });
}

void QuestionView::showPromptIfNeeded(bool shown) {
  // Only opening is handled here. A prompt that still exists is left as it is, so there are never
  // two.
  if (!shown || prompt_) return;
  prompt_ = new TranslationLengthPrompt(state_, this);
  // Deletion on close resets the QPointer, which lets the next request create a new prompt.
  prompt_->setAttribute(Qt::WA_DeleteOnClose);
  prompt_->open();
}

void QuestionView::retranslate() {
  logo_->setAccessibleName(QCoreApplication::translate("QuestionView", "Orlendo Logo"));
  logo_->setToolTip(QString());
  // Japanese and Chinese would wrap inside a word; keep the words whole.
  const QString tagline =
      QCoreApplication::translate("QuestionView", "The World's Fastest Transcription, Captioning & Translation Tool");
  // Needs the text of the new language before the height below can be measured from it.
  tagline_->setText(QString::fromStdU16String(
      platform::text::joiningWordsWithoutSpaces(tagline.toStdU16String(), QLocale().name().toStdString())));
  // A wrapped label under an aligned layout item gets no height-for-width.
  tagline_->setFixedHeight(tagline_->heightForWidth(tagline_->width()));
  // Uppercased after translation, so translators work with the normal spelling.
  question_->setText(QCoreApplication::translate("QuestionView", "How are you joining today?").toUpper());
  speakerLanguageAction_->setText(QCoreApplication::translate("QuestionView", "Change Speaker Language"));
  languageButton_->setAccessibleName(
      QCoreApplication::translate("QuestionView", "Use this to change the language of the app"));
  languageButton_->setToolTip(
      QCoreApplication::translate("QuestionView", "Use this to change the language of the app"));
}

void QuestionView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void QuestionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The gradient lies on white in every theme, so the page's own dark texts
  // keep reading under a dark desktop palette.
  painter.fillRect(rect(), Qt::white);
  // Runs from the top right corner at half strength to the bottom left at full brand color.
  QLinearGradient gradient(rect().topRight(), rect().bottomLeft());
  gradient.setColorAt(0, AppColors::withOpacity(AppColors::brandColor(), 0.5));
  gradient.setColorAt(1, AppColors::brandColor());
  painter.fillRect(rect(), gradient);
}

}  // namespace sayline
