#pragma once
// A static welcome panel: a title, one line and three rows naming the main
// functions, each with its symbol.

#include <QLabel>
#include <QWidget>

namespace sayline {

class WelcomeView : public QWidget {
  Q_OBJECT
 public:
  explicit WelcomeView(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QLabel* title_;
  QLabel* intro_;
  QLabel* rows_[3];
};

}  // namespace sayline
