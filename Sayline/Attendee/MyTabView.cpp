#include "Sayline/Attendee/MyTabView.h"

#include <QCoreApplication>
#include <QEvent>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"

namespace sayline {

MyTabView::MyTabView(ConferenceView* events, SettingsView* info, QWidget* parent)
    : QTabWidget(parent), events_(events), info_(info) {
  addTab(events_, SymbolIcon::icon(QStringLiteral("bell.and.waveform.fill"), AppColors::secondaryColor()), {});
  const QString infoIcon = QStringLiteral("info.circle.fill");
  addTab(info_, SymbolIcon::exists(infoIcon) ? SymbolIcon::icon(infoIcon, AppColors::secondaryColor()) : QIcon(), {});
  setCurrentIndex(0);
  retranslate();
}

void MyTabView::retranslate() {
  setTabText(0, QCoreApplication::translate("MyTabView", "Events", "Conference Title"));
  setTabText(1, QCoreApplication::translate("MyTabView", "Info", "Info or SettingsView Title"));
}

void MyTabView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QTabWidget::changeEvent(event);
}

}  // namespace sayline
