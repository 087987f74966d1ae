/*
 * Builds a fixed panel of a title, an introduction and three symbol rows. The constructor creates
 * the labels and draws the symbols once, then leaves the wording to retranslate(), which runs
 * again on each language change. The row texts come from kRows, whose entries pair up by index
 * with the labels in rows_.
 */
#include "Sayline/Attendee/WelcomeView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"

namespace sayline {
namespace {

struct Row {
  const char* symbol;
  // Text and disambiguation, as lupdate reads them from QT_TRANSLATE_NOOP3.
  struct {
    const char* text;
    const char* comment;
  } message;
};
// Three is also the size of rows_ and the bound of both loops, so another row means changing all
// of them. The macro only marks text for extraction; retranslate() does the lookup and must pass
// the same context, text and disambiguation, or the English stays.
const Row kRows[3] = {
    {"bell.and.waveform.fill",
     QT_TRANSLATE_NOOP3("WelcomeView",
                        "Conference - Connect with streams in the conference rooms to get the live captions",
                        "CONFERENCE")},
    {"mic", QT_TRANSLATE_NOOP3("WelcomeView", "Speech - Communicate with others at the conference without boundaries",
                               "Speech")},
    {"keyboard",
     QT_TRANSLATE_NOOP3("WelcomeView",
                        "Text - VelmoraConf is the only app that can read text loud into your live phone calls, "
                        "assisted by customizable preset phrases",
                        "Text")},
};

}  // namespace

WelcomeView::WelcomeView(QWidget* parent) : QWidget(parent) {
  QFont base(QStringLiteral("Avenir"));
  base.setPixelSize(18);
  setFont(base);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(12);
  title_ = new QLabel(this);
  QFont titleFont = base;
  titleFont.setWeight(QFont::Black);
  title_->setFont(titleFont);
  title_->setWordWrap(true);
  QPalette palette = title_->palette();
  // The colour is chosen from the palette as it stands before this change; the symbols below reuse
  // the changed palette.
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor(palette));
  title_->setPalette(palette);
  layout->addWidget(title_);
  intro_ = new QLabel(this);
  layout->addWidget(intro_);
  for (int index = 0; index < 3; ++index) {
    auto* row = new QHBoxLayout;
    auto* symbol = new QLabel(this);
    // In the title's colour, which follows a dark palette.
    symbol->setPixmap(SymbolIcon::pixmap(QString::fromLatin1(kRows[index].symbol),
                                         AppColors::secondaryColor(palette), 24, devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignTop);
    row->addWidget(symbol);
    rows_[index] = new QLabel(this);
    rows_[index]->setWordWrap(true);
    row->addWidget(rows_[index], 1);
    layout->addLayout(row);
  }
  layout->addStretch(1);
  // Needs title_, intro_ and all of rows_ to be set, as the header gives these pointers no initial
  // value.
  retranslate();
}

void WelcomeView::retranslate() {
  title_->setText(QCoreApplication::translate("WelcomeView", "Welcome to Velmora's Conference Live Captioning App"));
  intro_->setText(QCoreApplication::translate("WelcomeView", "This app has 3 main functions:"));
  for (int index = 0; index < 3; ++index)
    rows_[index]->setText(
        QCoreApplication::translate("WelcomeView", kRows[index].message.text, kRows[index].message.comment));
}

// setFont() in the constructor can send a font change here while the label pointers are still
// unset, so retranslate() must stay behind the type check.
void WelcomeView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
