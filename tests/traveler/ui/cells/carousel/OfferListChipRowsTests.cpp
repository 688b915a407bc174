#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListGuideTourOptionButtonCellViewModel.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"

namespace {

using List = Parameters::OfferList;
using DateRange = List::DateRange;

std::shared_ptr<List> list() { return std::make_shared<List>(List::ListType(List::ListType::none{})); }

// A copy: the attributes are a map made for the call, gone after it.
std::optional<UIColor> colorAt(const NSAttributedString& text, std::int64_t index) {
    const auto attributes = text.attributes(index);
    const UIColor* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
    return color ? std::optional<UIColor>(*color) : std::nullopt;
}

bool blue(const NSAttributedString& text, std::int64_t index) {
    const auto color = colorAt(text, index);
    return color && *color == ColorName::blue500.color();
}

struct DateCase {
    const char* name;
    std::optional<DateRange> range;
    const char* title;
    bool isBlue;
};

const DateCase kDates[] = {
    {"no_range", std::nullopt, "날짜", false},
    {"start_only", DateRange::date("2019-05-03", std::nullopt), "5월3일", true},
    {"start_and_end", DateRange::date("2019-05-03", "2019-10-12"), "5월3일 - 10월12일", true},
    {"end_equals_start", DateRange::date("2019-05-03", "2019-05-03"), "5월3일", true},
    {"october_keeps_its_digits", DateRange::date("2019-10-03", std::nullopt), "10월3일", true},
    {"start_unreadable", DateRange::date("2019/05/03", "2019-10-12"), "날짜", false},
    {"end_unreadable", DateRange::date("2019-05-03", "soon"), "5월3일", true},
};

class DateChipTest : public CaseTest<DateCase> {};

}  // namespace

CASE_TEST(DateChipTest, Title) {
    KOZOfferListFilterDateButton chip(GetParam().range, nullptr);
    const auto title = chip.attributedString();
    EXPECT_EQ(title.string(), GetParam().title);
    EXPECT_EQ(blue(title, 0), GetParam().isBlue);
}

INSTANTIATE_CASES(Ranges, DateChipTest, kDates,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(OfferListChips, SortCategoryAndCountTitles) {
    EXPECT_EQ(KOZOfferListFilterSortButton("후기순", nullptr).attributedString().string(), "후기순");
    const auto popular = KOZOfferListFilterSortButton(std::nullopt, nullptr).attributedString();
    EXPECT_EQ(popular.string(), "인기순");
    EXPECT_EQ(*colorAt(popular, 0), ColorName::gray600.color());

    auto query = list();
    KOZOfferListFilterCategoryButton category(query, nullptr);
    KOZOfferListFilterFilterButton count(query, nullptr);
    EXPECT_EQ(category.attributedString().string(), "카테고리");
    EXPECT_FALSE(KOZOfferListFilterButtonCellViewModel::isShowBadge(category));
    EXPECT_EQ(count.attributedString().string(), "필터");
    EXPECT_FALSE(blue(count.attributedString(), 0));

    query->update(List::UpdateParameterType::instantlyBooking{true});
    query->setPrivateTour(KOZClassification::make("단독", "private"));
    query->setTags(std::vector<std::string>{"a", "b"});
    query->setThemeCategory(KOZClassification::make("theme", "t"));
    const auto four = count.attributedString();
    EXPECT_EQ(four.string(), "필터 4");
    EXPECT_FALSE(blue(four, 0));
    EXPECT_TRUE(blue(four, 2));
    EXPECT_TRUE(KOZOfferListFilterButtonCellViewModel::isShowBadge(category));
    EXPECT_FALSE(KOZOfferListFilterButtonCellViewModel::isShowBadge(count));
    query->setCategory(KOZClassification::make("cat", "c"));
    EXPECT_EQ(count.attributedString().string(), "필터 5");
}

TEST_F(CarouselTest, FilterChipsAreSizedRestyledInPlaceAndTapped) {
    auto query = list();
    int dateTaps = 0;
    auto date = std::make_shared<KOZOfferListFilterDateButton>(std::nullopt, [&] { ++dateTaps; });
    auto category = std::make_shared<KOZOfferListFilterCategoryButton>(query, nullptr);
    auto sort = std::make_shared<KOZOfferListFilterSortButton>(std::nullopt, nullptr);
    auto row = std::make_shared<KOZOfferListFilterButtonCellViewModel>(
        KOZOfferListFilterButtonCellViewModel::Items{date, category, sort});
    auto cell = showCarousel(row);
    auto view = strip(cell);
    const auto frames = itemFrames(view);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].origin.x, 14);
    // Chips touch; their label margins keep the borders 4 apart.
    EXPECT_EQ(frames[1].origin.x - frames[0].maxX(), 0);
    EXPECT_GT(frames[1].size.width, frames[0].size.width);  // "카테고리" is wider than "날짜"
    EXPECT_EQ(frames[0].size.width, TextMeasurer::boundingRect(date->attributedString(), {300, 30}).size.width + 28);
    EXPECT_EQ(frames[0].size.height, 30);

    auto chip = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCell>(view->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->badgeView.lock()->isHidden());
    EXPECT_EQ(chip->cellLabel.lock()->layer().borderWidth, 0.5);

    const auto before = row->dataSource->section(0)->items;
    query->setCategory(KOZClassification::make("cat", "c"));
    date->update(DateRange::date("2019-05-03", std::nullopt));
    row->updateModel();
    EXPECT_EQ(row->dataSource->section(0)->items, before);
    auto restyled = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(before[1]);
    EXPECT_TRUE(restyled->isShowBadge);
    EXPECT_EQ(std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(before[0])->attributedText.string(), "5월3일");
    view->layoutIfNeeded();
    EXPECT_FALSE(std::dynamic_pointer_cast<KOZFullLabelCollectionViewCell>(view->cellForItem(IndexPath(1, 0)))
                     ->badgeView.lock()->isHidden());

    ScopedKOZLogCapture log;
    view->userSelectItem(IndexPath(0, 0));
    view->userSelectItem(IndexPath(2, 0));
    EXPECT_EQ(dateTaps, 1);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    EXPECT_EQ(view->cellForItem(IndexPath(0, 0))->backgroundColor(), ColorName::white.color());
    row->didHighlightItemAt(*view, IndexPath(0, 0));
    EXPECT_EQ(view->cellForItem(IndexPath(0, 0))->backgroundColor(), ColorName::gray80.color());
}

TEST_F(CarouselTest, GuideTourOptionsShowTheOwnersChoice) {
    std::vector<std::string> taps;
    auto option = [&](const std::string& title, bool chosen) {
        return std::make_shared<KOZOfferListGuideTourOptionButton>(title, title, chosen, [&, title] { taps.push_back(title); });
    };
    auto all = option("전체", false);
    auto group = option("그룹 투어", true);
    auto solo = option("단독 프라이빗 투어", false);
    auto row = std::make_shared<KOZOfferListGuideTourOptionButtonCellViewModel>(
        KOZOfferListGuideTourOptionButtonCellViewModel::Items{all, group, solo});
    auto cell = showCarousel(row);
    auto view = strip(cell);
    auto look = [&](int item) {
        auto chip = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCell>(view->cellForItem(IndexPath(item, 0)));
        auto label = chip->cellLabel.lock();
        return std::make_pair(label->textColor() == UIColor::white() && label->backgroundColor() == ColorName::gray600.color(),
                              label->layer().borderWidth);
    };
    EXPECT_EQ(look(0), std::make_pair(false, CGFloat(0)));
    EXPECT_EQ(look(1), std::make_pair(true, CGFloat(0)));
    auto unchosen = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCell>(view->cellForItem(IndexPath(2, 0)))->cellLabel.lock();
    EXPECT_EQ(unchosen->textColor(), ColorName::gray500.color());
    EXPECT_EQ(unchosen->backgroundColor(), ColorName::gray60.color());
    EXPECT_EQ(unchosen->font(), ext::font::medium(12));

    const auto frames = itemFrames(view);
    EXPECT_GT(frames[2].size.width, frames[1].size.width);
    EXPECT_GT(frames[2].size.width, frames[0].size.width);

    // The owner marks two; the row shows both, restyled in place.
    const auto before = row->dataSource->section(0)->items;
    solo->update(true);
    row->updateModel();
    EXPECT_EQ(row->dataSource->section(0)->items, before);
    view->layoutIfNeeded();
    EXPECT_TRUE(look(1).first);
    EXPECT_TRUE(look(2).first);

    view->userSelectItem(IndexPath(1, 0));
    view->userSelectItem(IndexPath(1, 0));
    EXPECT_EQ(taps, (std::vector<std::string>{"그룹 투어", "그룹 투어"}));
}
