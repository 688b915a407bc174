#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the chat shows a message, decided by its "content_type" regardless of
// letter case: "system" and "admin" are notice lines attributed to nobody;
// every other value, and none, is a member's talk (the guide's when its
// member id is the guide member's, else the traveller's own).
enum class KOZMessageKind { talk, notice };

// The content type of the messages the traveller writes.
inline constexpr std::string_view kKOZMessageContentTypeTalk = "talk";

KOZMessageKind messageKind(const std::optional<std::string>& contentType);
