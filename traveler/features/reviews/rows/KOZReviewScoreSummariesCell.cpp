/*
 * Counts reviews per score and draws them as five bars with numbers under an information line. The
 * model's constructor does the arithmetic: it folds the summaries into five counts, adds those
 * into a total and prepares the information line. The cell builds its labels and bars in
 * buildInterface, and configureWithModel fills them from count() and totalCount. Rows run from the
 * highest score down, so both methods turn a row into a score with 5 - row and must stay in step.
 */
#include "traveler/features/reviews/rows/KOZReviewScoreSummariesCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZPreferredTravelConcept.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/kit/chart/KOZLineChartView.h"

#include <algorithm>
#include <limits>

// The string is made on the first call, so even a caller that runs during static initialization
// gets a finished identifier.
const std::string& kKOZReviewScoreSummariesCell() {
    static const std::string identifier = "KOZReviewScoreSummariesCell";
    return identifier;
}

KOZReviewScoreSummariesModel::KOZReviewScoreSummariesModel(
    std::optional<std::string> text, std::shared_ptr<KOZPreferredTravelConceptProtocol> preferredTravelConcept,
    std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>> reviewScoreSummaries)
    : TableViewCellModel(kKOZReviewScoreSummariesCell()), text(std::move(text)),
      reviewScoreSummaries(std::move(reviewScoreSummaries)), preferredTravelConcept(std::move(preferredTravelConcept)) {
    // Without summaries the constructor ends here, so the information line stays none too, even
    // when a travel concept was given.
    if (!this->reviewScoreSummaries) return;
    // This array runs from score 1 upwards, the reverse of the row order in the cell.
    std::int64_t* counts[] = {&score1Count, &score2Count, &score3Count, &score4Count, &score5Count};
    for (const auto& summary : *this->reviewScoreSummaries) {
        if (!summary) continue;
        const auto score = summary->score();
        // The range check keeps the index inside the array: a score of 4 goes to counts[3], which
        // is score4Count. The value is assigned, not added, so entries of 3 and then 7 for one
        // score leave 7. Raising negative counts to 0 also keeps the overflow test below valid,
        // because max - totalCount cannot overflow while the total is never negative.
        if (score >= 1 && score <= 5) *counts[score - 1] = std::max<std::int64_t>(summary->count(), 0);
    }
    // The whole is what the five bars show, so no bar's share can pass it;
    // a server's absurd counts stop at the largest total instead of
    // overflowing.
    for (const auto* count : counts)
        totalCount = *count > std::numeric_limits<std::int64_t>::max() - totalCount
                         ? std::numeric_limits<std::int64_t>::max()
                         : totalCount + *count;

    if (!this->preferredTravelConcept) return;
    TextStyle bold;
    bold.name = "bold";
    bold.font = ext::font::semiBold(14);
    bold.color = ColorName::blue500.color();
    // A copy of bold under another name, so both pieces share the semibold 14 font and the blue500
    // colour.
    TextStyle regular = bold;
    regular.name = "regular";
    // An age group of 30 with the purpose "가족" gives "30대, 가족"; without a purpose the text ends
    // after the comma and blank.
    const std::string group = std::to_string(this->preferredTravelConcept->ageGroup()) + "대, " +
                              this->preferredTravelConcept->purpose().value_or("");
    preferredTravelConceptText = TextStyle::join({{group, bold}, {"의 구매가 가장 많은 상품", regular}});
}

std::int64_t KOZReviewScoreSummariesModel::count(int score) const {
    switch (score) {
        case 5: return score5Count;
        case 4: return score4Count;
        case 3: return score3Count;
        case 2: return score2Count;
        case 1: return score1Count;
        default: return 0;
    }
}

std::shared_ptr<UITableViewCell> KOZReviewScoreSummariesModel::cellForTableView(UITableView& tableView,
                                                                                const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewScoreSummariesCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZReviewScoreSummariesModel>());
    return cell;
}

void KOZReviewScoreSummariesCell::buildInterface() {
    auto content = contentView();
    const CGFloat width = SCREEN_WIDTH();
    auto info = std::make_shared<UILabel>(CGRect{20, 20, width - 40, 20});
    content->addSubview(info);
    infoLabel = info;
    for (int row = 0; row < 5; ++row) {
        // The rows start at 52, 74, 96, 118 and 140, so the last one ends at 156, above the
        // separator at 170.
        const CGFloat y = 52 + 22 * row;
        auto caption = std::make_shared<UILabel>(CGRect{20, y, 30, 16});
        caption->setFont(ext::font::regular(12));
        caption->setTextColor(ColorName::gray400.color());
        caption->setText(std::to_string(5 - row) + "점");
        content->addSubview(caption);
        // The bar ends at 56 + width - 136 = width - 80, ten points before the count label. Being
        // 6 high and 5 down, it sits in the middle of the 16 point row.
        auto chart = KOZLineChartView::make(CGRect{56, y + 5, width - 136, 6});
        content->addSubview(chart);
        auto count = std::make_shared<UILabel>(CGRect{width - 70, y, 50, 16});
        count->setFont(ext::font::regular(12));
        count->setTextColor(ColorName::gray800.color());
        count->setTextAlignment(NSTextAlignment::right);
        content->addSubview(count);
        ratingLabels[static_cast<std::size_t>(row)] = count;
        ratingLineCharts[static_cast<std::size_t>(row)] = chart;
    }
    auto line = std::make_shared<UIView>(CGRect{0, 170, width, 1});
    line->setBackgroundColor(ColorName::gray200.color());
    content->addSubview(line);
    // The height starts at one point; awakeFromNib finds the constraint again through the weak
    // member and thins the line to one device pixel.
    auto height = std::make_shared<NSLayoutConstraint>(line, NSLayoutAttribute::height, NSLayoutRelation::equal,
                                                       nullptr, NSLayoutAttribute::notAnAttribute, 1, 1);
    NSLayoutConstraint::activate({height});
    separateLineViewHeightConstraint = height;
}

void KOZReviewScoreSummariesCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    if (auto height = separateLineViewHeightConstraint.lock()) height->setConstant(1.0 / UIWindow::screenScale());
}

// A null model is allowed: it shows 0 in all five labels, passes 0 to the bars and hides the
// information line.
void KOZReviewScoreSummariesCell::configureWithModel(const std::shared_ptr<KOZReviewScoreSummariesModel>& value) {
    model = value;
    for (int row = 0; row < 5; ++row) {
        const int score = 5 - row;
        if (auto label = ratingLabels[static_cast<std::size_t>(row)].lock())
            label->setText(std::to_string(value ? value->count(score) : 0));
    }
    if (auto info = infoLabel.lock()) {
        if (value && value->preferredTravelConceptText) {
            info->setAttributedText(*value->preferredTravelConceptText);
        } else {
            // A reused cell may still hold the line of an earlier model, so the text is cleared as
            // well as hidden.
            info->setText(std::nullopt);
        }
        info->setHidden(!value || !value->preferredTravelConceptText);
    }
    // Taken before the loop, with the flag set only after it, so all five bars get the same
    // choice.
    const bool animate = !isShowedChart;
    for (int row = 0; row < 5; ++row) {
        // With counts of 6, 3, 1, 0 and 0 the first bar gets 6 of 10. The total is 0 when there
        // are no reviews, so updateLine has to accept a whole of zero.
        if (auto chart = ratingLineCharts[static_cast<std::size_t>(row)].lock())
            chart->updateLine(value ? value->count(5 - row) : 0, value ? value->totalCount : 0, animate);
    }
    isShowedChart = true;
}
