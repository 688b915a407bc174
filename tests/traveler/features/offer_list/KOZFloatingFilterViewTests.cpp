#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/offer_list/KOZFloatingFilterView.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_floating_filter_view_tests {

namespace {

using DateRange = Parameters::OfferList::DateRange;

class FloatingFilterBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        for (const char* icon : {"ic_calendar_12_x_12_filled_gray_700", "ic_calendar_12_x_12_filled_blue_400",
                                 "ic_filter_12_x_12_filled_gray_700", "ic_filter_12_x_12_filled_blue_400"})
            UIImage::registerAsset(icon, CGSize{12, 12});
        bar = KOZFloatingFilterView::make(CGRect{0, 0, 250, 40});
    }
    void TearDown() override {
        TimeZone::setCurrent(std::nullopt);
        UIImage::removeAllAssets();
    }

    // "gray14", "blue14", "blue11" when the whole text has one of the bar's
    // styles, "mixed" otherwise.
    std::string style(const std::weak_ptr<UILabel>& outlet) {
        auto label = outlet.lock();
        if (!label || !label->attributedText()) return "none";
        const auto& text = *label->attributedText();
        const auto length = static_cast<std::int64_t>(text.length());
        std::string found;
        for (const auto& [name, candidate] : {std::pair{"gray14", &bar->labelStyle},
                                              std::pair{"blue14", &bar->labelBlueStyle},
                                              std::pair{"blue11", &bar->labelSmallBlueStyle}}) {
            if (text.attributes(0) == candidate->attributes() && text.attributes(length - 1) == candidate->attributes())
                found = name;
        }
        return found.empty() ? "mixed" : found;
    }
    static std::string text(const std::weak_ptr<UILabel>& outlet) {
        auto label = outlet.lock();
        return label && label->attributedText() ? label->attributedText()->string() : "";
    }
    static CGFloat width(const std::weak_ptr<NSLayoutConstraint>& outlet) { return outlet.lock()->constant(); }
    static std::string icon(const std::weak_ptr<UIImageView>& outlet) {
        auto image = outlet.lock()->image();
        return image ? image->name() : "";
    }

    std::shared_ptr<KOZFloatingFilterView> bar;
};

TEST_F(FloatingFilterBarTest, EachSegmentShowsTheQueryItIsGiven) {
    struct Case {
        const char* name;
        std::optional<DateRange> range;
        bool instant;
        std::optional<std::vector<std::string>> tags;
        const char* dateText;
        const char* dateStyle;
        CGFloat dateWidth;
        const char* dateIcon;
        const char* filterText;
        const char* filterStyle;
        CGFloat filterWidth;
        const char* filterIcon;
    };
    const char* grayCal = "ic_calendar_12_x_12_filled_gray_700";
    const char* blueCal = "ic_calendar_12_x_12_filled_blue_400";
    const char* grayFilter = "ic_filter_12_x_12_filled_gray_700";
    const char* blueFilter = "ic_filter_12_x_12_filled_blue_400";
    const Case cases[] = {
        {"nothing chosen", std::nullopt, false, std::nullopt, "날짜", "gray14", 82, grayCal, "필터", "gray14", 74,
         grayFilter},
        {"a span, instant and two tags", DateRange::date("2026-05-01", "2026-05-03"), true,
         std::vector<std::string>{"a", "b"}, "5월 1일 ~\n5월 3일", "blue11", 114, blueCal, "필터 3", "blue14", 87,
         blueFilter},
        {"one day as a span", DateRange::date("2026-12-25", "2026-12-25"), false, std::vector<std::string>{}, "12월 25일",
         "blue14", 114, blueCal, "필터", "gray14", 74, grayFilter},
        {"one day without an end", DateRange::date("2026-12-25", std::nullopt), false, std::vector<std::string>{"a"},
         "12월 25일", "blue14", 114, blueCal, "필터 1", "blue14", 87, blueFilter},
        {"a start that is no date", DateRange::date("someday", "2026-05-03"), true, std::nullopt, "날짜", "gray14", 82,
         grayCal, "필터 1", "blue14", 87, blueFilter},
        {"an end that is no date", DateRange::date("2026-05-01", "later"), false, std::nullopt, "5월 1일", "blue14", 114,
         blueCal, "필터", "gray14", 74, grayFilter},
    };
    using Update = Parameters::OfferList::UpdateParameterType;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parameters::OfferList query(Parameters::OfferList::ListType::offerList{std::nullopt});
        query.update(Update::instantlyBooking{c.instant});
        query.setTags(c.tags);
        bar->updateView(c.range, query, "인기순");
        EXPECT_EQ(text(bar->calendarLabel), c.dateText);
        EXPECT_EQ(style(bar->calendarLabel), c.dateStyle);
        EXPECT_EQ(width(bar->calendarViewConstraintWidth), c.dateWidth);
        EXPECT_EQ(icon(bar->calendarIconImageView), c.dateIcon);
        EXPECT_EQ(text(bar->filterLabel), c.filterText);
        EXPECT_EQ(style(bar->filterLabel), c.filterStyle);
        EXPECT_EQ(width(bar->filterViewConstraintWidth), c.filterWidth);
        EXPECT_EQ(icon(bar->filterIconImageView), c.filterIcon);
        EXPECT_EQ(text(bar->orderingLabel), "인기순");
        EXPECT_EQ(style(bar->orderingLabel), "gray14");
        EXPECT_EQ(width(bar->sortingViewConstraintWidth), 94);
    }
    EXPECT_GE(bar->calendarLabel.lock()->numberOfLines(), 2);
}

TEST_F(FloatingFilterBarTest, TapsReachTheHandlerSetAtTapTime) {
    std::vector<std::string> taps;
    bar->calendarButton.lock()->simulateTap();  // no handler yet: nothing
    bar->calendarButtonHandler = [&] { taps.push_back("date"); };
    bar->filterButtonHandler = [&] { taps.push_back("filter"); };
    bar->sortingButtonHandler = [&] { taps.push_back("sort"); };
    bar->calendarButton.lock()->simulateTap();
    bar->filterButton.lock()->simulateTap();
    bar->sortingButtonHandler = [&] { taps.push_back("sort again"); };
    bar->sortingButton.lock()->simulateTap();
    EXPECT_EQ(taps, (std::vector<std::string>{"date", "filter", "sort again"}));

    // The bar gone, its buttons no longer reach anything.
    auto button = bar->sortingButton.lock();
    bar.reset();
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps.size(), 3u);
}

}  // namespace

}  // namespace koz_floating_filter_view_tests
