#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <set>
#include <string>

#include "Sayline/Common/SymbolIcon.h"
#include "common/TestPaths.h"

using sayline::SymbolIcon::pixmap;

namespace {

// The names of symbols the application's sources name: every literal made of
// lower-case words joined by dots ("xmark.circle.fill"), less those of other
// kinds (reverse-domain identifiers, file and host names). A name without a
// dot ("globe") is checked where it is drawn: every suite of the application
// fails on a symbol it asks for that is not shipped.
std::set<std::string> namedSymbols() {
  static const QRegularExpression literal(QStringLiteral(R"re("([a-z][a-z0-9]*(?:\.[a-z0-9]+)+)")re"));
  static const QRegularExpression otherKind(
      QStringLiteral(R"re(^(com|group|org)\.|\.(app|conf|lock|socket|html|json|js|mjs|css|svg|png|ico|txt|bin|qm|wav|desktop)$)re"));
  std::set<std::string> names;
  QDirIterator files(QString::fromUtf8(SAYLINE_SOURCE_DIR) + QStringLiteral("/Sayline"),
                     {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = literal.globalMatch(text); match.hasNext();) {
      const QString name = match.next().captured(1);
      if (!otherKind.match(name).hasMatch()) names.insert(name.toStdString());
    }
  }
  return names;
}

// A symbol that is named but not shipped draws nothing: a blank button.
TEST(SymbolIcon, EverySymbolTheCodeNamesIsShipped) {
  const std::set<std::string> names = namedSymbols();
  ASSERT_GT(names.size(), 20u) << "the scan found the sources";
  for (const char* name : {"square.and.arrow.up.circle.fill", "doc.on.doc.fill", "xmark.circle.fill",
                                  "arrow.left.arrow.right.circle.fill", "arrow.clockwise.circle.fill",
                                  "checkmark.circle.fill"})
    EXPECT_TRUE(names.count(name)) << name << ": the scan sees what the screens name";
  for (const std::string& name : names)
    EXPECT_TRUE(sayline::SymbolIcon::exists(QString::fromStdString(name))) << name << " is named but not shipped";
}

// Every shipped symbol draws, in the colour asked for.
TEST(SymbolIcon, EveryShippedSymbolDrawsInTheColourAskedFor) {
  const QStringList files = QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")}, QDir::Files);
  ASSERT_GT(files.size(), 20);
  const QColor colour(0x14, 0x20, 0x3A);
  for (const QString& file : files) {
    const QString name = file.chopped(4);
    const QImage image = pixmap(name, colour, 48).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == colour.rgb()) ++ink;
    EXPECT_GT(ink, 20) << name.toStdString() << " draws nothing in its colour";
  }
}

QStringList warnings;

void noteWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings << message;
}

// A name that is not shipped says so instead of drawing nothing silently.
TEST(SymbolIcon, AnUnknownNameIsReported) {
  warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(noteWarning);
  const QPixmap missing = pixmap(QStringLiteral("no.such.symbol"), Qt::black, 24);
  qInstallMessageHandler(before);
  EXPECT_TRUE(missing.isNull());
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings.front().contains(QStringLiteral("no.such.symbol"))) << warnings.front().toStdString();
}

}  // namespace
