#pragma once

#include "platform/foundation/dates/Date.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZServerNotificationProtocol;
class NSAttributedString;
class UILabel;
class UIView;

inline constexpr std::string_view kKOZNotificationTableViewCell = "KOZNotificationTableViewCell";

// One server notification as a row of the notification centre. Shared by
// reference between its section and the cell showing it, as is the
// notification itself, so a read mark applied to it shows at the row's next
// configuration.
class KOZNotificationModel : public TableViewCellModel {
public:
    explicit KOZNotificationModel(std::shared_ptr<KOZServerNotificationProtocol> notification);

    int index = 0;
    std::shared_ptr<KOZServerNotificationProtocol> notification;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The notification row: title, creation time (see timeText), the message
// with its "<b>" spans in semibold gray800 over regular gray600, a "new"
// badge while the notification is fresh, and a light blue tint while it is
// unread. Every configuration sets title, time, badge, tint and the
// message with its line settings again; a creation time that is not a
// number leaves the time empty. Main thread only.
class KOZNotificationTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZNotificationModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<UIView> newBadgeView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZNotificationModel> newModel);

    // The creation time `createdAt` (decimal seconds since 1970, the whole
    // text a number) as the row shows it at `now`, in the device's calendar
    // and zone: the clock time on the same day ("오후 12:05"), "어제" for a
    // time on the day before or within the last day, "3월 5일" earlier this
    // year, "2019-12-30" before that. A time later than `now` (a server
    // clock ahead of the device's) reads as its date, never as "어제".
    // None when `createdAt` is not a number.
    static std::optional<std::string> timeText(std::string_view createdAt, Date now);
    // The message with its bold spans, as the row draws it.
    static NSAttributedString messageText(std::string_view message);
};
