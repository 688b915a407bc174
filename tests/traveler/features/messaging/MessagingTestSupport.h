#pragma once

// Rooms as the server writes them, for the conversation list's tests. The
// signed-in traveller is user 7; the guides are users 100 and up.

#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/messaging/KOZRoom.h"

#include <cstdio>
#include <memory>
#include <string>

namespace messaging_test {

inline constexpr const char* kTraveler = R"({"id": 7, "username": "여행자"})";

// A member entry of user `userID`; `newMessage` sets "has_new_message".
inline std::string member(int userID, const std::string& name, bool newMessage = false,
                          const std::string& profile = "") {
    return R"({"id": "m)" + std::to_string(userID) + R"(", "has_new_message": )" + (newMessage ? "true" : "false") +
           R"(, "user": {"id": )" + std::to_string(userID) + R"(, "username": ")" + name + "\"" +
           (profile.empty() ? "" : R"(, "profile_image": {"urls": {"thumb": ")" + profile + "\"}}") + "}}";
}

// A room `id` with the traveller and guide `guide` ("가이드 <guide>"), last
// chatted at `chattedAt`; `travelerUnread` / `guideUnread` mark the entries.
inline std::string seconds(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

inline std::string room(const std::string& id, double chattedAt, int guide = 100, bool travelerUnread = false,
                        bool guideUnread = false) {
    return R"({"id": ")" + id + R"(", "persisted": true, "current_chatted_at": )" + seconds(chattedAt) +
           R"(, "current_chatted_message": "메시지 )" + id + R"(", "members": [)" + member(7, "여행자", travelerUnread) +
           ", " + member(guide, "가이드 " + std::to_string(guide), guideUnread) + "]}";
}

inline std::shared_ptr<KOZRoomProtocol> roomModel(const std::string& text) {
    auto json = JSON::parse(text);
    return json ? makeModel<KOZRoom>(*json) : nullptr;
}

}  // namespace messaging_test
