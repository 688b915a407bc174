#include "traveler/features/home/rows/KOZMainV2BannerCells.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"

KOZMainV2TopScrolledBannerCollectionViewCellModel::KOZMainV2TopScrolledBannerCollectionViewCellModel(
    std::shared_ptr<KOZBannerProtocol> banner)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZMainV2TopScrolledBannerCollectionViewCell>()),
      banner(std::move(banner)) {}

std::shared_ptr<UICollectionViewCell> KOZMainV2TopScrolledBannerCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2TopScrolledBannerCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2TopScrolledBannerCollectionViewCell::KOZMainV2TopScrolledBannerCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_WIDTH()}) {}

void KOZMainV2TopScrolledBannerCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(contentView()->bounds());
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    imageView = image;
}

std::optional<std::string> KOZMainV2TopScrolledBannerCollectionViewCell::imageUrl(const KOZBannerProtocol* banner) {
    return firstPhotoMediumUrl(banner);
}

void KOZMainV2TopScrolledBannerCollectionViewCell::setBanner(std::shared_ptr<KOZBannerProtocol> banner) {
    banner_ = std::move(banner);
    if (auto image = imageView.lock()) ext::load(*image, imageUrl(banner_.get()));
}

void KOZMainV2TopScrolledBannerCollectionViewCell::configureWithModel(
    const KOZMainV2TopScrolledBannerCollectionViewCellModel& value) {
    model = value;
    setBanner(value.banner);
}

KOZInsuranceBannerTableViewCellModel::KOZInsuranceBannerTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZInsuranceBannerTableViewCell>()) {}

std::shared_ptr<UITableViewCell> KOZInsuranceBannerTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsuranceBannerTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInsuranceBannerTableViewCellModel>());
    return cell;
}

KOZInsuranceBannerTableViewCell::KOZInsuranceBannerTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 88}) {}

void KOZInsuranceBannerTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>(CGRect{16, 20, bounds().size.width - 32, 20});
    title->setFont(ext::font::semiBold(15));
    title->setTextColor(ColorName::gray800.color());
    title->setText(std::string("해외여행자 보험"));
    contentView()->addSubview(title);
    auto subtitle = std::make_shared<UILabel>(CGRect{16, 46, bounds().size.width - 32, 18});
    subtitle->setFont(ext::font::regular(13));
    subtitle->setTextColor(ColorName::gray600.color());
    subtitle->setText(std::string("여행 전 보험으로 안심하고 떠나세요"));
    contentView()->addSubview(subtitle);
}

void KOZInsuranceBannerTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto highlight = std::make_shared<UIView>(bounds());
    highlight->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = highlight;
    setIsShowBottomLine(false);
}
