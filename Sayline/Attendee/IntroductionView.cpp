#include "Sayline/Attendee/IntroductionView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Sayline/Attendee/WelcomeView.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Language/SystemLanguage.h"

namespace sayline {
namespace {

const char* const kAgreement = QT_TRANSLATE_NOOP("IntroductionView", "By tapping Continue, you agree to our");

}  // namespace

IntroductionView::IntroductionView(IntroductionState& state, MyTabView* tabs, QWidget* parent)
    : QWidget(parent), state_(state), tabs_(tabs) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget(this);
  layout->addWidget(stack_);

  auto* scroll = new QScrollArea(stack_);
  scroll->setWidgetResizable(true);
  // The page is no focus stop; the keyboard scrolls it by focusing its controls.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  page_ = new QWidget;
  page_->setAutoFillBackground(true);
  QPalette palette = page_->palette();
  palette.setColor(QPalette::Window, AppColors::brandColor());
  // Dark text on the brand fill in every theme.
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor());
  page_->setPalette(palette);
  auto* column = new QVBoxLayout(page_);
  column->setContentsMargins(0, 30, 0, 30);
  // Centred by stretches, not by alignment: an aligned item gets no
  // height-for-width, and longer translations would be cut off.
  auto* centred = new QHBoxLayout;
  centred->addStretch(1);
  centred->addWidget(new WelcomeView(page_));
  centred->addStretch(1);
  column->addLayout(centred);
  QFont font(QStringLiteral("Avenir"));
  font.setPixelSize(18);
  privacy_ = new QPushButton(page_);
  privacy_->setFlat(true);
  privacy_->setFont(font);
  privacy_->setCursor(Qt::PointingHandCursor);
  privacy_->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(AppColors::secondaryColor().name()));
  // A button draws one plain text; a label inside it draws the sentence with
  // "Privacy Policy" underlined, and clicks pass through it to the button.
  auto* inside = new QHBoxLayout(privacy_);
  inside->setContentsMargins(6, 4, 6, 4);
  privacyLabel_ = new QLabel(privacy_);
  privacyLabel_->setFont(font);
  privacyLabel_->setTextFormat(Qt::RichText);
  privacyLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  privacyLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryColor().name()));
  inside->addWidget(privacyLabel_);
  column->addWidget(privacy_, 0, Qt::AlignHCenter);
  column->addSpacing(30);
  continue_ = new QPushButton(page_);
  QFont buttonFont = font;
  buttonFont.setWeight(QFont::DemiBold);
  continue_->setFont(buttonFont);
  continue_->setFixedWidth(190);
  continue_->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 8px; padding: 8px; }")
                               .arg(AppColors::brandColor().name(), AppColors::secondaryColor().name()));
  column->addWidget(continue_, 0, Qt::AlignHCenter);
  column->addStretch(1);
  scroll->setWidget(page_);
  stack_->addWidget(scroll);
  stack_->addWidget(tabs_);

  connect(privacy_, &QPushButton::clicked, &state_, &IntroductionState::openPrivacyPolicy);
  connect(continue_, &QPushButton::clicked, &state_, &IntroductionState::continueTapped);
  connect(&state_, &IntroductionState::changed, this, &IntroductionView::refresh);
  retranslate();
  refresh();
}

void IntroductionView::refresh() {
  stack_->setCurrentIndex(state_.showsIntroduction() ? 0 : 1);
}

void IntroductionView::retranslate() {
  // The sentence's first part is in the session's language, "Privacy Policy"
  // in the interface's.
  const QString agree = SystemLanguage::translate("IntroductionView", kAgreement);
  const QString policy = QCoreApplication::translate("IntroductionView", "Privacy Policy");
  privacyLabel_->setText(agree.toHtmlEscaped() + QStringLiteral(" <u>") + policy.toHtmlEscaped() + QStringLiteral("</u>"));
  privacy_->setAccessibleName(agree + QLatin1Char(' ') + policy);
  // The button's own size hint knows nothing of the label inside it.
  privacy_->setMinimumSize(privacy_->layout()->sizeHint());
  continue_->setText(QCoreApplication::translate("IntroductionView", "Continue"));
}

void IntroductionView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
