#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/kit/chips/ChipTagView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KOZReviewKeywordProtocol;
class UILabel;

inline constexpr std::string_view kKOZRegistReviewTagsCell = "KOZRegistReviewTagsCell";

// One keyword list of the review form as a row of chips. The model holds no
// selection: the chips do, and the handler hears every selected word after
// each change. Shared by its section and its cell.
class KOZRegistReviewTagsModel : public TableViewCellModel {
public:
    KOZRegistReviewTagsModel(std::shared_ptr<KOZReviewKeywordProtocol> reviewKeyword,
                             std::function<void(const std::vector<std::string>&)> touchedTagHandler);

    int index = 0;
    // The row sizes itself to its question and the wrapped chips.
    CGFloat height;
    std::function<void(const std::vector<std::string>&)> touchedTagHandler;
    std::shared_ptr<KOZReviewKeywordProtocol> reviewKeyword;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The question ("guide" lists, in any case, ask about the guide; every other
// list about the offer) over one select chip per word; any number of chips
// may be on. A change reports the selected words in the list's order, not
// the order of the taps; a list without words shows no chip and reports
// nothing. Each chip carries its word as its name, so it is tapped by word.
// Reconfiguring with the same model keeps the selection by position; a
// cell configured with another model starts with no chip selected. Main
// thread only.
class KOZRegistReviewTagsCell : public KOZSeparatorTableViewCell,
                                public ChipTagViewDataSource,
                                public ChipTagViewDelegate {
public:
    KOZRegistReviewTagsCell();

    std::shared_ptr<KOZRegistReviewTagsModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<ChipTagView> tagView;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZRegistReviewTagsModel>& model);

    int numberOfTags(ChipTagView& view) override;
    std::string titleOfTagAtIndex(ChipTagView& view, int index) override;
    ChipTagType tagTypeAtIndex(ChipTagView& view, int index) override;
    void tagSelectionDidChange(ChipTagView& view, const std::vector<int>& selectedIndices) override;
    void didCancelTagAtIndex(ChipTagView& view, int index) override;

private:
    void nameChips();
};
