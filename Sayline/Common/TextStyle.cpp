#include "Sayline/Common/TextStyle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QRadioButton>
#include <QStyledItemDelegate>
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
  // The current entry (the one the arrow keys move, which the mouse
  // follows) is filled: marked by the style's thin frame alone, it stood out
  // from the white list at 2.6:1. Items drawn as list items take the marks.
  picker->setItemDelegate(new QStyledItemDelegate(picker));
  picker->view()->setStyleSheet(
      QStringLiteral("QAbstractItemView { color: %1; background: white; selection-color: white;"
                     " selection-background-color: %1; }"
                     " QAbstractItemView::item { padding: 2px 6px; }"
                     " QAbstractItemView::item:selected, QAbstractItemView::item:focus { color: white; background: %1; }")
          .arg(hex(text)));
}

namespace {

// The style draws an indicator's outline from the window colour, darkened to
// about 0.7 of it: from a light desktop's window colour the outline came out
// at 1.6:1 to 2.1:1 on the light cards and 2.3:1 on the stream screens'
// blue. From this grey it comes out near #353535 to #3E3E3E, 3.8:1 or more
// on that blue and more on the cards; on a dark card the white box stands
// out by itself.
const QColor kIndicatorOutlineSource(0x50, 0x50, 0x50);

void paintIndicator(QWidget* button) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, AppColors::secondaryColor());
  palette.setColor(QPalette::Window, kIndicatorOutlineSource);
  button->setPalette(palette);
}

}  // namespace

void paintCheckBox(QCheckBox* box) { paintIndicator(box); }

void paintRadioButton(QRadioButton* option) { paintIndicator(option); }

}  // namespace sayline
