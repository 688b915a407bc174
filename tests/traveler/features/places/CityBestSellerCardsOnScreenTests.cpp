// A city page's best-seller cards as the phone draws them at the screen's
// width (375, and 320 in the narrow-screen run): every offer's photo, title,
// price and instant-booking mark inside its card and the screen, and the
// title whole beside the photo, on a featured city's titled pages and on
// another city's untitled one.

#include "traveler/features/places/KOZCountryCityViewController.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"
#include "tests/support/FrameReading.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_city_best_seller_cards_on_screen_tests {

namespace {

using namespace places_test;
using Card = KOZCountryCityMultiPairOffersCollectionViewCell;

// The title is pasted into the JSON as it stands, so it must not contain quotes or backslashes.
// The id also names the photo, which gives each offer its own URL, and the instant flag decides
// whether the offer's mark is shown.
std::string offerJSON(int id, const std::string& title, bool instant) {
    return R"({"id": )" + std::to_string(id) + R"(, "title": ")" + title +
           R"(", "photos": [{"urls": {"small": "https://img.kozuna.com/)" + std::to_string(id) +
           R"(.jpg"}}], "main_price": {"present": "₩ 1,250,000"}, "ignore_wait_confirm": )" +
           (instant ? "true" : "false") + "}";
}

// Three offers: a long title that wraps to its two lines, a short one, and
// one more, all but the second confirming at once.
std::string offersJSON(int first) {
    // Ids run on from the given number, so a start of 11 gives 11, 12 and 13. Callers must space
    // their starts by at least three to keep ids distinct.
    return "[" + offerJSON(first, "방콕 왕궁과 왓포, 왓아룬 사원을 한국어 가이드와 함께 걷는 반나절 시내 투어", true) + "," +
           offerJSON(first + 1, "짜뚜짝 시장", false) + "," +
           offerJSON(first + 2, "아유타야 유적지 일일 투어 (점심 포함)", true) + "]";
}

// The featured flag is the only difference between the two cities. Both get the same three lists,
// so a different number of cards can come only from how the page treats the flag.
std::string cityJSON(bool featured) {
    return R"({"country_info": {"key_name": "thailand", "name": "태국"},
        "city_info": {"key_name": "bangkok", "name": "방콕", "featured": )" +
           std::string(featured ? "true" : "false") + R"(},
        "experience_offers": {"popular": )" +
           offersJSON(1) + R"(, "guide_tours": )" + offersJSON(11) + R"(, "tickets": )" + offersJSON(21) + "}}";
}

using frame_reading::frameText;
using frame_reading::onScreen;
using frame_reading::within;

// Searches depth first and tests the view itself before its children, so the outermost collection
// view on the first matching branch wins. Gives null for a null view or when there is none.
std::shared_ptr<UICollectionView> collectionIn(const std::shared_ptr<UIView>& view) {
    if (!view) return nullptr;
    if (auto found = std::dynamic_pointer_cast<UICollectionView>(view)) return found;
    for (const auto& sub : view->subviews())
        if (auto found = collectionIn(sub)) return found;
    return nullptr;
}

class CityBestSellerCards : public PlacesTest {
protected:
    void open(bool featured) {
        // Both replies and the view parameter must be set before the push, because showing the
        // page starts its loading.
        apiServer().setReply("GET /v2/cities", ApiTestServer::envelope(200, "", cityJSON(featured)));
        apiServer().setReply("GET /v2/countries", ApiTestServer::envelope(200, "", R"({"key_name": "thailand"})"));
        page = std::make_shared<KOZCountryCityViewController>();
        page->viewParam = KOZCountryCityViewParam{KOZCountry::make("thailand", "태국"), KOZCity::make("bangkok", "방콕"),
                                                  std::nullopt};
        navigation->pushViewController(page, false);
        ASSERT_TRUE(runMainUntil([&] { return page->state() == RequestState::loaded; }));
        // The loaded state tells only that the data is there; settling lets the remaining work
        // finish before frames are read.
        settle();
    }
    // Every card of the best sellers, each page turned to in turn: what of
    // its offers lies outside the card or the screen, or is cut.
    std::string faults;
    // These counts keep an empty fault list honest: a page that showed no cards would have no
    // faults either, but its counts would not match.
    int cardsSeen = 0, offersSeen = 0, marksSeen = 0;
    void readEveryCard() {
        auto table = page->tableView;
        ASSERT_TRUE(table);
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRows(section); ++row) {
                // A table keeps cells only for rows on or near the screen, so each row is brought
                // into view and laid out before its cell is asked for.
                table->scrollToRow(IndexPath(row, section), UITableViewScrollPosition::top, false);
                settle();
                auto cell = table->cellForRow(IndexPath(row, section));
                auto strip = cell ? collectionIn(std::static_pointer_cast<UIView>(cell)) : nullptr;
                // Rows without a collection view inside them hold no cards and are passed over.
                if (!strip) continue;
                for (int part = 0; part < strip->numberOfSections(); ++part)
                    for (int item = 0; item < strip->numberOfItems(part); ++item) {
                        const auto at = IndexPath::forItem(item, part);
                        // The strip needs the same treatment sideways: a card has a cell, and a
                        // frame worth checking, only once it has been scrolled to.
                        strip->scrollToItem(at, UICollectionViewScrollPosition::left, false);
                        settle();
                        if (auto card = std::dynamic_pointer_cast<Card>(strip->cellForItem(at))) read(*card);
                    }
            }
    }
    // Measures one card that is already scrolled into place and adds a line to the faults for each
    // problem, so a single run reports them all. Frames are compared in screen coordinates, which
    // makes parts from different parent views comparable.
    void read(Card& card) {
        ++cardsSeen;
        const CGRect cardFrame = onScreen(card);
        if (!within(cardFrame, UIWindow::screenBounds())) faults += "a card past the screen at " + frameText(cardFrame) + "\n";
        for (const auto& slot : card.stackView.lock()->arrangedSubviews()) {
            if (slot->isHidden()) continue;
            // The parts are found by tag within their slot. A slot without a title is not counted
            // as an offer, but one with a title must have all four parts, since the others are
            // used unchecked.
            auto photo = std::dynamic_pointer_cast<UIImageView>(slot->viewWithTag(100));
            auto title = std::dynamic_pointer_cast<UILabel>(slot->viewWithTag(101));
            auto price = std::dynamic_pointer_cast<UILabel>(slot->viewWithTag(102));
            auto mark = std::dynamic_pointer_cast<UIImageView>(slot->viewWithTag(103));
            if (!title) continue;
            ++offersSeen;
            const std::string name = title->attributedText() ? title->attributedText()->string() : "";
            std::vector<std::pair<const char*, std::shared_ptr<UIView>>> parts{
                {"photo", photo}, {"title", title}, {"price", price}};
            // A hidden mark is neither counted nor measured, as its place does not matter to the
            // user.
            if (!mark->isHidden()) {
                ++marksSeen;
                parts.emplace_back("instant mark", mark);
            }
            for (const auto& [what, view] : parts) {
                const CGRect frame = onScreen(*view);
                // Both tests are needed: a part may lie inside its card while the card itself runs
                // past the screen.
                if (!within(frame, cardFrame) || !within(frame, UIWindow::screenBounds()))
                    faults += name + ": " + what + " outside its card at " + frameText(frame) + " (card " +
                              frameText(cardFrame) + ")\n";
            }
            const CGRect titleFrame = onScreen(*title);
            // Touching edges are allowed; only a title that starts left of the photo's right edge
            // is reported.
            if (titleFrame.minX() < onScreen(*photo).maxX()) faults += name + ": title over the photo\n";
            // Asks for the height the title would take at its present width with practically no
            // limit. If that is more than 36, the frame must offer 36 with half a point of
            // tolerance: 35.6 passes, 35.4 is reported.
            if (title->sizeThatFits(CGSize{titleFrame.size.width, 1e6}).height > 2 * 18 &&
                titleFrame.size.height + 0.5 < 36)
                faults += name + ": title cut to " + frameText(titleFrame) + "\n";
            // Half a point of overlap is tolerated, and without a visible mark the price may use
            // the space.
            if (!mark->isHidden() && onScreen(*price).maxX() > onScreen(*mark).minX() + 0.5)
                faults += name + ": price runs under the instant mark\n";
        }
    }

    std::shared_ptr<KOZCountryCityViewController> page;
};

TEST_F(CityBestSellerCards, EveryOffersPartsStayInsideItsCardAtScreenWidth) {
    struct Case {
        const char* name;
        bool featured;
        int cards, offers, marks;
    };
    // Each card holds three offers, two of them confirming at once. Two cards therefore give 6
    // offers and 4 marks, and one card gives 3 and 2.
    const std::vector<Case> cases = {
        {"a featured city's titled pages", true, 2, 6, 4},
        {"another city's untitled page", false, 1, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        // The fixture is shared by both cases, so the counts and the fault list must start again
        // or the second case would include the first.
        cardsSeen = offersSeen = marksSeen = 0;
        open(c.featured);
        readEveryCard();
        // Comparing with an empty string prints every collected fault when it fails.
        EXPECT_EQ(faults, "");
        EXPECT_EQ(cardsSeen, c.cards);
        EXPECT_EQ(offersSeen, c.offers);
        EXPECT_EQ(marksSeen, c.marks);
        // The old page is popped and released, and its pending work settled, before the next case
        // replaces the replies and pushes a new page.
        navigation->popViewController(false);
        page.reset();
        settle();
    }
}

}  // namespace

}  // namespace koz_city_best_seller_cards_on_screen_tests
