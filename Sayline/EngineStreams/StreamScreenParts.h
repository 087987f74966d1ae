#pragma once
// Widget pieces both engine stream screens build the same way. GUI thread only;
// every widget made here is owned by the given parent.

#include <QFont>
#include <QString>

class QComboBox;
class QEvent;
class QObject;
class QScrollArea;
class QWidget;

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class LanguagePackView;
class UserDefaults;

namespace StreamScreenParts {

// A name of the language table with each word capitalised ("haitian creole"
// is shown "Haitian Creole").
QString capitalised(const QString& name);

// Fills `picker` with every language of the table: shown capitalised, the
// stored lower-case name as item data.
void fillLanguageNames(QComboBox* picker, const QFont& font);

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
