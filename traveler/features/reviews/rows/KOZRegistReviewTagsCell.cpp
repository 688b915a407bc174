#include "traveler/features/reviews/rows/KOZRegistReviewTagsCell.h"


#include "platform/text/UnicodeText.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <cstddef>

KOZRegistReviewTagsModel::KOZRegistReviewTagsModel(
    std::shared_ptr<KOZReviewKeywordProtocol> reviewKeyword,
    std::function<void(const std::vector<std::string>&)> touchedTagHandler)
    : TableViewCellModel(std::string(kKOZRegistReviewTagsCell)), height(UITableViewAutomaticDimension),
      touchedTagHandler(std::move(touchedTagHandler)), reviewKeyword(std::move(reviewKeyword)) {}

std::shared_ptr<UITableViewCell> KOZRegistReviewTagsModel::cellForTableView(UITableView& tableView,
                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZRegistReviewTagsCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRegistReviewTagsModel>());
    return cell;
}

namespace {

// The words of the row's list, or none without a model or words.
std::optional<std::vector<std::string>> tagWords(const std::shared_ptr<KOZRegistReviewTagsModel>& model) {
    if (!model || !model->reviewKeyword) return std::nullopt;
    return model->reviewKeyword->words();
}

}  // namespace

KOZRegistReviewTagsCell::KOZRegistReviewTagsCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 120}) {}

// The question wraps over as many lines as the row's width needs, the chips
// below it; the row (sized automatically) is as tall as both.
void KOZRegistReviewTagsCell::buildInterface() {
    using A = NSLayoutAttribute;
    constexpr CGFloat kInset = 20;
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setNumberOfLines(0);
    title->setFont(ext::font::semiBold(16));
    title->setTextColor(ColorName::gray800.color());
    content->addSubview(title);
    titleLabel = title;
    auto chips = ChipTagView::make(CGRect{kInset, 58, bounds().size.width - 2 * kInset, 40});
    content->addSubview(chips);
    tagView = chips;
    pinConstraint(title, A::top, content, A::top, 24);
    pinConstraint(title, A::left, content, A::left, kInset);
    pinConstraint(content, A::right, title, A::right, kInset);
    leastSizeConstraint(title, A::height, 22);
    pinConstraint(chips, A::top, title, A::bottom, 12);
    pinConstraint(chips, A::left, content, A::left, kInset);
    pinConstraint(content, A::right, chips, A::right, kInset);
    pinConstraint(content, A::bottom, chips, A::bottom, 22);
}

void KOZRegistReviewTagsCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZRegistReviewTagsCell::configureWithModel(const std::shared_ptr<KOZRegistReviewTagsModel>& value) {
    // Chips keep their selection only for the list they were chosen in: a
    // cell the table hands to another list starts with none selected.
    const bool sameList = model && model == value;
    model = value;
    const auto offerType = value && value->reviewKeyword ? value->reviewKeyword->offerType() : std::nullopt;
    const bool isGuide = offerType && text::lowercased(*offerType) == "guide";
    if (auto title = titleLabel.lock())
        title->setText(std::string(isGuide ? "가이드님의 어떤 점이 특히 기억에 남나요?" : "상품의 어떤 점이 특히 기억에 남나요?"));
    auto chips = tagView.lock();
    if (!chips) return;
    auto self = std::static_pointer_cast<KOZRegistReviewTagsCell>(sharedView());
    chips->delegate = std::static_pointer_cast<ChipTagViewDelegate>(self);
    chips->setDataSource(std::static_pointer_cast<ChipTagViewDataSource>(self));
    chips->marg = 0;
    chips->btwTags = 8;
    chips->btwLines = 10;
    chips->setFontSize(14);
    chips->tagMainBackColor = ColorName::blue400.color();
    chips->tagMainTextColor = ColorName::white.color();
    chips->tagSecondBackColor = ColorName::white.color();
    chips->tagSecondTextColor = ColorName::gray800.color();
    chips->setTagContentEdgeInsets(UIEdgeInsets{8, 8, 8, 8});
    chips->setTagBorderColor(ColorName::gray400.color());
    chips->setTagSelectedBorderColor(ColorName::blue400.color());
    chips->setTagBorderWidth(0.5);
    chips->setTagCornerRadiusToHeightRatio(0.45);
    chips->reloadData(sameList);
    nameChips();
}

void KOZRegistReviewTagsCell::nameChips() {
    auto chips = tagView.lock();
    if (!chips) return;
    for (const auto& chip : chips->tags)
        if (chip) chip->setAccessibilityIdentifier(chip->tagString());
}

int KOZRegistReviewTagsCell::numberOfTags(ChipTagView&) {
    const auto words = tagWords(model);
    return words ? static_cast<int>(words->size()) : 0;
}

std::string KOZRegistReviewTagsCell::titleOfTagAtIndex(ChipTagView&, int index) {
    const auto words = tagWords(model);
    if (!words || index < 0 || static_cast<std::size_t>(index) >= words->size()) return "";
    return (*words)[static_cast<std::size_t>(index)];
}

ChipTagType KOZRegistReviewTagsCell::tagTypeAtIndex(ChipTagView&, int) { return ChipTagType::select; }

void KOZRegistReviewTagsCell::tagSelectionDidChange(ChipTagView&, const std::vector<int>& selectedIndices) {
    std::string indices = "[";
    for (std::size_t i = 0; i < selectedIndices.size(); ++i)
        indices += (i ? ", " : "") + std::to_string(selectedIndices[i]);
    KOZLog("tag with indices " + indices + "] are selected");
    // Held for the call: the form may reload the table from the handler.
    const auto current = model;
    const auto words = tagWords(current);
    if (!words) return;
    std::vector<std::string> selected;
    for (const int index : selectedIndices) {
        if (index >= 0 && static_cast<std::size_t>(index) < words->size())
            selected.push_back((*words)[static_cast<std::size_t>(index)]);
    }
    if (current->touchedTagHandler) current->touchedTagHandler(selected);
}

void KOZRegistReviewTagsCell::didCancelTagAtIndex(ChipTagView& view, int index) {
    KOZLog("tag with index: '" + std::to_string(index) + "' has to be removed from tagView");
    view.reloadData(true);
    nameChips();
}
