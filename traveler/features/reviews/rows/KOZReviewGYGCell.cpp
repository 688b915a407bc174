/*
 * Turns one partner review into a table row. The model reads the score and works out the day once
 * in its constructor, then builds the styled title, message and info line whenever the cell asks
 * for them. cellForTableView dequeues a cell and hands it the model, and configureWithModel copies
 * the model's texts and stars into the subviews that buildInterface made. The cell holds those
 * subviews weakly, since the content view owns them, so each use locks the pointer first.
 */
#include "traveler/features/reviews/rows/KOZReviewGYGCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/reviews/internal/KOZReviewDetailSupport.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <charconv>
#include <cmath>

const std::string kKOZReviewGYGCell = "KOZReviewGYGCell";

namespace {

constexpr CGFloat kGYGRowInset = 16;

// Without a lineSpacing the style's own spacing is left as it is, which info() relies on for its
// single line.
TextStyle gygStyle(const UIFont& font, std::optional<float> lineSpacing) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::colorName(style, ColorName::gray800);
    if (lineSpacing) ext::textStyle::lineSpacing(style, *lineSpacing);
    return style;
}

// Trimmed first, then the partner's line-break tags taken out, so blanks
// next to a tag at either end stay.
std::string gygCleaned(std::string_view text) {
    // For example "  <br/> Good " is trimmed to "<br/> Good" and then becomes " Good", with the
    // inner blank kept.
    auto cleaned = ext::trimWhiteSpaceAndNewLine(text);
    ext::replace(cleaned, "<br/>", "");
    return cleaned;
}

// The whole text as a finite number, else none.
std::optional<double> gygSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and ignores the locale. "1700000000" passes,
    // "1700000000s" fails because stop falls short of end, and an empty text gives an error. "inf"
    // and "nan" do parse, which is why the finite check is needed too.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

KOZReviewGYGModel::KOZReviewGYGModel(std::shared_ptr<KOZIstanbulReviewProtocol> review)
    : TableViewCellModel(kKOZReviewGYGCell), review(std::move(review)) {
    // The parameter has been moved from in the initializer list, so the body must read the member
    // through this->; the bare name would be an empty pointer.
    score = this->review ? this->review->score() : 0;
    // Set first, so a missing or unreadable time leaves an empty string here rather than no value.
    createdAt = std::string();
    const auto written = this->review ? this->review->createdAt() : std::nullopt;
    if (const auto seconds = written ? gygSeconds(*written) : std::nullopt)
        createdAt = koz_review_detail::reviewDay(*seconds);
}

std::optional<NSAttributedString> KOZReviewGYGModel::title() const {
    // A missing review is read as an empty title, so it ends as none just like a title of blanks
    // or a lone tag.
    const auto cleaned = gygCleaned(review ? review->title() : std::string());
    if (cleaned.empty()) return std::nullopt;
    return gygStyle(ext::font::semiBold(14), 2).apply(cleaned);
}

std::optional<NSAttributedString> KOZReviewGYGModel::message() const {
    const auto text = review ? review->message() : std::nullopt;
    if (!text) return std::nullopt;
    return gygStyle(ext::font::regular(14), 2).apply(gygCleaned(*text));
}

NSAttributedString KOZReviewGYGModel::info() const {
    const auto name = review ? review->username() : std::nullopt;
    const auto plain = gygStyle(ext::font::regular(12), std::nullopt);
    // The pieces hold views of their text, not copies. name and createdAt outlive the join below;
    // a piece made from a temporary string would dangle.
    std::vector<std::pair<std::string_view, TextStyle>> pieces;
    if (name) pieces.emplace_back(*name, gygStyle(ext::font::semiBold(12), std::nullopt));
    if (createdAt) {
        pieces.emplace_back(" ∙ ", plain);
        pieces.emplace_back(*createdAt, plain);
    }
    return TextStyle::join(pieces);
}

std::shared_ptr<UITableViewCell> KOZReviewGYGModel::cellForTableView(UITableView& tableView,
                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewGYGCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZReviewGYGModel>());
    return cell;
}

// The height of 140 holds the frames that buildInterface sets, the lowest of which ends at 114 +
// 16 = 130.
KOZReviewGYGCell::KOZReviewGYGCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 140}) {}

void KOZReviewGYGCell::buildInterface() {
    // A cell 375 points wide leaves 375 - 2 * 16 = 343 for the labels.
    const CGFloat width = bounds().size.width - 2 * kGYGRowInset;
    auto content = contentView();
    auto label = [&](CGFloat y, CGFloat height, int lines) {
        auto made = std::make_shared<UILabel>(CGRect{kGYGRowInset, y, width, height});
        made->setNumberOfLines(lines);
        made->setTextColor(ColorName::gray800.color());
        content->addSubview(made);
        return made;
    };
    titleLabel = label(20, 20, 0);
    auto stars = StarRatingView::make(CGRect{kGYGRowInset, 46, 80, 14});
    stars->setEnabled(false);
    content->addSubview(stars);
    ratingView = stars;
    contentLabel = label(68, 40, 0);
    infoLabel = label(114, 16, 1);
}

void KOZReviewGYGCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The line is one device pixel thick, for example 1/3 of a point at a screen scale of 3.
    bottomSeparatorFrame = CGRect{kGYGRowInset, 0, SCREEN_WIDTH() - 2 * kGYGRowInset, 1.0 / UIWindow::screenScale()};
    // bottomBorder is used without a check, so it must exist by the time the base class's
    // awakeFromNib returns.
    bottomBorder->setBackgroundColor(ColorName::gray400.color());
    for (const auto& weak : {contentLabel, infoLabel, titleLabel})
        if (auto label = weak.lock()) label->setText(std::nullopt);
    setIsShowBottomLine(true);
}

void KOZReviewGYGCell::configureWithModel(std::shared_ptr<KOZReviewGYGModel> newModel) {
    model = std::move(newModel);
    // A null model is stored, but the labels and stars are left as they were.
    if (!model) return;
    if (auto label = titleLabel.lock()) label->setAttributedText(model->title());
    if (auto stars = ratingView.lock()) stars->setValue(model->score.value_or(0));
    if (auto label = contentLabel.lock()) label->setAttributedText(model->message());
    if (auto label = infoLabel.lock()) label->setAttributedText(model->info());
}
