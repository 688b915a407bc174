/*
 * Fills the table row of one wished city group. The row model makes its own cell: cellForTableView
 * dequeues one and passes itself on, and configureWithModel hands the model's group to setCity,
 * which writes the three labels and picks the photo. The cell refers to its views weakly, so
 * buildInterface has to run before setCity has anything to fill.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/wishlist/KOZWishList.h"

#include <algorithm>

namespace {

// A missing travel date and a date without a begin both give the question, even if an end is
// there. An end equal to the begin is left out, so 2019-05-01 twice reads "2019.05.01".
std::string wishedCityDates(const KOZWishlistCityProtocol& group) {
    auto dates = group.wishedTravelDate();
    auto begin = dates ? dates->travelBeginAt() : std::nullopt;
    auto end = dates ? dates->travelEndAt() : std::nullopt;
    if (!begin) return "언제 가시나요?";
    std::string shown = *begin;
    if (end && !ext::equalsIgnoreCase(*begin, std::optional<std::string_view>(*end))) shown += " ~ " + *end;
    // Runs on the joined text, so both dates change in one pass; the separator " ~ " holds no
    // hyphen and stays as it is.
    std::replace(shown.begin(), shown.end(), '-', '.');
    return shown;
}

}  // namespace

KOZWishlistCitiesTableViewCellModel::KOZWishlistCitiesTableViewCellModel(std::shared_ptr<KOZWishlistCityProtocol> city)
    : TableViewCellModel(std::string(kKOZWishlistCitiesTableViewCell)), city(std::move(city)) {}

std::shared_ptr<UITableViewCell> KOZWishlistCitiesTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZWishlistCitiesTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZWishlistCitiesTableViewCellModel>());
    return cell;
}

void KOZWishlistCitiesTableViewCell::buildInterface() {
    // Frames are fixed from the screen width. At 375 points the title and date run from 92 to 307
    // and the count from 319 to 359, which leaves 12 points between them and 16 at the right edge.
    const CGFloat width = SCREEN_WIDTH();
    auto content = contentView();
    auto image = std::make_shared<UIImageView>(CGRect{16, 12, 64, 64});
    auto title = std::make_shared<UILabel>(CGRect{92, 14, width - 160, 24});
    title->setFont(ext::font::bold(17));
    title->setTextColor(ColorName::gray800.color());
    auto date = std::make_shared<UILabel>(CGRect{92, 44, width - 160, 20});
    date->setFont(ext::font::regular(14));
    date->setTextColor(ColorName::gray600.color());
    auto count = std::make_shared<UILabel>(CGRect{width - 56, 30, 40, 24});
    count->setFont(ext::font::semiBold(17));
    count->setTextColor(ColorName::blue500.color());
    count->setTextAlignment(NSTextAlignment::right);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{image, title, date, count})
        content->addSubview(view);
    // The members are weak: once this method returns, the content view is what keeps the four
    // views alive, so they must be added to it first.
    cityImageView = image;
    titleLabel = title;
    dateLabel = date;
    wishCountLabel = count;
}

void KOZWishlistCitiesTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>(CGRect{});
    selected->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = selected;
    setIsShowBottomLine(false);
}

void KOZWishlistCitiesTableViewCell::configureWithModel(
    const std::shared_ptr<KOZWishlistCitiesTableViewCellModel>& newModel) {
    model = newModel;
    setCity(model ? model->city : nullptr);
}

void KOZWishlistCitiesTableViewCell::setCity(std::shared_ptr<KOZWishlistCityProtocol> group) {
    city_ = std::move(group);
    // A null group is still stored, so city() reads null, but the labels and the photo are not
    // touched.
    if (!city_) return;
    auto cityInfo = city_->city();
    const std::string name = cityInfo ? cityInfo->name().value_or("") : std::string();
    // The group of several cities has the id 0: its name alone, no dates.
    const bool severalCities = cityInfo && cityInfo->ID() == 0;
    if (auto label = titleLabel.lock()) label->setText(severalCities ? name : name + " 여행");
    if (auto label = dateLabel.lock()) label->setText(severalCities ? std::string() : wishedCityDates(*city_));
    if (auto label = wishCountLabel.lock()) label->setText(std::to_string(city_->wishlistsCount()));
    if (auto image = cityImageView.lock()) {
        auto photo = city_->photo();
        auto urls = photo ? photo->urls() : nullptr;
        // Each link from the group to the medium address may be missing, and a gap anywhere leads
        // to the placeholder image.
        auto medium = urls ? urls->medium() : std::nullopt;
        // Through the loader either way, so a photo still on its way for
        // the row's earlier group cannot land over this one's.
        if (medium) {
            ext::load(*image, medium);
        } else {
            ext::load(*image, std::nullopt, UIImage::named("wishlist_city_etc_img"));
        }
    }
}
