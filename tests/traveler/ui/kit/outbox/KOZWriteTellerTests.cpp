/*
 * Follows a lost write from KOZWriteTeller::tell to the writeSettled notification that carries its
 * outcome, matched by key. The teller marks the key as told within the post if the form can speak
 * for itself, closes the checking alert, and then calls done or say on a later turn. If the form
 * is covered or gone, the key stays unmarked and the outcome is left to the application. The ended
 * callback is separate from the telling and runs for a covered form too. Each case drains the main
 * run loop between steps, since alerts and callbacks need turns to take effect.
 */
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace koz_write_teller_tests {

namespace {

// A form that asked a write whose answer was lost, the request layer's
// "checking" alert over it, then the outbox settles it: what the form says
// and does, and whether the outcome is left to the application.
struct TellCase {
    const char* name;
    // What stands over the form when the write settles: the checking alert, nothing, another
    // screen, or no form left at all.
    enum class Screen { shownUnderChecking, shownAlone, coveredByAScreen, gone } screen;
    const char* outcome;
    const char* message;  // a refusal's words; "" for none
    // What the form did: "done", the words it said, or "" for nothing.
    const char* did;
    bool told;  // marked told by the form: the application says nothing
};

// The words come from three places: a refusal's own message, the form's failed text for "notDone"
// or a refusal without one, and a separate sentence for "unknown", which does not claim failure.
const TellCase kWriteTellCases[] = {
    {"DoneUnderTheCheckingAlertClosesItAndGoesOn", TellCase::Screen::shownUnderChecking, "done", "", "done", true},
    {"RefusedSaysTheServersWordsAlone", TellCase::Screen::shownUnderChecking, "refused", "쿠폰이 만료되었습니다.",
     "쿠폰이 만료되었습니다.", true},
    {"RefusedWithoutWordsSaysItFailed", TellCase::Screen::shownAlone, "refused", "", "실패했습니다.", true},
    {"NotDoneSaysItFailed", TellCase::Screen::shownAlone, "notDone", "", "실패했습니다.", true},
    {"NotLearntSaysSoWithoutSayingTheApplicationEnded", TellCase::Screen::shownUnderChecking, "unknown", "",
     "요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요.", true},
    {"CoveredByAScreenLeavesItToTheApplication", TellCase::Screen::coveredByAScreen, "done", "", "", false},
    {"GoneLeavesItToTheApplication", TellCase::Screen::gone, "done", "", "", false},
};

class WriteTellerTest : public CaseTest<TellCase> {
protected:
    // The window, the settlement records and the main loop's queue outlive a single test, so all
    // three are emptied before the next case.
    void TearDown() override {
        window.close();
        KOZWriteSettlement::endAllForTesting();
        RunLoop::main().drain();
    }
    // Climbs from the form's presented controller to the topmost one. The result is null when the
    // form is gone, when nothing is presented, or when the top is an ordinary screen and not an
    // alert.
    std::shared_ptr<UIAlertController> alertOnTop() const {
        std::shared_ptr<UIViewController> top = form ? form->presentedViewController() : nullptr;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }

    ScreenWindow window;
    std::shared_ptr<UIViewController> form = std::make_shared<UIViewController>();
    // What the form was told, in order: "done" or the words passed to say.
    std::vector<std::string> did;
};

CASE_TEST(WriteTellerTest, TellsOnceWhereItIsSeen) {
    const auto& row = GetParam();
    // One key per row, so a key marked as told in one case cannot answer for another.
    const std::string key = "key-" + std::string(row.name);
    window.showInNavigation(form);
    if (row.screen == TellCase::Screen::shownUnderChecking) {
        showAlert(form, std::nullopt, std::string(kUnconfirmedWriteMessage), UIAlertControllerStyle::alert,
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                   UIAlertActionStyle::default_)});
        RunLoop::main().drain();
        ASSERT_TRUE(alertOnTop());
    }
    if (row.screen == TellCase::Screen::coveredByAScreen) {
        form->present(std::make_shared<UIViewController>(), false);
        RunLoop::main().drain();
    }
    int ended = 0;
    KOZWriteTeller::Telling telling;
    // The callbacks capture the fixture and locals by reference while the teller keeps them past
    // this statement, so every delivery has to happen in the drains below, before the test
    // returns.
    telling.done = [&](UIViewController& screen) {
        EXPECT_EQ(&screen, form.get());
        EXPECT_FALSE(alertOnTop()) << "the checking alert left before the form went on";
        did.push_back("done");
    };
    telling.say = [&](UIViewController&, const std::string& words) {
        EXPECT_FALSE(alertOnTop()) << "no word under the checking alert";
        did.push_back(words);
    };
    // Used when the outcome carries no words of its own; the refusal with a message must not show
    // it.
    telling.failed = "실패했습니다.";
    telling.ended = [&](UIViewController&) { ++ended; };
    KOZWriteTeller::tell(KOZErrorData::unconfirmed(key), form, std::move(telling));
    // Taken before the reset, so the case can tell whether anything still holds the form.
    std::weak_ptr<UIViewController> weak = form;
    if (row.screen == TellCase::Screen::gone) {
        // The window's navigation holds the form as well, so closing it must come before dropping
        // the fixture's reference. Expiry after the drain shows that the waiting teller keeps no
        // strong reference.
        window.close();
        form.reset();
        RunLoop::main().drain();
        ASSERT_TRUE(weak.expired());
    }

    Variant::Map info{{"key", Variant(key)}, {"outcome", Variant(row.outcome)}, {"subject", Variant("coupon")}};
    // An empty message is left out of the map altogether, so the teller meets a missing entry and
    // not an empty string.
    if (*row.message) info.emplace("message", Variant(row.message));
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, info);
    // Marked within the post, before the application's teller looks (it
    // waits out the turn after it).
    EXPECT_EQ(KOZWriteSettlement::wasTold(key), row.told);
    RunLoop::main().drain();
    // Gives a turn to anything the first drain left queued, such as words that wait for the alert
    // to close.
    RunLoop::main().drain();

    EXPECT_EQ(did, *row.did ? std::vector<std::string>{row.did} : std::vector<std::string>{});
    // The covered form counts 1 although it was told nothing: it stops waiting while the
    // application speaks. A form that is gone gets no call.
    EXPECT_EQ(ended, row.screen == TellCase::Screen::gone ? 0 : 1) << "the form stops waiting at its settling";
    if (row.screen == TellCase::Screen::shownUnderChecking) {
        EXPECT_FALSE(alertOnTop());
    }

    // Settled once: a second post of the same key tells nothing more.
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, info);
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(did.size(), *row.did ? 1u : 0u) << "told once";
}

INSTANTIATE_CASES(Outcomes, WriteTellerTest, kWriteTellCases,
                  [](const auto& info) { return std::string(info.param.name); });

// An alert of other words over the form is the user's to answer: the
// teller leaves it standing and goes on.
TEST(WriteTellerAlertTest, LeavesAnAlertOfOtherWordsStanding) {
    ScreenWindow window;
    auto form = std::make_shared<UIViewController>();
    window.showInNavigation(form);
    // Same style and button as the checking alert in the cases above; the message is what sets the
    // two apart.
    showAlert(form, std::nullopt, std::string("이메일 주소를 입력해주세요."), UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_)});
    RunLoop::main().drain();
    int done = 0;
    KOZWriteTeller::Telling telling;
    // The other members of Telling stay at their defaults, so a "done" outcome has to get by
    // without them.
    telling.done = [&](UIViewController&) { ++done; };
    KOZWriteTeller::tell(KOZErrorData::unconfirmed("other-words"), form, std::move(telling));
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr,
                                             {{"key", Variant("other-words")}, {"outcome", Variant("done")}});
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<UIAlertController>(form->presentedViewController()));
    // This test does not use the fixture, so it repeats the same clean-up itself.
    window.close();
    KOZWriteSettlement::endAllForTesting();
    RunLoop::main().drain();
}

}  // namespace

}  // namespace koz_write_teller_tests
