/*
 * Exercises LiveTranslator and the view that holds one on a hand-moved clock, against the
 * fixture's translation service. Edits arrive through setSourceText and take effect only after
 * 1500 ms without another edit, while appear() and a change of language can ask for a translation
 * without that wait. The debounce runs on the scheduler's clock but translations finish in real
 * time, so tests advance the one and then wait on signal spies for the other. A spy records only
 * later emissions, so it is created before the action it observes.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <memory>

#include "Sayline/Translation/LiveTranslator.h"
#include "Sayline/Translation/MultilingualTranslation18SubView.h"
#include "common/UnusableLocale.h"
#include "support/ManualScheduler.h"
#include "support/TranslationFixture.h"

using namespace std::chrono_literals;
using sayline::LiveTranslator;

class LiveTranslatorTest : public TranslationFixture {
 protected:
  // The parameter output hides the fixture's line capture of the same name, hence this->output for
  // the printer.
  std::unique_ptr<LiveTranslator> make(LiveTranslator::Variant variant, const QString& input = "en",
                                       const QString& output = "es") {
    return std::make_unique<LiveTranslator>(variant, service, scheduler, defaults, input, output,
                                            this->output.printer());
  }
  // Outlives the translators, which the tests hold as locals, so a translator can still cancel its
  // pending entry while it is destroyed.
  ManualScheduler scheduler;
};

TEST_F(LiveTranslatorTest, EditsLessThanADebounceApartGiveOneTranslationOfTheNewestText) {
  auto translator = make(LiveTranslator::Variant::multilingual);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  scheduler.advanceTo(0ms);
  translator->setSourceText("The cat");
  scheduler.advanceTo(1000ms);
  translator->setSourceText("The cat is");
  scheduler.advanceTo(2000ms);
  translator->setSourceText("The cat is on the table.");
  // The last edit came at 2000 ms, so its debounce is due at 2000 + 1500 = 3500 ms. One
  // millisecond earlier nothing may have happened, although the first edit is 3499 ms old by then.
  scheduler.advanceTo(3499ms);
  EXPECT_EQ(translator->debouncedSourceText(), "");
  EXPECT_EQ(finished.count(), 0);

  scheduler.advanceTo(3500ms);
  EXPECT_EQ(translator->debouncedSourceText(), "The cat is on the table.");
  ASSERT_TRUE(waitForSignals(finished, 1));
  EXPECT_EQ(translator->targetText(), "El gato es en la mesa.");
  scheduler.advanceTo(10000ms);
  // The manual clock does not hold back the service, so an unwanted second request gets 300 ms of
  // real time to show itself; running into the timeout is the expected outcome.
  EXPECT_FALSE(finished.wait(300));
  EXPECT_EQ(finished.count(), 1);
}

TEST_F(LiveTranslatorTest, ATextThatReturnsToTheDebouncedValueIsNotTranslatedAgain) {
  auto translator = make(LiveTranslator::Variant::single);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  translator->setSourceText("Hello world.");
  scheduler.advanceTo(1500ms);
  ASSERT_TRUE(waitForSignals(finished, 1));
  translator->setSourceText("Hello world. And");
  scheduler.advanceTo(2000ms);
  // Replaces the edit due at 3000 ms, so the debounce ends at 3500 ms on the value it already
  // holds and no request follows.
  translator->setSourceText("Hello world.");
  scheduler.advanceTo(5000ms);
  EXPECT_FALSE(finished.wait(300));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(translator->targetText(), "Hola Mundo.");
}

TEST_F(LiveTranslatorTest, ComingOnScreenTranslatesAtOnce) {
  auto translator = make(LiveTranslator::Variant::single);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  translator->setSourceText("Hello world.");
  // The clock stays at 0 and the debounce is due at 1500 ms, so the answer can come only from
  // appear().
  translator->appear();
  ASSERT_TRUE(waitForSignals(finished, 1));
  EXPECT_EQ(translator->targetText(), "Hola Mundo.");
}

TEST_F(LiveTranslatorTest, TheSingleVariantNeverSendsAnEmptyText) {
  auto translator = make(LiveTranslator::Variant::single);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  translator->setSourceText("Hello world.");
  translator->appear();
  ASSERT_TRUE(waitForSignals(finished, 1));
  translator->setSourceText("");
  scheduler.advanceTo(1500ms);
  // The debounced text is empty by now, so this second possible trigger must stay as silent as the
  // edit did, and the old translation remains.
  translator->setOutputLanguage("es_MX");
  EXPECT_FALSE(finished.wait(300));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(translator->targetText(), "Hola Mundo.");
}

// After a restart the transcript is empty again; the old translation must not
// outlive it on screen or in what the screen publishes.
TEST_F(LiveTranslatorTest, TheMultilingualVariantSendsAnEmptyTextAndWritesTheAnswer) {
  auto translator = make(LiveTranslator::Variant::multilingual);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  translator->setSourceText("Hello world.");
  scheduler.advanceTo(1500ms);
  ASSERT_TRUE(waitForSignals(finished, 1));
  ASSERT_EQ(translator->targetText(), "Hola Mundo.");

  translator->setSourceText("");
  scheduler.advanceTo(3000ms);
  // The spy counts from its creation, so 2 means the first request plus this one.
  ASSERT_TRUE(waitForSignals(finished, 2));
  EXPECT_EQ(translator->targetText(), QString::fromStdString(service.translate("en", "es", "")));
  EXPECT_EQ(translator->targetText(), "");

  // Coming on screen with an empty transcript sends it too.
  auto fresh = make(LiveTranslator::Variant::multilingual);
  QSignalSpy freshFinished(fresh.get(), &LiveTranslator::requestFinished);
  fresh->appear();
  ASSERT_TRUE(waitForSignals(freshFinished, 1));
  EXPECT_EQ(output.count("No language pack"), 0);
}

TEST_F(LiveTranslatorTest, OnlyTheMultilingualVariantHyphenatesIdentifiers) {
  auto single = make(LiveTranslator::Variant::single);
  auto multilingual = make(LiveTranslator::Variant::multilingual);
  single->setOutputLanguage("es_ES");
  multilingual->setOutputLanguage("es_ES");
  multilingual->setInputLanguage("en_US");
  EXPECT_EQ(single->target(), "es_ES");
  EXPECT_EQ(multilingual->target(), "es-ES");
  EXPECT_EQ(multilingual->source(), "en-US");
  // The single variant keeps the source it was built with, while the multilingual one above
  // follows the change.
  single->setInputLanguage("fr");
  EXPECT_EQ(single->source(), "en");
}

TEST_F(LiveTranslatorTest, ASupersededRequestDoesNotOverwriteTheNewerPairsResult) {
  auto translator = make(LiveTranslator::Variant::multilingual);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  QSignalSpy written(translator.get(), &LiveTranslator::targetTextChanged);
  translator->setSourceText("Hello world.");
  translator->appear();                     // en -> es, answers
  translator->setOutputLanguage("fr");  // en -> fr, fails: no pack
  // Both requests finish, yet nothing is written: the Spanish answer belongs to a pair no longer
  // selected, and the French request has no answer. Waiting on finished rather than written is
  // what tells the test that both are over.
  ASSERT_TRUE(waitForSignals(finished, 2));
  EXPECT_EQ(written.count(), 0);
  EXPECT_EQ(translator->targetText(), "");
  EXPECT_EQ(output.count("No language pack is installed to translate from \"en\" to \"fr\""), 1);
}

TEST_F(LiveTranslatorTest, AFailedTranslationKeepsThePreviousOne) {
  auto translator = make(LiveTranslator::Variant::multilingual);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  translator->setSourceText("Hello world.");
  translator->appear();
  ASSERT_TRUE(waitForSignals(finished, 1));
  translator->setInputLanguage("ja");
  ASSERT_TRUE(waitForSignals(finished, 2));
  EXPECT_EQ(translator->targetText(), "Hola Mundo.");
  EXPECT_EQ(output.count("No language pack"), 1);
}

TEST_F(LiveTranslatorTest, TheDebounceEndsWithItsView) {
  {
    auto translator = make(LiveTranslator::Variant::single);
    translator->setSourceText("Hello world.");
    EXPECT_EQ(scheduler.pending(), 1u);
  }
  EXPECT_EQ(scheduler.pending(), 0u);
  scheduler.advanceTo(5000ms);  // would touch the destroyed translator
}

TEST_F(LiveTranslatorTest, TheViewTranslatesWhenItFirstComesOnScreen) {
  sayline::MultilingualTranslation18SubView view(service, scheduler, defaults, "en", "es");
  QSignalSpy changed(&view.translator(), &LiveTranslator::targetTextChanged);
  view.translator().setSourceText("Hello world.");
  // With the clock still at 0, only showing the view can start this translation.
  view.show();
  ASSERT_TRUE(waitForSignals(changed, 1));
  EXPECT_EQ(view.translator().targetText(), "Hola Mundo.");
  EXPECT_EQ(view.size(), QSize(0, 0));
}

TEST_F(LiveTranslatorTest, ALongTranscriptIsTranslatedFromItsWindowOnly) {
  defaults.setValue("TranslationLength", 200);
  auto translator = make(LiveTranslator::Variant::single);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  // The marker sentence has 23 characters and each repeat 18, so the loop stops at 23 + 33 * 18 =
  // 617. The last 350 of these leave out the marker but begin inside a sentence, at "is red.", so
  // a result that starts with a whole sentence shows that the cut after a stop was made too.
  QString transcript = "Q7 opened the meeting. ";
  while (transcript.size() < 600) transcript += "The house is red. ";
  translator->setSourceText(transcript);
  translator->appear();
  ASSERT_TRUE(waitForSignals(finished, 1));
  EXPECT_FALSE(translator->targetText().contains("Q7"));
  EXPECT_TRUE(translator->targetText().startsWith("La casa es roja."));
  // All 33 repeats would come to more than 500 characters in Spanish, so this bound fails if the
  // whole transcript is sent.
  EXPECT_LT(translator->targetText().size(), 350);
}

TEST_F(LiveTranslatorTest, AChainThatDiesIsAFailureUntilATranslationSucceeds) {
  auto translator = make(LiveTranslator::Variant::single);
  QSignalSpy finished(translator.get(), &LiveTranslator::requestFinished);
  QSignalSpy failures(translator.get(), &LiveTranslator::failureChanged);
  translator->setSourceText("Hello world.");
  {
    // The locale has to stay unusable until the request has finished, since the work goes on after
    // appear() returns; that is why the wait is inside this scope.
    UnusableLocale locale;
    translator->appear();
    ASSERT_TRUE(waitForSignals(finished, 1));
  }
  // The cause and the remedy, not only that the chain stopped.
  EXPECT_EQ(translator->failure(),
            "Apertium stops at once under the locale zz_ZZ.UTF-8, which this computer has not generated. Generate it "
            "(sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.");
  EXPECT_EQ(translator->targetText(), "");
  ASSERT_EQ(failures.count(), 1);

  // The next request starts the chain afresh, now under a usable locale.
  translator->appear();
  ASSERT_TRUE(waitForSignals(finished, 2));
  EXPECT_EQ(translator->targetText(), "Hola Mundo.");
  EXPECT_EQ(translator->failure(), "");
  // One change set the failure and the other cleared it.
  EXPECT_EQ(failures.count(), 2);
}
