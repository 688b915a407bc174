#include "traveler/ui/cells/reviews/KOZGuideDetailReviewTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

constexpr std::size_t kBlockShownReviews = 2;
constexpr int kBlockMoreSection = 2;
constexpr CGFloat kBlockEstimatedRowHeight = 400;
constexpr CGFloat kBlockLineInset = 27;

template <class Cell>
std::shared_ptr<Cell> blockCell(UITableView& table, const IndexPath* indexPath) {
    const auto identifier = ext::reuseIdentifier<Cell>();
    auto cell = std::dynamic_pointer_cast<Cell>(indexPath ? table.dequeueReusableCell(identifier, *indexPath)
                                                          : table.dequeueReusableCell(identifier));
    if (!cell) throw std::logic_error("cell registered as \"" + identifier + "\" is of another class");
    return cell;
}

}  // namespace

const std::string& kKOZGuideDetailReviewTableViewCell() {
    static const std::string identifier = "KOZGuideDetailReviewTableViewCell";
    return identifier;
}

std::shared_ptr<KOZGuideReviewTopTableViewCell>& KOZGuideDetailReviewTableViewCell::Static::guideReviewTopSizingCell() {
    static std::shared_ptr<KOZGuideReviewTopTableViewCell> cell;
    return cell;
}
std::shared_ptr<KOZGuideReviewImageTableViewCell>& KOZGuideDetailReviewTableViewCell::Static::guideReviewImageSizingCell() {
    static std::shared_ptr<KOZGuideReviewImageTableViewCell> cell;
    return cell;
}
std::shared_ptr<KOZGuideReviewReplyTableViewCell>& KOZGuideDetailReviewTableViewCell::Static::guideReviewReplySizingCell() {
    static std::shared_ptr<KOZGuideReviewReplyTableViewCell> cell;
    return cell;
}
std::shared_ptr<KOZOfferDetailMoreTableViewCell>& KOZGuideDetailReviewTableViewCell::Static::guideReviewMoreSizingCell() {
    static std::shared_ptr<KOZOfferDetailMoreTableViewCell> cell;
    return cell;
}

void KOZGuideDetailReviewTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    reviewCountLabel = std::make_shared<UILabel>(CGRect{20, 20, width - 40, 24});
    reviewCountLabel->setFont(ext::font::bold(18));
    reviewCountLabel->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(reviewCountLabel);
    tableView = std::make_shared<UITableView>(CGRect{0, 52, width, 0});
    tableView->isScrollEnabled = false;
    contentView()->addSubview(tableView);
    tableViewHeightConstraint = sizeConstraint(tableView, NSLayoutAttribute::height, 0);
}

void KOZGuideDetailReviewTableViewCell::awakeFromNib() {
    KOZCommonTableViewCell::awakeFromNib();
    setupTableView();
}

void KOZGuideDetailReviewTableViewCell::setupTableView() {
    if (!tableView) return;
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->estimatedRowHeight = kBlockEstimatedRowHeight;
    // The interface file tied the inner table to the block.
    auto self = std::dynamic_pointer_cast<KOZGuideDetailReviewTableViewCell>(sharedView());
    tableView->setDataSource(std::weak_ptr<UITableViewDataSource>(self));
    tableView->setDelegate(std::weak_ptr<UITableViewDelegate>(self));
    ext::register_<KOZOfferDetailMoreTableViewCell>(*tableView);
    ext::register_<KOZGuideReviewTopTableViewCell>(*tableView);
    ext::register_<KOZGuideReviewImageTableViewCell>(*tableView);
    ext::register_<KOZGuideReviewReplyTableViewCell>(*tableView);
    Static::guideReviewTopSizingCell() = blockCell<KOZGuideReviewTopTableViewCell>(*tableView, nullptr);
    Static::guideReviewImageSizingCell() = blockCell<KOZGuideReviewImageTableViewCell>(*tableView, nullptr);
    Static::guideReviewReplySizingCell() = blockCell<KOZGuideReviewReplyTableViewCell>(*tableView, nullptr);
    Static::guideReviewMoreSizingCell() = blockCell<KOZOfferDetailMoreTableViewCell>(*tableView, nullptr);
}

void KOZGuideDetailReviewTableViewCell::updateCellWithPhotoReviews(
    const std::vector<std::shared_ptr<KOZReviewProtocol>>& value, std::int64_t reviewsCount) {
    reviews = value;
    if (reviewCountLabel) reviewCountLabel->setText("후기 " + std::to_string(reviewsCount) + "개");
    if (tableView) tableView->reloadData();
}

int KOZGuideDetailReviewTableViewCell::numberOfSections(UITableView&) {
    if (!reviews) return 0;
    if (reviews->size() > kBlockShownReviews) return kBlockMoreSection + 1;
    return static_cast<int>(reviews->size());
}

int KOZGuideDetailReviewTableViewCell::numberOfRowsInSection(UITableView&, int section) {
    if (!reviews) return 0;
    if (section == kBlockMoreSection) return reviews->size() > kBlockShownReviews ? 1 : 0;
    if (section < 0 || static_cast<std::size_t>(section) >= reviews->size()) return 0;
    const auto& review = (*reviews)[static_cast<std::size_t>(section)];
    if (!review) return 1;
    return 1 + (review->photo() ? 1 : 0) + (review->reply() ? 1 : 0);
}

std::shared_ptr<UITableViewCell> KOZGuideDetailReviewTableViewCell::cellForRowAt(UITableView& table,
                                                                               const IndexPath& indexPath) {
    if (indexPath.section == kBlockMoreSection) {
        auto more = blockCell<KOZOfferDetailMoreTableViewCell>(table, &indexPath);
        more->setMoreType(MoreType::guideReview);
        return more;
    }
    const auto section = static_cast<std::size_t>(indexPath.section);
    if (!reviews || indexPath.section < 0 || section >= reviews->size() || !(*reviews)[section])
        return std::make_shared<UITableViewCell>();
    const auto& review = (*reviews)[section];
    const bool photo = review->photo() != nullptr;
    if (indexPath.row == 0) {
        auto head = blockCell<KOZGuideReviewTopTableViewCell>(table, &indexPath);
        head->configureWithModel(KOZGuideReviewTopModel(review));
        return head;
    }
    if (indexPath.row == 1 && photo) {
        auto image = blockCell<KOZGuideReviewImageTableViewCell>(table, &indexPath);
        image->configureWithModel(KOZGuideReviewImageModel(review));
        return image;
    }
    if ((indexPath.row == 1 || indexPath.row == 2) && review->reply()) {
        // The block fills the reply by the reply itself: picture and text; the
        // guide's name stays what the row's interface gives it.
        auto reply = blockCell<KOZGuideReviewReplyTableViewCell>(table, &indexPath);
        reply->setReply(review->reply());
        return reply;
    }
    return std::make_shared<UITableViewCell>();
}

std::shared_ptr<UIView> KOZGuideDetailReviewTableViewCell::viewForFooterInSection(UITableView& table, int section) {
    const CGFloat width = table.bounds().size.width;
    auto footer = std::make_shared<UIView>(CGRect{0, 0, width, footerHeight});
    footer->setBackgroundColor(ColorName::white.color());
    // The count of every review given, not of the sections shown.
    if (reviews && static_cast<int>(reviews->size()) > section + 1) {
        auto line = std::make_shared<UIView>(CGRect{kBlockLineInset, footerHeight - 1, width - kBlockLineInset * 2, 1});
        line->setBackgroundColor(ColorName::gray100.color());
        footer->addSubview(line);
    }
    return footer;
}

std::optional<CGFloat> KOZGuideDetailReviewTableViewCell::heightForFooterInSection(UITableView&, int) {
    return footerHeight;
}

void KOZGuideDetailReviewTableViewCell::didSelectCell(const std::shared_ptr<UITableViewCell>&) {
    auto self = std::dynamic_pointer_cast<UITableViewCell>(sharedView());
    if (auto target = delegate.lock()) target->didSelectCell(self);
}
