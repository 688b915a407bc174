/*
 * Sets the shared pasteboard twice to the same string and once to nothing, and checks that each
 * set notifies an observer and counts as a change.
 */
#include "platform/ui/app/UIPasteboard.h"

#include "platform/foundation/runtime/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UIPasteboardTest, EverySetIsAChangeThatIsPostedWithThePasteboard) {
    auto& pasteboard = UIPasteboard::general();
    // The pasteboard is shared, so the count of 3 below holds only from a fresh start.
    pasteboard.resetForTesting();
    EXPECT_EQ(pasteboard.string(), std::nullopt);

    std::vector<std::string> seen;
    auto& center = NotificationCenter::defaultCenter();
    NotificationToken token = center.addObserver(UIPasteboardChangedNotification, [&](const Notification& note) {
        EXPECT_EQ(note.object.get(), &pasteboard);
        seen.push_back(pasteboard.string().value_or("<none>"));
    });

    pasteboard.setString("https://www.example.com/invite/ABC");
    pasteboard.setString("https://www.example.com/invite/ABC");
    pasteboard.setString(std::nullopt);
    // The observer captures locals by reference, so it must go before they do.
    center.removeObserver(token);

    EXPECT_EQ(seen, (std::vector<std::string>{"https://www.example.com/invite/ABC",
                                              "https://www.example.com/invite/ABC", "<none>"}));
    EXPECT_EQ(pasteboard.changeCount(), 3);
    pasteboard.resetForTesting();
}

}  // namespace
