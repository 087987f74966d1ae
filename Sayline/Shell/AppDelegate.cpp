/*
 * Replaces the metrics subscriber on each launch notice, destroying the old one before the new one
 * is built.
 */
#include "Sayline/Shell/AppDelegate.h"

namespace sayline {

AppDelegate::AppDelegate(LinePrinter print, QObject* parent) : QObject(parent), print_(std::move(print)) {}

void AppDelegate::applicationDidFinishLaunching() {
  metricManager_.reset();
  metricManager_ = std::make_unique<MetricsManager>(platform::metrics::MetricManager::shared(), print_);
}

}  // namespace sayline
