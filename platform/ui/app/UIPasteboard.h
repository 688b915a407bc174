#pragma once

#include "platform/foundation/values/Object.h"

#include <optional>
#include <string>
#include <string_view>

// Posted by the general pasteboard after every change of its contents, with
// the pasteboard as the object.
inline constexpr std::string_view UIPasteboardChangedNotification = "UIPasteboardChangedNotification";

// The system-wide pasteboard the user copies to and pastes from. Holds one
// text (none at launch). Every set, even of the same text, counts as a
// change: changeCount goes up by one and UIPasteboardChangedNotification is
// posted before the set returns. Main thread only; resetForTesting()
// empties it without posting.
class UIPasteboard : public Object {
public:
    static UIPasteboard& general();

    const std::optional<std::string>& string() const { return string_; }
    void setString(std::optional<std::string> string);
    int changeCount() const { return changeCount_; }

    void resetForTesting();

    UIPasteboard() = default;

private:
    std::optional<std::string> string_;
    int changeCount_ = 0;
};
