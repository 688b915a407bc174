/*
 * Shows how many cities and offers are wished, beside a text button that runs a handler given by
 * the row model. The model composes the count text and dequeues its cell; configureWithModel
 * copies the model and sets both texts from that copy. A tap goes from the button to
 * rightButtonAction, which calls the handler of the copy held at that moment. buildInterface has
 * to come before configuring, since the label and button do not exist until then.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesTopCountInfoCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

// Passes -1 as the city count, which countText treats like 0.
KOZWishlistCitiesTopCountInfoCellModel::KOZWishlistCitiesTopCountInfoCellModel(std::int64_t offerCount,
                                                                               std::string rightInfoString,
                                                                               std::function<void()> rightInfoHandler)
    : KOZWishlistCitiesTopCountInfoCellModel(-1, offerCount, std::move(rightInfoString),
                                             std::move(rightInfoHandler)) {}

KOZWishlistCitiesTopCountInfoCellModel::KOZWishlistCitiesTopCountInfoCellModel(std::int64_t cityCount,
                                                                               std::int64_t offerCount,
                                                                               std::string rightInfoString,
                                                                               std::function<void()> rightInfoHandler)
    : TableViewCellModel(std::string(kKOZWishlistCitiesTopCountInfoCell)),
      rightInfoHandler(std::move(rightInfoHandler)),
      cityCount_(cityCount),
      offerCount_(offerCount),
      rightInfoString_(std::move(rightInfoString)) {}

std::string KOZWishlistCitiesTopCountInfoCellModel::countText() const {
    const std::string offers = std::to_string(offerCount_) + "개의 상품";
    // With 3 cities and 12 offers the text is "3개의 도시 · 총 12개의 상품"; with 0 or -1 cities it is
    // "12개의 상품".
    if (cityCount_ > 0) return std::to_string(cityCount_) + "개의 도시 · 총 " + offers;
    return offers;
}

std::shared_ptr<UITableViewCell> KOZWishlistCitiesTopCountInfoCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZWishlistCitiesTopCountInfoCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZWishlistCitiesTopCountInfoCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    auto content = contentView();
    auto info = std::make_shared<UILabel>(CGRect{16, 16, width - 160, 20});
    info->setFont(ext::font::regular(14));
    info->setTextColor(ColorName::gray800.color());
    auto right = std::make_shared<UIButton>(CGRect{width - 136, 10, 120, 32});
    // The button sits inside this cell and keeps the closure, so a strong reference would form a
    // cycle. shared_from_this also needs a cell already owned by a shared_ptr, so this method
    // cannot run from the constructor.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    right->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZWishlistCitiesTopCountInfoCell>(weak.lock()))
                cell->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    content->addSubview(info);
    content->addSubview(right);
    infoLabel = info;
    rightButton = right;
}

void KOZWishlistCitiesTopCountInfoCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto highlight = std::make_shared<UIView>();
    highlight->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = highlight;
    setIsShowBottomLine(false);
}

void KOZWishlistCitiesTopCountInfoCell::configureWithModel(const KOZWishlistCitiesTopCountInfoCellModel& newModel) {
    // Replaces the earlier row's handler together with its texts, so a reused cell no longer
    // answers taps for the old row.
    model = newModel;
    if (auto label = infoLabel.lock()) label->setText(model->countText());
    if (auto button = rightButton.lock()) button->setTitle(model->rightInfoString(), UIControlState::normal);
}

void KOZWishlistCitiesTopCountInfoCell::rightButtonAction() {
    // A cell not yet configured and a model without a handler both make the tap do nothing.
    if (model && model->rightInfoHandler) model->rightInfoHandler();
}

// Measures with a temporary label that joins no view. Line count, font and text are set before
// sizeToFit because it measures what the label holds then; the height of 30 is only a starting
// value.
CGRect KOZWishlistCitiesTopCountInfoCell::labelSizeWithString(const std::string& text, const UIFont& font,
                                                              CGFloat maxWidth, int numberOfLines) {
    UILabel label(CGRect{0, 0, maxWidth, 30});
    label.setNumberOfLines(numberOfLines);
    label.setFont(font);
    label.setText(text);
    label.sizeToFit();
    return label.frame();
}
