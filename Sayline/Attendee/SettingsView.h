#pragma once
// The "Info" tab's widget: title "INFO" and one button per entry; the rating
// question and the share sheet open while the state asks for them.
//
// Thread: main thread. `state` outlives the widget.

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "Sayline/Attendee/SettingsState.h"

namespace sayline {

class SettingsView : public QWidget {
  Q_OBJECT
 public:
  static const char* const invitationKey;

  explicit SettingsView(SettingsState& state, QWidget* parent = nullptr);

  const std::vector<QPushButton*>& rows() const { return rows_; }
  QLabel* titleLabel() const { return title_; }
  QMessageBox* ratingQuestion() const { return rating_; }
  QDialog* shareSheet() const { return share_; }
  // The text the share sheet offers.
  QString sharedText() const;

 private:
  void refresh();
  void retranslate();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  SettingsState& state_;
  QLabel* title_ = nullptr;
  std::vector<QPushButton*> rows_;
  QPointer<QMessageBox> rating_;
  QPointer<QDialog> share_;
};

}  // namespace sayline
