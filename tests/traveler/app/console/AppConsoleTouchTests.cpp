// What a finger can use beyond buttons and what each touch did, one case per
// fault a user met: a placeholder that takes the cleared text's place, a
// label and a card's entries that take taps through a recogniser, what a tap
// hands to the phone (a link, the location prompt), a view that takes no
// touches, a chosen row, two controls that read alike, and a long argument
// echoed back; a strip of cards shows only what fits and is swiped by its
// row (also one that loads its next cards as it is swiped), controls one
// identifier or text names, within a row, across rows and outside rows, are
// told apart by their indexes, and a share handed to another application
// prints what went out, while a tap that only posts an event is no tap that
// did nothing; `back` is refused under an alert and closes a sheet through
// its cancel button, and a prompt a tap presents is announced with its texts.
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/location/CLLocationManager.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/maps/MKMapView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/extensions/ui/KOZAlert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a case builds on the test screen, and what it keeps alive.
struct TouchScene {
    std::shared_ptr<UIView> root;
    std::shared_ptr<app_console_test::Heard> heard;
    std::vector<std::shared_ptr<void>> kept;
};

// A chat's composer: its placeholder shows while nothing is typed, and a
// delete that would leave nothing puts the placeholder back instead.
class PlaceholderComposer : public UITextViewDelegate {
public:
    static constexpr const char* placeholder = "메시지를 입력하세요.";
    bool showing = false;
    bool shouldChangeTextIn(UITextView& view, NSRange range, const std::string& replacement) override {
        if (showing && !replacement.empty()) {
            showing = false;
            view.setText(std::string());
            view.textColor = UIColor::darkGray();
            return true;
        }
        if (view.lengthAfterReplacing(range, replacement).value_or(0) > 0) return true;
        show(view);
        return false;
    }
    // The placeholder in a light grey, as the chat draws it.
    void show(UITextView& view) {
        showing = true;
        view.setText(std::string(placeholder));
        view.textColor = UIColor::lightGray();
    }
};

// A composer on the scene's root, its placeholder shown from the start or
// only once a delete would leave nothing.
void addComposer(TouchScene& scene, bool placeholderShown) {
    auto composer = std::make_shared<UITextView>(CGRect{0, 120, 300, 40});
    composer->setAccessibilityIdentifier("chat.composer");
    auto delegate = std::make_shared<PlaceholderComposer>();
    composer->setDelegate(delegate);
    if (placeholderShown) delegate->show(*composer);
    scene.root->addSubview(composer);
    scene.kept.push_back(delegate);
}

// A table whose rows a case fills, one builder per row; a row's selection
// runs the case's handler.
class TouchRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::function<void(UITableViewCell&)>> rows;
    std::function<void(UITableView&, const IndexPath&)> selected;

    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        rows[static_cast<std::size_t>(path.row)](*cell);
        return cell;
    }
    void didSelectRowAt(UITableView& table, const IndexPath& path) override {
        if (selected) selected(table, path);
    }
};

std::shared_ptr<UILabel> touchLabel(const std::string& text, CGRect frame = {0, 0, 150, 20}) {
    auto label = std::make_shared<UILabel>(frame);
    label->setText(text);
    return label;
}

// A view that takes taps through a recogniser, running `tapped`.
template <class View>
std::shared_ptr<View> tapping(std::shared_ptr<View> view, std::function<void()> tapped) {
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>([tapped = std::move(tapped)](UIGestureRecognizer&) { tapped(); }));
    return view;
}

std::shared_ptr<UIButton> touchButton(const std::string& title, std::function<void()> tapped, CGRect frame) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(title, UIControlState::normal);
    (void)button->addTarget([tapped = std::move(tapped)](UIControl&) { tapped(); }, UIControlEvents::touchUpInside);
    return button;
}

// A button of that title (none when empty) and identifier.
std::shared_ptr<UIButton> namedButton(const std::string& title, const std::string& id, std::function<void()> tapped,
                                      CGRect frame) {
    auto button = touchButton(title, std::move(tapped), frame);
    if (!id.empty()) button->setAccessibilityIdentifier(id);
    return button;
}

void touchOpen(const std::string& address) {
    if (auto url = URL::fromString(address)) UIApplication::shared().open(*url);
}

// A table of `rows` on the test screen, loaded.
std::shared_ptr<TouchRows> touchTable(TouchScene& scene, std::vector<std::function<void(UITableViewCell&)>> rows) {
    auto source = std::make_shared<TouchRows>();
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

// A strip of cards 100 points wide, "카드 0", "카드 1", …; one that loads
// more asks for its next four cards, as a page from the API, once it is
// swiped to within a card of its end, and has them a turn later.
class SwipedStrip : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    int cards = 8;
    int pages = 0;  // next pages it may still load
    int asked = 0;  // next pages asked for
    bool loading = false;
    // Where each swipe came to rest after its finger let go still moving,
    // as a row that keeps a page counter hears it.
    std::vector<CGFloat> rested;
    std::weak_ptr<UICollectionView> view;

    int numberOfItemsInSection(UICollectionView&, int) override { return cards; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collection, const IndexPath& path) override {
        auto cell = collection.dequeueReusableCell("card", path);
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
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
    void scrollViewDidEndDecelerating(UIScrollView& scroll) override { rested.push_back(scroll.contentOffset().x); }
};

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

// Three banners in an endless pager across a row, as the tour and ticket
// home's banners turn: every `seconds` by themselves, or never (0).
class EndlessBanners : public InfiniteCollectionViewDataSource {
public:
    int numberOfItems(InfiniteCollectionView&, int) override { return 3; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(InfiniteCollectionView& pager, const IndexPath& shownAt,
                                                        const IndexPath& row) override {
        auto cell = pager.dequeueReusableCell("banner", shownAt);
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
        label->setText("배너 " + std::to_string(row.item()));
        cell->contentView()->addSubview(label);
        return cell;
    }
};

std::function<void(UITableViewCell&)> bannerRow(TouchScene& scene, double seconds) {
    auto banners = std::make_shared<EndlessBanners>();
    scene.kept.push_back(banners);
    return [banners, seconds](UITableViewCell& cell) {
        auto pager = InfiniteCollectionView::make(CGRect{0, 0, 375, 40});
        static_cast<UICollectionViewFlowLayout&>(*pager->collectionViewLayout()).itemSize = {375, 40};
        pager->registerClass<UICollectionViewCell>("banner");
        pager->setInfiniteDataSource(banners);
        pager->setAutomaticSlidingInterval(seconds);
        cell.contentView()->addSubview(pager);
        pager->reloadData();
        pager->scrollToPage(0, false);
        pager->layoutIfNeeded();
    };
}


// The strip of the case that loads more, and the heard taps, for `holds`.
std::shared_ptr<SwipedStrip> pagedStrip;
std::vector<std::string> reachTaps;

// The buttons of an alert or sheet, each recording its title into
// `reachTaps` when its handler runs.
std::vector<std::shared_ptr<UIAlertAction>> recordingActions(
    const std::vector<std::pair<const char*, UIAlertActionStyle>>& buttons) {
    std::vector<std::shared_ptr<UIAlertAction>> actions;
    for (const auto& [title, style] : buttons)
        actions.push_back(std::make_shared<UIAlertAction>(std::string(title), style,
                                                          [title](UIAlertAction&) { reachTaps.emplace_back(title); }));
    return actions;
}

// A prompt of the application's own, as a dialog draws one: a title, a
// message, a list of what it covers, a close mark and two answers. It is
// presented faded out and fades in once presented, as the application's
// prompts do, and its message comes a moment after it loads, as a screen's
// answer fills it: read before the application rests, it says nothing.
class ConsentPrompt : public UIViewController {
public:
    std::function<void(bool agreed)> answered;

    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        view()->addSubview(touchLabel("마케팅 정보 수신 동의", {0, 20, 300, 20}));
        auto message = touchLabel("", {0, 40, 300, 20});
        view()->addSubview(message);
        DispatchQueue::main().asyncAfter(
            0.1, [message] { message->setText(std::string("여행 소식과 할인 혜택을 받아보시겠어요?")); });
        auto rows = std::make_shared<TouchRows>();
        rows->rows = {[](UITableViewCell& cell) { cell.contentView()->addSubview(touchLabel("이메일")); }};
        auto table = std::make_shared<UITableView>(CGRect{0, 60, 300, 44});
        table->registerClass<UITableViewCell>("row");
        table->setDataSource(rows);
        view()->addSubview(table);
        table->reloadData();
        rows_ = rows;
        auto close = namedButton("", "consent.close", [this] { answer(false); }, {270, 0, 30, 30});
        view()->addSubview(close);
        view()->addSubview(touchButton("동의 안 함", [this] { answer(false); }, {0, 120, 150, 40}));
        view()->addSubview(touchButton("동의", [this] { answer(true); }, {150, 120, 150, 40}));
    }

    // Shown over `presenter` as the application shows its prompts.
    static void presentOver(UIViewController& presenter, const std::shared_ptr<UIViewController>& prompt) {
        prompt->view()->setAlpha(0);
        prompt->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
        std::weak_ptr<UIViewController> weak = prompt;
        presenter.present(prompt, false, [weak] {
            if (auto shown = weak.lock()) UIView::animate(0.3, [view = shown->view()] { view->setAlpha(1); });
        });
    }

private:
    void answer(bool agreed) {
        auto keep = sharedController();
        dismiss(false);
        if (answered) answered(agreed);
    }
    std::shared_ptr<TouchRows> rows_;
};

// The dialog that tells the answer taken.
class ConsentResult : public UIViewController {
public:
    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        view()->addSubview(touchLabel("수신 동의가 완료되었습니다.", {0, 20, 300, 20}));
        view()->addSubview(touchButton("확인", [this] { dismiss(false); }, {0, 40, 300, 40}));
    }
};

struct TouchCase {
    const char* name;
    std::function<void(TouchScene&)> build;
    std::vector<std::string> commands;
    // Lines the commands print, each whole, in this order among the rest.
    std::vector<std::string> printed;
    // Texts no printed line may hold.
    std::vector<std::string> refused;
    // What must hold once the commands ran.
    std::function<bool()> holds = [] { return true; };
};

const TouchCase kTouchCases[] = {
    {"ANotificationReadByATapPrintsReadAfterwards",
     [](TouchScene& scene) {
         // Unread rows are tinted and carry a dot, as the notification centre draws them.
         auto unread = std::make_shared<std::vector<bool>>(std::vector<bool>{true, false});
         auto rows = std::vector<std::function<void(UITableViewCell&)>>{};
         for (std::size_t i = 0; i < unread->size(); ++i)
             rows.push_back([unread, i](UITableViewCell& cell) {
                 cell.contentView()->addSubview(touchLabel(i == 0 ? "쿠폰 도착" : "공지"));
                 auto dot = std::make_shared<UIView>(CGRect{0, 0, 6, 6});
                 dot->setBackgroundColor(UIColor::red());
                 dot->layer().cornerRadius = 3;
                 dot->setHidden(!(*unread)[i]);
                 cell.contentView()->addSubview(dot);
                 cell.setBackgroundColor((*unread)[i] ? UIColor(0.9, 0.95, 1) : UIColor::white());
             });
         auto source = touchTable(scene, std::move(rows));
         source->selected = [unread](UITableView& table, const IndexPath& path) {
             (*unread)[static_cast<std::size_t>(path.row)] = false;
             table.reloadData();
         };
     },
     {"screen", "tap 0.0", "screen"},
     {"  row 0.0 \"쿠폰 도착\" (tinted) (dot)", "  row 0.1 \"공지\"", "  row 0.0 \"쿠폰 도착\"",
      "  row 0.1 \"공지\""},
     {"did not react", "공지\" (tinted)"}},
    {"AChatComposerPrintsItsPlaceholderApartFromTypedText",
     [](TouchScene& scene) { addComposer(scene, true); },
     {"screen", "type \"메시지를 입력하세요.\" 안녕", "screen", "clear chat.composer", "screen"},
     {"  text view (placeholder \"메시지를 입력하세요.\") #chat.composer", "  text view \"안녕\" #chat.composer (editing)",
      "  text view (placeholder \"메시지를 입력하세요.\") #chat.composer (editing)"},
     {"text view \"메시지를 입력하세요.\"", "nothing on screen matches"}},
    {"AFieldPrintsItsPlaceholderAndIsTypedIntoByIt",
     [](TouchScene& scene) {
         auto field = std::make_shared<UITextField>(CGRect{0, 120, 300, 40});
         field->setPlaceholder(std::string("홍길동"));
         field->setAccessibilityIdentifier("refund.name");
         scene.root->addSubview(field);
     },
     {"screen", "type 홍길동 김여행", "screen", "clear 김여행", "screen"},
     {"  field (placeholder \"홍길동\") #refund.name", "  field \"김여행\" #refund.name (editing)",
      "  field (placeholder \"홍길동\") #refund.name (editing)"},
     {"field \"홍길동\"", "nothing on screen matches"}},
    {"ATitlelessAlertPrintsItsKindAndButtonsOnly",
     [](TouchScene& scene) {
         scene.root->addSubview(touchButton("전체 삭제", [] {
             showAlert(std::nullopt, std::nullopt,
                       {std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel),
                        std::make_shared<UIAlertAction>(std::string("전체 삭제하기"), UIAlertActionStyle::default_)},
                       UIAlertControllerStyle::actionSheet);
         }, {0, 160, 100, 30}));
         scene.root->addSubview(touchButton("안내", [] {
             showAlert(std::string(""), std::string(""),
                       {std::make_shared<UIAlertAction>(std::string("확인"), UIAlertActionStyle::default_)});
         }, {100, 160, 100, 30}));
     },
     {"tap 전체 삭제", "tap 취소", "tap 안내"},
     {"sheet [취소 | 전체 삭제하기]", "alert [확인]"},
     {"\"\" \"\"", "did not react"}},
    {"AQuotedTapNamesTheTextBetweenTheQuotes",
     [](TouchScene& scene) {
         scene.root->addSubview(touchButton("쿠폰 등록하기", [] { touchOpen("koz://coupons"); }, {0, 160, 100, 30}));
         scene.root->addSubview(touchButton("2.0", [] { touchOpen("tel://20"); }, {100, 160, 100, 30}));
     },
     {"tap \"쿠폰 등록하기\"", "tap \"2.0\""},
     {"opened outside: koz://coupons", "opened outside: tel://20"},
     {"nothing on screen matches", "did not react"}},
    {"ClearSaysWhenThePlaceholderTakesTheTypedTextsPlace",
     [](TouchScene& scene) { addComposer(scene, false); },
     {"type chat.composer abcdefghijklmnopqrstuvwxyz", "clear chat.composer", "type chat.composer hello",
      "clear chat.composer"},
     {"clear: removed 26 characters from text view \"chat.composer\"; it now shows \"메시지를 입력하세요.\" in their "
      "place",
      "clear: removed 5 characters from text view \"chat.composer\"; it now shows \"메시지를 입력하세요.\" in their "
      "place"},
     {"left"}},
    {"ALabelThatTakesTapsIsAControlBeneathItsRow",
     [](TouchScene& scene) {
         touchTable(scene, {[](UITableViewCell& cell) {
             cell.contentView()->addSubview(touchLabel("이메일"));
             cell.contentView()->addSubview(tapping(touchLabel("cs@example.com", {150, 0, 150, 20}),
                                                    [] { touchOpen("mailto:cs@example.com"); }));
         }});
     },
     {"screen", "tap cs@example.com", "tap 0.0:1"},
     {"  row 0.0 \"이메일 · cs@example.com\"", "    label \"cs@example.com\" 0.0:1",
      "opened outside: mailto:cs@example.com", "opened outside: mailto:cs@example.com"},
     {"did not react"}},
    // A map shows as a picture does: its row is printed, and so is the map
    // that takes taps beneath it, which a finger reaches by its index.
    {"ARowHoldingOnlyAMapIsAPictureAFingerTaps",
     [](TouchScene& scene) {
         touchTable(scene, {[](UITableViewCell& cell) {
             cell.contentView()->addSubview(tapping(std::make_shared<MKMapView>(CGRect{52, 4, 300, 36}),
                                                    [] { touchOpen("mailto:map@example.com"); }));
         }});
     },
     {"screen", "tap 0.0:1"},
     {"  row 0.0 (image)", "    view (image) 0.0:1", "opened outside: mailto:map@example.com"},
     {"nothing on screen matches", "did not react"}},
    {"TheEntriesOfAListInsideACardAreTappedByTextOrIndex",
     [](TouchScene& scene) {
         touchTable(scene, {[heard = scene.heard](UITableViewCell& cell) {
             cell.contentView()->addSubview(touchLabel("베스트셀러"));
             auto list = std::make_shared<UIView>(CGRect{0, 20, 375, 80});
             const char* offers[] = {"교토 하루 가이드 투어", "교토 버스 1일권"};
             for (int i = 0; i < 2; ++i) {
                 auto entry = tapping(std::make_shared<UIView>(CGRect{0, 40.0 * i, 375, 40}), [heard] { (*heard)(); });
                 entry->addSubview(touchLabel(offers[i]));
                 list->addSubview(entry);
             }
             // A slot without an offer shows nothing to tap.
             list->addSubview(tapping(std::make_shared<UIView>(CGRect{0, 80, 375, 40}), [heard] { (*heard)(); }));
             cell.contentView()->addSubview(list);
         }});
     },
     {"screen", "tap 교토 하루 가이드 투어", "tap 0.0:2"},
     {"    view \"교토 하루 가이드 투어\" 0.0:1", "    view \"교토 버스 1일권\" 0.0:2"},
     {"did not react", "0.0:3", "nothing on screen matches"}},
    // Outside rows, a view that takes taps reads what it holds on its line,
    // and its labels print nowhere else.
    {"AViewTakingTapsOutsideRowsPrintsItsTextsOnce",
     [](TouchScene& scene) {
         auto offer = tapping(std::make_shared<UIView>(CGRect{0, 160, 375, 40}), [heard = scene.heard] { (*heard)(); });
         offer->addSubview(touchLabel("오사카 야경 투어"));
         offer->addSubview(touchLabel("₩ 35,000", {200, 0, 150, 20}));
         scene.root->addSubview(offer);
     },
     {"screen", "tap 오사카 야경 투어"},
     {"  view \"오사카 야경 투어 · ₩ 35,000\" :1"},
     {"label \"오사카 야경 투어\"", "label \"₩ 35,000\"", "did not react"}},
    {"WhatATapHandsToThePhoneIsPrinted",
     [](TouchScene& scene) {
         scene.root->addSubview(touchButton("전화", [] { touchOpen("tel://0200000000"); }, {0, 160, 100, 30}));
     },
     {"tap 전화"},
     {"opened outside: tel://0200000000"},
     {"did not react"}},
    {"TheLocationPromptIsAnAlertTheUserAnswers",
     [](TouchScene& scene) {
         auto manager = CLLocationManager::make();
         scene.kept.push_back(manager);
         scene.root->addSubview(touchButton("내 주변", [manager] { manager->requestWhenInUseAuthorization(); },
                                            {0, 160, 100, 30}));
     },
     // While the prompt is up it covers the screen: only its buttons take a finger.
     {"tap 내 주변", "tap 내 주변", "back", "tap 허용", "screen"},
     {"alert \"“KozunaTraveler”이(가) 사용자의 위치를 사용하도록 허용하겠습니까?\" \"\" [허용 안 함 | 허용]",
      "tap: nothing on screen matches \"내 주변\"", "back: the alert closes only by one of its buttons [허용 안 함 | 허용]",
      "  button \"내 주변\""},
     {"did not react"},
     [] {
         return CLLocationManager::authorizationStatus() == CLAuthorizationStatus::authorizedWhenInUse &&
                !CLLocationDevice::isPromptShowing();
     }},
    {"TheControlsOfAViewThatTakesNoTouchesAreNoControls",
     [](TouchScene& scene) {
         touchTable(scene, {[heard = scene.heard](UITableViewCell& cell) {
             auto dots = std::make_shared<UIView>(CGRect{0, 0, 90, 20});
             dots->setUserInteractionEnabled(false);
             for (int i = 0; i < 3; ++i) dots->addSubview(touchButton("", [heard] { (*heard)(); }, {30.0 * i, 0, 20, 20}));
             cell.contentView()->addSubview(dots);
             cell.contentView()->addSubview(touchLabel("배너", {100, 0, 100, 20}));
         }});
     },
     {"screen", "tap 0.0:1"},
     {"  row 0.0 \"배너\"", "tap: nothing on screen matches \"0.0:1\""},
     {"button \"\" 0.0:"}},
    {"AChosenRowShowsItsMarkAndPicture",
     [](TouchScene& scene) {
         UIImage::registerAsset("ic_radiobt", {24, 24});
         UIImage::registerAsset("ic_radio_selected", {24, 24});
         const auto reason = [](const char* text) {
             return [text](UITableViewCell& cell) {
                 cell.selectionStyle = UITableViewCellSelectionStyle::none;
                 cell.imageView()->setImage(UIImage::named("ic_radiobt"));
                 cell.contentView()->addSubview(touchLabel(text, {40, 0, 200, 20}));
             };
         };
         auto rows = touchTable(scene, {reason("여행자 개인 사정"), reason("모객 마감")});
         rows->selected = [](UITableView& table, const IndexPath& path) {
             auto cell = table.cellForRow(path);
             if (!cell) return;
             cell->imageView()->setImage(UIImage::named("ic_radio_selected"));
             cell->accessoryType = UITableViewCellAccessoryType::checkmark;
         };
     },
     {"tap 여행자 개인 사정", "screen"},
     {"  row 0.0 [img: ic_radio_selected] \"여행자 개인 사정\" (checked)", "  row 0.1 [img: ic_radiobt] \"모객 마감\""},
     {"did not react"}},
    {"ControlsThatReadAlikeAreToldApartByTheirIndex",
     [](TouchScene& scene) {
         const auto review = [heard = scene.heard](const char* title) {
             return [heard, title](UITableViewCell& cell) {
                 cell.contentView()->addSubview(touchLabel(title));
                 cell.contentView()->addSubview(touchButton("오사카 | ", [heard] { (*heard)(); }, {150, 0, 80, 20}));
             };
         };
         touchTable(scene, {review("김**"), review("이**")});
     },
     {"screen", "tap 0.1:1"},
     {"    button \"오사카 | \" 0.0:1", "    button \"오사카 | \" 0.1:1"},
     {"matches 2", "did not react", "nothing on screen matches"}},
    {"AnEchoedArgumentIsCutToAReadableLength",
     [](TouchScene&) {},
     {"tap " + std::string(100000, 'x'), "type " + std::string(100000, 'y') + " z"},
     {"tap: nothing on screen matches \"" + std::string(80, 'x') + "… (100000 bytes)\"",
      "type: no field or text view on screen is \"" + std::string(80, 'y') + "… (100000 bytes)\""},
     {std::string(81, 'x'), std::string(81, 'y')}},
    {"AStripIsSwipedByItsRowAndSaysWhatItHoldsBeyondItsLastCard",
     [](TouchScene& scene) { touchTable(scene, {stripRow(std::make_shared<SwipedStrip>())}); },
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
    {"AStripOutsideRowsIsSwipedWithoutOne",
     [](TouchScene& scene) {
         auto strip = std::make_shared<SwipedStrip>();
         auto layout = std::make_shared<UICollectionViewFlowLayout>();
         layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
         layout->itemSize = {100, 40};
         layout->minimumLineSpacing = 0;
         auto cards = std::make_shared<UICollectionView>(CGRect{0, 200, 375, 40}, layout);
         cards->registerClass<UICollectionViewCell>("card");
         cards->setDataSource(strip);
         cards->setDelegate(strip);
         scene.root->addSubview(cards);
         cards->reloadData();
         cards->layoutIfNeeded();
         scene.kept.push_back(strip);
     },
     {"screen", "scroll right", "scroll right", "scroll right"},
     {"  strip: 4 of 8 cards shown; scroll right for the rest", "  item 0.6 \"카드 6\"",
      "  strip: 4 of 8 cards shown; scroll left or scroll right for the rest", "  item 0.7 \"카드 7\"",
      "scroll: the strip is already at its last card"},
     {"nothing on screen pages sideways"}},
    {"AStripInAViewNothingHasSizedIsSwipedToItsLastCard",
     [](TouchScene& scene) { touchTable(scene, {stripRow(std::make_shared<SwipedStrip>(), true)}); },
     {"scroll right 0.0", "scroll right 0.0", "scroll right 0.0"},
     {"  item 0.0/0.7 \"카드 7\"", "  strip: 4 of 8 cards shown; scroll left 0.0 for the rest",
      "scroll: the strip in row 0.0 is already at its last card"},
     {"0 of 8"}},
    {"AStripThatLoadsMoreAsksForItsNextCardsAsASwipeDoes",
     [](TouchScene& scene) {
         pagedStrip = std::make_shared<SwipedStrip>();
         pagedStrip->cards = 4;
         pagedStrip->pages = 1;
         touchTable(scene, {stripRow(pagedStrip)});
     },
     {"screen", "scroll right 0.0", "scroll right 0.0"},
     // The first card, cut off at the edge, still shows: no swipe left shows a card not yet shown.
     {"    item 0.0/0.3 \"카드 3\"", "  item 0.0/0.1 \"카드 1\"", "  item 0.0/0.3 \"카드 3\"",
      "  strip: 4 of 8 cards shown; scroll right 0.0 for the rest", "  item 0.0/0.4 \"카드 4\"",
      "  item 0.0/0.6 \"카드 6\"", "  strip: 4 of 8 cards shown; scroll left 0.0 or scroll right 0.0 for the rest"},
     // Four cards fit, all but the last whole: no note until there are more.
     {"strip: 4 of 4", "already at its last card"},
     [] { return pagedStrip->asked == 1 && pagedStrip->cards == 8; }},
    {"ASwipedStripComesToRestAsAFlickedOneDoes",
     [](TouchScene& scene) {
         pagedStrip = std::make_shared<SwipedStrip>();
         touchTable(scene, {stripRow(pagedStrip)});
     },
     {"scroll right 0.0", "scroll left 0.0"},
     {"  item 0.0/0.3 \"카드 3\"", "  item 0.0/0.0 \"카드 0\""},
     {"already at"},
     // Each swipe decelerates to rest about a strip's width on: 300 points
     // right, then back.
     [] { return pagedStrip->rested.size() == 2 && std::abs(pagedStrip->rested[0] - 300) < 0.5 &&
                 std::abs(pagedStrip->rested[1]) < 0.5; }},
    {"AStripSwipedToItsLastCardOffersOnlyScrollLeft",
     [](TouchScene& scene) {
         pagedStrip = std::make_shared<SwipedStrip>();
         pagedStrip->cards = 7;
         touchTable(scene, {stripRow(pagedStrip)});
     },
     // Seven cards of 100 points in 375: one swipe shows the last, cut off
     // at the edge, though the strip could still move a little.
     {"scroll right 0.0"},
     {"  item 0.0/0.6 \"카드 6\"", "  strip: 4 of 7 cards shown; scroll left 0.0 for the rest"},
     {"scroll right 0.0 for the rest", "or scroll right"}},
    {"APagerThatTurnsByItselfSaysHowOftenBeneathItsCard",
     [](TouchScene& scene) { touchTable(scene, {bannerRow(scene, 7), bannerRow(scene, 0)}); },
     // What it shows is the clock's; one that stays where a finger left it says nothing of the kind.
     {"screen"},
     // It counts its own three cards, not the copies beside them.
     {"    item 0.0/0.1 \"배너 0\"",
      "    strip: 1 of 3 cards shown; scroll left 0.0 or scroll right 0.0 for the rest; turns by itself every 7 s",
      "    item 0.1/0.1 \"배너 0\"", "    strip: 1 of 3 cards shown; scroll left 0.1 or scroll right 0.1 for the rest"},
     {"0.1 for the rest; turns"}},
    {"ControlsOneIdentifierOrTextNamesAreToldApartByTheirIndexes",
     [](TouchScene& scene) {
         const auto trip = [](const char* title) {
             return [title](UITableViewCell& cell) {
                 auto label = std::make_shared<UILabel>(CGRect{0, 0, 150, 20});
                 label->setText(std::string(title));
                 cell.contentView()->addSubview(label);
                 cell.contentView()->addSubview(namedButton("예약 보기", "trip.showReservation", [] {}, {150, 0, 80, 20}));
                 cell.contentView()->addSubview(namedButton("후기 쓰기", "trip.writeReview",
                                                            [title] { reachTaps.push_back(title); }, {230, 0, 80, 20}));
             };
         };
         touchTable(scene, {trip("오사카 야경"), trip("교토 버스")});
         // Outside rows: two buttons of one identifier, and two of one
         // title, one of them named otherwise.
         scene.root->addSubview(namedButton("", "tile.heart", [] { reachTaps.emplace_back("heart 1"); }, {0, 120, 30, 30}));
         scene.root->addSubview(namedButton("", "tile.heart", [] { reachTaps.emplace_back("heart 2"); }, {40, 120, 30, 30}));
         scene.root->addSubview(namedButton("호텔 특가 이벤트", "", [] { reachTaps.emplace_back("banner"); }, {80, 120, 100, 30}));
         scene.root->addSubview(
             namedButton("호텔 특가 이벤트", "event.second", [] { reachTaps.emplace_back("second"); }, {180, 120, 100, 30}));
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
    {"BackUnderAnAlertIsRefusedNamingItsButtons",
     [](TouchScene& scene) {
         reachTaps.clear();
         scene.root->addSubview(touchButton("저장", [] {
             showAlert(std::string("안내"), std::string("저장할까요?"),
                       recordingActions({{"취소", UIAlertActionStyle::cancel}, {"확인", UIAlertActionStyle::default_}}));
         }, {0, 160, 100, 30}));
     },
     // No finger closes an alert but by a button: the alert stays, its
     // handlers unrun, until one is tapped.
     {"tap 저장", "back", "screen", "tap 확인", "screen"},
     {"alert \"안내\" \"저장할까요?\" [취소 | 확인]", "back: the alert closes only by one of its buttons [취소 | 확인]",
      "  message \"저장할까요?\"", "  button \"저장\""},
     {"did not react", "presented"},
     [] { return reachTaps == std::vector<std::string>{"확인"}; }},
    {"BackUnderASheetTapsItsCancelButtonAndIsRefusedWithoutOne",
     [](TouchScene& scene) {
         reachTaps.clear();
         scene.root->addSubview(touchButton("사진", [] {
             showAlert(std::nullopt, std::nullopt,
                       recordingActions({{"사진 촬영하기", UIAlertActionStyle::default_}, {"취소", UIAlertActionStyle::cancel}}),
                       UIAlertControllerStyle::actionSheet);
         }, {0, 160, 100, 30}));
         scene.root->addSubview(touchButton("공유", [] {
             showAlert(std::nullopt, std::nullopt,
                       recordingActions({{"카카오톡", UIAlertActionStyle::default_}, {"페이스북", UIAlertActionStyle::default_}}),
                       UIAlertControllerStyle::actionSheet);
         }, {100, 160, 100, 30}));
     },
     // A tap outside a sheet answers as its cancel button; one without stays.
     {"tap 사진", "back", "screen", "tap 공유", "back", "screen"},
     {"sheet [사진 촬영하기 | 취소]", "  button \"사진\"", "sheet [카카오톡 | 페이스북]",
      "back: the sheet closes only by one of its buttons [카카오톡 | 페이스북]", "  button \"카카오톡\""},
     {"did not react", "presented"},
     [] {
         return reachTaps == std::vector<std::string>{"취소"} &&
                std::dynamic_pointer_cast<UIAlertController>(UIApplication::topMostViewController());
     }},
    // A text a person does not see is not printed: one of no size, in a row
    // or out of one, and one wholly under the bars in front of it (the
    // status bar and a navigation bar taken as one); one partly under a
    // bar shows.
    {"ATextOfNoSizeOrWhollyUnderTheBarsIsNotPrinted",
     [](TouchScene& scene) {
         touchTable(scene, {[](UITableViewCell& cell) {
             cell.contentView()->addSubview(touchLabel("현지 연락처", {0, 0, 100, 20}));
             cell.contentView()->addSubview(touchLabel("오사카 : +81-90-1234-5678", {0, 0, 0, 0}));
         }});
         scene.root->addSubview(touchLabel("크기 없는 안내", {20, 300, 0, 0}));
         scene.root->addSubview(touchLabel("상태 표시줄 아래", {20, 0, 300, 20}));
         scene.root->addSubview(touchLabel("새 휴대폰 번호를 입력하고 인증해주세요.", {20, 24, 300, 40}));
         scene.root->addSubview(touchLabel("반쯤 가린 안내", {20, 50, 300, 30}));
         scene.root->addSubview(std::make_shared<UINavigationBar>(CGRect{0, 20, 375, 44}));
     },
     {"screen"},
     {"  label \"반쯤 가린 안내\"", "  row 0.0 \"현지 연락처\""},
     {"오사카 : +81", "크기 없는 안내", "상태 표시줄 아래", "새 휴대폰 번호"}},
    {"APromptATapPresentsIsAnnouncedWithItsTextsOnceItShows",
     [](TouchScene& scene) {
         reachTaps.clear();
         scene.root->addSubview(touchButton("회원가입", [] {
             auto presenter = UIApplication::topMostViewController();
             if (!presenter) return;
             auto prompt = std::make_shared<ConsentPrompt>();
             std::weak_ptr<UIViewController> weakPresenter = presenter;
             prompt->answered = [weakPresenter](bool agreed) {
                 reachTaps.emplace_back(agreed ? "agreed" : "declined");
                 if (auto shown = weakPresenter.lock(); shown && agreed)
                     ConsentPrompt::presentOver(*shown, std::make_shared<ConsentResult>());
             };
             ConsentPrompt::presentOver(*presenter, prompt);
         }, {0, 160, 100, 30}));
     },
     // Its texts outside its list, then its titled buttons; announced once,
     // whatever reads it later.
     {"tap 회원가입", "screen", "tap 동의", "tap 확인"},
     {"presented ConsentPrompt \"마케팅 정보 수신 동의\" \"여행 소식과 할인 혜택을 받아보시겠어요?\" [동의 안 함 | 동의]",
      "ConsentPrompt", "  row 0.0 \"이메일\"", "presented ConsentResult \"수신 동의가 완료되었습니다.\" [확인]"},
     {"did not react", "presented UIViewController"},
     [] {
         const auto top = UIApplication::topMostViewController();
         return reachTaps == std::vector<std::string>{"agreed"} && !std::dynamic_pointer_cast<ConsentPrompt>(top) &&
                !std::dynamic_pointer_cast<ConsentResult>(top);
     }},
    {"WhatAShareHandsToAnotherApplicationIsPrintedAndAPostedEventIsAReaction",
     [](TouchScene& scene) {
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
         scene.root->addSubview(namedButton("카카오톡", "share.kakao", kakao, {0, 120, 80, 30}));
         scene.root->addSubview(namedButton("페이스북", "share.facebook", facebook, {80, 120, 80, 30}));
         scene.root->addSubview(namedButton("", "offer.click", [] { FIRAnalytics::logEvent("click_offer"); },
                                            {160, 120, 80, 30}));
         scene.root->addSubview(namedButton("", "idle", [] {}, {240, 120, 80, 30}));
     },
     {"tap share.kakao", "tap share.facebook", "tap offer.click", "tap idle"},
     {"shared to kakao: \"오사카 도톤보리 야경 워킹 투어\" https://www.kozuna.com/offers/101?token=****",
      "shared to facebook: \"#코주나\" https://kozuna.example/i/KOZ5001", "tap: button \"idle\" did not react"},
     {"share.kakao\" did not react", "share.facebook\" did not react", "offer.click\" did not react", "abc123"}},
};

class AppConsoleTouchTest : public AppConsoleTest, public WithCase<TouchCase> {
protected:
    void SetUp() override {
        CLLocationDevice::resetForTesting();
        AppConsoleTest::SetUp();
    }
    void TearDown() override {
        AppConsoleTest::TearDown();
        CLLocationDevice::resetForTesting();
    }
};

CASE_TEST(AppConsoleTouchTest, PrintsWhatAFingerCanUseAndWhatTheTouchDid) {
    const auto& c = GetParam();
    TouchScene scene{screen->view(), heard, {}};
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
    EXPECT_TRUE(c.holds());
}

INSTANTIATE_CASES(Cases, AppConsoleTouchTest, kTouchCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
