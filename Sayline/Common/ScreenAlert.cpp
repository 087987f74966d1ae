#include "Sayline/Common/ScreenAlert.h"

#include <QMessageBox>
#include <QWidget>

namespace sayline::ScreenAlert {

void useOwnColours(QWidget* window) {
  // A window's own style sheet wins over those of the widgets above it.
  window->setStyleSheet(QStringLiteral("QLabel, QCheckBox, QRadioButton { color: palette(window-text); }"
                                       " QPlainTextEdit, QTextEdit, QLineEdit { color: palette(text);"
                                       " background: palette(base); }"));
}

QMessageBox* newMessageBox(const QString& title, const QString& text, QWidget* parent) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  useOwnColours(box);
  return box;
}

}  // namespace sayline::ScreenAlert
