/*
 * Builds the set of system-backed services and fills the gaps in a partly filled set from it,
 * testing each function for a target and each path for emptiness.
 */
#include "Sayline/SystemSpeech/StreamViewServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

#include "Platform/Audio/RecordPermission.h"
#include "Sayline/Common/CustomLanguageModelData.h"

namespace sayline {

StreamViewServices StreamViewServices::system() {
  StreamViewServices services;
  services.print = standardOutputPrinter();
  // The permission is looked up at each call, whereas the two paths below are fixed when the set
  // is built.
  services.requestRecordPermission = [] { return platform::audio::recordPermissionGranted(); };
  services.customLanguageModelData = CustomLanguageModelData::path();
  // Qt derives this folder from the organization and application names, so those must be set
  // before this runs.
  services.applicationSupportFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  services.setClipboardText = [](const QString& text) {
    // Only a GUI application has a clipboard.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      app->clipboard()->clear();
      app->clipboard()->setText(text);
    }
  };
  return services;
}

// An empty speechModel or makeAnalyzer stays empty, since that already selects the default.
StreamViewServices StreamViewServices::completed(StreamViewServices services) {
  const StreamViewServices system = StreamViewServices::system();
  if (!services.print) services.print = system.print;
  if (!services.requestRecordPermission) services.requestRecordPermission = system.requestRecordPermission;
  if (services.customLanguageModelData.empty()) services.customLanguageModelData = system.customLanguageModelData;
  if (services.applicationSupportFolder.empty()) services.applicationSupportFolder = system.applicationSupportFolder;
  if (!services.setClipboardText) services.setClipboardText = system.setClipboardText;
  return services;
}

}  // namespace sayline
