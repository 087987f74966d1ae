#include "Sayline/Attendee/MyTabView.h"

#include <QCoreApplication>
#include <QEvent>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Language/SystemLanguage.h"

namespace sayline {
namespace {

const SystemLanguage::MarkedText kEvents = QT_TRANSLATE_NOOP3("MyTabView", "Events", "Conference Title");
const SystemLanguage::MarkedText kInfo = QT_TRANSLATE_NOOP3("MyTabView", "Info", "Info or SettingsView Title");

}  // namespace

MyTabView::MyTabView(ConferenceView* events, SettingsView* info, QWidget* parent)
    : QTabWidget(parent), events_(events), info_(info) {
  addTab(events_, {});
  addTab(info_, {});
  setCurrentIndex(0);
  refreshIcons();
  retranslate();
}

void MyTabView::refreshIcons() {
  // Drawn on the tab bar, in the desktop's colours: the navy of a dark palette there.
  const QColor color = AppColors::secondaryColor(palette());
  setTabIcon(0, SymbolIcon::icon(QStringLiteral("bell.and.waveform.fill"), color));
  const QString infoIcon = QStringLiteral("info.circle.fill");
  setTabIcon(1, SymbolIcon::exists(infoIcon) ? SymbolIcon::icon(infoIcon, color) : QIcon());
}

void MyTabView::retranslate() {
  // In the session's language: the interface menu leaves the tab labels as they are.
  setTabText(0, SystemLanguage::translate("MyTabView", kEvents.source, kEvents.comment));
  setTabText(1, SystemLanguage::translate("MyTabView", kInfo.source, kInfo.comment));
}

void MyTabView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  if (event->type() == QEvent::PaletteChange) refreshIcons();
  QTabWidget::changeEvent(event);
}

}  // namespace sayline
