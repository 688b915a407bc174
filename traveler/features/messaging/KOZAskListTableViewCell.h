#pragma once

#include "platform/foundation/dates/Date.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <string>
#include <string_view>

class KOZRoomProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZAskListTableViewCell = "KOZAskListTableViewCell";

// One conversation of the messages tab: the other party's round photo and
// name, the room's last message, when it was written (a short Korean date,
// see dateText) and a mark while the signed-in traveller has unread messages
// in it. Everything shown comes from `room`, set first, and `isLast`, set
// after it; a reused row is simply set again.
//
// A room without a member list (or no room) clears the row, so a reused row
// never shows the previous conversation under another room's message.
// Owned by its table; main thread only.
class KOZAskListTableViewCell : public KOZTableViewCell {
public:
    KOZAskListTableViewCell() = default;

    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UIImageView> filterNotiImageView;
    std::weak_ptr<NSLayoutConstraint> underLineLeadingSpaceConstraint;

    bool isLast() const { return isLast_; }
    // The last row's bottom line runs the full width; the others start past
    // the photo.
    void setIsLast(bool isLast);

    const std::shared_ptr<KOZRoomProtocol>& room() const { return room_; }
    void setRoom(std::shared_ptr<KOZRoomProtocol> room);

    void buildInterface();
    void awakeFromNib() override;

    // When the last chat was, seen at `now` in the device's calendar and
    // zone: its time ("오후 03:07") on the same day, "어제" on the day
    // before, "3월 7일" earlier this year, else "2017-12-24". A time after
    // today (a clock set wrong on either side) is written by its date.
    static std::string dateText(Date chatTime, Date now);

    static constexpr CGFloat kInsetLeading = 76;

private:
    void clear();

    bool isLast_ = false;
    std::shared_ptr<KOZRoomProtocol> room_;
};
