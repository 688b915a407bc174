#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoryCollectionViewCell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr CGFloat kChipsBaseHeight = 94;

std::shared_ptr<KOZNewOfferDetailCategoryProtocol> chip(std::string_view image, std::string title, std::string content) {
    return std::make_shared<KOZNewOfferDetailCategory>(UIImage::named(image), std::move(title), std::move(content));
}

// The kind chip: a tour shows its group size, a ticket its sort.
std::shared_ptr<KOZNewOfferDetailCategoryProtocol> kindChip(const KOZOfferLeastProtocol& offer) {
    const OfferType type = offer.offerType();
    switch (type.kind()) {
        case OfferType::Kind::tour:
            return chip("ic_sum_info_guidetour", "가이드 투어", offer.scale().value_or(""));
        case OfferType::Kind::ticket:
            switch (type.ticketType().caseValue()) {
                case TicketType::Case::ticket: return chip("ic_sum_info_deliveryvoucher", "상품 유형", "배송 티켓");
                case TicketType::Case::eTicket: return chip("ic_sum_info_mobile", "상품 유형", "e-티켓");
                case TicketType::Case::voucher: return chip("ic_sum_info_deliveryvoucher", "상품 유형", "바우처");
                case TicketType::Case::eVoucher: return chip("ic_sum_info_print", "상품 유형", "e-바우처");
            }
            break;
        case OfferType::Kind::hotDeal:
        case OfferType::Kind::lodging: break;
    }
    return std::make_shared<KOZNewOfferDetailCategory>(std::make_shared<UIImage>("", CGSize{}), "", "");
}

// A whole-hour meeting time reads without its minutes ("10시 00분" → "10시").
std::string withoutZeroMinutes(std::string time) {
    static constexpr std::string_view zeroMinutes = " 00분";
    for (auto at = time.find(zeroMinutes); at != std::string::npos; at = time.find(zeroMinutes, at))
        time.erase(at, zeroMinutes.size());
    return time;
}

}  // namespace

// ---- Model --------------------------------------------------------------------

KOZNewOfferDetailCategoriesModel::KOZNewOfferDetailCategoriesModel(std::shared_ptr<KOZOfferLeastProtocol> offer)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailCategoriesTableViewCell>()),
      TableViewHeightable(UITableViewAutomaticDimension), offer(std::move(offer)) {
    if (!this->offer) return;
    const auto& source = *this->offer;
    categories_.push_back(kindChip(source));
    if (auto time = source.meetingTime())
        categories_.push_back(chip("ic_sum_info_meetingtime", "만나는 시간", withoutZeroMinutes(*time)));
    if (auto duration = source.duration(); duration && !duration->empty())
        categories_.push_back(chip("ic_sum_info_duration", "소요 시간", *duration));
    if (auto languages = source.languages(); languages && !languages->empty()) {
        std::string names;
        for (const auto& language : *languages) {
            if (!names.empty()) names += ", ";
            if (language) names += language->name();
        }
        categories_.push_back(chip("ic_sum_info_language", "언어", names));
    }
    if (categories_.size() == 1) height = singleChipHeight;
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailCategoriesModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailCategoriesTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailCategoriesModel>());
    return cell;
}

// ---- Cell -----------------------------------------------------------------------

UIFont KOZNewOfferDetailCategoriesTableViewCell::measuringFont() { return ext::font::regular(12); }

void KOZNewOfferDetailCategoriesTableViewCell::buildInterface() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    auto collection =
        std::make_shared<UICollectionView>(CGRect{0, 0, SCREEN_WIDTH(), kChipsBaseHeight}, std::move(layout));
    collection->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(collection);
    auto height = collection->heightAnchor().constraintEqualToConstant(kChipsBaseHeight);
    height->setActive(true);
    makeConstraints(collection, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
    collectionView = collection;
    collectionViewHeightConstraint = height;
}

void KOZNewOfferDetailCategoriesTableViewCell::awakeFromNib() {
    KOZNewOfferDetailTableViewCell::awakeFromNib();
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->registerNib(kKOZNewOfferDetailCategoriesCollectionViewCell, kKOZNewOfferDetailCategoriesCollectionViewCell);
    collection->registerNib(kKOZNewOfferDetailSingleCategoryCollectionViewCell,
                            kKOZNewOfferDetailSingleCategoryCollectionViewCell);
    collection->scrollsToTop = false;
    collection->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    dataSource = CollectionViewDataSource::make(collection);
}

void KOZNewOfferDetailCategoriesTableViewCell::configureWithModel(std::shared_ptr<KOZNewOfferDetailCategoriesModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    auto collection = collectionView.lock();
    auto height = collectionViewHeightConstraint.lock();
    const auto& chips = model_->categories();

    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    const bool single = chips.size() == 1;
    for (const auto& data : chips)
        if (data) items.push_back(std::make_shared<KOZNewOfferDetailCategoryModel>(*data, single));

    std::optional<CGFloat> collectionHeight;
    if (single) {
        collectionHeight = KOZNewOfferDetailCategoriesModel::singleChipHeight;
    } else if (!chips.empty() && collection) {
        const UIFont font = measuringFont();
        const CGFloat lineHeight = font.lineHeight();
        const CGFloat width = collection->bounds().size.width / static_cast<CGFloat>(chips.size());
        const TextStyle style{.font = font};
        CGFloat extraLines = 0;
        for (const auto& data : chips) {
            if (!data) continue;
            const CGRect box = TextMeasurer::boundingRect(
                style.apply(data->content()), CGSize{width - 10, std::numeric_limits<CGFloat>::max()});
            extraLines = std::max(extraLines, std::trunc(box.size.height / lineHeight - 1));
        }
        collectionHeight = kChipsBaseHeight + extraLines * lineHeight;
    }
    if (collectionHeight) {
        if (height) height->setConstant(*collectionHeight);
        // The collection takes the height the constraint asks for at once,
        // as the layout pass would give it.
        if (collection) {
            CGRect frame = collection->frame();
            frame.size.height = *collectionHeight;
            collection->setFrame(frame);
        }
    }
    layoutIfNeeded();

    if (dataSource) {
        dataSource->removeAllSections();
        dataSource->addSection(std::make_shared<CollectionViewSection>(0, std::move(items)));
    }
    if (collection) collection->reloadData();
}

std::optional<CGSize> KOZNewOfferDetailCategoriesTableViewCell::sizeForItemAt(UICollectionView& collectionView,
                                                                             UICollectionViewLayout&,
                                                                             const IndexPath&) {
    const CGSize size = collectionView.bounds().size;
    const std::size_t count = model_ ? model_->categories().size() : 1;
    const CGFloat width = size.width / static_cast<CGFloat>(std::max<std::size_t>(count, 1));
    const CGFloat height = (model_ && model_->height > 0) ? model_->height : size.height;
    return CGSize{width, height};
}
