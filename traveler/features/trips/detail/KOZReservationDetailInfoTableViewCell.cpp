/*
 * Lays out and fills a row with an icon, a title, a right-aligned description and a reserved space
 * for an indicator at the end. buildInterface creates the views and keeps the width constraint of
 * that space; updateCell later changes that constraint and the contents, so the same cell serves
 * rows with and without an indicator.
 */
#include "traveler/features/trips/detail/KOZReservationDetailInfoTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"

// The content view owns the four views. The members set at the end are locked before use in
// updateCell, so they do not keep the views alive.
void KOZReservationDetailInfoTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto icon = std::make_shared<UIImageView>(CGRect{20, 15, 20, 20});
    auto title = std::make_shared<UILabel>(CGRect{52, 15, 100, 20});
    title->setFont(ext::font::medium(14));
    title->setTextColor(ColorName::gray800.color());
    auto description = std::make_shared<UILabel>(CGRect{152, 15, 185, 20});
    description->setFont(ext::font::medium(14));
    description->setTextColor(ColorName::gray800.color());
    description->setTextAlignment(NSTextAlignment::right);
    // Zero lifts the limit on lines. The content's bottom is pinned 15 points below the
    // description's, so it follows a text that wraps.
    description->setNumberOfLines(0);
    // An empty view that holds space. The description's trailing edge is pinned to its leading
    // edge, so its width decides where the description ends.
    auto indicator = std::make_shared<UIView>(CGRect{337, 15, indicatorWidth, 20});
    for (const auto& view : {std::static_pointer_cast<UIView>(icon), std::static_pointer_cast<UIView>(title),
                             std::static_pointer_cast<UIView>(description), indicator})
        content->addSubview(view);
    (void)koz_trips::pin(icon, A::leading, content, A::leading, 20);
    (void)koz_trips::pin(title, A::leading, icon, A::trailing, 12);
    (void)koz_trips::pin(description, A::trailing, indicator, A::leading, 0);
    (void)koz_trips::pin(indicator, A::trailing, content, A::trailing, -20);
    (void)koz_trips::pin(content, A::bottom, description, A::bottom, 15);
    // The one constraint kept in a member, because updateCell needs it to open and close the
    // space.
    indicatorViewWidthConstraint = koz_trips::size(indicator, A::width, NSLayoutRelation::equal, indicatorWidth);
    iconImageView = icon;
    titleLabel = title;
    descriptionLabel = description;
}

void KOZReservationDetailInfoTableViewCell::updateCell(const std::optional<std::string>& title,
                                                       const std::optional<std::string>& iconName,
                                                       const std::optional<std::string>& descriptionText,
                                                       bool needIndicator) {
    // A width of 0 closes the space, and the description then reaches to 20 points from the
    // content's trailing edge. Both cases are written, so a reused cell does not keep an earlier
    // row's width.
    if (indicatorViewWidthConstraint) indicatorViewWidthConstraint->setConstant(needIndicator ? indicatorWidth : 0);
    // Without a name the icon is cleared rather than left from an earlier row.
    if (auto icon = iconImageView.lock()) icon->setImage(iconName ? UIImage::named(*iconName) : nullptr);
    // An absent title or description is passed on as it is, not skipped, so that it replaces the
    // text of an earlier row.
    if (auto label = titleLabel.lock()) label->setText(title);
    if (auto label = descriptionLabel.lock()) label->setText(descriptionText);
}
