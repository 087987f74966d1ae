/*
 * Gives the pack rows' widgets a common font and colour, and makes dividers that match the text
 * height.
 */
#include "Sayline/Translation/PackRowStyle.h"

#include <QFrame>

#include "Sayline/Common/AppColors.h"

namespace sayline {

void stylePackRowItem(QWidget* widget, double size, bool secondaryColor) {
  QFont font(QStringLiteral("Avenir"));
  font.setPointSizeF(size);
  widget->setFont(font);
  if (secondaryColor) {
    QPalette palette = widget->palette();
    // Labels, buttons and text fields draw with different roles, so all three are set.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, AppColors::secondaryColor());
    }
    widget->setPalette(palette);
  }
}

QWidget* makePackRowDivider(double height, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  // Converts points to pixels at 96 per inch, rounded: 12 becomes 16.
  line->setFixedHeight(static_cast<int>(height * 96.0 / 72.0 + 0.5));
  return line;
}

}  // namespace sayline
