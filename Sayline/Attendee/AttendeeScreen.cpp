/*
 * Builds the attendee widgets around states held as members: the event list and settings go into a
 * tab view, which the introduction view wraps. The ticker starts once the widgets are in place.
 */
#include "Sayline/Attendee/AttendeeScreen.h"

#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

#include "Sayline/Attendee/TranscriptState.h"

namespace sayline {
namespace {

QString widgetSuitePath(const UserDefaults& defaults) {
  // Replaces only the file name, so the suite shares the directory of the application's settings
  // file.
  return QFileInfo(defaults.filePath()).dir().filePath(QString::fromLatin1(TranscriptState::widgetSuiteName) +
                                                       QStringLiteral(".conf"));
}

}  // namespace

AttendeeScreen::AttendeeScreen(const AppEnvironment& environment, IntroductionState::UrlOpener open, QWidget* parent)
    : QWidget(parent),
      defaults_(environment.defaults),
      print_(environment.print),
      widgetSuite_(widgetSuitePath(environment.defaults)),
      conference_(environment.defaults, environment.print),
      settings_(environment.defaults, environment.print),
      introductionState_(environment.defaults, std::move(open)) {
  // The factory captures this screen and passes on its members, so it must not be called after the
  // screen is gone.
  auto* events = new ConferenceView(conference_, [this](const LiteAddRequestModel& details) {
    return std::make_unique<TranscriptState>(details, defaults_, &widgetSuite_, ticker_, print_);
  });
  auto* tabs = new MyTabView(events, new SettingsView(settings_));
  introduction_ = new IntroductionView(introductionState_, tabs, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(introduction_);
  ticker_.start();
}

AttendeeScreen::~AttendeeScreen() {
  // The widgets (and a viewer's state) go before the states they show.
  delete introduction_;
}

}  // namespace sayline
