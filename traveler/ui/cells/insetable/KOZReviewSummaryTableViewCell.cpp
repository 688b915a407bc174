#include "traveler/ui/cells/insetable/KOZReviewSummaryTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/chart/KOZLineChartView.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <numeric>
#include <string>

namespace {
// The bars leave 81 points on their left (the rating's name) and 71 on
// their right (the count).
CGFloat barWidth() { return SCREEN_WIDTH() - 81 - 71; }
}  // namespace

KOZReviewSummaryTableViewCellModel::KOZReviewSummaryTableViewCellModel(CGFloat score, NSAttributedString scoreString,
                                                                       std::vector<std::int64_t> ratingCounts,
                                                                       NSAttributedString preferredTravelConcept,
                                                                       const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZReviewSummaryTableViewCell>()), Insetable(inset), score(score),
      scoreString(std::move(scoreString)), ratingCounts(std::move(ratingCounts)),
      preferredTravelConcept(std::move(preferredTravelConcept)) {}

std::int64_t KOZReviewSummaryTableViewCellModel::totalCount() const {
    return std::accumulate(ratingCounts.begin(), ratingCounts.end(), std::int64_t{0});
}

std::shared_ptr<UITableViewCell> KOZReviewSummaryTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewSummaryTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZReviewSummaryTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto main = std::make_shared<UIView>();
    main->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(main);
    mainViewLeadingConstraint = pinConstraint(main, A::leading, content, A::leading);
    mainViewTrailingConstraint = pinConstraint(content, A::trailing, main, A::trailing);
    mainViewTopConstraint = pinConstraint(main, A::top, content, A::top);
    mainViewBottomConstraint = pinConstraint(content, A::bottom, main, A::bottom);

    auto score = std::make_shared<UILabel>();
    auto stars = StarRatingView::make();
    auto travelConcept = std::make_shared<UILabel>();
    travelConcept->setNumberOfLines(0);
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(4);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{score, stars, travelConcept, stack}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        main->addSubview(view);
        pinConstraint(view, A::left, main, A::left);
    }
    pinConstraint(score, A::top, main, A::top);
    pinConstraint(stars, A::top, score, A::bottom, 4);
    pinConstraint(travelConcept, A::top, stars, A::bottom, 12);
    pinConstraint(stack, A::top, travelConcept, A::bottom, 16);
    pinConstraint(main, A::bottom, stack, A::bottom);
    // One rating row per score, best first: its name, its bar, its count.
    for (int rating = 5; rating >= 1; --rating) {
        auto row = std::make_shared<UIView>();
        auto name = std::make_shared<UILabel>();
        name->setText(std::to_string(rating) + "점");
        name->setFont(ext::font::regular(12));
        name->setTextColor(ColorName::gray500.color());
        auto bar = KOZLineChartView::make();
        bar->setTag(TAG_LINECHART_VIEW);
        auto count = std::make_shared<UILabel>();
        count->setTag(TAG_COUNT_LABEL);
        count->setFont(ext::font::regular(12));
        count->setTextColor(ColorName::gray500.color());
        for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{name, bar, count}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            row->addSubview(view);
        }
        sizeConstraint(row, A::height, 18);
        pinConstraint(name, A::left, row, A::left);
        pinConstraint(bar, A::left, row, A::left, 81);
        pinConstraint(bar, A::centerY, row, A::centerY);
        sizeConstraint(bar, A::height, 6);
        pinConstraint(count, A::left, bar, A::right, 8);
        stack->addArrangedSubview(row);
    }
    stackView = stack;
    mainView = main;
    scoreLabel = score;
    scoreRatingView = stars;
    preferredTravelConceptLabel = travelConcept;
}

void KOZReviewSummaryTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto stack = stackView.lock();
    if (!stack) return;
    for (const auto& row : stack->arrangedSubviews()) {
        auto bar = std::dynamic_pointer_cast<KOZLineChartView>(row->viewWithTag(TAG_LINECHART_VIEW));
        if (!bar) continue;
        bar->layer().cornerRadius = 2;
        bar->layer().masksToBounds = true;
        makeConstraints(bar, [](ConstraintMaker& make) { make.width.equalTo(barWidth()); });
        // The width the constraint gives, for the bar to measure itself by.
        bar->setFrame({81, bar->frame().origin.y, barWidth(), 6});
    }
}

void KOZReviewSummaryTableViewCell::setModel(std::optional<KOZReviewSummaryTableViewCellModel> model) {
    if (!model) return;
    model_ = std::move(model);
    if (auto label = scoreLabel.lock()) label->setAttributedText(model_->scoreString);
    if (auto label = preferredTravelConceptLabel.lock()) label->setAttributedText(model_->preferredTravelConcept);
    if (auto stars = scoreRatingView.lock()) stars->setValue(model_->score);
    if (auto stack = stackView.lock()) {
        const auto total = model_->totalCount();
        const auto& counts = model_->ratingCounts;
        const auto rows = stack->arrangedSubviews();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto bar = std::dynamic_pointer_cast<KOZLineChartView>(rows[i]->viewWithTag(TAG_LINECHART_VIEW));
            auto label = std::dynamic_pointer_cast<UILabel>(rows[i]->viewWithTag(TAG_COUNT_LABEL));
            const std::int64_t count = i < counts.size() ? counts[i] : 0;
            if (bar) bar->updateLine(count, total, !isShowedChartView_);
            if (label) label->setText(ext::DecimalString(count));
        }
    }
    isShowedChartView_ = true;
    updateConstraints();
}

void KOZReviewSummaryTableViewCell::updateConstraints() {
    if (model_) {
        setConstant(mainViewLeadingConstraint, model_->inset.left);
        setConstant(mainViewTrailingConstraint, model_->inset.right);
        setConstant(mainViewTopConstraint, model_->inset.top);
        setConstant(mainViewBottomConstraint, model_->inset.bottom);
    }
    KOZTableViewCell::updateConstraints();
}
