/*
 * Builds the widgets the stream screens share and answers a few questions for their event
 * handlers. The functions keep no state between calls: what they need comes in as arguments, and
 * what they build goes back to the caller already parented. Pickers are filled with a display text
 * and a separate key, so code that reads a choice must take the item data and not the shown text.
 */
#include "Sayline/EngineStreams/StreamScreenParts.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Kestrun/Core/Constants.h"
#include "Sayline/Common/ProductWebSite.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Language/EngineLanguageName.h"
#include "Sayline/Translation/FourthLanguagePrepareTranslationView.h"
#include "Sayline/Translation/SecondLanguagePrepareTranslationView.h"
#include "Sayline/Translation/ThirdLanguagePrepareTranslationView.h"

namespace sayline::StreamScreenParts {

void openTutorialPage(const UserDefaults& defaults, const std::function<bool(const QUrl&)>& openUrl) {
  // Strict parsing leaves the URL invalid when the text is malformed, where the default tolerant
  // mode would try to repair it and open something else.
  const QUrl url(ProductWebSite::page(defaults, QStringLiteral("/tutorial")).toString(), QUrl::StrictMode);
  if (url.isValid() && openUrl) openUrl(url);
}

void fillLanguageNames(QComboBox* picker, const QFont& font) {
  for (const auto& [name, code] : kestrun::Constants::languages()) {
    const QString tag = QString::fromStdString(name);
    picker->addItem(engineLanguageName(tag), tag);
  }
  picker->setFont(font);
}

QToolButton* symbolButton(const QString& symbol, int size, const QString& accessibleName, QWidget* parent,
                          const QColor& color) {
  auto* button = new QToolButton(parent);
  button->setIcon(SymbolIcon::icon(symbol, color, size));
  button->setIconSize(QSize(size, size));
  button->setAccessibleName(accessibleName);
  button->setToolTip(accessibleName);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoRaise(true);
  return button;
}

QPushButton* newQRCodeButton(const QString& url, int side, QRCodeView*& code, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setFlat(true);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAccessibleName(url);
  auto* layout = new QVBoxLayout(button);
  layout->setContentsMargins(4, 4, 4, 4);
  code = new QRCodeView(url, side, button);
  code->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(code);
  // The extra 8 pixels are the layout's 4-pixel margin on both sides: a side of 200 gives a
  // 208-pixel button, so the code is not scaled or cut.
  button->setFixedSize(side + 8, side + 8);
  return button;
}

void replaceClipboardText(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

bool asksToCopyTranscript(QObject* watched, QEvent* event, QScrollArea* box, QWidget* transcript) {
  if (!box) return false;
  // A click is delivered to the widget under the pointer, which may be the viewport or the content
  // instead of the box, so each of them counts.
  const bool inBox = watched == box || watched == box->viewport() || watched == transcript || watched == box->widget();
  // The type is tested before the cast, because only a mouse event may be read as QMouseEvent.
  if (inBox && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    return true;
  if (watched == box && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  }
  return false;
}

LanguagePackView* newLanguagePackView(int number, platform::translation::TranslationService& service,
                                      UserDefaults& defaults, const QString& source, QWidget* parent) {
  switch (number) {
    case 2: return new SecondLanguagePrepareTranslationView(service, defaults, source, 16, parent);
    case 3: return new ThirdLanguagePrepareTranslationView(service, defaults, source, 16, parent);
    case 4: return new FourthLanguagePrepareTranslationView(service, defaults, source, 16, parent);
    // Numbers such as 1 or 5 end here, so callers must be ready for null.
    default: return nullptr;
  }
}

}  // namespace sayline::StreamScreenParts
