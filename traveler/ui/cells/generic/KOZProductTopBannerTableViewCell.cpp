#include "traveler/ui/cells/generic/KOZProductTopBannerTableViewCell.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZTheme.h"

const std::string& kKOZProductTopBannerTableViewCell() {
    static const std::string identifier = "KOZProductTopBannerTableViewCell";
    return identifier;
}

KOZProductTopBannerTableViewCellModel::KOZProductTopBannerTableViewCellModel(std::shared_ptr<KOZThemeProtocol> theme)
    : TableViewCellModel(kKOZProductTopBannerTableViewCell()), theme(std::move(theme)) {}

std::shared_ptr<UITableViewCell> KOZProductTopBannerTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZProductTopBannerTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZProductTopBannerTableViewCell::buildInterface() {
    auto content = contentView();
    auto banner = std::make_shared<UIImageView>();
    banner->setContentMode(UIViewContentMode::scaleAspectFill);
    banner->setClipsToBounds(true);
    auto dimmed = std::make_shared<UIView>();
    dimmed->setBackgroundColor(UIColor::withWhite(0, 0.3));
    auto title = std::make_shared<UILabel>();
    auto detail = std::make_shared<UILabel>();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{banner, dimmed, title, detail})
        content->addSubview(view);
    bannerImageView = banner;
    dimmedView = dimmed;
    titleLabel = title;
    detailLabel = detail;
}

void KOZProductTopBannerTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    setIsShowBottomLine(false);
}

void KOZProductTopBannerTableViewCell::configureWithModel(const KOZProductTopBannerTableViewCellModel& model) {
    model_.emplace(model);
    setTheme(model.theme);
}

void KOZProductTopBannerTableViewCell::setTheme(std::shared_ptr<KOZThemeProtocol> theme) {
    if (!theme) return;
    auto photo = theme->photo();
    const bool pictureOnly = photo && photo->descriptiveImage();
    auto title = titleLabel.lock();
    auto detail = detailLabel.lock();
    if (title) title->setText(pictureOnly ? std::string() : theme->title());
    if (detail) detail->setText(pictureOnly ? std::optional<std::string>("") : theme->subTitle());
    if (auto dimmed = dimmedView.lock()) dimmed->setHidden(pictureOnly);
    std::optional<std::string> url;
    if (photo)
        if (auto urls = photo->urls()) url = urls->mobileTheme();
    if (auto banner = bannerImageView.lock()) ext::load(*banner, url);
    theme_ = std::move(theme);
}
