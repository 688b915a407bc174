/*
 * Shows an offer's average score, its stars and its review count in one row. The model holds
 * finished texts and, when the table asks for a cell, passes itself through configureWithModel to
 * setModel, which writes to the views. buildInterface creates those views and leaves only weak
 * references in the cell, since the content view owns them. It has to run before awakeFromNib,
 * which reaches the stars through such a reference to switch them off.
 */
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3SimpleReviewTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

KOZOfferDetailV3SimpleReviewTableViewCellModel::KOZOfferDetailV3SimpleReviewTableViewCellModel(
    double averageScore, NSAttributedString averageScoreString, NSAttributedString totalReviewCountString)
    : TableViewCellModel(ext::reuseIdentifier<KOZOfferDetailV3SimpleReviewTableViewCell>()),
      averageScore(averageScore), averageScoreString(std::move(averageScoreString)),
      totalReviewCountString(std::move(totalReviewCountString)) {}

std::shared_ptr<UITableViewCell> KOZOfferDetailV3SimpleReviewTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZOfferDetailV3SimpleReviewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZOfferDetailV3SimpleReviewTableViewCell::buildInterface() {
    auto score = std::make_shared<UILabel>();
    auto stars = StarRatingView::make();
    auto count = std::make_shared<UILabel>();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{score, stars, count})
        contentView()->addSubview(view);
    // The score on the left, as wide as its text; the stars and the count
    // stacked beside it, the count to the right margin.
    score->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
    // The score is pinned at both top and bottom, so its height plus 32 gives the row's height.
    // The stars and the count have no bottom constraint and do not stretch the row.
    makeConstraints(score, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(16);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-16);
    });
    makeConstraints(stars, [&](ConstraintMaker& make) {
        make.width.equalTo(100);
        make.height.equalTo(20);
        make.top.equalToSuperview().offset(20);
        make.left.equalTo(score->rightAnchor()).offset(12);
    });
    makeConstraints(count, [&](ConstraintMaker& make) {
        make.top.equalTo(stars->bottomAnchor()).offset(4);
        make.left.equalTo(score->rightAnchor()).offset(12);
        make.right.equalToSuperview().offset(-16);
    });
    averageScoreLabel = score;
    averageScoreStarRatingView = stars;
    totalReviewCountLabel = count;
}

void KOZOfferDetailV3SimpleReviewTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto stars = averageScoreStarRatingView.lock()) stars->setEnabled(false);
}

void KOZOfferDetailV3SimpleReviewTableViewCell::setModel(
    std::optional<KOZOfferDetailV3SimpleReviewTableViewCellModel> model) {
    if (!model) return;
    // Stored first because the parameter is moved from here; the lines below read the stored copy.
    model_ = std::move(model);
    if (auto label = averageScoreLabel.lock()) label->setAttributedText(model_->averageScoreString);
    if (auto label = totalReviewCountLabel.lock()) label->setAttributedText(model_->totalReviewCountString);
    // The stars take the number just as the model carries it, while averageScoreString in
    // koz_review_text rounds its text: 4.25 reads "4.3" beside stars set to 4.25.
    if (auto stars = averageScoreStarRatingView.lock()) stars->setValue(model_->averageScore);
}
