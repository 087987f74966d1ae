#pragma once
// The texts a screen sets when it is built and again whenever the interface
// language changes: each setter runs when added and again on apply(), which
// the screen calls from changeEvent() on QEvent::LanguageChange. Sources are
// looked up in the screen's own context, so mark them with QT_TR_NOOP inside
// that class.
//
// Main thread. The widgets the setters touch are the screen's children and
// live as long as the screen that owns this object.

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <functional>
#include <utility>
#include <vector>

namespace sayline {

class Retranslations {
 public:
  // `context`: the screen's class name as tr() uses it ("sayline::...").
  explicit Retranslations(const char* context) : context_(context) {}

  void add(std::function<void()> setTexts) {
    setTexts();
    setters_.push_back(std::move(setTexts));
  }

  void apply() const {
    for (const auto& setTexts : setters_) setTexts();
  }

  // `widget` shows the text `source`.
  template <typename Widget>
  Widget* text(Widget* widget, const char* source) {
    add([this, widget, source] { widget->setText(tr(source)); });
    return widget;
  }

  // A field's placeholder, which also names it.
  QLineEdit* placeholder(QLineEdit* field, const char* source) {
    add([this, field, source] {
      field->setPlaceholderText(tr(source));
      field->setAccessibleName(tr(source));
    });
    return field;
  }

  // An icon button's name and tooltip.
  QToolButton* name(QToolButton* button, const char* source) {
    add([this, button, source] {
      button->setAccessibleName(tr(source));
      button->setToolTip(tr(source));
    });
    return button;
  }

 private:
  QString tr(const char* source) const { return QCoreApplication::translate(context_, source); }

  const char* context_;
  std::vector<std::function<void()>> setters_;
};

}  // namespace sayline
