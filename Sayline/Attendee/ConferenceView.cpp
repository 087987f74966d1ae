/*
 * Builds a stack of two pages, the stream list and the transcript viewer, and keeps it in step
 * with the fetch state. Showing the list page starts a fetch, and the state's changed signal leads
 * to refresh(), which updates the texts, the busy panel and the rows. A click or activation on a
 * row leads to openRow(), which makes a viewer state and a viewer for it; closeTranscript() takes
 * both down again. The viewer holds on to its state, so it is made after the state and deleted
 * before it.
 */
#include "Sayline/Attendee/ConferenceView.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

#include "Sayline/Attendee/CloudReply.h"
#include "Sayline/Cloud/StreamTimestamp.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/TextStyle.h"

namespace sayline {
namespace {

QLabel* label(const QString& text, int pixelSize, const QColor& color, QWidget* parent,
              QFont::Weight weight = QFont::Normal) {
  auto* result = new QLabel(text, parent);
  // Room names and descriptions come from the service; as plain text, any markup in them is shown
  // literally instead of being rendered.
  result->setTextFormat(Qt::PlainText);
  result->setFont(avenir(pixelSize, weight));
  // A style sheet, not the palette: the list hands its row widgets the
  // application's palette, which under a dark theme has light text.
  result->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
  return result;
}

// Both roles are set because a plain widget fills its background from Window, while an item view
// such as the list fills its viewport from Base.
void fillWith(QWidget* widget, const QColor& color) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

QString translated(const char* key) { return QCoreApplication::translate("ConferenceView", key); }

// The trailing space belongs to the translation key, so it has to stay here; refresh() trims the
// text after the lookup.
const char* const kEmptyText =
    QT_TRANSLATE_NOOP("ConferenceView", "There are no live streams available yet! Try again later. ");
const char* const kNoServiceText = QT_TRANSLATE_NOOP(
    "ConferenceView",
    "No stream service is set up, so no streams are listed here. To follow a stream on your local network, "
    "open the caption link the organizer shares in a web browser, for example %1");
constexpr const char* kCaptionLinkExample = "http://192.168.1.20:8080/index.html";

}  // namespace

ConferenceView::ConferenceView(ConferenceState& state, TranscriptStateFactory openStream, QWidget* parent)
    : QWidget(parent), state_(state), openStream_(std::move(openStream)) {
  const QColor secondary = AppColors::secondaryColor();
  fillWith(this, AppColors::brandColor());
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget(this);
  outer->addWidget(stack_);

  listPage_ = new QWidget(stack_);
  auto* pageLayout = new QVBoxLayout(listPage_);
  title_ = label({}, 28, secondary, listPage_, QFont::Bold);
  pageLayout->addWidget(title_);
  // The service's failure has its own line, over the list or the empty text.
  failure_ = label({}, 14, secondary, listPage_);
  failure_->setWordWrap(true);
  pageLayout->addWidget(failure_);
  // The busy panel lies over the content in the same grid cell.
  auto* layers = new QGridLayout;
  pageLayout->addLayout(layers, 1);
  content_ = new QStackedWidget(listPage_);
  empty_ = label({}, 18, secondary, content_);
  empty_->setWordWrap(true);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setContentsMargins(8, 8, 8, 8);
  // The empty text must be added first and the list second, since refresh() chooses between them
  // by index 0 and 1.
  content_->addWidget(empty_);
  auto* listHolder = new QWidget(content_);
  auto* listLayout = new QVBoxLayout(listHolder);
  listLayout->setContentsMargins(0, 0, 0, 0);
  list_ = new QListWidget(listHolder);
  fillWith(list_, AppColors::brandColor());
  list_->setFrameShape(QFrame::NoFrame);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  listLayout->addWidget(list_, 1);
  content_->addWidget(listHolder);
  layers->addWidget(content_, 0, 0);
  busy_ = new QWidget(listPage_);
  fillWith(busy_, AppColors::brandColor());
  auto* busyLayout = new QGridLayout(busy_);
  auto* spinner = new QProgressBar(busy_);
  spinner->setRange(0, 0);  // indeterminate
  spinner->setTextVisible(false);
  spinner->setMaximumWidth(160);
  busyLayout->addWidget(spinner, 0, 0, Qt::AlignCenter);
  layers->addWidget(busy_, 0, 0);
  stack_->addWidget(listPage_);

  viewerPage_ = new QWidget(stack_);
  auto* viewerLayout = new QVBoxLayout(viewerPage_);
  auto* bar = new QHBoxLayout;
  back_ = new QPushButton(viewerPage_);
  back_->setFlat(true);
  bar->addWidget(back_);
  viewerTitle_ = label({}, 18, secondary, viewerPage_, QFont::Bold);
  bar->addWidget(viewerTitle_, 1, Qt::AlignCenter);
  viewerLayout->addLayout(bar);
  stack_->addWidget(viewerPage_);

  // The page is watched instead of this widget, so that a return from the viewer counts as coming
  // on screen too.
  listPage_->installEventFilter(this);
  // One click can emit both itemActivated and itemClicked on some platforms. The second openRow()
  // then returns at once, because viewer_ is already set.
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openRow(list_->row(item)); });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { openRow(list_->row(item)); });
  connect(back_, &QPushButton::clicked, this, &ConferenceView::closeTranscript);
  connect(&state_, &ConferenceState::changed, this, &ConferenceView::refresh);
  retranslate();
  refresh();
}

// Left to QWidget's destructor, the viewer would be deleted as a child only after the members, and
// so after viewerState_, were gone.
ConferenceView::~ConferenceView() {
  // The viewer's widget goes before the state it shows.
  delete viewer_;
  viewer_ = nullptr;
}

bool ConferenceView::eventFilter(QObject* watched, QEvent* event) {
  // The list comes on screen: first showing, back to the tab, back from a viewer.
  if (watched == listPage_ && event->type() == QEvent::Show) state_.refreshLiveStreams();
  return QWidget::eventFilter(watched, event);
}

// The row is made without a parent; setItemWidget() in refresh() hands it to the list, which owns
// it from then on.
QWidget* ConferenceView::makeRow(const LiteGetResponseModel& record) {
  const QColor secondary = AppColors::secondaryColor();
  auto* row = new QWidget;
  auto* lines = new QVBoxLayout(row);
  auto* first = new QHBoxLayout;
  first->addWidget(label(QString::fromStdString(record.roomName), 18, secondary, row, QFont::Black));
  first->addStretch(1);
  // An unreadable timestamp leaves its place empty; the row still shows.
  auto* date = label(formatStreamTimestamp(QString::fromStdString(record.timestamp), locale()), 14, secondary, row);
  date->setContentsMargins(2, 2, 2, 2);
  first->addWidget(date);
  lines->addLayout(first);
  auto* second = new QHBoxLayout;
  auto* description = label(QString::fromStdString(record.description), 15, secondary, row);
  description->setWordWrap(true);
  description->setContentsMargins(1, 1, 1, 1);
  // Room for two lines plus the top and bottom margins of 1: a line spacing of 18 gives 2 * 18 + 2
  // = 38 pixels. Longer text is cut off.
  description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 2);
  description->setObjectName(QStringLiteral("description"));
  second->addWidget(description, 1);
  if (record.isActivelyStreaming) {
    // Red on a white tag: plain red does not read on the brand fill.
    auto* live = label(QCoreApplication::translate("ConferenceView", "[LIVE]"), 14, Qt::red, row);
    // Replaces the style sheet that label() set, so the tag's colour comes from here and not from
    // the red passed above.
    live->setStyleSheet(QStringLiteral("color: #B91C1C; background: white; border-radius: 4px;"));
    // retranslate() finds the tags by this name.
    live->setObjectName(QStringLiteral("live"));
    live->setContentsMargins(2, 2, 2, 2);
    second->addWidget(live);
  }
  lines->addLayout(second);
  return row;
}

// Joins the row's labels in the order makeRow() created them: room name, date, description and,
// for a live stream, the tag. A row number outside the list gives an empty string.
QString ConferenceView::rowText(int row) const {
  QListWidgetItem* item = list_->item(row);
  if (!item) return {};
  QStringList texts;
  for (const QLabel* part : list_->itemWidget(item)->findChildren<QLabel*>()) texts << part->text();
  return texts.join(QLatin1Char('|'));
}

void ConferenceView::refresh() {
  busy_->setVisible(state_.isBusy());
  if (state_.isBusy()) busy_->raise();
  const bool empty = state_.numberOfLiveStreams() < 1;
  content_->setCurrentIndex(empty ? 0 : 1);
  const bool configured = state_.serviceConfigured();
  empty_->setText(configured ? translated(kEmptyText).trimmed()
                             : translated(kNoServiceText).arg(QLatin1String(kCaptionLinkExample)));
  failure_->setText(CloudReply::shown(state_.secondaryErrorMessage()));
  // Without a service address, a failure left from an earlier fetch stays hidden.
  failure_->setVisible(configured && !state_.secondaryErrorMessage().isEmpty());
  // Rebuilt only when the records changed: each fetch brings fresh ids.
  const auto& records = state_.liveStreams();
  // The counts are compared first, which also keeps the index below within the records. A change
  // that only flips the busy flag finds the same ids and leaves the rows alone, so selection and
  // scroll position survive it.
  bool same = list_->count() == static_cast<int>(records.size());
  for (int index = 0; same && index < list_->count(); ++index)
    same = list_->item(index)->data(Qt::UserRole).toUuid() == records[static_cast<size_t>(index)].id;
  if (same) return;
  list_->clear();
  for (const LiteGetResponseModel& record : records) {
    auto* item = new QListWidgetItem(list_);
    item->setData(Qt::UserRole, record.id);
    QWidget* row = makeRow(record);
    // An item does not take its size from the widget set on it, so the hint is passed on by hand.
    item->setSizeHint(row->sizeHint());
    list_->setItemWidget(item, row);
  }
}

void ConferenceView::openRow(int row) {
  const auto& records = state_.liveStreams();
  // Besides a bad row number, this refuses a second viewer while one is open.
  if (row < 0 || row >= static_cast<int>(records.size()) || viewer_) return;
  const LiteGetResponseModel& record = records[static_cast<size_t>(row)];
  // Assigned before the viewer is built, since the viewer is given a reference to this object.
  viewerState_ = openStream_(ConferenceState::streamDetails(record));
  viewer_ = new TranscriptView(*viewerState_, viewerPage_);
  viewerPage_->layout()->addWidget(viewer_);
  viewerTitle_->setText(QString::fromStdString(record.roomName));
  stack_->setCurrentWidget(viewerPage_);
}

// Going back to the list page first sends it a show event when this widget is on screen, and that
// starts the fetch. The viewer is then deleted before its state, and viewer_ must become null or
// openRow() would refuse every later row.
void ConferenceView::closeTranscript() {
  if (!viewer_) return;
  stack_->setCurrentWidget(listPage_);
  delete viewer_;
  viewer_ = nullptr;
  viewerState_.reset();
}

void ConferenceView::retranslate() {
  title_->setText(QCoreApplication::translate("ConferenceView", "EVENTS"));
  back_->setText(QStringLiteral("‹ ") + QCoreApplication::translate("ConferenceView", "EVENTS"));
  // Sets the empty and failure texts anew. Rows whose ids are unchanged are not rebuilt there,
  // which is why the live tags are updated in place afterwards.
  refresh();
  for (QLabel* live : list_->findChildren<QLabel*>(QStringLiteral("live")))
    live->setText(QCoreApplication::translate("ConferenceView", "[LIVE]"));
}

void ConferenceView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
