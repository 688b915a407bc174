/*
 * Shows an offer's review summary in one of three rows: its own score with stars and count, a
 * partner's score under the guide's name, or a note that there are no reviews yet. Each model
 * takes what it needs from the offer when it is built, so later changes to the offer do not reach
 * the row. On display a model dequeues its cell and passes itself by reference; the two score
 * cells keep a copy and fill their labels from it. The partner row's button calls back through a
 * handler stored in that copy.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailScoreWithReviewTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/offer_detail/KOZReviewScoreTexts.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

// ---- Models -----------------------------------------------------------------

KOZNewOfferDetailScoreWithReviewModel::KOZNewOfferDetailScoreWithReviewModel(std::shared_ptr<KOZOfferProtocol> offer)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailScoreWithReviewTableViewCell>()),
      score(koz_review_text::roundedScore(offer ? offer->score() : 0)), reviewCount(offer ? offer->reviewsCount() : 0),
      offer(std::move(offer)) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailScoreWithReviewModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto dequeued = cell(tableView, indexPath);
    // The cell comes back as the general type, so it is bound only when it really is this row's
    // class. Otherwise it is returned as it is, without a score.
    if (auto own = std::dynamic_pointer_cast<KOZNewOfferDetailScoreWithReviewTableViewCell>(dequeued))
        own->configureWithModel(*this);
    return dequeued;
}

// The score is the one passed in, not the offer's own, and counts as 0 when absent. A null offer
// is accepted and gives a review count of 0.
KOZNewOfferDetailScoreWithReviewFor3rdPartyModel::KOZNewOfferDetailScoreWithReviewFor3rdPartyModel(
    std::shared_ptr<KOZOfferProtocol> offer, std::optional<double> istanbulScore,
    std::function<void()> buttonActionHandler)
    : TableViewCellModel(std::string(kKOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell)),
      buttonActionHandler(std::move(buttonActionHandler)), score(istanbulScore.value_or(0)),
      reviewCount(offer ? offer->reviewsCount() : 0), offer(std::move(offer)) {
    // The parameter hides the member of the same name and has been moved from by now, so this-> is
    // needed to reach the offer.
    const auto guide = this->offer ? this->offer->guide() : nullptr;
    // With a guide named "Mina" this gives "Mina 후기". Without an offer or a guide the name is
    // empty and the text keeps its leading blank.
    guideNameText = (guide ? guide->name() : std::string()) + " 후기";
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailScoreWithReviewFor3rdPartyModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewOfferDetailScoreWithReviewForNothingModel::KOZNewOfferDetailScoreWithReviewForNothingModel()
    : TableViewCellModel(std::string(kKOZNewOfferDetailScoreWithReviewForNothingTableViewCell)) {}

KOZNewOfferDetailScoreWithReviewForNothingModel::KOZNewOfferDetailScoreWithReviewForNothingModel(
    std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailScoreWithReviewForNothingModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailScoreWithReviewForNothingTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// ---- Own reviews --------------------------------------------------------------

void KOZNewOfferDetailScoreWithReviewTableViewCell::buildInterface() {
    auto score = std::make_shared<UILabel>();
    score->setFont(ext::font::bold(20));
    score->setTextColor(ColorName::gray800.color());
    auto stars = StarRatingView::make();
    auto count = std::make_shared<UILabel>();
    count->setFont(ext::font::regular(13));
    count->setTextColor(ColorName::gray600.color());
    // The list's type is spelled out because the three pointers have different types, and a plain
    // braced list could not settle on one.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{score, stars, count})
        contentView()->addSubview(view);
    // Only the score is tied to top and bottom, so the row is 16 + score + 16 high; stars and
    // count are centred on it and add nothing.
    makeConstraints(score, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(16);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-16);
    });
    // Positions run from the score's right edge. A score 30 points wide ends at 46, so the stars
    // span 54 to 134 and the count starts at 142.
    makeConstraints(stars, [&](ConstraintMaker& make) {
        make.width.equalTo(80);
        make.height.equalTo(16);
        make.centerY.equalTo(score->centerYAnchor());
        make.left.equalTo(score->rightAnchor()).offset(8);
    });
    makeConstraints(count, [&](ConstraintMaker& make) {
        make.centerY.equalTo(score->centerYAnchor());
        make.left.equalTo(stars->rightAnchor()).offset(8);
    });
    scoreLabel = score;
    reviewCountLabel = count;
    // Goes through the setter, not a plain assignment, because the setter also switches off input.
    setStarRatingView(stars);
}

// The stars are for display here, so the control is disabled and touches cannot change the rating.
// The cell holds the view weakly; something else, here the content view, must own it. Null clears
// the reference.
void KOZNewOfferDetailScoreWithReviewTableViewCell::setStarRatingView(const std::shared_ptr<StarRatingView>& view) {
    starRatingView_ = view;
    if (view) view->setEnabled(false);
}

void KOZNewOfferDetailScoreWithReviewTableViewCell::configureWithModel(const KOZNewOfferDetailScoreWithReviewModel& model) {
    // The copy makes the cell independent of the caller's object, and the lines below read from
    // it. Label and stars use the same rounded score, so they cannot disagree.
    model_ = model;
    if (auto label = scoreLabel.lock()) label->setText(koz_review_text::scoreText(model_->score));
    if (auto stars = starRatingView_.lock()) stars->setValue(model_->score);
    if (auto label = reviewCountLabel.lock()) label->setText(koz_review_text::spacedReviewCountText(model_->reviewCount));
}

// ---- Partner score ------------------------------------------------------------

void KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell::buildInterface() {
    auto name = std::make_shared<UILabel>();
    name->setFont(ext::font::medium(14));
    name->setTextColor(ColorName::gray800.color());
    auto score = std::make_shared<UILabel>();
    score->setFont(ext::font::bold(20));
    score->setTextColor(ColorName::red400.color());
    auto event = std::make_shared<UIButton>();
    event->setTitle(std::string("후기 이벤트"), UIControlState::normal);
    event->setAccessibilityIdentifier("offerDetail.partnerReview.event");
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{name, score, event})
        contentView()->addSubview(view);
    makeConstraints(name, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(16);
        make.left.equalToSuperview().offset(16);
    });
    // Name and score together set the row's height: 16 + name + 4 + score + 16. The button is
    // centred beside them and has no part in it.
    makeConstraints(score, [&](ConstraintMaker& make) {
        make.top.equalTo(name->bottomAnchor()).offset(4);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-16);
    });
    makeConstraints(event, [](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.right.equalToSuperview().offset(-16);
    });
    connectAction(*this, *event, &KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell::reviewEventButtonAction);
    guideNameLabel = name;
    scoreLabel = score;
}

void KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell::configureWithModel(
    const KOZNewOfferDetailScoreWithReviewFor3rdPartyModel& model) {
    // Copies the model together with its button handler, which reviewEventButtonAction reads
    // later. The review count is carried along but not shown in this row.
    model_ = model;
    if (auto label = guideNameLabel.lock()) label->setText(model_->guideNameText);
    if (auto label = scoreLabel.lock()) label->setText(koz_review_text::scoreText(model_->score));
}

void KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell::reviewEventButtonAction(UIControl&) {
    // A tap before the first binding, or on a model without a handler, does nothing.
    if (!model_ || !model_->buttonActionHandler) return;
    // A copy: the handler may rebuild the table and rebind this cell.
    auto handler = model_->buttonActionHandler;
    // Comes last, and nothing of the cell is used after it, as the call may have given the cell
    // another model.
    handler();
}

// ---- No reviews yet -----------------------------------------------------------

void KOZNewOfferDetailScoreWithReviewForNothingTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::medium(14));
    title->setTextColor(ColorName::gray800.color());
    title->setText("아직 후기가 없어요");
    auto event = std::make_shared<UIButton>();
    event->setTitle(std::string("첫 후기 이벤트"), UIControlState::normal);
    event->setAccessibilityIdentifier("offerDetail.firstReview.event");
    contentView()->addSubview(title);
    contentView()->addSubview(event);
    // The title alone sets the height: a label 18 points high makes a row of 16 + 18 + 16 = 50.
    // The button is centred in whatever results.
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(16);
        make.left.equalToSuperview().offset(16);
        make.bottom.equalToSuperview().offset(-16);
    });
    makeConstraints(event, [](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.right.equalToSuperview().offset(-16);
    });
    connectAction(*this, *event, &KOZNewOfferDetailScoreWithReviewForNothingTableViewCell::reviewEventButtonAction);
}

void KOZNewOfferDetailScoreWithReviewForNothingTableViewCell::reviewEventButtonAction(UIControl&) {
    // The whole row is the way in (the screen decides); the button itself stays quiet.
}
