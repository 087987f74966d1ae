#pragma once
// The whole attendee side as the first screen shows it: the introduction, then
// the tab view with the event list and the information tab. Owns the states,
// the viewers' one-second ticker and the widget-state suite (a settings file
// "group.com.ostrel.velmoraconf.conf" beside the application's own).
//
// Thread: main thread. The environment's members outlive the screen.

#include <QWidget>
#include <memory>

#include "Sayline/Attendee/ConferenceState.h"
#include "Sayline/Attendee/IntroductionState.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Attendee/SettingsState.h"
#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/RefreshTicker.h"

namespace sayline {

class AttendeeScreen : public QWidget {
  Q_OBJECT
 public:
  AttendeeScreen(const AppEnvironment& environment, IntroductionState::UrlOpener open, QWidget* parent = nullptr);
  ~AttendeeScreen() override;

  IntroductionView* introduction() const { return introduction_; }
  ConferenceState& conferenceState() { return conference_; }
  UserDefaults& widgetSuite() { return widgetSuite_; }

 private:
  UserDefaults& defaults_;
  LinePrinter print_;
  RefreshTicker ticker_;
  UserDefaults widgetSuite_;
  ConferenceState conference_;
  SettingsState settings_;
  IntroductionState introductionState_;
  IntroductionView* introduction_ = nullptr;
};

}  // namespace sayline
