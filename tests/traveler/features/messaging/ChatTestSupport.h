#pragma once

// The chat pushed over a root screen in a key window, against the test API
// and a loopback real-time server, a traveller (user 1) signed in, Seoul's
// zone, toasts emptied.

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tools/loopback/LocalPusherServer.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chat_test {

// 2018-12-26 15:30 in Seoul.
inline constexpr double kAfternoon = 1545805800.0;
inline constexpr double kDay = 86400;

// `count` messages of the room, newest first, one a minute before `newest`.
inline std::string messagesJSON(int count, double newest, int firstNumber = 0) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        out += (i ? "," : "") + std::string(R"({"content":"m)") + std::to_string(firstNumber + i) +
               R"(","content_type":"talk","member_id":"m-guide","room_id":"r1","created_at":)" +
               std::to_string(static_cast<long long>(newest - 60 * i)) + "}";
    }
    return out + "]";
}

// The room of the traveller (user 1) and guide 김가이드 (user 9, UTC+1).
inline std::string roomJSON(bool persisted = true) {
    return std::string(R"({"id":"r1","persisted":)") + (persisted ? "true" : "false") +
           R"(,"members":[{"id":"m-user","user":{"id":1,"username":"나"}},)"
           R"({"id":"m-guide","checked_at":1545800000,"user":{"id":9,"username":"김가이드","timezone_offset":1}}]})";
}

inline std::string detailJSON(const std::string& messages, const std::string& reservations = "[]",
                              bool persisted = true) {
    return R"({"room":)" + roomJSON(persisted) + R"(,"messages":)" + messages + R"(,"reservations":)" +
           reservations + "}";
}

// How many times a notification was posted while it lives.
class PostCount {
public:
    explicit PostCount(std::string_view name)
        : token_(NotificationCenter::defaultCenter().addObserver(name, [this](const Notification&) { ++count; })) {}
    ~PostCount() { NotificationCenter::defaultCenter().removeObserver(token_); }
    PostCount(const PostCount&) = delete;
    PostCount& operator=(const PostCount&) = delete;
    int count = 0;

private:
    NotificationToken token_;
};

class ChatScreenTest : public ScreenTest {
protected:
    ChatScreenTest() = default;
    // On the manual clock from `time`: what the chat puts off (the list's
    // scroll to its end) runs when the test moves time, never in between.
    explicit ChatScreenTest(ManualTime time) : ScreenTest(time) {}

    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        UIImage::registerAsset("ic_navbar_back_md_gray_800", CGSize{24, 24});
        ASSERT_TRUE(pusher.start());
        if (const char* host = std::getenv("KOZ_PUSHER_HOST")) previousHost_ = host;
        setenv("KOZ_PUSHER_HOST", pusher.hostSetting().c_str(), 1);
        auto json = JSON::parse(R"({"api_client":{"token":"user-token"},"user":{"id":1}})");
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(json.value_or(JSON())));
        root = std::make_shared<KOZViewController>();
        navigation = window.showInNavigation<KOZNavigationController>(root);
    }
    void TearDown() override {
        screen.reset();
        navigation.reset();
        root.reset();
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
        // Back to what the test environment points every other chat at.
        if (previousHost_)
            setenv("KOZ_PUSHER_HOST", previousHost_->c_str(), 1);
        else
            unsetenv("KOZ_PUSHER_HOST");
        pusher.stop();
    }

    void reply(const std::string& methodAndPath, const std::string& data, int status = 200,
               const std::string& message = "") {
        apiServer().setReply(methodAndPath, ApiTestServer::envelope(status, message, data));
    }
    // Pushes a new chat set up by `configure` and waits until `requests`
    // requests have been answered.
    void open(const std::function<void(KOZMessageDetailViewController&)>& configure, std::size_t requests) {
        screen = std::make_shared<KOZMessageDetailViewController>();
        configure(*screen);
        navigation->pushViewController(screen, false);
        if (requests) {
            EXPECT_TRUE(waitForRequests(requests));
        }
        settle();
    }
    // Opens room r1 by id with the given detail; waits for the detail and
    // the read mark.
    void openRoom(const std::string& detail) {
        reply("GET /v2/messenger/rooms/r1", detail);
        open([](KOZMessageDetailViewController& chat) { chat.roomID = "r1"; }, 2);
    }
    // The messenger requests the API has seen, the live channel's
    // authorisations left out: those follow the channel's own timing.
    static std::vector<ApiTestServer::Request> chatRequests() {
        std::vector<ApiTestServer::Request> chat;
        for (auto& request : apiServer().requests())
            if (request.path.find("/pusher-auth") == std::string::npos) chat.push_back(std::move(request));
        return chat;
    }
    static std::size_t chatRequestCount() { return chatRequests().size(); }
    // Waits until `count` messenger requests have been seen and answered.
    bool waitForRequests(std::size_t count) {
        const bool seen = runMainUntil([&] { return chatRequestCount() >= count; });
        settle();
        return seen;
    }
    // "METHOD path?sorted query" of every messenger request after the first
    // `from`.
    std::vector<std::string> requestsSince(std::size_t from) const {
        std::vector<std::string> lines;
        const auto all = chatRequests();
        for (std::size_t i = from; i < all.size(); ++i) {
            const std::string query = sortedQuery(all[i]);
            lines.push_back(all[i].method + " " + all[i].path + (query.empty() ? "" : "?" + query));
        }
        return lines;
    }
    std::string title() const {
        auto label = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
        return label && label->attributedText() ? label->attributedText()->string() : "";
    }
    std::optional<std::string> toast() const {
        auto shown = ToastCenter::default_().currentToast();
        return shown ? shown->text() : std::nullopt;
    }
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    }
    bool connected() {
        runMainUntil([&] { return screen->pusherClient->isConnected(); }, 2);
        return screen->pusherClient->isConnected();
    }

    // Each chat keeps its unsent messages in a data folder of its own: none
    // left by one test shows in the next one's room.
    ScopedTempHome home;
    LocalPusherServer pusher{kPusherAPIKey()};
    std::optional<std::string> previousHost_;
    std::shared_ptr<KOZViewController> root;
    std::shared_ptr<KOZNavigationController> navigation;
    std::shared_ptr<KOZMessageDetailViewController> screen;
};

}  // namespace chat_test
