#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {
constexpr std::string_view kThemeTile = "KOZCountryCityThemeCollectionViewCell";
}  // namespace

KOZCountryCityThemeCollectionViewCellModel::KOZCountryCityThemeCollectionViewCellModel(
    std::shared_ptr<KOZThemeProtocol> theme)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZCountryCityThemeCollectionViewCell>()), theme(std::move(theme)) {}

std::shared_ptr<UICollectionViewCell> KOZCountryCityThemeCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityThemeCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZCountryCityThemeCollectionViewCell::buildInterface() {
    const auto content = contentView();
    auto photo = std::make_shared<UIImageView>(CGRect{0, 0, 250, 160});
    auto title = std::make_shared<UILabel>(CGRect{0, 168, 250, 22});
    auto subtitle = std::make_shared<UILabel>(CGRect{0, 192, 250, 18});
    auto count = std::make_shared<UILabel>(CGRect{0, 213, 250, 16});
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{photo, title, subtitle, count})
        content->addSubview(view);
    photoImageView = photo;
    titleLabel = title;
    subTitleLabel = subtitle;
    countLabel = count;
}

void KOZCountryCityThemeCollectionViewCell::configure(const KOZCountryCityThemeCollectionViewCellModel& item) {
    model = item;
    auto photo = koz_cells::outlet(photoImageView, kThemeTile, "photoImageView");
    auto title = koz_cells::outlet(titleLabel, kThemeTile, "titleLabel");
    auto subtitle = koz_cells::outlet(subTitleLabel, kThemeTile, "subTitleLabel");
    auto count = koz_cells::outlet(countLabel, kThemeTile, "countLabel");
    const auto& theme = item.theme;
    std::optional<std::string> url;
    if (const auto image = theme ? theme->photo() : nullptr)
        if (const auto urls = image->urls()) url = urls->mobileTheme();
    ext::load(*photo, url);
    title->setText(theme ? theme->title() : std::string());
    subtitle->setText(theme ? theme->subTitle() : std::nullopt);
    count->setText(ext::DecimalString(theme ? theme->offersCount() : 0) + "개");
}
