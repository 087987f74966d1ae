#pragma once
// Widget pieces both engine stream screens build the same way. GUI thread only;
// every widget made here is owned by the given parent.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QComboBox;
class QEvent;
class QObject;
class QPushButton;
class QScrollArea;
class QToolButton;
class QUrl;
class QWidget;

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class LanguagePackView;
class QRCodeView;
class UserDefaults;

namespace StreamScreenParts {

// Fills `picker` with every language of the table, in the table's order:
// shown as engineLanguageName names it, the stored lower-case name as item
// data.
void fillLanguageNames(QComboBox* picker, const QFont& font);

// A flat, keyboard-reachable button showing one symbol of `size` pixels,
// named and tipped `accessibleName`.
QToolButton* symbolButton(const QString& symbol, int size, const QString& accessibleName, QWidget* parent,
                          const QColor& color);

// A flat, keyboard-reachable button holding the QR code of `url`, `side`
// pixels square inside a 4-pixel margin; the code itself lets clicks through
// to the button. `code` receives the code view (owned by the button).
QPushButton* newQRCodeButton(const QString& url, int side, QRCodeView*& code, QWidget* parent);

// Puts `text` on the clipboard in place of whatever it held.
void replaceClipboardText(const QString& text);

// Whether `event` on `watched` asks to copy the transcript: a left click
// anywhere in the transcript box, or Space/Return/Enter on the box itself.
// A null box never matches.
bool asksToCopyTranscript(QObject* watched, QEvent* event, QScrollArea* box, QWidget* transcript);

// The language-pack row of translation language `number` (2 to 4; null
// otherwise) for the stream's input language `source`. The service and
// defaults must outlive the view.
LanguagePackView* newLanguagePackView(int number, platform::translation::TranslationService& service,
                                      UserDefaults& defaults, const QString& source, QWidget* parent);

// Opens the tutorial page of the product's web site (the "ProductWebSite"
// setting) through `openUrl`; nothing when the address does not parse.
void openTutorialPage(const UserDefaults& defaults, const std::function<bool(const QUrl&)>& openUrl);

// Hides a view, deletes it later and forgets it; a null view is left alone.
template <typename View>
void dropView(View*& view) {
  if (!view) return;
  view->hide();
  view->deleteLater();
  view = nullptr;
}

}  // namespace StreamScreenParts

}  // namespace sayline
