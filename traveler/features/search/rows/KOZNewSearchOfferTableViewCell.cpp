#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/search/KOZSearch.h"

KOZNewSearchOfferTableViewCellModel::KOZNewSearchOfferTableViewCellModel(std::shared_ptr<KOZSearchOfferProtocol> offer)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchOfferTableViewCell>()), offer(std::move(offer)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchOfferTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchOfferTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchOfferTableViewCell::KOZNewSearchOfferTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchOfferTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto photo = std::make_shared<UIImageView>(CGRect{16, 16, 80, 80});
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->setClipsToBounds(true);
    photo->layer().cornerRadius = 4;
    contentView()->addSubview(photo);
    photoImageView = photo;

    auto title = std::make_shared<UILabel>(CGRect{108, 18, width - 124, 40});
    title->setFont(ext::font::medium(15));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(2);
    contentView()->addSubview(title);
    titleLabel = title;

    auto description = std::make_shared<UILabel>(CGRect{108, 62, width - 124, 32});
    description->setFont(ext::font::regular(12));
    description->setTextColor(ColorName::gray600.color());
    description->setNumberOfLines(2);
    contentView()->addSubview(description);
    descriptionLabel = description;
}

void KOZNewSearchOfferTableViewCell::configureWithModel(const KOZNewSearchOfferTableViewCellModel& value) {
    model = value;
    const auto& offer = value.offer;
    // The search's own display title first; hits without one show the offer's.
    std::string title = offer ? offer->searchTitle() : std::string();
    if (title.empty() && offer) title = offer->title();
    if (auto label = titleLabel.lock()) label->setText(title);
    if (auto label = descriptionLabel.lock())
        label->setText(offer ? std::optional<std::string>(offer->searchDescription()) : std::nullopt);
    std::optional<std::string> url;
    const auto photo = offer ? offer->mainPhoto() : nullptr;
    if (const auto urls = photo ? photo->urls() : nullptr) url = urls->medium();
    if (auto image = photoImageView.lock()) ext::load(*image, url);
}
