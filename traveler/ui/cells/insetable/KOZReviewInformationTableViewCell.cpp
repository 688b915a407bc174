#include "traveler/ui/cells/insetable/KOZReviewInformationTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

KOZReviewInformationTableViewCellModel::StarImages KOZReviewInformationTableViewCellModel::image(ReviewType type) {
    const bool kozuna = type == ReviewType::kozuna;
    return {UIImage::named("icRatingStar12X12NotFilledGray200"),
            UIImage::named(kozuna ? "icRatingStar12X12HalfFilledBlue400" : "icRatingStar12X12HalfFilledRed500"),
            UIImage::named(kozuna ? "icRatingStar12X12FilledBlue400" : "icRatingStar12X12FilledRed500")};
}

KOZReviewInformationTableViewCellModel::KOZReviewInformationTableViewCellModel(ReviewType type,
                                                                               NSAttributedString reviewerName,
                                                                               CGFloat reviewerScore,
                                                                               NSAttributedString reviewDescription,
                                                                               const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZReviewInformationTableViewCell>()), Insetable(inset), type(type),
      reviewerName(std::move(reviewerName)), reviewerScore(reviewerScore),
      reviewDescription(std::move(reviewDescription)) {}

std::shared_ptr<UITableViewCell> KOZReviewInformationTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewInformationTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZReviewInformationTableViewCell::buildInterface() {
    auto main = std::make_shared<UIView>();
    auto stars = StarRatingView::make();
    auto name = std::make_shared<UILabel>();
    auto description = std::make_shared<UILabel>();
    description->setNumberOfLines(0);
    contentView()->addSubview(main);
    main->addSubview(stars);
    main->addSubview(name);
    main->addSubview(description);
    mainView = main;
    reviewStarRatingView = stars;
    reviewerNameLabel = name;
    reviewDescriptionLabel = description;
}

void KOZReviewInformationTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto main = mainView.lock();
    auto stars = reviewStarRatingView.lock();
    auto name = reviewerNameLabel.lock();
    auto description = reviewDescriptionLabel.lock();
    if (!main || !stars || !name || !description) return;
    stars->setEnabled(false);
    makeConstraints(main, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
    makeConstraints(stars, [](ConstraintMaker& make) {
        make.width.equalTo(64);
        make.height.equalTo(12);
        make.top.equalToSuperview().offset(7);
        make.left.equalToSuperview();
    });
    makeConstraints(name, [&](ConstraintMaker& make) {
        make.height.equalTo(24);
        make.top.equalToSuperview();
        make.right.equalToSuperview();
        make.left.equalTo(stars->rightAnchor()).offset(4);
    });
    makeConstraints(description, [&](ConstraintMaker& make) {
        make.top.equalTo(name->bottomAnchor()).offset(4);
        make.bottom.equalToSuperview();
        make.left.equalToSuperview();
        make.right.equalToSuperview();
    });
}

void KOZReviewInformationTableViewCell::setModel(std::optional<KOZReviewInformationTableViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    if (auto stars = reviewStarRatingView.lock()) {
        auto images = KOZReviewInformationTableViewCellModel::image(model_->type);
        stars->setEmptyStarImage(images.empty);
        stars->setHalfStarImage(images.half);
        stars->setFilledStarImage(images.filled);
        stars->setValue(model_->reviewerScore);
    }
    if (auto name = reviewerNameLabel.lock()) name->setAttributedText(model_->reviewerName);
    if (auto description = reviewDescriptionLabel.lock()) description->setAttributedText(model_->reviewDescription);
    if (auto main = mainView.lock()) {
        auto inset = model_->inset;
        ::updateConstraints(main, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
    }
}
