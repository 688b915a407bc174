// What the console reaches beyond the controls in view, one case per fault a
// user met: a strip of cards shows only what fits and is swiped by its row
// (also one that loads its next cards as it is swiped), controls that share
// an identifier or a text, within a row, across rows and outside rows, are
// told apart by their indexes, and a share handed to another application
// prints what went out, while a tap that only posts an event is no tap that
// did nothing.
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A strip of cards 100 points wide, "카드 0", "카드 1", …; one that loads
// more asks for its next four cards, as a page from the API, once it is
// swiped to within a card of its end, and has them a turn later.
class SwipedStrip : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    int cards = 8;
    int pages = 0;  // next pages it may still load
    int asked = 0;  // next pages asked for
    bool loading = false;
    std::weak_ptr<UICollectionView> view;

    int numberOfItemsInSection(UICollectionView&, int) override { return cards; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection, const IndexPath& path) override {
        auto cell = collection.dequeueReusableCell("card", path);
        for (const auto& old : cell->contentView()->subviews()) old->removeFromSuperview();
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 90, 20});
        label->setText("카드 " + std::to_string(path.item()));
        cell->contentView()->addSubview(label);
        return cell;
    }
    void scrollViewDidScroll(UIScrollView& scroll) override {
        const CGFloat end = scroll.contentSize().width - scroll.bounds().size.width;
        if (loading || pages == 0 || scroll.contentOffset().x < end - 100) return;
        loading = true;
        ++asked;
        DispatchQueue::main().async([this] {
            cards += 4;
            --pages;
            loading = false;
            if (auto collection = view.lock()) {
                collection->reloadData();
                collection->layoutIfNeeded();
            }
        });
    }
};

// A table whose rows a case fills, one builder per row.
class ReachRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::function<void(UITableViewCell&)>> rows;

    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        for (const auto& old : cell->contentView()->subviews()) old->removeFromSuperview();
        rows[static_cast<std::size_t>(path.row)](*cell);
        return cell;
    }
};

struct ReachScene {
    std::shared_ptr<UIView> root;
    std::shared_ptr<app_console_test::Heard> heard;
    std::vector<std::shared_ptr<void>> kept;
};

std::shared_ptr<ReachRows> reachTable(ReachScene& scene, std::vector<std::function<void(UITableViewCell&)>> rows) {
    auto source = std::make_shared<ReachRows>();
    source->rows = std::move(rows);
    auto table = std::make_shared<UITableView>(CGRect{0, 200, 375, 300});
    table->registerClass<UITableViewCell>("row");
    table->setDataSource(source);
    table->setDelegate(source);
    scene.root->addSubview(table);
    table->reloadData();
    scene.kept.push_back(source);
    return source;
}

// A row of a title over a strip of `strip`'s cards, the whole screen wide;
// `unsized`, inside a view that constraints would size and nothing has.
std::function<void(UITableViewCell&)> stripRow(const std::shared_ptr<SwipedStrip>& strip, bool unsized = false) {
    return [strip, unsized](UITableViewCell& cell) {
        auto title = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
        title->setText(std::string("등록된 상품"));
        cell.contentView()->addSubview(title);
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
        layout->itemSize = {100, 40};
        layout->minimumLineSpacing = 0;
        layout->minimumInteritemSpacing = 0;
        auto cards = std::make_shared<UICollectionView>(CGRect{0, 0, 375, 40}, layout);
        cards->registerClass<UICollectionViewCell>("card");
        cards->setDataSource(strip);
        cards->setDelegate(strip);
        strip->view = cards;
        auto holder = unsized ? std::make_shared<UIView>(CGRect{}) : cell.contentView();
        if (unsized) cell.contentView()->addSubview(holder);
        holder->addSubview(cards);
        cards->reloadData();
        cards->layoutIfNeeded();
    };
}

std::shared_ptr<UIButton> reachButton(const std::string& title, const std::string& id, std::function<void()> tapped,
                                      CGRect frame) {
    auto button = std::make_shared<UIButton>(frame);
    if (!title.empty()) button->setTitle(title, UIControlState::normal);
    if (!id.empty()) button->setAccessibilityIdentifier(id);
    (void)button->addTarget([tapped = std::move(tapped)](UIControl&) { tapped(); }, UIControlEvents::touchUpInside);
    return button;
}

struct ReachCase {
    const char* name;
    std::function<void(ReachScene&)> build;
    std::vector<std::string> commands;
    // Lines the commands print, each whole, in this order among the rest.
    std::vector<std::string> printed;
    // Texts no printed line may hold.
    std::vector<std::string> refused;
    // What must hold once the commands ran.
    std::function<bool()> holds = [] { return true; };
};

// The strip of the case that loads more, and the heard taps, for `holds`.
std::shared_ptr<SwipedStrip> pagedStrip;
std::vector<std::string> reachTaps;

const ReachCase kReachCases[] = {
    {"AStripIsSwipedByItsRowAndSaysWhatItHoldsBeyondItsLastCard",
     [](ReachScene& scene) { reachTable(scene, {stripRow(std::make_shared<SwipedStrip>())}); },
     {"screen", "scroll right", "scroll right 0.0", "scroll right 0.0", "scroll right 0.0", "scroll left 0.0",
      "scroll left 0.1", "scroll right 3.0"},
     {"    item 0.0/0.3 \"카드 3\"", "    strip: 4 of 8 cards shown; scroll right 0.0 for the rest",
      "scroll: nothing on screen pages sideways; a strip of cards swipes by its row, e.g. scroll right 0.0",
      // By 300 points: the fourth card, cut off before, shows whole.
      "  item 0.0/0.3 \"카드 3\"", "  item 0.0/0.6 \"카드 6\"",
      "  strip: 4 of 8 cards shown; scroll left 0.0 or scroll right 0.0 for the rest",
      // To the end, which is nearer than a swipe.
      "  item 0.0/0.4 \"카드 4\"", "  item 0.0/0.7 \"카드 7\"", "  strip: 4 of 8 cards shown; scroll left 0.0 for the rest",
      "scroll: the strip in row 0.0 is already at its last card", "  item 0.0/0.1 \"카드 1\"",
      "scroll: no row or item on screen is 0.1", "scroll: no row or item on screen is 3.0"},
     {"0.0/0.8", "did not react"}},
    {"AStripInAViewNothingHasSizedIsSwipedToItsLastCard",
     [](ReachScene& scene) { reachTable(scene, {stripRow(std::make_shared<SwipedStrip>(), true)}); },
     {"scroll right 0.0", "scroll right 0.0", "scroll right 0.0"},
     {"  item 0.0/0.7 \"카드 7\"", "  strip: 4 of 8 cards shown; scroll left 0.0 for the rest",
      "scroll: the strip in row 0.0 is already at its last card"},
     {"0 of 8"}},
    {"AStripThatLoadsMoreAsksForItsNextCardsAsASwipeDoes",
     [](ReachScene& scene) {
         pagedStrip = std::make_shared<SwipedStrip>();
         pagedStrip->cards = 4;
         pagedStrip->pages = 1;
         reachTable(scene, {stripRow(pagedStrip)});
     },
     {"screen", "scroll right 0.0", "scroll right 0.0"},
     {"    item 0.0/0.3 \"카드 3\"", "  item 0.0/0.1 \"카드 1\"", "  item 0.0/0.3 \"카드 3\"",
      "  strip: 4 of 8 cards shown; scroll left 0.0 or scroll right 0.0 for the rest", "  item 0.0/0.4 \"카드 4\"",
      "  item 0.0/0.6 \"카드 6\"", "  strip: 4 of 8 cards shown; scroll left 0.0 or scroll right 0.0 for the rest"},
     // Four cards fit, all but the last whole: no note until there are more.
     {"strip: 4 of 4", "already at its last card"},
     [] { return pagedStrip->asked == 1 && pagedStrip->cards == 8; }},
    {"ControlsOneIdentifierOrTextNamesAreToldApartByTheirIndexes",
     [](ReachScene& scene) {
         const auto trip = [](const char* title) {
             return [title](UITableViewCell& cell) {
                 auto label = std::make_shared<UILabel>(CGRect{0, 0, 150, 20});
                 label->setText(std::string(title));
                 cell.contentView()->addSubview(label);
                 cell.contentView()->addSubview(reachButton("예약 보기", "trip.showReservation", [] {}, {150, 0, 80, 20}));
                 cell.contentView()->addSubview(reachButton("후기 쓰기", "trip.writeReview",
                                                            [title] { reachTaps.push_back(title); }, {230, 0, 80, 20}));
             };
         };
         reachTable(scene, {trip("오사카 야경"), trip("교토 버스")});
         // Outside rows: two buttons of one identifier, and two of one
         // title, one of them named otherwise.
         scene.root->addSubview(reachButton("", "tile.heart", [] { reachTaps.emplace_back("heart 1"); }, {0, 120, 30, 30}));
         scene.root->addSubview(reachButton("", "tile.heart", [] { reachTaps.emplace_back("heart 2"); }, {40, 120, 30, 30}));
         scene.root->addSubview(reachButton("호텔 특가 이벤트", "", [] { reachTaps.emplace_back("banner"); }, {80, 120, 100, 30}));
         scene.root->addSubview(
             reachButton("호텔 특가 이벤트", "event.second", [] { reachTaps.emplace_back("second"); }, {180, 120, 100, 30}));
         reachTaps.clear();
     },
     {"screen", "tap trip.writeReview", "tap 0.1:2", "tap tile.heart", "tap :2", "tap 호텔 특가 이벤트", "tap :3",
      "tap event.second"},
     {"    button #trip.showReservation 0.0:1", "    button #trip.writeReview 0.0:2",
      "    button #trip.showReservation 0.1:1", "    button #trip.writeReview 0.1:2",
      "tap: \"trip.writeReview\" matches 2: button 0.0:2 \"후기 쓰기\"; button 0.1:2 \"후기 쓰기\"; tap one by its index",
      "tap: \"tile.heart\" matches 2: button :1 \"tile.heart\"; button :2 \"tile.heart\"; tap one by its index",
      // Named otherwise, the second is reached by its identifier.
      "tap: \"호텔 특가 이벤트\" matches 2: button :3 \"호텔 특가 이벤트\"; button #event.second \"호텔 특가 이벤트\"; tap "
      "one by its index or identifier"},
     {"nothing on screen matches"},
     [] { return reachTaps == std::vector<std::string>{"교토 버스", "heart 2", "banner", "second"}; }},
    {"WhatAShareHandsToAnotherApplicationIsPrintedAndAPostedEventIsAReaction",
     [](ReachScene& scene) {
         const auto kakao = [] {
             KLKFeedTemplate feed;
             feed.content.title = "오사카 도톤보리 야경 워킹 투어";
             feed.content.link.mobileWebURL = URL::fromString("https://www.kozuna.com/offers/101?token=abc123");
             KLKTalkLinkCenter::sharedCenter().sendDefault(feed, nullptr, nullptr);
         };
         const auto facebook = [] {
             FBSDKShareLinkContent content;
             content.contentURL = URL::fromString("https://kozuna.example/i/KOZ5001");
             content.hashtag = FBSDKHashtag{"#코주나"};
             FBSDKShareDialog::showFromViewController(nullptr, content, {});
         };
         scene.root->addSubview(reachButton("카카오톡", "share.kakao", kakao, {0, 120, 80, 30}));
         scene.root->addSubview(reachButton("페이스북", "share.facebook", facebook, {80, 120, 80, 30}));
         scene.root->addSubview(reachButton("", "offer.click", [] { FIRAnalytics::logEvent("click_offer"); },
                                            {160, 120, 80, 30}));
         scene.root->addSubview(reachButton("", "idle", [] {}, {240, 120, 80, 30}));
     },
     {"tap share.kakao", "tap share.facebook", "tap offer.click", "tap idle"},
     {"shared to kakao: \"오사카 도톤보리 야경 워킹 투어\" https://www.kozuna.com/offers/101?token=****",
      "shared to facebook: \"#코주나\" https://kozuna.example/i/KOZ5001", "tap: button \"idle\" did not react"},
     {"share.kakao\" did not react", "share.facebook\" did not react", "offer.click\" did not react", "abc123"}},
};

class AppConsoleReachTest : public AppConsoleTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(AppConsoleReachTest, ReachesWhatAFingerReachesAndPrintsWhatWentOut) {
    const auto& c = GetParam();
    ReachScene scene{screen->view(), heard, {}};
    c.build(scene);
    std::string printed;
    for (const auto& command : c.commands) printed += run(command);
    // Each expected line in order, whole.
    std::size_t from = 0;
    for (const auto& line : c.printed) {
        const auto at = printed.find("\n" + line + "\n", from == 0 ? 0 : from - 1);
        const bool first = from == 0 && printed.starts_with(line + "\n");
        ASSERT_TRUE(first || at != std::string::npos) << "missing, or out of order: " << line << "\n" << printed;
        from = first ? line.size() + 1 : at + line.size() + 2;
    }
    for (const auto& text : c.refused) EXPECT_EQ(printed.find(text), std::string::npos) << text << "\n" << printed;
    EXPECT_TRUE(c.holds()) << printed;
}

INSTANTIATE_TEST_SUITE_P(Cases, AppConsoleReachTest, ::testing::ValuesIn(kReachCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
