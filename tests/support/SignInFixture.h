#pragma once

// The fixture of the tests of the process-wide sign-in state and of the
// services that read it: a temporary data folder, the loopback API server
// emptied, nobody signed in, and dummy outside-service ids in place before
// anything reads them.

#include "platform/json/JSON.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace signin_fixture {

// Dummy outside-service ids, in place before anything reads them.
const bool kDummyKeys = [] {
    setenv("KOZ_FACEBOOK_APP_ID", "123456789012345", 1);
    setenv("KOZ_NAVER_CONSUMER_KEY", "NaverClientId0000000", 1);
    return true;
}();

template <class T>
std::shared_ptr<T> model(const char* text) {
    auto json = JSON::parse(text);
    return json ? makeModel<T>(*json) : nullptr;
}

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kDummyKeys);
        apiServer().reset();
        resetApplicationStateForTesting();
    }
    void TearDown() override { resetApplicationStateForTesting(); }

    void signIn(const char* userJSON = R"({"id":7})") {
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        signInForTesting(model<KOZUser>(userJSON));
    }

    ScopedTempHome home_;
};

}  // namespace signin_fixture
