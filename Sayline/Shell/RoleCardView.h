#pragma once
// The role button card of the first screen: an icon in a tinted circle, a
// title, a subtitle and a chevron on a rounded card. Title and subtitle are
// localizable keys of the "QuestionView" context, looked up when drawn.
// Scales with its ScaleButtonStyle while pressed.

#include <QAbstractButton>

namespace sayline {

class RoleCardView : public QAbstractButton {
  Q_OBJECT
 public:
  RoleCardView(const char* title, const char* subtitle, QString iconName, bool isPrimary, QWidget* parent = nullptr);

  QString titleText() const;
  QString subtitleText() const;
  bool isPrimary() const { return isPrimary_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  const char* title_;
  const char* subtitle_;
  QString iconName_;
  bool isPrimary_;
};

}  // namespace sayline
