#pragma once
// Stands in for a screen this version does not have yet: says so, and offers
// "Switch Modes" back to the role question.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace sayline {

class PlaceholderView : public QWidget {
  Q_OBJECT
 public:
  // `title` and `message` are localizable keys of the "PlaceholderView" context.
  PlaceholderView(const char* title, const char* message, std::function<void()> switchModes,
                  QWidget* parent = nullptr);

  QString messageText() const { return message_->text(); }
  QPushButton* switchModesButton() const { return switchModes_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  const char* titleKey_;
  const char* messageKey_;
  QLabel* title_;
  QLabel* message_;
  QPushButton* switchModes_;
};

}  // namespace sayline
