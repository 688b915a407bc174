/*
 * Builds a tab cell's views once, then fills them for one menu item at a time. Construction lays
 * out an icon above a label; the first text item swaps the label's constraints for a centred set,
 * while the icon's own constraints stay active and the icon is merely hidden. The label's
 * constraints are held as a group so that the old group can be taken down before the new one goes
 * up.
 */
#include "traveler/features/offer_list/KOZOfferListContainerTabCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

std::shared_ptr<KOZOfferListContainerTabCell> KOZOfferListContainerTabCell::make(const CGRect& frame) {
    auto cell = std::make_shared<KOZOfferListContainerTabCell>(frame);
    cell->build();
    return cell;
}

void KOZOfferListContainerTabCell::build() {
    imageView_ = std::make_shared<UIImageView>(CGRect{});
    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    imageView_->setClipsToBounds(true);
    titleLabel_ = std::make_shared<UILabel>(CGRect{});
    titleLabel_->setFont(ext::font::semiBold(11));
    titleLabel_->setTextColor(ColorName::gray600.color());
    titleLabel_->setBackgroundColor(UIColor::clear());
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    auto content = contentView();
    content->addSubview(titleLabel_);
    content->addSubview(imageView_);
    titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);

    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    auto make = [](const AnyObject& a, A aa, const AnyObject& b, A ba, CGFloat constant) {
        return std::make_shared<NSLayoutConstraint>(a, aa, R::equal, b, ba, 1, constant);
    };
    // Offsets count up from the content's bottom edge: the label spans 3 to 21 points above it and
    // the icon 22 to 46, leaving one point between them. In a 56-point cell the icon therefore
    // runs from y 10 to 34 and the label from 35 to 53.
    useLabelConstraints({make(titleLabel_, A::height, nullptr, A::notAnAttribute, 18),
                         make(titleLabel_, A::left, content, A::left, 1),
                         make(titleLabel_, A::bottom, content, A::bottom, -3),
                         make(titleLabel_, A::right, content, A::right, -1)});
    NSLayoutConstraint::activate({make(imageView_, A::centerX, content, A::centerX, 0),
                                  make(imageView_, A::width, nullptr, A::notAnAttribute, 24),
                                  make(imageView_, A::height, nullptr, A::notAnAttribute, 24),
                                  make(imageView_, A::bottom, content, A::bottom, -22)});
}

// Deactivating comes first because the two layouts contradict each other: in a 42-point cell the
// bottom pin puts the label's top at 21 and the centring puts it at 12. On the first call the held
// group is still empty.
void KOZOfferListContainerTabCell::useLabelConstraints(std::vector<std::shared_ptr<NSLayoutConstraint>> constraints) {
    NSLayoutConstraint::deactivate(labelConstraints_);
    labelConstraints_ = std::move(constraints);
    NSLayoutConstraint::activate(labelConstraints_);
}

void KOZOfferListContainerTabCell::setPagingItem(const AnyPagingItem& pagingItem, bool selected,
                                                 const PagingOptions&) {
    const auto* item = pagingItem.as<ImageItem>();
    // Another kind of item, or a cell whose views are not built yet, leaves everything as it was.
    if (!item || !titleLabel_) return;
    titleLabel_->setText(item->title);
    const auto color = selected ? ColorName::blue500.color() : ColorName::gray600.color();
    if (item->isShowIcon) {
        imageView_->setHidden(false);
        imageView_->setImage(selected ? item->enableImage : item->disableImage);
        titleLabel_->setFont(selected ? ext::font::bold(11) : ext::font::semiBold(11));
        titleLabel_->setTextColor(color);
        return;
    }
    // The flag keeps later text items from building the same four constraints again.
    if (!textLayout_) {
        using A = NSLayoutAttribute;
        using R = NSLayoutRelation;
        auto content = contentView();
        auto rule = [&](A a, const AnyObject& b, A ba, CGFloat constant) {
            return std::make_shared<NSLayoutConstraint>(titleLabel_, a, R::equal, b, ba, 1, constant);
        };
        useLabelConstraints({rule(A::height, nullptr, A::notAnAttribute, 18), rule(A::left, content, A::left, 0),
                             rule(A::right, content, A::right, 0), rule(A::centerY, content, A::centerY, 0)});
        textLayout_ = true;
    }
    titleLabel_->setFont(selected ? ext::font::bold(14) : ext::font::semiBold(14));
    titleLabel_->setTextColor(color);
    imageView_->setHidden(true);
}
