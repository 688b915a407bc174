/*
 * The profile tab's rows and its header are built without the tab's screen, then checked for what
 * they show and which handler a tap reaches. Rows with a registered nib come from their models
 * through a bare table; the menu row and the social row are constructed by hand. Several tests
 * configure one row twice or change the login in between, because rows are reused and must not
 * keep what an earlier model or traveller left. Image downloads go to a fake fetch that records
 * addresses and answers only when told, and a tap's effect is read from counters, call lists or
 * the application's opened addresses.
 */
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"

#include "tests/support/FakeImageFetch.h"
#include "tests/support/ImageBytes.h"
#include "tests/traveler/features/account/profile/ProfileTestSupport.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/account/profile/KOZProfileCustomTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileKOZSNSTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileTableBackgroundView.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_rows_tests {

namespace {

using namespace profile_test;

// The rows on a table of their own, as the tab's table registers them.
class ProfileRowTest : public ::testing::Test {
protected:
    // The application state is cleared first, and the scenes are registered before the table asks
    // for nibs by name.
    void SetUp() override {
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        registerProfileScenes();
        // Downloads are recorded in images instead of going to the network.
        ImageLoader::shared().setFetch(images.fetch());
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        // Each name serves as nib name and reuse identifier alike, so a model has to ask for its
        // cell under exactly that name.
        for (const char* name : {"KOZProfileInfoTableViewCell", "KOZProfileUnLoginTableViewCell",
                                 "KOZProfileOpenGuideAppTableViewCell", "KOZProfileSectionHeaderTableViewCell"})
            table->registerNib(name, name);
    }
    void TearDown() override {
        // The loader is shared and outlives the test, while images is destroyed with it, so the
        // fetch is taken back here.
        ImageLoader::shared().setFetch(nullptr);
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
    }
    template <class Cell>
    std::shared_ptr<Cell> cellOf(TableViewCellModel& model) {
        // The result is null when the model produces a cell of another class. The cell comes from
        // the model itself, so its configuring code runs as it does in the tab.
        return std::dynamic_pointer_cast<Cell>(model.cellForTableView(*table, IndexPath(0, 0)));
    }

    FakeImageFetch images;
    std::shared_ptr<UITableView> table;
    // As a member it is made before SetUp and destroyed after TearDown, so both state resets run
    // while it is in force.
    ScopedTempHome home;
};

// ---- the info row ------------------------------------------------------------------------

TEST_F(ProfileRowTest, TheInfoRowReadsTheSignedInTravellerAgainEachTime) {
    ProfileUser user;
    user.photo = "https://img.kozuna.com/me-small.png";
    signIn(user);
    auto model = std::make_shared<KOZProfileInfoModel>();
    // The model is given a name and an address that belong to nobody signed in. Finding the
    // traveller's own in the labels proves that the row reads the login and not these fields.
    model->username = "someone else";
    model->email = "other@example.com";
    auto cell = cellOf<KOZProfileInfoTableViewCell>(*model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->userNameLabel.lock()->text(), std::optional<std::string>("김여행"));
    EXPECT_EQ(cell->emailLabel.lock()->text(), std::optional<std::string>("trip@example.com"));
    EXPECT_EQ(images.urls(), std::vector<std::string>{"https://img.kozuna.com/me-small.png"});
    // The badge keeps its one look for everybody.
    EXPECT_FALSE(cell->phoneVerifiedImageView.lock()->isHidden());
    // The label has no text even for a signed-in traveller, because the text comes from the model
    // and this one sets none.
    EXPECT_EQ(cell->phoneVerifiedLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(cell->phoneVerifiedLabel.lock()->textColor(), ColorName::red300.color());
    EXPECT_EQ(cell->verifyBorderView.lock()->layer().borderColor, ColorName::red300.color());
    // Signed out, the same model shows nobody.
    resetApplicationStateForTesting();
    // The model still holds "someone else", yet the labels must be empty: its own fields are no
    // fallback when nobody is signed in.
    cell = cellOf<KOZProfileInfoTableViewCell>(*model);
    EXPECT_EQ(cell->userNameLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(cell->emailLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(cell->profileImageView.lock()->image(), nullptr) << "the placeholder is drawn into a new image";
}

TEST_F(ProfileRowTest, TheBadgeAsksForVerificationOnlyOfAnUnverifiedPhone) {
    int settings = 0, verify = 0;
    auto model = std::make_shared<KOZProfileInfoModel>([&] { ++settings; }, [&] { ++verify; });
    auto cell = cellOf<KOZProfileInfoTableViewCell>(*model);
    // The lambda refers to the variable cell, not to one row, so after cell is assigned again
    // below it finds the new row's button. It takes the last subview of the border view, so the
    // button has to stay on top there.
    auto badge = [&] {
        auto views = cell->verifyBorderView.lock()->subviews();
        return std::dynamic_pointer_cast<UIButton>(views.back());
    };
    ASSERT_TRUE(badge());
    EXPECT_TRUE(badge()->simulateTap());
    EXPECT_EQ(verify, 0) << "nobody signed in";
    // The row was configured before this sign-in and is not configured again. The tap must
    // therefore look at the login at the moment it happens.
    signIn();
    EXPECT_TRUE(badge()->simulateTap());
    EXPECT_EQ(verify, 0) << "a verified phone";
    ProfileUser unverified;
    unverified.phoneVerified = false;
    signIn(unverified);
    EXPECT_TRUE(badge()->simulateTap());
    EXPECT_EQ(verify, 1);
    EXPECT_TRUE(cell->settingButton.lock()->simulateTap());
    EXPECT_EQ(settings, 1);
    // A model without callbacks: both taps do nothing.
    cell = cellOf<KOZProfileInfoTableViewCell>(*std::make_shared<KOZProfileInfoModel>());
    EXPECT_TRUE(badge()->simulateTap());
    EXPECT_TRUE(cell->settingButton.lock()->simulateTap());
    // One settings tap and one verify tap were counted earlier, so a sum of 2 means that the row
    // without callbacks added nothing.
    EXPECT_EQ(verify + settings, 2);
}

TEST_F(ProfileRowTest, TheInfoRowsCustomBadgeLookAndInsetLine) {
    auto model = std::make_shared<KOZProfileInfoModel>();
    // The flag hides the badge's image; the label stays visible and takes its text and colour from
    // the model.
    model->isHiddenPhoneVeriedView = true;
    model->phoneVeriedText = "인증완료";
    model->phoneVeriedTextColor = ColorName::blue500.color();
    auto cell = cellOf<KOZProfileInfoTableViewCell>(*model);
    EXPECT_TRUE(cell->phoneVerifiedImageView.lock()->isHidden());
    EXPECT_FALSE(cell->phoneVerifiedLabel.lock()->isHidden()) << "only the image hides";
    EXPECT_EQ(cell->phoneVerifiedLabel.lock()->text(), std::optional<std::string>("인증완료"));
    EXPECT_EQ(cell->phoneVerifiedLabel.lock()->textColor(), ColorName::blue500.color());
    // The line starts 15 points in and gives up the same width, so it reaches the right edge: on a
    // screen 375 points wide it is 360 long.
    EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{15, 0, SCREEN_WIDTH() - 15, 0.5}));
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
}

// ---- the logged-out and guide-app rows ---------------------------------------------------

TEST_F(ProfileRowTest, EachLoginButtonCallsItsOwnHandlerOfTheLastModel) {
    std::vector<std::string> calls;
    // Three of the four handlers are null, and tapping their buttons must do nothing, so the first
    // round of four taps leaves a single entry.
    auto only = std::make_shared<KOZProfileUnLoginModel>(nullptr, nullptr, nullptr, [&] { calls.push_back("old signup"); });
    auto cell = cellOf<KOZProfileUnLoginTableViewCell>(*only);
    ASSERT_TRUE(cell);
    auto tap = [&](const char* identifier) {
        auto button = std::dynamic_pointer_cast<UIButton>(findIdentified(*cell, identifier));
        ASSERT_TRUE(button) << identifier;
        EXPECT_TRUE(button->simulateTap());
    };
    for (auto id : {"profile.login.facebook", "profile.login.naver", "profile.login.email", "profile.signup"}) tap(id);
    EXPECT_EQ(calls, std::vector<std::string>{"old signup"});
    auto full = std::make_shared<KOZProfileUnLoginModel>([&] { calls.push_back("facebook"); },
                                                         [&] { calls.push_back("naver"); },
                                                         [&] { calls.push_back("email"); },
                                                         [&] { calls.push_back("signup"); });
    // The same row gets a second model. The next round must add the four new entries in button
    // order and no second "old signup", which shows that handlers are replaced and not added up.
    cell->configureWithModel(full);
    for (auto id : {"profile.login.facebook", "profile.login.naver", "profile.login.email", "profile.signup"}) tap(id);
    EXPECT_EQ(calls, (std::vector<std::string>{"old signup", "facebook", "naver", "email", "signup"}));
    EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{0, 0, SCREEN_WIDTH(), 0.5}));
}

// The texts of the labels under `root`, depth first.
void collectUnLoginLabelTexts(UIView& root, std::vector<std::string>& texts) {
    for (const auto& child : root.subviews()) {
        // A label is recorded before its own subviews, and one without text is skipped, so the
        // first entry is the first label with text in subview order.
        if (auto label = std::dynamic_pointer_cast<UILabel>(child); label && label->text()) texts.push_back(*label->text());
        collectUnLoginLabelTexts(*child, texts);
    }
}

// Every logged-out traveller reads this row first: it names the system as
// the system spells its name.
TEST_F(ProfileRowTest, TheLoggedOutRowInvitesToLogInUnderTheSystemsName) {
    auto cell = cellOf<KOZProfileUnLoginTableViewCell>(
        *std::make_shared<KOZProfileUnLoginModel>(nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(cell);
    std::vector<std::string> texts;
    collectUnLoginLabelTexts(*cell, texts);
    // The assertion stops the test here when no label has text, because front on an empty vector
    // is undefined.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "로그인하고 코주나의\n다양한 혜택을 받아보세요.");
}

TEST_F(ProfileRowTest, TheGuideAppRowRunsItsHandlerOncePerTapWithoutHighlightOrLine) {
    int opened = 0;
    // The model's shared pointer is a temporary that ends with this statement. The taps below
    // count only because the row keeps the model or its handler itself.
    auto cell = cellOf<KOZProfileOpenGuideAppTableViewCell>(*std::make_shared<KOZProfileOpenGuideAppModel>([&] { ++opened; }));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->openButton.lock()->simulateTap());
    EXPECT_TRUE(cell->openButton.lock()->simulateTap());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->openButton.lock()->imageEdgeInsets(), (UIEdgeInsets{6, 150, 6, 14}));
    // A model without a handler must clear the previous one, so the tap still goes through but the
    // count stays at 2.
    cell->configureWithModel(std::make_shared<KOZProfileOpenGuideAppModel>());
    EXPECT_TRUE(cell->openButton.lock()->simulateTap());
    EXPECT_EQ(opened, 2);
}

TEST_F(ProfileRowTest, TheSectionBandHoldsNoContentAndNoLine) {
    auto model = std::make_shared<KOZProfileSectionHeaderTableViewCellModel>();
    auto cell = cellOf<KOZProfileSectionHeaderTableViewCell>(*model);
    ASSERT_TRUE(cell);
    // The row keeps the very model it was made from, compared as a pointer.
    EXPECT_EQ(cell->model, model);
    EXPECT_FALSE(cell->isShowBottomLine());
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), ext::RGBA(244, 244, 246));
}

// ---- the menu row ----------------------------------------------------------------------

struct CustomCase {
    const char* name;
    KOZProfileCustomCellData data;
    const char* icon;  // "" for none
    bool arrowHidden;
    CGFloat leading;
    // No row type sets 99, so finding it afterwards means that the constraint was left alone; 15
    // or 28 means that it was written.
    CGFloat trailing;  // after a fresh row's 99
    // An empty string also stands for a label without any text.
    const char* detail;
    ColorName detailColor;
};

// With an icon the title starts at 43, without one at 7. An sns row without a detail is shown as
// not linked, in grey, and the default type leaves the trailing inset as it was.
const CustomCase kCustomCases[] = {
    {"Point", {ProfileCustomCellType::point, "포인트", "10원"}, "ic_point", false, 43, 28, "10원", ColorName::blue500},
    {"Coupon", {ProfileCustomCellType::coupon, "쿠폰", "2장"}, "ic_coupon", false, 43, 28, "2장", ColorName::blue500},
    {"LinkedSns", {ProfileCustomCellType::sns, "페이스북", "연동됨"}, "ic_FB_color", true, 43, 15, "연동됨",
     ColorName::blue500},
    {"UnlinkedSns", {ProfileCustomCellType::sns, "페이스북", std::nullopt}, "ic_FB_color", true, 43, 15, "미연동",
     ColorName::gray200},
    {"NoArrow", {ProfileCustomCellType::noneIndicator, "버전", "4.2.1"}, "", true, 7, 28, "4.2.1", ColorName::blue500},
    {"DefaultKeepsTheTrailingInset", {ProfileCustomCellType::default_, "약관", std::nullopt}, "", false, 7, 99, "",
     ColorName::blue500},
};

class ProfileCustomRowTest : public CaseTest<CustomCase> {};

CASE_TEST(ProfileCustomRowTest, WritingTheDataLaysTheRowOutFromItAlone) {
    const auto& c = GetParam();
    // The icons are registered so that the row's lookups by name yield images whose names can be
    // compared.
    for (const char* icon : {"ic_point", "ic_coupon", "ic_FB_color"}) UIImage::registerAsset(icon, CGSize{24, 24});
    auto cell = std::make_shared<KOZProfileCustomTableViewCell>();
    cell->buildInterface();
    cell->detailTrailingConstraint->setConstant(99);
    // What an earlier value set must not stay.
    cell->setData({ProfileCustomCellType::sns, "이전", std::nullopt});
    // The sns write has just set this inset to 15. Without putting 99 back, the default case would
    // find 15 instead of the untouched value it expects.
    cell->detailTrailingConstraint->setConstant(99);
    cell->setData(c.data);
    const auto icon = cell->iconImageView->image();
    EXPECT_EQ(icon ? icon->name() : "", c.icon);
    EXPECT_EQ(cell->disclosureIndicatorView->isHidden(), c.arrowHidden);
    EXPECT_EQ(cell->titleLabelLeadingConstraint->constant(), c.leading);
    EXPECT_EQ(cell->detailTrailingConstraint->constant(), c.trailing);
    EXPECT_EQ(cell->titleLabel->text(), c.data.title);
    EXPECT_EQ(cell->detailLabel->text().value_or(""), c.detail);
    EXPECT_EQ(cell->detailLabel->textColor(), c.detailColor.color());
    // The row hands back the data as it was written. For the unlinked case the detail is still
    // absent, although the label shows a text in its place.
    EXPECT_EQ(cell->data(), c.data);
}

INSTANTIATE_CASES(Kinds, ProfileCustomRowTest, kCustomCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- the social pages row -----------------------------------------------------------------

TEST_F(ProfileRowTest, EachSocialButtonHandsItsPageToTheSystemEveryTime) {
    auto cell = std::make_shared<KOZProfileKOZSNSTableViewCell>();
    cell->buildInterface();
    // No nib loads this row, so the test calls awakeFromNib itself, after buildInterface has
    // created the buttons.
    cell->awakeFromNib();
    EXPECT_EQ(cell->instagramButton.lock()->layer().cornerRadius, 35);
    EXPECT_TRUE(cell->instagramButton.lock()->simulateTap());
    // The second tap on the same button must open the page again, which is why that address
    // appears twice in the list below.
    EXPECT_TRUE(cell->instagramButton.lock()->simulateTap());
    EXPECT_TRUE(cell->facebookButton.lock()->simulateTap());
    EXPECT_TRUE(cell->naverButton.lock()->simulateTap());
    std::vector<std::string> opened;
    for (const auto& url : UIApplication::shared().openedURLs()) opened.push_back(url.absoluteString());
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(Constants::Url::kozunaUrlInstagram),
                                                std::string(Constants::Url::kozunaUrlInstagram),
                                                std::string(Constants::Url::kozunaUrlFacebook),
                                                std::string(Constants::Url::kozunaUrlNaver)}));
    // Nothing can open a web address: the taps change nothing.
    UIApplication::shared().setInstalledSchemes({});
    EXPECT_TRUE(cell->naverButton.lock()->simulateTap());
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 4u);
    // A button of another tag is not one of the pages.
    cell->naverButton.lock()->setTag(103);
    UIApplication::shared().setInstalledSchemes({"https"});
    EXPECT_TRUE(cell->naverButton.lock()->simulateTap());
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 4u);
}

// ---- the header view --------------------------------------------------------------------

TEST_F(ProfileRowTest, TheHeaderFadesOnlyWhenTheSpacingCrossesItsThreshold) {
    auto header = KOZProfileTableBackgroundView::make(CGRect{0, 0, 375, 400});
    const CGFloat threshold = PROFILEVIEW_BOTTOM_SPACE() + 80;
    // A new header starts with the spacing that leaves PROFILEVIEW_BOTTOM_SPACE free of the
    // screen's height.
    EXPECT_EQ(header->bottomSpacing(), SCREEN_HEIGHT() - PROFILEVIEW_BOTTOM_SPACE());
    std::string trace;
    // The threshold itself counts with the values below it. Thus +1 crosses, +50 stays on the same
    // side, going back to the threshold crosses again, -10 stays and +2 crosses, which gives the
    // six words checked at the end.
    for (CGFloat value : {threshold, threshold + 1, threshold + 50, threshold, threshold - 10, threshold + 2}) {
        // The state is read before the write, because a fade is recognised only by the flag having
        // changed.
        const bool before = header->isShowProfileImageView();
        header->setBottomSpacing(value);
        trace += header->isShowProfileImageView() != before ? "fade " : "keep ";
        EXPECT_EQ(header->backgroundViewBottomSpaceConstraint->constant(), value) << "every write reaches the constraint";
        // Photo and name follow the flag together: both are fully visible or fully transparent
        // after a write, with nothing in between.
        EXPECT_EQ(header->profileView.lock()->alpha(), header->isShowProfileImageView() ? 1 : 0);
        EXPECT_EQ(header->usernameLabel.lock()->alpha(), header->isShowProfileImageView() ? 1 : 0);
    }
    EXPECT_EQ(trace, "keep fade keep fade keep fade ");
}

TEST_F(ProfileRowTest, TheHeaderShowsTheTravellerAndReportsItsButtons) {
    // The listener records calls in order, so one comparison shows both which button called and
    // that neither called twice.
    struct Listener : KOZProfileTableBackgroundViewDelegate {
        std::vector<std::string> calls;
        void changeProfileImage() override { calls.push_back("photo"); }
        void showProfileSetting() override { calls.push_back("settings"); }
    };
    auto header = KOZProfileTableBackgroundView::make(CGRect{0, 0, 375, 400});
    EXPECT_EQ(header->profileImageView.lock()->layer().cornerRadius, 45);
    // The blur has to be the first subview of the background image, beneath whatever else is
    // placed there.
    ASSERT_TRUE(std::dynamic_pointer_cast<UIVisualEffectView>(header->backgroundImageView.lock()->subviews().front()));
    // No delegate: the buttons do nothing.
    auto photoButton = std::dynamic_pointer_cast<UIButton>(findIdentified(*header, "profile.header.photo"));
    auto settingsButton =
        std::dynamic_pointer_cast<UIButton>(findIdentified(*header, "profile.header.settings"));
    ASSERT_TRUE(photoButton && settingsButton);
    // This tap comes before a delegate is set and must be lost quietly. Had it been kept for
    // later, the list below would start with two "photo" entries.
    EXPECT_TRUE(photoButton->simulateTap());
    // The test holds the listener for the whole run, so it is alive for both taps however the
    // header refers to its delegate.
    auto listener = std::make_shared<Listener>();
    header->delegate = listener;
    EXPECT_TRUE(photoButton->simulateTap());
    EXPECT_TRUE(settingsButton->simulateTap());
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"photo", "settings"}));

    // Refreshing with nobody signed in must clear the name, leave the background without an image
    // and start no download.
    header->refresh();
    EXPECT_EQ(header->usernameLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(header->bottomSpacing(), SCREEN_HEIGHT() - 309);
    EXPECT_EQ(header->backgroundImageView.lock()->image(), nullptr) << "no download, no background";
    EXPECT_EQ(images.count(), 0u);

    ProfileUser user;
    user.photo = "https://img.kozuna.com/me-small.png";
    signIn(user);
    header->refresh();
    EXPECT_EQ(header->usernameLabel.lock()->text(), std::optional<std::string>("김여행"));
    // The check stops the test if no download was started, since the next step fails the one at
    // index 0.
    ASSERT_EQ(images.count(), 1u);
    HTTPError error;
    images.fail(0, error);
    // The failure is dealt with on the main run loop, so the placeholder is in place only after
    // the drain.
    RunLoop::main().drain();
    EXPECT_EQ(header->backgroundImageView.lock()->image(), PLACEHOLDER_PROFILE_BIG());
}

}  // namespace

}  // namespace koz_profile_rows_tests
