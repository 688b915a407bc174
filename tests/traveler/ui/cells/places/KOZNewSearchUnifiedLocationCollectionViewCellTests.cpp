#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/ui/text/NSParagraphStyle.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

namespace {

// One run of a label's text as "text|size weight|white?|centred?", so a case
// reads the look of each run at once.
std::vector<std::string> describedRuns(const std::optional<NSAttributedString>& text) {
    std::vector<std::string> described;
    if (!text) return described;
    for (const auto& run : text->runs()) {
        std::string line = text->attributedSubstring(run.range).string();
        const auto* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        line += font ? "|" + std::to_string(static_cast<int>(font->pointSize())) +
                           (font->weight() == UIFont::Weight::bold       ? " bold"
                            : font->weight() == UIFont::Weight::semibold ? " semibold"
                                                                         : " other")
                     : "|no font";
        const auto* color = attributeValue<UIColor>(run.attributes, NSAttributedStringKey::foregroundColor);
        line += color && *color == ColorName::white.color() ? "|white" : "|not white";
        const auto* paragraph = attributeValue<NSParagraphStyle>(run.attributes, NSAttributedStringKey::paragraphStyle);
        line += paragraph && paragraph->alignment == NSTextAlignment::center ? "|centred" : "|not centred";
        described.push_back(line);
    }
    return described;
}

class LocationCardTest : public CellTest {
protected:
    void registerNibs() override { registerCarouselCellNibs(); }

    std::shared_ptr<KOZNewSearchUnifiedLocationCollectionViewCell> card(KOZLocationType type) {
        ext::register_<KOZNewSearchUnifiedLocationCollectionViewCell>(*collection);
        return showItem<KOZNewSearchUnifiedLocationCollectionViewCell>(
            std::make_shared<KOZNewSearchUnifiedLocationCollectionViewCellModel>(std::move(type)));
    }
};

const KOZLocationType kOsaka{KOZLocationType::CityWithCountry{"osaka", "오사카", "japan", "일본", "https://img.example/osaka.jpg"}};

TEST_F(LocationCardTest, EachPlaceShowsItsLinesInTheirOwnLook) {
    struct Case {
        const char* name;
        KOZLocationType type;
        std::vector<std::string> runs;
        std::optional<std::string> fetched;
    };
    const std::vector<Case> cases{
        {"city over its country", kOsaka, {"오사카|18 bold|white|centred", "\n일본|12 semibold|white|centred"},
         "https://img.example/osaka.jpg"},
        {"city without a country name",
         KOZLocationType::CityWithCountry{"osaka", "오사카", "japan", "", std::nullopt},
         {"오사카|18 bold|white|centred", "\n|12 semibold|white|centred"}, std::nullopt},
        {"country alone", KOZLocationType::Country{"japan", "일본", false, "https://img.example/japan.jpg"},
         {"일본|18 bold|white|centred"}, "https://img.example/japan.jpg"},
        {"picture address that is no address", KOZLocationType::Country{"japan", "일본", true, "not a url"},
         {"일본|18 bold|white|centred"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fetched.clear();
        auto cell = card(c.type);
        ASSERT_TRUE(cell);
        EXPECT_EQ(describedRuns(cell->locationLabel.lock()->attributedText()), c.runs);
        if (c.fetched) {
            EXPECT_EQ(fetched, std::vector<std::string>{*c.fetched});
        } else {
            EXPECT_TRUE(fetched.empty());
            EXPECT_FALSE(cell->imageView.lock()->image());
        }
    }
}

TEST_F(LocationCardTest, FeaturedFlagAndKeyNamesChangeNothing) {
    auto plain = card(KOZLocationType::Country{"japan", "일본", false, "https://img.example/j.jpg"});
    const auto plainText = plain->locationLabel.lock()->attributedText();
    auto featured = card(KOZLocationType::Country{"nippon", "일본", true, "https://img.example/j.jpg"});
    EXPECT_EQ(featured->locationLabel.lock()->attributedText(), plainText);
}

TEST_F(LocationCardTest, ReusedCardShowsOnlyTheNewPlace) {
    auto cell = card(kOsaka);
    cell->configureWithModel(KOZNewSearchUnifiedLocationCollectionViewCellModel(
        KOZLocationType::Country{"france", "프랑스", false, std::nullopt}));
    EXPECT_EQ(cell->locationLabel.lock()->attributedText()->string(), "프랑스");
    EXPECT_FALSE(cell->imageView.lock()->image());
    ASSERT_TRUE(cell->model());
    EXPECT_TRUE(cell->model()->type().country());
}

}  // namespace
