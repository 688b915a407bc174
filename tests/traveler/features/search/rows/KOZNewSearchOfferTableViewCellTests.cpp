/*
 * Shows single offer rows built from JSON hits and checks what a user would read in them:
 * emphasised title and description, price line, city button and image. Three helpers turn styled
 * labels and the price stack into short strings, so an expectation covers text and styling in one
 * comparison. The fixture builds the first row through its show method. Several tests then
 * configure that same row again with another hit, which is how they check that nothing of the
 * earlier hit stays behind.
 */
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"

#include "platform/ui/views/UIStackView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/search/SearchRowsTestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/search/KOZSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The runs of a label's text, semibold runs in brackets: "[오사카] 야경".
std::string emphasis(const std::shared_ptr<UILabel>& label) {
    // Each semibold run gets its own pair of brackets, so two adjacent semibold runs would read
    // "[a][b]", not "[ab]". The label must already have an attributed text, since it is
    // dereferenced unchecked.
    std::string out;
    const auto& text = *label->attributedText();
    for (const auto& run : text.runs()) {
        const auto* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        const bool bold = font && font->weight() == UIFont::Weight::semibold;
        out += (bold ? "[" : "") + text.attributedSubstring(run.range).string() + (bold ? "]" : "");
    }
    return out;
}

// Size, colour and line spacing shared by every run, or "mixed".
std::string look(const std::shared_ptr<UILabel>& label) {
    std::string shared;
    const auto& text = *label->attributedText();
    for (const auto& run : text.runs()) {
        const auto* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        const auto* color = attributeValue<UIColor>(run.attributes, NSAttributedStringKey::foregroundColor);
        const auto* paragraph = attributeValue<NSParagraphStyle>(run.attributes, NSAttributedStringKey::paragraphStyle);
        // Sizes and spacings are cut to whole numbers, so 14.5 would read as 14. A missing font
        // reads as size 0 and a missing paragraph style as spacing -1, which keeps absent styling
        // distinct from a real spacing of 0. Weight is left out on purpose of the comparison:
        // semibold and regular runs may still share one look.
        std::string one = std::to_string(static_cast<int>(font ? font->pointSize() : 0)) + " " +
                          (color && *color == ColorName::blue500.color()   ? "blue500"
                           : color && *color == ColorName::gray600.color() ? "gray600"
                                                                           : "other") +
                          " spacing " + std::to_string(static_cast<int>(paragraph ? paragraph->lineSpacing : -1)) +
                          (paragraph && paragraph->lineBreakMode == NSLineBreakMode::byTruncatingTail ? " tail" : "");
        // A described run is never an empty string, so an empty "shared" can only mean that this
        // is the first run.
        if (!shared.empty() && shared != one) return "mixed";
        shared = one;
    }
    return shared;
}

// The price line as the user reads it: each label "text size weight colour
// [struck]", the badge as "badge".
std::string priceLine(const std::shared_ptr<UIStackView>& stack) {
    std::string out;
    for (const auto& view : stack->arrangedSubviews()) {
        if (!out.empty()) out += " | ";
        // Image views are handled first and skip the rest of the loop, because the code below
        // reads the view as a label.
        if (auto image = std::dynamic_pointer_cast<UIImageView>(view)) {
            out += image->image() ? "badge" : "no image";
            continue;
        }
        auto label = std::dynamic_pointer_cast<UILabel>(view);
        // The attributes at the first character stand for the whole label, so the label needs some
        // text and a font and colour there.
        const auto attributes = label->attributedText()->attributes(0);
        const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
        const auto* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
        const auto* strikeColor = attributeValue<UIColor>(attributes, NSAttributedStringKey::strikethroughColor);
        out += *label->text() + " " + std::to_string(static_cast<int>(font->pointSize())) +
               (font->weight() == UIFont::Weight::semibold ? " semibold " : " regular ") +
               (*color == ColorName::red400.color() ? "red400" : *color == ColorName::gray600.color() ? "gray600" : "other");
        // "struck" needs both a gray600 line and style 1. With either one different the word is
        // missing and the expected line no longer matches.
        if (strikeColor && *strikeColor == ColorName::gray600.color() &&
            attributeNumber(attributes, NSAttributedStringKey::strikethroughStyle) == 1)
            out += " struck";
    }
    return out;
}

class SearchOfferRowTest : public SearchRowTest {
protected:
    void SetUp() override {
        SearchRowTest::SetUp();
        // Registered before any row is made, so that the badge has an image to find and the price
        // line can tell "badge" from "no image".
        UIImage::registerAsset(KOZNewSearchOfferTableViewCell::instantBookingImageName, {40, 16});
    }

    std::shared_ptr<KOZNewSearchOfferTableViewCell> show(const std::string& json,
                                                         KOZNewSearchOfferTableViewCellModel::CityTouchHandler handler = nullptr) {
        return showRow<KOZNewSearchOfferTableViewCell>(
            std::make_shared<KOZNewSearchOfferTableViewCellModel>(searchModel<KOZSearchOffer>(json), std::move(handler)));
    }
};

TEST_F(SearchOfferRowTest, TitleAndDescriptionDrawTheEmSpansInSemiboldWithEntitiesDecoded) {
    auto row = show(R"({"id": 1, "title": "원제",
                        "search_title": "<em>오사카</em> 야경 &amp; 미식 &quot;투어&quot;",
                        "search_description": "<em>도톤보리</em>와 <em>신사이바시</em> &apos;핫플&apos; &amp;quot;"})");
    ASSERT_TRUE(row);
    // The hit also carries a plain "title", but the label shows "search_title".
    EXPECT_EQ(emphasis(row->titleLabel.lock()), "[오사카] 야경 & 미식 \"투어\"");
    EXPECT_EQ(look(row->titleLabel.lock()), "16 blue500 spacing 0 tail");
    // The last entity is decoded twice over: "&amp;quot;" becomes "&quot;" and then a plain
    // quotation mark.
    EXPECT_EQ(emphasis(row->descriptionLabel.lock()), "[도톤보리]와 [신사이바시] '핫플' \"");
    EXPECT_EQ(look(row->descriptionLabel.lock()), "14 gray600 spacing 4 tail");

    // No spans: the whole text in the default style; no title: an empty label.
    row->configureWithModel(KOZNewSearchOfferTableViewCellModel(
        searchModel<KOZSearchOffer>(R"({"id": 2, "title": "교토", "search_description": "a < b &lt;em&gt;"})")));
    // "&lt;" and "&gt;" stay as sent, and the escaped em is not taken for a span.
    EXPECT_EQ(emphasis(row->descriptionLabel.lock()), "a < b &lt;em&gt;");
    // This hit does have a "title", yet the label stays empty: there is no falling back from a
    // missing "search_title".
    EXPECT_EQ(row->titleLabel.lock()->text(), "");
}

struct PriceCase {
    const char* name;
    // Members of a JSON object without the braces. They are spliced in after the id and a comma,
    // so they must not be empty.
    const char* fields;
    const char* line;
};

// The main price is red400 only beside an original price that has text. An original price without
// "present" counts as absent, leaving "$12" in gray600, and an original price alone shows nothing.
const PriceCase kPriceCases[] = {
    {"OriginalAndMain", R"("original_price": {"present": "₩60,000"}, "main_price": {"present": "₩50,000"})",
     "₩60,000 12 regular gray600 struck | ₩50,000 14 semibold red400"},
    {"MainOnly", R"("main_price": {"present": "₩50,000"})", "₩50,000 14 semibold gray600"},
    {"OriginalOnly", R"("original_price": {"present": "₩60,000"})", ""},
    {"PriceWithoutText", R"("original_price": {}, "main_price": {"present": "$12"})", "$12 14 semibold gray600"},
    {"InstantBookingLast", R"("main_price": {"present": "₩50,000"}, "ignore_wait_confirm": true)",
     "₩50,000 14 semibold gray600 | badge"},
    {"InstantBookingAlone", R"("ignore_wait_confirm": true)", "badge"},
    {"NothingToShow", R"("ignore_wait_confirm": false)", ""},
};

class SearchOfferPriceLine : public SearchOfferRowTest, public WithCase<PriceCase> {};

CASE_TEST(SearchOfferPriceLine, ShowsThePricesAsSentThenTheBadge) {
    auto row = show(std::string(R"({"id": 1, )") + GetParam().fields + "}");
    ASSERT_TRUE(row);
    EXPECT_EQ(priceLine(row->stackView.lock()), GetParam().line);
}

// The case's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_CASES(Cases, SearchOfferPriceLine, kPriceCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchOfferRowTest, CityButtonShowsTheFirstCityAndHandsItToTheHandler) {
    std::vector<std::string> tapped;
    auto row = show(R"({"id": 1, "city_infos": [{"key_name": "osaka", "name": "오사카"}, {"key_name": "kyoto"}]})",
                    [&](const std::shared_ptr<KOZCityProtocol>& city) { tapped.push_back(city->keyName()); });
    ASSERT_TRUE(row);
    auto button = row->cityButton.lock();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->title(UIControlState::normal), "오사카");
    EXPECT_TRUE(button->simulateTap());
    EXPECT_EQ(tapped, std::vector<std::string>{"osaka"});

    // Three ways of having no city: the field missing, an empty list, and a value that is not a
    // list.
    for (const char* json : {R"({"id": 2})", R"({"id": 3, "city_infos": []})", R"({"id": 4, "city_infos": "오사카"})"}) {
        row->configureWithModel(KOZNewSearchOfferTableViewCellModel(searchModel<KOZSearchOffer>(json),
                                                                    [&](const auto&) { tapped.push_back("none"); }));
        EXPECT_TRUE(button->isHidden()) << json;
        // Calling the action directly reaches it although the button is hidden. The handler would
        // add "none" if it were run without a city.
        row->cityButtonAction();
    }
    // A row made without a handler does nothing on a tap.
    row->configureWithModel(KOZNewSearchOfferTableViewCellModel(
        searchModel<KOZSearchOffer>(R"({"id": 5, "city_infos": [{"key_name": "nara"}]})")));
    EXPECT_FALSE(button->isHidden());
    // A city without a name still shows the button, with no title set at all rather than an empty
    // one.
    EXPECT_EQ(button->title(UIControlState::normal), std::nullopt);
    EXPECT_TRUE(button->simulateTap());
    // Unchanged since the first tap, which covers the three hits without a city as well as the tap
    // without a handler.
    EXPECT_EQ(tapped, std::vector<std::string>{"osaka"});
}

TEST_F(SearchOfferRowTest, AReusedRowKeepsNothingOfItsEarlierHit) {
    auto row = show(R"({"id": 1, "search_title": "오사카", "ignore_wait_confirm": true,
                        "original_price": {"present": "₩60,000"}, "main_price": {"present": "₩50,000"},
                        "main_photo": {"urls": {"small": "https://img.example/s.jpg", "medium": "https://img.example/m.jpg"}}})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->stackView.lock()->arrangedSubviews().size(), 3U);
    // With both sizes offered, only the small one is fetched.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.example/s.jpg"});
    EXPECT_EQ(row->model->offer->ID(), 1);

    row->configureWithModel(KOZNewSearchOfferTableViewCellModel(
        searchModel<KOZSearchOffer>(R"({"id": 2, "main_photo": {"urls": {"medium": "https://img.example/m2.jpg"}}})")));
    EXPECT_EQ(row->model->offer->ID(), 2);
    EXPECT_TRUE(row->stackView.lock()->arrangedSubviews().empty());
    // Taking a view out of the arranged subviews does not by itself remove it from the stack's
    // subviews, so both lists are checked; a leftover label would still be drawn.
    EXPECT_TRUE(row->stackView.lock()->subviews().empty());
    EXPECT_EQ(row->titleLabel.lock()->text(), "");
    EXPECT_FALSE(row->offerImageView.lock()->image());
    // Still the one fetch from the first hit: a photo with only a medium URL is not requested.
    EXPECT_EQ(fetched.size(), 1U);
}

}  // namespace
