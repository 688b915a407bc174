#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/foundation/dates/Date.h"
#include "traveler/extensions/ui/ColorName.h"

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZPointProtocol;
class UIButton;
class UILabel;
class UIView;

inline constexpr std::string_view kKOZProfilePointTableViewCell = "KOZProfilePointTableViewCell";
inline constexpr std::string_view kKOZProfilePointMoreTableViewCell = "KOZProfilePointMoreTableViewCell";

// One entry of the point history: the server's kind label, the title, the
// day of a deduction or the validity period ("yyyy.MM.dd~yyyy.MM.dd"), the
// signed amount in won (green from 0 up, red below) and an expiry mark from
// the calendar day after the validity ended (device zone). Setting `point`
// fills every part anew, so a reused row shows nothing of its last entry;
// setting none leaves the row as it was. Owned by its table; main thread only.
class KOZProfilePointTableViewCell : public UITableViewCell {
public:
    KOZProfilePointTableViewCell() = default;

    // What the nib held, built in code.
    void buildInterface();

    std::weak_ptr<UILabel> templateTypeLabel;
    std::weak_ptr<UILabel> pointTitleLabel;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> pointLabel;
    std::weak_ptr<UIView> expireView;
    const UIColor plusColor = ColorName::green400.color();
    const UIColor minusColor = ColorName::red300.color();

    const std::shared_ptr<KOZPointProtocol>& point() const { return point_; }
    void setPoint(std::shared_ptr<KOZPointProtocol> point);

    // The date text of an entry: the day of "created_at" for a deduction,
    // else the validity period when both ends are known, else none.
    static std::optional<std::string> dateText(const KOZPointProtocol& point);
    // "+1,500원", "-1,500원", "+0원".
    static std::string amountText(std::int64_t amount);
    // Whether the expiry mark shows at `now` for an entry ending at `endDate`.
    static bool isExpired(std::optional<double> endDate, Date now);

private:
    std::shared_ptr<KOZPointProtocol> point_;
};

// The bordered button at the end of the point history that asks for the
// next page; the points screen connects its action when it hands the row
// out. Owned by its table; main thread only.
class KOZProfilePointMoreTableViewCell : public UITableViewCell {
public:
    KOZProfilePointMoreTableViewCell() = default;
    void buildInterface();

    std::weak_ptr<UIButton> moreButton() const { return moreButton_; }
    // Styles the button: a gray200 border.
    void setMoreButton(const std::shared_ptr<UIButton>& button);
    // The button's words: "더보기", or, while the next page failed,
    // kLoadMoreFailureText (a tap asks it again).
    void setSaysFailure(bool says);

private:
    std::weak_ptr<UIButton> moreButton_;
};
