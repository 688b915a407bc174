#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailAboutGuideTableViewCell.h"

namespace {

using Model = KOZNewOfferDetailAboutGuideModel;

std::shared_ptr<KOZGuideProtocol> guide(const std::string& json) { return detailModel<KOZGuide>(json); }

class AboutGuideRow : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<KOZNewOfferDetailAboutGuideTableViewCell>(*table);
    }
};

TEST_F(AboutGuideRow, ShowsPhotoNameBadgeAndMessageButtonAsTheGuideSays) {
    struct Case {
        const char* name;
        const char* json;
        const char* shownName;
        bool messageHidden;
        bool badgeHidden;
        std::vector<std::string> fetched;
    } cases[] = {
        {"certified guide taking messages",
         R"({"id": 7, "name": "김가이드", "allow_message": true, "kozuna_guide": true,
             "profile_image": {"urls": {"small": "https://img.example/s.jpg", "medium": "https://img.example/m.jpg"}}})",
         "김가이드", false, false, {"https://img.example/s.jpg"}},
        {"no messages, not certified", R"({"id": 8, "name": "박", "allow_message": false, "kozuna_guide": false})", "박",
         true, true, {}},
        {"flags and name missing, photo without a small size",
         R"({"id": 9, "profile_image": {"urls": {"medium": "https://img.example/m.jpg"}}})", "", true, true, {}},
    };
    for (const auto& c : cases) {  // every case reuses the cell of the one before
        SCOPED_TRACE(c.name);
        fetched.clear();
        auto cell = showRow<KOZNewOfferDetailAboutGuideTableViewCell>(std::make_shared<Model>(guide(c.json), nullptr));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->guideNameLabel.lock()->text().value_or("<none>"), c.shownName);
        EXPECT_EQ(cell->messageButton.lock()->isHidden(), c.messageHidden);
        EXPECT_EQ(cell->kozunaGuideBadgeImageView.lock()->isHidden(), c.badgeHidden);
        EXPECT_EQ(fetched, c.fetched);
        if (c.fetched.empty()) {
            EXPECT_EQ(cell->guideProfileImageView.lock()->image(), PLACEHOLDER_PROFILE_SMALL());
        }
        EXPECT_EQ(cell->messageButton.lock()->accessibilityIdentifier(), "offerDetail.guide.message");
    }
}

TEST_F(AboutGuideRow, TheFlagsAreReadOnceWhenTheModelIsMade) {
    auto shown = guide(R"({"id": 7, "allow_message": true, "kozuna_guide": true})");
    Model model(shown, nullptr);
    EXPECT_FALSE(model.isHiddenMessageButton);
    EXPECT_FALSE(model.isHiddenKozunaGuideBadge);
    EXPECT_TRUE(Model(nullptr, nullptr).isHiddenMessageButton);
}

TEST_F(AboutGuideRow, MessageButtonHandsOverItsCellAndDoesNothingUnbound) {
    std::vector<std::shared_ptr<UITableViewCell>> pressed;
    auto model = std::make_shared<Model>(guide(R"({"id": 7, "allow_message": true})"),
                                         [&](const std::shared_ptr<UITableViewCell>& cell) { pressed.push_back(cell); });
    auto cell = showRow<KOZNewOfferDetailAboutGuideTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->messageButton.lock()->simulateTap());
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], cell);
    EXPECT_TRUE(journalLines().empty());  // a message is not a tap on the row

    auto unbound = std::make_shared<KOZNewOfferDetailAboutGuideTableViewCell>();
    unbound->buildInterface();
    unbound->messageButton.lock()->setHidden(false);
    unbound->messageButton.lock()->simulateTap();
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(AboutGuideRow, ATapPostsBothClicksBeforeThePageOfTheGuideIsPresented) {
    journalScreens("koz://guides/<int:id>", "present");
    Model(guide(R"({"id": 7, "name": "김가이드"})"), nullptr).didSelect();
    EXPECT_EQ(journalLines(), (std::vector<std::string>{"event click_guide", "click af_guide_profile_click 7",
                                                         "present koz://guides/7"}));
    EXPECT_EQ(FIRAnalytics::loggedEvents()[0].parameters.at("firebase_screen"), Variant("offer_detail"));
    EXPECT_TRUE(root->presentedViewController());

    journal->forget();
    Model(nullptr, nullptr).didSelect();
    EXPECT_TRUE(journalLines().empty());
}

}  // namespace
