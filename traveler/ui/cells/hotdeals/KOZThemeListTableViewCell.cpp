/*
 * Draws a theme as a photo with a title and a subtitle over it. The table asks the model for a
 * cell; the model dequeues one and passes itself to be copied, and the cell hands the theme to
 * setTheme(), which fills the two labels and loads the photo. buildInterface() has to run before
 * that, because the drawing goes through weak outlets it connects, and an outlet that is not there
 * is skipped silently.
 */
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZThemeListTableViewCellModel::KOZThemeListTableViewCellModel(std::shared_ptr<KOZThemeProtocol> theme)
    : TableViewCellModel(ext::reuseIdentifier<KOZThemeListTableViewCell>()), theme(std::move(theme)) {}

std::shared_ptr<UITableViewCell> KOZThemeListTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                 const IndexPath& indexPath) {
    auto cell = dequeue<KOZThemeListTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZThemeListTableViewCell::buildInterface() {
    auto content = contentView();
    auto image = std::make_shared<UIImageView>();
    auto title = std::make_shared<UILabel>();
    auto detail = std::make_shared<UILabel>();
    title->setFont(ext::font::bold(18));
    detail->setFont(ext::font::regular(14));
    title->setTextColor(UIColor::white());
    detail->setTextColor(UIColor::white());
    using A = NSLayoutAttribute;
    // The order of the list is the stacking order: the image is added first, so both labels lie on
    // top of it. addSubview() also makes the content view an owner of each view, which the weak
    // outlets set at the end rely on.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{image, title, detail}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
        pinConstraint(view, A::left, content, A::left, 20);
        pinConstraint(content, A::right, view, A::right, 20);
    }
    // The photo fills the row; the texts lie over its lower part.
    pinConstraint(image, A::top, content, A::top, 10);
    sizeConstraint(image, A::height, 180);
    pinConstraint(detail, A::bottom, image, A::bottom, -20);
    pinConstraint(title, A::bottom, detail, A::top, -4);
    // Closes the vertical chain, so the content is 10 + 180 + 10 = 200 high whatever the texts
    // are.
    topViewBottomSpaceConstraint = pinConstraint(content, A::bottom, image, A::bottom, 10);
    backgroundImageView = image;
    titleLabel = title;
    detailLabel = detail;
}

void KOZThemeListTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto highlight = std::make_shared<UIView>();
    highlight->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = highlight;
    setIsShowBottomLine(false);
}

void KOZThemeListTableViewCell::configureWithModel(const KOZThemeListTableViewCellModel& model) {
    model_ = model;
    if (model.theme) setTheme(model.theme);
}

void KOZThemeListTableViewCell::setTheme(const std::shared_ptr<KOZThemeProtocol>& theme) {
    if (!theme) return;  // a row's theme is never cleared
    if (auto label = titleLabel.lock()) label->setText(theme->title());
    if (auto label = detailLabel.lock()) label->setText(theme->subTitle());
    if (auto image = backgroundImageView.lock()) {
        const auto photo = theme->photo();
        const auto urls = photo ? photo->urls() : nullptr;
        // A theme without a photo or urls still goes to the loader, with no address; skipping the
        // call would leave a reused row's image view untouched.
        ext::load(*image, urls ? urls->mobileTheme() : std::nullopt);
    }
    theme_ = theme;
}
