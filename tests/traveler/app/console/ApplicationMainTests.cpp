#include "traveler/app/console/ApplicationMain.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct SessionCase {
    const char* name;
    const char* content;  // null: no file at all
    bool stored;
};

constexpr const char* kTraveller =
    R"({"api_client":{"token":"traveller-token"},"user":{"id":5001,"username":"김여행","phone_verified":true}})";

const SessionCase kSessionCases[] = {
    {"MissingFile", nullptr, false},
    {"NotJSON", "{\"data\":", false},
    {"NoApiClient", R"({"result":{"status":200},"data":{"user":{"id":1}}})", false},
    {"EmptyToken", R"({"data":{"api_client":{"token":""},"user":{"id":1}}})", false},
    {"RecordAlone", kTraveller, true},
    {"InItsEnvelope", R"({"result":{"status":200,"message":"","code":0},"data":)"
                      R"({"api_client":{"token":"traveller-token"},"user":{"id":5001,"phone_verified":true}}})",
     true},
};

class StoreSessionTest : public ::testing::TestWithParam<SessionCase> {
protected:
    void SetUp() override { resetApplicationStateForTesting(); }
    void TearDown() override {
        KOZAuthManager::updateLocalAuth(nullptr);
        resetApplicationStateForTesting();
    }
    ScopedTempHome home;
};

TEST_P(StoreSessionTest, StoresOnlyARecordWithAToken) {
    const SessionCase& row = GetParam();
    const std::string file = home.path() + "/session.json";
    if (row.content) std::ofstream(file) << row.content;

    std::string error;
    EXPECT_EQ(storeSession(file, error), row.stored);

    if (row.stored) {
        EXPECT_EQ(error, "");
        EXPECT_TRUE(isLogin());
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("traveller-token"));
        ASSERT_TRUE(loginUser());
        EXPECT_TRUE(loginUser()->phoneVerified());
        // Archived as a sign-in archives it, so the launch restores it.
        EXPECT_TRUE(KOZAuthManager::storedAuth());
    } else {
        EXPECT_NE(error.find("--session: "), std::string::npos) << error;
        EXPECT_FALSE(isLogin());
        EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StoreSessionTest, ::testing::ValuesIn(kSessionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicationOptionsTest, ReadsTheSessionFileAndRefusesAMissingOne) {
    const char* withFile[] = {"KozunaTraveler", "--session", "session.json", "screen"};
    const auto options = ApplicationOptions::parse(4, withFile);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.sessionFile, std::optional<std::string>("session.json"));
    EXPECT_EQ(options.commands, std::vector<std::string>{"screen"});

    const char* without[] = {"KozunaTraveler", "--session"};
    EXPECT_NE(ApplicationOptions::parse(2, without).error.find("--session needs a file"), std::string::npos);
}

}  // namespace
