/*
 * Builds the check box, info button and alert of a settings row, and puts stored values into
 * controls without needless change signals.
 */
#include "Sayline/Common/SettingsRows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/ScreenAlert.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"

namespace sayline::SettingsRows {

namespace {

constexpr const char* kContext = "sayline::SettingsRows";
// The macro only marks the text for extraction; showInfo() looks it up when the alert opens, so it
// follows the language of that moment.
const char* const kOk = QT_TRANSLATE_NOOP("sayline::SettingsRows", "OK");

}  // namespace

QCheckBox* newSwitch(const Look& look, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setFont(look.font);
  box->setFocusPolicy(Qt::StrongFocus);
  box->setStyleSheet(look.switchStyle);
  paintCheckBox(box);
  return box;
}

QToolButton* newInfoButton(const QString& symbol, int size, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(SymbolIcon::icon(symbol, AppColors::secondaryColor(), size));
  button->setIconSize(QSize(size, size));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoRaise(true);
  return button;
}

void showInfo(QWidget* parent, const QString& title, const QString& message, const QFont& font) {
  QMessageBox* alert = ScreenAlert::newMessageBox(title, message, parent);
  alert->addButton(QCoreApplication::translate(kContext, kOk), QMessageBox::RejectRole)->setFont(font);
  alert->setFont(font);
  // open() returns at once and the box deletes itself on closing, so don't keep the pointer.
  alert->open();
}

void setChecked(QCheckBox* box, bool on) {
  // Blocks every signal of the box, not just toggled, until the function returns.
  const QSignalBlocker block(box);
  box->setChecked(on);
}

void setText(QLineEdit* field, const QString& value) {
  // A differing value emits textChanged but not textEdited, which QLineEdit sends only for the
  // user's own edits.
  if (field->text() != value) field->setText(value);
}

}  // namespace sayline::SettingsRows
