/*
 * Takes a traveller with an unverified phone from the invitation link through its share action and
 * the alert to the phone step, then back again. Each stage starts from the screen that
 * Navigator::topMost() returned, so the steps only work in this order, and the run loop is
 * advanced after a transition before the next look.
 */
#include "tests/traveler/app/routes/RouteTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/rewards/KOZInviteFriendRows.h"
#include "traveler/features/rewards/KOZInviteFriendViewController.h"
#include "traveler/features/rewards/KOZInviteFriendViewModel.h"
#include "traveler/navigator/Navigator.h"

namespace {

// An unverified traveller with a personal link shares from the invitation:
// the gate offers the phone verification, and leaving its phone step closes
// the verification alone, never the invitation under it.
class InviteVerificationTest : public RouteTest {};

TEST_F(InviteVerificationTest, LeavingThePhoneStepClosesOnlyTheVerification) {
    KOZUserDefault::setValue(KOZKeys::token, std::string("T"));
    setLoginUser(makeModel<KOZUser>(
        *JSON::parse(R"({"id":1,"phone_verified":false,"invite_friend_url":"https://kozuna.test/i/1"})")));
    ASSERT_TRUE(navigator().openURL(URLConvertible("koz://invitation/friends")));
    RunLoop::main().advance(1);
    auto invite = std::dynamic_pointer_cast<KOZInviteFriendViewController>(Navigator::topMost());
    ASSERT_TRUE(invite);

    // The share handler is called directly, and the alert is looked up without advancing the run
    // loop, so it has to be topmost by the time the handler returns.
    invite->viewModel->urlLinkHandler();
    auto alert = std::dynamic_pointer_cast<UIAlertController>(Navigator::topMost());
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->tapAction("인증하기"));
    RunLoop::main().advance(1);
    auto phone = std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(Navigator::topMost());
    ASSERT_TRUE(phone) << "the verification is on top";
    EXPECT_EQ(phone->type, KOZVerifyInputPhoneNumberViewController::ViewType::verify);

    phone->back();
    RunLoop::main().advance(1);
    // Compares the instance, not the class: a second invitation opened in place of the first would
    // fail here.
    EXPECT_EQ(Navigator::topMost(), invite) << "the invitation stays";
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZInviteFriendViewController)");
}

}  // namespace
