/*
 * Puts the stream screen together: the server gets its settings from the defaults, the state is
 * attached to it, the view is built on both, and the ticker starts last. The destructor stops the
 * ticker first and deletes the view by hand, because the view refers to the state and the server,
 * and the QWidget base would delete its children only after those members had gone.
 */
#include "Sayline/SystemSpeech/StreamViewScreen.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"

namespace sayline {

// Uses only the folder of the defaults file: for /a/b.conf the result lies in /a.
QString StreamViewScreen::widgetSuitePath(const UserDefaults& defaults) {
  return QFileInfo(defaults.filePath()).dir().filePath(QStringLiteral("group.com.ostrel.velmoraconf.conf"));
}

StreamViewScreen::StreamViewScreen(Dependencies dependencies, const QString& streamName, const QString& description,
                                   const QString& outputLanguage, std::function<void()> leave, QWidget* parent)
    : QWidget(parent), widgetSuite_(widgetSuitePath(dependencies.defaults)) {
  // Taken out first, since the services are moved into the state further down.
  LinePrinter print = dependencies.services.print ? dependencies.services.print : standardOutputPrinter();
  server_ = std::make_unique<LocalServer>(ControlKey::loadOrCreate(dependencies.defaults), dependencies.notifier);
  server_->setPrinter(print);
  server_->setCloudServiceAddress(CloudServiceAddress::read(dependencies.defaults));
  // Works on a copy with only the port changed, so the server's other settings stay as they were.
  LocalServerSettings settings = server_->settings();
  settings.port = LocalServerSettings::readPort(dependencies.defaults);
  server_->setSettings(settings);

  state_ = std::make_unique<StreamViewState>(
      StreamViewState::Dependencies{dependencies.defaults, &widgetSuite_, dependencies.languageSettings,
                                    dependencies.idleSleepAssertion, dependencies.outbox, &ticker_,
                                    std::move(dependencies.services)},
      streamName, description, outputLanguage);
  attachLocalServer(*server_, *state_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new StreamView(*state_, server_.get(), std::move(leave), this);
  if (dependencies.translationService) {
    view_->setTranslationRow(
        new StreamViewTranslationRow(*state_, *dependencies.translationService, scheduler_, dependencies.defaults));
  }
  layout->addWidget(view_);
  ticker_.start();
}

StreamViewScreen::~StreamViewScreen() {
  ticker_.stop();
  delete view_;  // its panel stops the server
  // Without a time limit, waitForDone() waits for every task in the global pool, not just
  // translations.
  view_ = nullptr;
  // Translations still running on the pool use the service the screen was given.
  QThreadPool::globalInstance()->waitForDone();
}

}  // namespace sayline
