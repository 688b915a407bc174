/*
 * Draws a profile menu row whose look follows from its kind. buildInterface creates the views and
 * two adjustable constraints; after that, setData passes the new value through layout, which looks
 * up the kind's icon, arrow and insets and writes them into those views. The views have to exist
 * before the first setData, because layout fetches them as outlets. The constraints may be
 * missing, in which case their insets are skipped.
 */
#include "traveler/features/account/profile/KOZProfileCustomTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellOutlets.h"

#include <utility>

namespace {

// The part of a row that depends on its kind alone; texts and colours are handled in layout.
struct ProfileCustomLook {
    const char* icon;  // none: cleared
    bool showsArrow;
    CGFloat titleLeading;
    std::optional<CGFloat> detailTrailing;  // none: left as it is
};

// The switch has no default label, so a compiler that checks enum switches can point out a newly
// added kind. Until it gets a case, such a kind takes the plain look returned at the end.
ProfileCustomLook profileCustomLookOf(ProfileCustomCellType type) {
    switch (type) {
    case ProfileCustomCellType::point: return {"ic_point", true, 43, 28};
    case ProfileCustomCellType::coupon: return {"ic_coupon", true, 43, 28};
    case ProfileCustomCellType::sns: return {"ic_FB_color", false, 43, 15};
    case ProfileCustomCellType::noneIndicator: return {nullptr, false, 7, 28};
    case ProfileCustomCellType::default_: break;
    }
    return {nullptr, true, 7, std::nullopt};
}

}  // namespace

void KOZProfileCustomTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 52});
    auto content = contentView();
    content->setFrame(bounds());
    iconImageView = std::make_shared<UIImageView>(CGRect{15, 14, 24, 24});
    titleLabel = std::make_shared<UILabel>(CGRect{58, 16, width / 2, 20});
    titleLabel->setFont(ext::font::regular(15));
    titleLabel->setTextColor(ColorName::gray800.color());
    // The frame ends at width - 28, which leaves 4 points before the arrow that starts at width -
    // 24.
    detailLabel = std::make_shared<UILabel>(CGRect{width / 2, 16, width / 2 - 28, 20});
    detailLabel->setFont(ext::font::regular(14));
    detailLabel->setTextAlignment(NSTextAlignment::right);
    disclosureIndicatorView = std::make_shared<UIImageView>(CGRect{width - 24, 18, 8, 16});
    disclosureIndicatorView->setImage(UIImage::named("ic_arrow_right_sm_gray_400"));
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{iconImageView, titleLabel, detailLabel,
                                                                          disclosureIndicatorView})
        content->addSubview(view);
    // The leading constant is measured from the icon's trailing edge, and 7 is only the starting
    // value: layout replaces it for every kind.
    titleLabelLeadingConstraint = std::make_shared<NSLayoutConstraint>(
        titleLabel, NSLayoutAttribute::leading, NSLayoutRelation::equal, iconImageView, NSLayoutAttribute::trailing, 1,
        7);
    // The content view is the first item, so a positive constant moves the detail inwards from the
    // right edge.
    detailTrailingConstraint = std::make_shared<NSLayoutConstraint>(
        content, NSLayoutAttribute::trailing, NSLayoutRelation::equal, detailLabel, NSLayoutAttribute::trailing, 1, 28);
    titleLabelLeadingConstraint->setActive(true);
    detailTrailingConstraint->setActive(true);
}

void KOZProfileCustomTableViewCell::setData(KOZProfileCustomCellData data) {
    // Drawing comes before the move, since afterwards `data` would be left in a moved-from state
    // and its texts could be gone.
    layout(data);
    data_ = std::move(data);
}

void KOZProfileCustomTableViewCell::layout(const KOZProfileCustomCellData& data) {
    constexpr std::string_view cell = "KOZProfileCustomTableViewCell";
    auto title = koz_cells::outlet(std::weak_ptr<UILabel>(titleLabel), cell, "titleLabel");
    auto detail = koz_cells::outlet(std::weak_ptr<UILabel>(detailLabel), cell, "detailLabel");
    auto icon = koz_cells::outlet(std::weak_ptr<UIImageView>(iconImageView), cell, "iconImageView");
    auto arrow = koz_cells::outlet(std::weak_ptr<UIImageView>(disclosureIndicatorView), cell, "disclosureIndicatorView");
    // The colour is reset on every pass because an earlier unlinked sns row may have left the
    // label gray.
    detail->setTextColor(ColorName::blue500.color());
    title->setText(data.title);
    detail->setText(data.detail);
    const auto look = profileCustomLookOf(data.type);
    // Kinds without an icon clear the image, so a reused row does not show the previous one.
    icon->setImage(look.icon ? UIImage::named(look.icon) : nullptr);
    arrow->setHidden(!look.showsArrow);
    if (titleLabelLeadingConstraint) titleLabelLeadingConstraint->setConstant(look.titleLeading);
    if (look.detailTrailing && detailTrailingConstraint) detailTrailingConstraint->setConstant(*look.detailTrailing);
    // This has to follow the general text and colour above, which it overrides. Only an absent
    // detail counts as unlinked: an sns row with an empty string keeps the blank text in blue.
    if (data.type == ProfileCustomCellType::sns && !data.detail) {
        detail->setText(std::string("미연동"));
        detail->setTextColor(ColorName::gray200.color());
    }
}
