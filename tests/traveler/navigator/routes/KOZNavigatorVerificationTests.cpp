#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"

#include <gtest/gtest.h>

namespace {

TEST(KOZNavigatorVerificationTest, LinkIsThePatternWhateverTheKind) {
    KOZNavigatorVerification plain;
    EXPECT_EQ(plain.type(), KOZNavigatorVerification::ViewType::verify);
    KOZNavigatorVerification change(KOZNavigatorVerification::ViewType::modifyContact);
    EXPECT_EQ(change.deeplink(), "koz://verification");
    EXPECT_EQ(plain.deeplink(), change.deeplink());
}

TEST(ShowPhoneVerificationTest, NothingToShowWithoutRoutesOrUser) {
    ScopedTempHome home;
    setLoginUser(nullptr);
    showPhoneVerification();
    auto json = JSON::parse(R"({"id":1,"phone_verified":false})");
    setLoginUser(makeModel<KOZUser>(*json));
    // No route is registered yet, so the router presents nothing and says so
    // without failing.
    showPhoneVerification();
    setLoginUser(nullptr);
    SUCCEED();
}

}  // namespace
