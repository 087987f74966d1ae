#pragma once
// The attendee's home: the "Events" tab (event list) and the "Info" tab,
// starting at the first. Takes ownership of both pages.
//
// Thread: main thread.

#include <QTabWidget>

#include "Sayline/Attendee/ConferenceView.h"
#include "Sayline/Attendee/SettingsView.h"

namespace sayline {

class MyTabView : public QTabWidget {
  Q_OBJECT
 public:
  MyTabView(ConferenceView* events, SettingsView* info, QWidget* parent = nullptr);

  ConferenceView* events() const { return events_; }
  SettingsView* info() const { return info_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void refreshIcons();

  ConferenceView* events_;
  SettingsView* info_;
};

}  // namespace sayline
