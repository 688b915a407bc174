/*
 * Shows one review hit as a title line above a message of up to two lines. The model dequeues a
 * cell and hands itself over; the cell stores a copy and writes both texts into labels that were
 * laid out beforehand and are held weakly.
 */
#include "traveler/features/search/rows/KOZNewSearchUnifiedReviewTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/search/KOZSearch.h"

KOZNewSearchUnifiedReviewTableViewCellModel::KOZNewSearchUnifiedReviewTableViewCellModel(
    std::shared_ptr<KOZSearchReviewProtocol> review)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedReviewTableViewCell>()), review(std::move(review)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedReviewTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedReviewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedReviewTableViewCell::KOZNewSearchUnifiedReviewTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedReviewTableViewCell::buildInterface() {
    // Both labels keep 16 points free on each side, so at width 375 they are 343 wide.
    const CGFloat width = bounds().size.width;
    auto title = std::make_shared<UILabel>(CGRect{16, 16, width - 32, 20});
    title->setFont(ext::font::medium(14));
    title->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(title);
    titleLabel = title;

    // Starts 4 points below the title, which ends at 16 + 20 = 36.
    auto message = std::make_shared<UILabel>(CGRect{16, 40, width - 32, 40});
    message->setFont(ext::font::regular(13));
    message->setTextColor(ColorName::gray600.color());
    message->setNumberOfLines(2);
    contentView()->addSubview(message);
    messageLabel = message;
}

// Both labels are written on every bind. A null review, or one without a message, clears the text,
// so a reused row doesn't show an earlier review's words. The title is set as plain text, with no
// tag or entity handling here.
void KOZNewSearchUnifiedReviewTableViewCell::configureWithModel(const KOZNewSearchUnifiedReviewTableViewCellModel& value) {
    model = value;
    const auto& review = value.review;
    if (auto label = titleLabel.lock())
        label->setText(review ? std::optional<std::string>(review->searchTitle()) : std::nullopt);
    if (auto label = messageLabel.lock()) label->setText(review ? review->message() : std::nullopt);
}
