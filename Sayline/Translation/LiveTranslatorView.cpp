/*
 * Gives a LiveTranslator a place in the widget tree so that being shown can start it. The
 * translator is a child of the view and is destroyed with it, which also cancels a pending
 * debounce.
 */
#include "Sayline/Translation/LiveTranslatorView.h"

#include <QHBoxLayout>

namespace sayline {

LiveTranslatorView::LiveTranslatorView(LiveTranslator::Variant variant,
                                       platform::translation::TranslationService& service,
                                       Scheduler& scheduler, UserDefaults& defaults,
                                       const QString& inputLanguage, const QString& outputLanguage,
                                       QWidget* parent)
    : QWidget(parent),
      translator_(new LiveTranslator(variant, service, scheduler, defaults, inputLanguage,
                                     outputLanguage, standardOutputPrinter(), this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  // Fixed at zero size, the view takes no room in a layout yet still receives show events.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(0, 0);
}

void LiveTranslatorView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Later shows are ignored; from then on only changes to the text or languages cause
  // translations.
  if (appeared_) return;
  appeared_ = true;
  translator_->appear();
}

}  // namespace sayline
