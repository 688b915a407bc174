#include "traveler/auth/KOZLoginState.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "tests/support/SignInFixture.h"
#include "traveler/models/account/KOZApiClient.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_login_state_tests {

namespace {

using namespace signin_fixture;

// ---- Sign-in state ------------------------------------------------------------

TEST_F(GlobalsTest, ClientTokenIsHandedToHeadersAndStored) {
    setApiClient(model<KOZApiClient>(R"({"token":"client-tok"})"));
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "client-tok");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "client-tok");

    // Neither nothing nor a record without a token clears what was set.
    setApiClient(nullptr);
    setApiClient(model<KOZApiClient>(R"({"platform":"ios"})"));
    EXPECT_TRUE(apiClient());
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "client-tok");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "client-tok");
}

TEST_F(GlobalsTest, LoginNeedsStoredTokenAndUser) {
    EXPECT_FALSE(isLogin());
    KOZUserDefault::setValue(KOZKeys::token, std::string(""));
    EXPECT_FALSE(isLogin());
    setLoginUser(model<KOZUser>(R"({"id":1})"));
    EXPECT_TRUE(isLogin());  // an empty stored token counts
    KOZUserDefault::removeValue(KOZKeys::token);
    EXPECT_FALSE(isLogin());
}

TEST_F(GlobalsTest, SocialLinksMatchProviderAndAppIgnoringCase) {
    EXPECT_FALSE(isConnectFacebook());
    signIn(R"({"id":1,"oauth_providers":[{"provider":"FaceBook","provider_app_id":"123456789012345"},
                                         {"provider":"naver","provider_app_id":"other"}]})");
    EXPECT_TRUE(isConnectFacebook());
    EXPECT_FALSE(isConnectNaver());
    setLoginUser(model<KOZUser>(R"({"id":1,"oauth_providers":[{"provider":"NAVER","provider_app_id":"naverclientid0000000"}]})"));
    EXPECT_TRUE(isConnectNaver());
    EXPECT_FALSE(isConnectFacebook());
}

TEST_F(GlobalsTest, MarketingConsentFollowsUserOrClient) {
    EXPECT_FALSE(getMKTAgreeStatus());
    setApiClient(model<KOZApiClient>(R"({"push_settings":{"event":true}})"));
    EXPECT_TRUE(getMKTAgreeStatus());
    signIn(R"({"id":1,"subscription_settings":{"push":false}})");
    EXPECT_FALSE(getMKTAgreeStatus());
    setLoginUser(model<KOZUser>(R"({"id":1,"subscription_settings":{"push":true}})"));
    EXPECT_TRUE(getMKTAgreeStatus());
}

}  // namespace

}  // namespace koz_login_state_tests
