#pragma once

#include "platform/ui/lists/UITableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZReservationDetailInfoTableViewCell = "KOZReservationDetailInfoTableViewCell";

// A reservation row its owner fills with one call: an icon, a title, a
// description and an indicator area 18 points wide or collapsed. It keeps
// no model; each call rewrites everything it shows. Registered under
// kKOZReservationDetailInfoTableViewCell. Owned by its table; main thread
// only.
class KOZReservationDetailInfoTableViewCell : public UITableViewCell {
public:
    static constexpr double indicatorWidth = 18;

    KOZReservationDetailInfoTableViewCell() = default;

    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descriptionLabel;
    std::shared_ptr<NSLayoutConstraint> indicatorViewWidthConstraint;

    // An icon name without an asset, or none, leaves the icon empty.
    void updateCell(const std::optional<std::string>& title, const std::optional<std::string>& iconName,
                    const std::optional<std::string>& descriptionText, bool needIndicator = false);

    void buildInterface();
};
