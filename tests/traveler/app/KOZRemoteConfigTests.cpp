/*
 * Checks how the remote configuration takes in fetched values and keeps the cached splash image in
 * step with the address it is given. Making the configuration in the fixture leaves one fetch
 * pending, which a test then answers or fails by hand. An answer may start a download from the
 * loopback server, so the tests wait for that before they look at the stored bytes and address.
 * The stored pair in the user defaults and the requests the server recorded are the evidence for
 * what the cache did.
 */
#include "traveler/app/KOZRemoteConfig.h"

#include "platform/sdk/LaunchServices.h"
#include "tests/support/CaseTable.h"
#include "tests/support/RecordingServer.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/Util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A fresh configuration over the remote-config stand-in, a data folder of
// its own and a loopback server for the splash image.
class RemoteConfigTest : public ::testing::Test {
protected:
    // The order matters: the shared service is reset before make(), because make() issues the
    // fetch that the tests later answer, and the server is started before any test asks it for a
    // URL.
    void SetUp() override {
        FIRRemoteConfig::remoteConfig().resetForTesting();
        image.setReply("/splash.png", RecordingServer::Reply{200, "image/png", "PNGBYTES"});
        image.setReply("/other.png", RecordingServer::Reply{200, "image/png", "OTHERBYTES"});
        image.setReply("/broken.png", RecordingServer::Reply{500, "text/html", "<html>down</html>"});
        ASSERT_TRUE(image.start());
        config = KOZRemoteConfig::make();
    }
    // The service is a process-wide instance, so its state is cleared here to keep one test's
    // answer out of the next.
    void TearDown() override { FIRRemoteConfig::remoteConfig().resetForTesting(); }

    // The server answers the waiting fetch with a splash address.
    void answer(const std::string& splashURL) {
        // The icon flag is answered as false because its default is true, so a test reading it can
        // tell a fetched value from a default.
        FIRRemoteConfig::remoteConfig().answerFetchForTesting(
            {{"ios_splash_image_staging", Variant(splashURL)},
             {"offer_list_category_icon_enable", Variant(false)}});
    }
    // Lets a download, when one was started, arrive and be stored.
    void settle() { Util::settleDownloadsForTesting(); }

    // Members are destroyed in reverse order, so the configuration goes first, then the server,
    // and the data folder outlasts both.
    ScopedTempHome home;
    RecordingServer image;
    std::shared_ptr<KOZRemoteConfig> config;
};

TEST_F(RemoteConfigTest, DefaultsHoldUntilAFetchSucceedsAndAFailedFetchChangesNothing) {
    auto& service = FIRRemoteConfig::remoteConfig();
    EXPECT_EQ(service.fetchesForTesting(), 1);
    EXPECT_EQ(service.lastExpirationForTesting(), 0) << "every fetch asks the server";
    EXPECT_TRUE(service.isDeveloperModeEnabled());
    EXPECT_TRUE(config->boolValue(ValueKey::offer_list_category_icon_enable));
    EXPECT_EQ(config->string(ValueKey::ios_splash_image_staging), "");

    // An address and its bytes are seeded while the fetch is still pending, so the checks after
    // the failure can show that neither was cleared.
    KOZUserDefault::setValue(KOZKeys::currentSplashImageURL, Variant(std::string("http://old/splash.png")));
    KOZUserDefault::setValue(KOZKeys::splashImageData, Variant(Data{'o', 'l', 'd'}));
    service.failFetchForTesting("offline");
    EXPECT_FALSE(config->fetchComplete);
    EXPECT_TRUE(config->boolValue(ValueKey::offer_list_category_icon_enable));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::currentSplashImageURL), "http://old/splash.png");
    EXPECT_TRUE(KOZUserDefault::data(KOZKeys::splashImageData));
}

TEST_F(RemoteConfigTest, ASuccessfulFetchActivatesRunsTheCallbackAndCachesANewSplashImage) {
    int callbacks = 0;
    config->loadingDoneCallback = [&] { ++callbacks; };
    // The completion flag and the callback count are checked straight after this call, so both
    // must change while the answer is being delivered; only the image arrives later.
    answer(image.url("/splash.png"));
    EXPECT_TRUE(config->fetchComplete);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(config->boolValue(ValueKey::offer_list_category_icon_enable));
    // Stops the test if no bytes arrive, since the next line dereferences the optional.
    ASSERT_TRUE(runMainUntil([] { return KOZUserDefault::data(KOZKeys::splashImageData).has_value(); }));
    EXPECT_EQ(*KOZUserDefault::data(KOZKeys::splashImageData), (Data{'P', 'N', 'G', 'B', 'Y', 'T', 'E', 'S'}));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::currentSplashImageURL), image.url("/splash.png"));
    ASSERT_EQ(image.requests().size(), 1u);
    EXPECT_FALSE(image.requests()[0].header("koz-api-auth-token")) << "no API headers on an image";
}

// How the stored cache meets the server's address on the next fetch.
struct SplashCase {
    const char* name;
    const char* stored;     // the URL the cache holds ("" for none)
    const char* remote;     // the path on the image server, or "" for no address
    // Sets the expected request count, one or none, and also which address should be stored
    // afterwards.
    bool downloads;
    const char* bytesAfter; // "" for none
};

class SplashCache : public RemoteConfigTest, public WithCase<SplashCase> {};

CASE_TEST(SplashCache, TheCacheFollowsTheServersAddress) {
    const SplashCase& c = GetParam();
    const std::string remote = *c.remote ? image.url(c.remote) : std::string();
    // SAME_UPPER is a marker in the table, swapped here for the running server's own URL with an
    // upper-case path. Against "/splash.png" the two differ only in case, so no request is
    // expected and the old bytes stay.
    const std::string stored = std::string(c.stored) == "SAME_UPPER" ? image.url("/SPLASH.PNG") : c.stored;
    if (!stored.empty()) {
        KOZUserDefault::setValue(KOZKeys::currentSplashImageURL, Variant(stored));
        KOZUserDefault::setValue(KOZKeys::splashImageData, Variant(Data{'o', 'l', 'd'}));
    }
    answer(remote);
    settle();
    // Counted after settling, so a zero means that no download was started, not that one is still
    // on its way.
    EXPECT_EQ(image.requests().size(), c.downloads ? 1u : 0u);
    const auto bytes = KOZUserDefault::data(KOZKeys::splashImageData);
    if (*c.bytesAfter) {
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.bytesAfter);
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::currentSplashImageURL), c.downloads ? remote : stored);
    } else {
        EXPECT_FALSE(bytes);
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::currentSplashImageURL), "") << "an empty address clears the cache";
    }
}

INSTANTIATE_CASES(
    RemoteConfig, SplashCache,
    {SplashCase{"NoAddressClears", "http://old/a.png", "", false, ""},
     SplashCase{"NoAddressNothingStored", "", "", false, ""},
     SplashCase{"SameAddressInAnotherCaseKeeps", "SAME_UPPER", "/splash.png", false, "old"},
     SplashCase{"NewAddressDownloads", "http://old/a.png", "/other.png", true, "OTHERBYTES"},
     SplashCase{"ErrorPageIsStoredAsIs", "", "/broken.png", true, "<html>down</html>"}},
    [](const ::testing::TestParamInfo<SplashCase>& info) { return std::string(info.param.name); });

// The address given is one the server would answer, so any attempt to use it would show up as a
// recorded request.
TEST_F(RemoteConfigTest, TheProductAddressIsNeverRead) {
    FIRRemoteConfig::remoteConfig().answerFetchForTesting(
        {{"ios_splash_image_product", Variant(image.url("/splash.png"))}});
    settle();
    EXPECT_TRUE(image.requests().empty());
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::currentSplashImageURL), "");
}

}  // namespace
