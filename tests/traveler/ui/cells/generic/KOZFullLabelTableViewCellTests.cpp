/*
 * Checks the full-width text item, whose cell takes text, font and line limit from whatever model
 * implements its protocol. TextItem plays the host's part: it dequeues the cell and hands itself
 * over to be configured, and the tests then read the label and measure the height. The label keeps
 * copies of the values, so a change to the model shows only after another configure call or a
 * reload. Heights assume a width of 375 points, which fittedHeight and the direct textRect calls
 * both use.
 */
#include "../CellTestSupport.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/generic/KOZFullLabelTableViewCell.h"

namespace {

// A host's own model of the item: the kit offers only the cell and its
// protocol.
class TextItem : public CollectionViewCellModel, public KOZFullLabelTableViewCellProtocol {
public:
    // The reuse identifier comes from the cell class, and it must match the name the fixture
    // registers the nib under or the dequeue finds nothing.
    TextItem(std::string text, UIFont font, int lines)
        : CollectionViewCellModel(ext::reuseIdentifier<KOZFullLabelTableViewCell>()), text_(std::move(text)),
          font_(std::move(font)), lines_(lines) {}

    std::string labelText() const override { return text_; }
    void setLabelText(std::string text) override { text_ = std::move(text); }
    UIFont labelFont() const override { return font_; }
    void setLabelFont(const UIFont& font) override { font_ = font; }
    int labelNumberOfLines() const override { return lines_; }
    void setLabelNumberOfLines(int lines) override { lines_ = lines; }

    // Passes a shared pointer to itself, so the item must already be owned by a shared_ptr when
    // the collection asks for its cell.
    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override {
        auto cell = dequeue<KOZFullLabelTableViewCell>(collectionView, indexPath);
        cell->configureWithModel(sharedSelf<KOZFullLabelTableViewCellProtocol>());
        return cell;
    }

private:
    std::string text_;
    UIFont font_;
    int lines_;
};

// Sixteen words of four wide characters and a space: six to a 375-point
// line at 14 points (the last space hangs), so three lines.
const std::string kLongText = "서울숲길 한강공원 북촌마을 경복궁앞 광화문로 남산타워 명동거리 을지로길 "
                              "종로서점 인사동길 삼청동길 성수동로 해운대길 광안리로 감천마을 자갈치길";

class FullWidthTextItem : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // As a host registers it: the nib named after the class, under that name.
        collection->registerNib("KOZFullLabelTableViewCell", "KOZFullLabelTableViewCell");
    }
    // The item's height when it lays its label out across a 375-point width.
    static CGFloat fittedHeight(KOZFullLabelTableViewCell& cell) {
        // The frame is set and laid out before measuring, because the label can only wrap once it
        // has its width. A height of 1000 is well above the tallest case, 51 points.
        cell.setFrame({0, 0, 375, 1000});
        cell.layoutIfNeeded();
        return cell.contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    }
};

TEST_F(FullWidthTextItem, TheItemShowsItsModelAsATable) {
    struct Case {
        const char* name;
        std::string text;
        UIFont font;
        int lines;
        CGFloat height;
    } cases[] = {
        {"short text on one line", "오늘의 추천 여행지", ext::font::regular(14), 1, 17},
        {"no limit wraps over every line the text needs", kLongText, ext::font::regular(14), 0, 3 * 17},
        {"one line cuts the long text", kLongText, ext::font::regular(14), 1, 17},
        {"a limit above the text's lines changes nothing", kLongText, ext::font::regular(14), 5, 3 * 17},
        {"two lines of a larger bold font", kLongText, ext::font::bold(20), 2, 2 * 24},
        {"empty text takes no height", "", ext::font::medium(12), 0, 0},
    };
    // A limit works as a ceiling: the long text needs three lines at 14 points, so limits of 0 and
    // 5 both give 3 * 17 = 51, while a limit of 1 gives 17. In the 20-point font the limit of 2
    // gives 2 * 24 = 48.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = std::make_shared<TextItem>(c.text, c.font, c.lines);
        // These are checked before the cell is produced, so they come from the model's constructor
        // alone.
        EXPECT_EQ(item->reuseIdentifier, "KOZFullLabelTableViewCell");
        EXPECT_FALSE(item->selected);
        auto cell = produce<KOZFullLabelTableViewCell>(*item);
        ASSERT_NE(cell, nullptr);
        auto label = cell->titleLabel.lock();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->font(), c.font);
        EXPECT_EQ(label->numberOfLines(), c.lines);
        EXPECT_EQ(label->lineBreakMode(), NSLineBreakMode::byTruncatingTail);
        EXPECT_EQ(label->textColor(), ColorName::gray800.color());
        // The cell keeps the very object it was configured with, not a copy of its values.
        EXPECT_EQ(cell->model, item);
        EXPECT_DOUBLE_EQ(fittedHeight(*cell), c.height);
    }
}

TEST_F(FullWidthTextItem, AnItemWithoutALimitShowsOnlyTheLinesItsHeightAllows) {
    auto item = std::make_shared<TextItem>(kLongText, ext::font::regular(14), 0);
    auto cell = produce<KOZFullLabelTableViewCell>(*item);
    ASSERT_NE(cell, nullptr);
    auto label = cell->titleLabel.lock();
    // Two lines' room: the third line is cut away, never squeezed in.
    EXPECT_EQ(label->textRect({0, 0, 375, 34}, label->numberOfLines()).size.height, 34);
    // A one-line item runs its text past the width and cuts it there.
    item->setLabelNumberOfLines(1);
    // Without this call the label would keep its old limit of 0 and the rectangle below would be
    // two or more lines high. Now one line takes 17 of the 100 points offered.
    cell->configureWithModel(item);
    EXPECT_EQ(label->textRect({0, 0, 375, 100}, label->numberOfLines()), (CGRect{0, 0, 375, 17}));
}

TEST_F(FullWidthTextItem, AReusedItemKeepsNothingOfItsEarlierModel) {
    auto first = std::make_shared<TextItem>(kLongText, ext::font::bold(20), 0);
    auto second = std::make_shared<TextItem>("짧은 안내", ext::font::light(11), 1);
    auto cell = showItem<KOZFullLabelTableViewCell>(first);
    ASSERT_NE(cell, nullptr);

    // Swaps the model behind the same index path, so the reload has to reuse the cell that showed
    // the long bold text.
    collectionData->section(0)->items = {second};
    collection->reloadData();
    collection->layoutIfNeeded();
    auto shown = std::dynamic_pointer_cast<KOZFullLabelTableViewCell>(collection->cellForItem(IndexPath(0, 0)));
    // The later checks read the label through the first pointer, so they mean something only if
    // the cell is the same. A mismatch stops the test here.
    ASSERT_EQ(shown, cell);
    auto label = cell->titleLabel.lock();
    EXPECT_EQ(label->text(), "짧은 안내");
    EXPECT_EQ(label->font(), ext::font::light(11));
    EXPECT_EQ(label->numberOfLines(), 1);
    EXPECT_EQ(cell->model, second);
    // One line of the 11-point font is 14 points high, so neither the larger font nor the
    // unlimited line count has survived.
    EXPECT_DOUBLE_EQ(fittedHeight(*cell), 14);

    // A shared model changed in place shows at the next configure, all of it.
    second->setLabelText("긴 안내");
    second->setLabelFont(ext::font::semiBold(16));
    second->setLabelNumberOfLines(2);
    // The setters only touch the model, and the label still shows the old text until the reload
    // configures the cell again.
    EXPECT_EQ(label->text(), "짧은 안내");
    collection->reloadData();
    collection->layoutIfNeeded();
    EXPECT_EQ(label->text(), "긴 안내");
    EXPECT_EQ(label->font(), ext::font::semiBold(16));
    EXPECT_EQ(label->numberOfLines(), 2);
}

TEST_F(FullWidthTextItem, TheKitRegistersTheItemByItsClassName) {
    // Loading the nib directly skips any configuring, so the label outlet is already connected
    // while the model is still null.
    auto cell = std::dynamic_pointer_cast<KOZFullLabelTableViewCell>(UINib::loadNibNamed("KOZFullLabelTableViewCell"));
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->titleLabel.lock(), nullptr);
    EXPECT_EQ(cell->model, nullptr);
}

}  // namespace
