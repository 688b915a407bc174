#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZProfileCustomTableViewCell = "KOZProfileCustomTableViewCell";

// What a profile menu row stands for: its icon, arrow and insets.
enum class ProfileCustomCellType { point, coupon, sns, noneIndicator, default_ };

// A profile menu row's content: its kind, title and detail.
struct KOZProfileCustomCellData {
    ProfileCustomCellType type = ProfileCustomCellType::default_;
    std::optional<std::string> title = std::string();
    std::optional<std::string> detail;
    friend bool operator==(const KOZProfileCustomCellData&, const KOZProfileCustomCellData&) = default;
};

// An icon-title-detail menu row of the profile area. Every write of `data`
// lays the row out from the new value alone (both texts, the detail's
// colour, the icon, the arrow, the title's inset and, but for the default
// kind, the detail's inset), so a reused row keeps nothing of its earlier
// value but the detail inset a default row leaves alone. Main thread only.
class KOZProfileCustomTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    std::shared_ptr<UIImageView> iconImageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> detailLabel;
    std::shared_ptr<UIImageView> disclosureIndicatorView;
    std::shared_ptr<NSLayoutConstraint> detailTrailingConstraint;
    std::shared_ptr<NSLayoutConstraint> titleLabelLeadingConstraint;

    const KOZProfileCustomCellData& data() const { return data_; }
    void setData(KOZProfileCustomCellData data);

    void buildInterface();

private:
    void layout(const KOZProfileCustomCellData& data);
    KOZProfileCustomCellData data_;
};
