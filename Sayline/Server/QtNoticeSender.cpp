/*
 * Posts a request through `ReplyReader` and reduces the reply to either delivered or an error
 * text.
 */
#include "Sayline/Server/QtNoticeSender.h"

#include "Sayline/Common/ReplyReader.h"

namespace sayline {

QtNoticeSender::QtNoticeSender(QObject* parent) : QObject(parent) {}

QtNoticeSender::~QtNoticeSender() = default;

void QtNoticeSender::post(const QUrl& url, std::chrono::milliseconds timeout, Completion done) {
  ReplyReader::post(session_, ReplyRequest{url}, {}, {0, timeout, ReplyBounds::Body::Discard}, this,
                    [done = std::move(done)](const ReplyOutcome& reply) {
                      Outcome outcome;
                      // Tested first, because the branch below dereferences the status and may do
                      // so only for a reply that was answered.
                      if (auto unanswered = reply.unanswered()) {
                        outcome.error = unanswered->toStdString();
                      } else if (*reply.httpStatus < 200 || *reply.httpStatus > 299) {
                        // A 404, for example, gives "The service answered with status 404"; 200 to
                        // 299 count as delivered.
                        outcome.error = "The service answered with status " + std::to_string(*reply.httpStatus);
                      } else {
                        outcome.delivered = true;
                      }
                      done(outcome);
                    });
}

}  // namespace sayline
