#include "Sayline/Common/TextStyle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include "Sayline/Common/AppColors.h"

namespace sayline {

QFont avenir(int pixelSize, QFont::Weight weight) {
  QFont font(QStringLiteral("Avenir"));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

QFont sized(const QFont& base, int pixels, QFont::Weight weight) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

void paintText(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::ButtonText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

void paintPlaceholder(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::PlaceholderText, color);
  widget->setPalette(palette);
}

void paintDropDownList(QComboBox* picker) {
  const QColor text = AppColors::secondaryColor();
  const QColor current = AppColors::laidOn(AppColors::withOpacity(AppColors::brandColor(), 0.25), Qt::white);
  picker->view()->setStyleSheet(QStringLiteral("QAbstractItemView { color: %1; background: white; selection-color: %1;"
                                               " selection-background-color: %2; }")
                                    .arg(hex(text), hex(current)));
}

void paintCheckBox(QCheckBox* box) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, AppColors::secondaryColor());
  box->setPalette(palette);
}

}  // namespace sayline
