/*
 * Checks the inset rows for collections, separators, banners, a label with an icon and a label
 * with a button, plus the separator as a collection item. A test builds a model, shows it through
 * the fixture's table or collection, and reads geometry, colours and callbacks from the cell. Many
 * tests then show a second model in the same cell. State that belongs to a row, such as its scroll
 * offset or tap handler, must follow the model, while constraints and recognizers stay with the
 * cell and must not multiply.
 */
#include "tests/traveler/ui/cells/carousel/CarouselTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableBannerTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithIconTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"

namespace {

class InsetableRowsTest : public CarouselTest {
protected:
    void SetUp() override {
        CarouselTest::SetUp();
        registerInsetableRowNibs();
        // The class name serves as both nib name and reuse identifier, the same string that the
        // collection row's model carries as its reuseIdentifier. A different identifier here would
        // leave the table unable to dequeue the row.
        for (const char* name : {"KOZInsetableCollectionTableViewCell", "KOZInsetableSeparatorTableViewCell",
                                 "KOZInsetableBannerTableViewCell", "KOZInsetableHorizontalLabelWithIconTableViewCell",
                                 "KOZInsetableHorizontalLabelWithButtonTableViewCell"})
            table->registerNib(name, name);
    }

    // The chips all have the same text and class, so a test can tell them apart only by index
    // path.
    static std::vector<std::shared_ptr<CollectionViewCellModel>> chips(int count) {
        std::vector<std::shared_ptr<CollectionViewCellModel>> items;
        for (int i = 0; i < count; ++i)
            items.push_back(std::make_shared<KOZFullLabelCollectionViewCellModel>(NSAttributedString("chip")));
        return items;
    }

    // Builds a row with the settings the tests share: items 8 points apart, a collection 45 points
    // high with a content inset of 16 on the left and right, and no inset around the row itself.
    // The statical size applies to all items. Without a didSelect the handler is null, and taps
    // have to cope with that.
    static std::shared_ptr<KOZInsetableCollectionTableViewCellModel> row(
        std::vector<std::shared_ptr<CollectionViewCellModel>> items,
        CollectionViewCellAttributes::ItemSizeType size = CollectionViewCellAttributes::statical{{80, 30}},
        KOZInsetableCollectionTableViewCellModel::DidSelect didSelect = nullptr) {
        return std::make_shared<KOZInsetableCollectionTableViewCellModel>(
            CollectionViewCellAttributes(std::move(items), std::move(size), 8), 45, UIEdgeInsets{0, 16, 0, 16},
            UIEdgeInsets{}, UIColor::white(), std::move(didSelect));
    }
};

}  // namespace

// ---- Collection row -----------------------------------------------------------------

TEST_F(InsetableRowsTest, CollectionRowDefaultsAndSizes) {
    auto model = row(chips(3));
    EXPECT_EQ(model->reuseIdentifier, "KOZInsetableCollectionTableViewCell");
    // The starting offset is the negated left content inset, so an inset of 16 gives -16 and the
    // first item rests 16 points from the edge. An offset of 0 would open the row already scrolled
    // past its inset.
    EXPECT_EQ(model->contentOffset, (CGPoint{-16, 0}));
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(model);
    ASSERT_TRUE(cell);
    auto view = cell->collectionView.lock();
    EXPECT_EQ(view->contentOffset(), (CGPoint{-16, 0}));
    EXPECT_EQ(view->contentInset(), (UIEdgeInsets{0, 16, 0, 16}));
    EXPECT_EQ(pin(view, NSLayoutAttribute::height), 45);
    const auto frames = itemFrames(view);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].size, (CGSize{80, 30}));
    EXPECT_EQ(frames[1].origin.x - frames[0].maxX(), 8);
}

TEST_F(InsetableRowsTest, DynamicSizesShorterThanTheItemsGiveTheRestNothing) {
    // One section with two sizes for three items. An index path is written as row, then section,
    // so (1, 0) takes the last listed size and (2, 0) is the first to run past the list.
    auto model = row(chips(3), CollectionViewCellAttributes::dynamic{{{CGSize{40, 30}, CGSize{60, 30}}}});
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(model);
    auto view = cell->collectionView.lock();
    EXPECT_EQ(cell->sizeForItemAt(*view, *view->collectionViewLayout(), IndexPath(1, 0)), (CGSize{60, 30}));
    EXPECT_EQ(cell->sizeForItemAt(*view, *view->collectionViewLayout(), IndexPath(2, 0)), (CGSize{0, 0}));
    // Section 3 has no list of sizes at all, and that must also give a zero size and not an
    // out-of-range read.
    EXPECT_EQ(cell->sizeForItemAt(*view, *view->collectionViewLayout(), IndexPath(0, 3)), (CGSize{0, 0}));
}

TEST_F(InsetableRowsTest, UnknownItemClassesAreLeftOut) {
    // An item whose identifier belongs to no registered cell and which returns null when asked for
    // one. Passed on to the collection view, it would leave an index path without a cell.
    class Stranger : public CollectionViewCellModel {
    public:
        Stranger() : CollectionViewCellModel("NoSuchCell") {}
        std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView&, const IndexPath&) override {
            return nullptr;
        }
    };
    auto items = chips(2);
    // Placed between two chips, so leaving it out has to close the gap and not just shorten the
    // end of the list.
    items.insert(items.begin() + 1, std::make_shared<Stranger>());
    auto model = row(items);
    // The model has dropped the item before a cell is shown: three go in and two types remain. The
    // collection view then counts from the same reduced list, so its item count and its cells
    // agree.
    EXPECT_EQ(model->attributes.cellTypes(), (std::vector<std::string>(2, "KOZFullLabelCollectionViewCell")));
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(model);
    EXPECT_EQ(cell->collectionView.lock()->numberOfItems(0), 2);
}

TEST_F(InsetableRowsTest, ScrollPositionSurvivesReuseAndNoSecondDataSource) {
    auto first = row(chips(10));
    auto second = row(chips(10));
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(first);
    auto view = cell->collectionView.lock();
    // The drag runs through the scroll view's own callbacks, which is how the offset reaches the
    // model. The cell is lent from row to row, so a position kept only in the view would be lost
    // or shown for the wrong row.
    view->simulateBeginDragging();
    view->simulateDragging(CGPoint{200, 0});
    view->simulateEndDragging();
    EXPECT_EQ(first->contentOffset, (CGPoint{200, 0}));
    // Held so that it can be compared after the model is shown again. A source built anew would be
    // a different pointer, and one filled a second time would have 20 items in place of 10.
    auto source = first->dataSource;

    // The cell goes to another row, then comes back.
    showRow<KOZInsetableCollectionTableViewCell>(second);
    EXPECT_EQ(cell->model(), second);
    EXPECT_EQ(view->contentOffset(), (CGPoint{-16, 0}));
    // Going to the second row's offset moves the same scroll view the first row used. That move
    // must not be recorded in the first model, or coming back would land on -16 and not on 200.
    EXPECT_EQ(first->contentOffset, (CGPoint{200, 0}));
    showRow<KOZInsetableCollectionTableViewCell>(first);
    EXPECT_EQ(view->contentOffset(), (CGPoint{200, 0}));
    EXPECT_EQ(first->dataSource, source);
    EXPECT_EQ(source->section(0)->items.size(), 10u);
    EXPECT_EQ(view->numberOfItems(0), 10);
}

TEST_F(InsetableRowsTest, TapCallsTheCurrentModelsHandlerOnly) {
    std::vector<std::pair<std::string, int>> heard;
    // Both handlers write to one list under different names, so a single comparison shows which
    // handler ran, how often and for which row.
    auto first = row(chips(2), CollectionViewCellAttributes::statical{{80, 30}},
                     [&](const std::shared_ptr<CollectionViewCellModel>& item, const IndexPath& at) {
                         heard.emplace_back("first:" + item->reuseIdentifier, at.row);
                     });
    auto second = row(chips(2), CollectionViewCellAttributes::statical{{80, 30}},
                      [&](const std::shared_ptr<CollectionViewCellModel>&, const IndexPath& at) { heard.emplace_back("second", at.row); });
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(first);
    auto view = cell->collectionView.lock();
    view->userSelectItem(IndexPath(1, 0));
    EXPECT_EQ(view->indexPathsForSelectedItems().size(), 1u);  // left selected
    showRow<KOZInsetableCollectionTableViewCell>(second);
    view->userSelectItem(IndexPath(0, 0));
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"first:KOZFullLabelCollectionViewCell", 1}, {"second", 0}}));
    // This model has no handler. The tap must neither call an empty function nor reach the handler
    // of the row shown before it, so the list stays at two entries.
    auto silent = row(chips(1));
    showRow<KOZInsetableCollectionTableViewCell>(silent);
    view->userSelectItem(IndexPath(0, 0));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(InsetableRowsTest, CollectionWhoseDataSourceHasGoneShowsNothing) {
    auto model = row(chips(3));
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(model);
    auto view = cell->collectionView.lock();
    // With the source gone the cell has nothing to ask, so the reload has to answer with 0
    // sections although the model itself is still alive and shown.
    model->dataSource.reset();
    view->reloadData();
    EXPECT_EQ(view->numberOfSections(), 0);
    // The tap names an item that no longer exists. Nothing is compared afterwards because
    // returning without a crash is the whole check.
    view->userSelectItem(IndexPath(0, 0));
}

TEST_F(InsetableRowsTest, VerticalRowAndInsetGeometry) {
    auto model = std::make_shared<KOZInsetableCollectionTableViewCellModel>(
        CollectionViewCellAttributes(chips(6), CollectionViewCellAttributes::statical{{100, 30}}, 4,
                                     UICollectionViewScrollDirection::vertical),
        120, UIEdgeInsets{}, UIEdgeInsets{8, 20, 12, 20});
    auto cell = showRow<KOZInsetableCollectionTableViewCell>(model);
    auto view = cell->collectionView.lock();
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(view->collectionViewLayout());
    EXPECT_EQ(flow->scrollDirection, UICollectionViewScrollDirection::vertical);
    EXPECT_EQ(pinnedInsets(cell->mainView.lock()), (UIEdgeInsets{8, 20, 12, 20}));
    // The height given to the model is that of the collection alone, and the row adds the vertical
    // insets: 8 + 120 + 12 = 140. The side insets of 20 each come off the width in the same way,
    // which is where the 40 below comes from.
    EXPECT_EQ(rowHeight(cell), 140);
    EXPECT_EQ(view->frame().size.width, SCREEN_WIDTH() - 40);
}

// ---- Separators -----------------------------------------------------------------------

TEST_F(InsetableRowsTest, SeparatorRowLineAndHeight) {
    // The row is as high as its line plus the top and bottom insets, 10 + 1 + 6 = 17. Side insets
    // only shorten the line, so a line of 0.5 with 16 on both sides still makes a row of 0.5.
    struct Case {
        const char* name;
        KOZInsetableSeparatorTableViewCellModel model;
        CGFloat height;
        UIEdgeInsets edges;
    };
    const Case cases[] = {
        {"default", KOZInsetableSeparatorTableViewCellModel(), 1, {}},
        {"half_point_inset", KOZInsetableSeparatorTableViewCellModel(0.5, ColorName::gray100, ColorName::white, {0, 16, 0, 16}), 0.5, {0, 16, 0, 16}},
        {"top_and_bottom", KOZInsetableSeparatorTableViewCellModel(1, ColorName::gray200, ColorName::gray60, {10, 0, 6, 0}), 17, {10, 0, 6, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // showRow takes a shared model, so the case is copied into one and the table of cases
        // stays untouched.
        auto cell = showRow<KOZInsetableSeparatorTableViewCell>(std::make_shared<KOZInsetableSeparatorTableViewCellModel>(c.model));
        ASSERT_TRUE(cell);
        auto line = cell->lineView.lock();
        EXPECT_EQ(line->backgroundColor(), c.model.lineColor);
        EXPECT_EQ(cell->contentView()->backgroundColor(), c.model.backgroundColor);
        EXPECT_EQ(pinnedInsets(line), c.edges);
        EXPECT_EQ(rowHeight(cell), c.height);
        EXPECT_EQ(builderConstraintCount(line), 5u);  // updated, never added again
    }
}

TEST_F(InsetableRowsTest, SeparatorItemFillsItsRectangleLessTheInset) {
    // The fixture's loop registers table rows only, so the item cell is registered here, and
    // before showItem asks for it.
    insetable::registerItemCell<KOZInsetableSeparatorCollectionViewCell>();
    collection->registerNib("KOZInsetableSeparatorCollectionViewCell", "KOZInsetableSeparatorCollectionViewCell");
    auto cell = showItem<KOZInsetableSeparatorCollectionViewCell>(
        std::make_shared<KOZInsetableSeparatorCollectionViewCellModel>(ColorName::gray200, ColorName::white, UIEdgeInsets{10, 0, 10, 0}));
    ASSERT_TRUE(cell);
    cell->setFrame(CGRect{0, 0, 1, 40});
    // A new frame reaches the subviews only with a layout pass, so one is forced before frames are
    // read. The line then starts at y 10 and keeps 40 - 10 - 10 = 20 points of height.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->view->superview().get(), cell.get());
    EXPECT_EQ(cell->view->backgroundColor(), ColorName::gray200.color());
    EXPECT_EQ(cell->backgroundColor(), ColorName::white.color());
    EXPECT_EQ(cell->view->frame(), (CGRect{0, 10, 1, 20}));
    const auto count = builderConstraintCount(cell->view);
    // No inset is given this time, so the line must grow back from 20 to 40 points. The frame is
    // read with no layout call in between, and the unchanged constraint count shows that the old
    // pins were adjusted.
    cell->configureWithModel(KOZInsetableSeparatorCollectionViewCellModel(ColorName::blue500));
    EXPECT_EQ(cell->view->frame(), (CGRect{0, 0, 1, 40}));
    EXPECT_EQ(cell->view->backgroundColor(), ColorName::blue500.color());
    EXPECT_EQ(builderConstraintCount(cell->view), count);
}

// ---- Banner ----------------------------------------------------------------------------

TEST_F(InsetableRowsTest, BannerSizeAndImageAtScreenWidth) {
    // The expected sizes are worked out for these two screen widths only, so on another width the
    // test is skipped and does not fail.
    if (!screenIs(375) && !screenIs(320)) GTEST_SKIP();
    // The image takes the screen width less the side insets, and its height is that width times
    // the ratio, rounded to a whole point. At 375 with insets of 16 this is 343 * 0.2 = 68.6, so
    // 69; at 320 it is 288 * 0.2 = 57.6, so 58. The last case lands on a half, 343 * 0.5 = 171.5,
    // and goes up to 172.
    struct Case {
        const char* name;
        CGFloat ratio;
        UIEdgeInsets inset;
        CGSize at375, at320;
    };
    const Case cases[] = {{"defaults", 0.2, {}, {375, 75}, {320, 64}},
                          {"inset_16", 0.2, {0, 16, 0, 16}, {343, 69}, {288, 58}},
                          {"half_goes_up", 0.5, {0, 16, 0, 16}, {343, 172}, {288, 144}}};
    // The large address sits on the second photo only. An image appearing in the row would mean
    // that the banner had moved on to a later photo or accepted the medium address.
    auto banner = model<KOZBanner>(R"({"photos": [{"urls": {"medium": "https://img/m.jpg"}}, {"urls": {"ios_large": "https://img/l.jpg"}}]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZInsetableBannerTableViewCell>(
            std::make_shared<KOZInsetableBannerTableViewCellModel>(banner, c.ratio, c.inset));
        auto image = cell->bannerImageView.lock();
        const CGSize size = screenIs(375) ? c.at375 : c.at320;
        EXPECT_EQ(cell->bannerHeight(), size.height);
        EXPECT_EQ(image->frame().size, size);
        EXPECT_EQ(image->backgroundColor(), ColorName::gray100.color());  // the first photo has no large address
        EXPECT_FALSE(image->image());
        // Image views ignore touches by default, so without this flag the tap recognizer on the
        // banner would never receive one.
        EXPECT_TRUE(image->isUserInteractionEnabled());
    }
}

TEST_F(InsetableRowsTest, BannerTapReachesTheShownModelOnly) {
    std::vector<std::string> heard;
    auto banner = model<KOZBanner>(R"({"photos": [{"urls": {"ios_large": "https://img/l.jpg"}}]})");
    auto cell = showRow<KOZInsetableBannerTableViewCell>(std::make_shared<KOZInsetableBannerTableViewCellModel>(
        banner, 0.2, UIEdgeInsets{}, [&] { heard.push_back("first"); }));
    // Compared before the second row is shown, because that row uses the same banner and could add
    // to the list.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img/l.jpg"});
    showRow<KOZInsetableBannerTableViewCell>(std::make_shared<KOZInsetableBannerTableViewCellModel>(
        banner, 0.2, UIEdgeInsets{}, [&] { heard.push_back("second"); }));
    auto image = cell->bannerImageView.lock();
    // Two models have passed through this cell, yet it has one recognizer. Adding one for each
    // model would make a single tap call the handler more than once.
    ASSERT_EQ(image->gestureRecognizers().size(), 1u);
    image->gestureRecognizers()[0]->fire();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    // The recognizer stays on the view when a model brings no handler. Firing it must do nothing,
    // and in particular must not run the second row's handler again.
    showRow<KOZInsetableBannerTableViewCell>(std::make_shared<KOZInsetableBannerTableViewCellModel>(banner));
    image->gestureRecognizers()[0]->fire();
    EXPECT_EQ(heard.size(), 1u);
}

// ---- Icon and label ----------------------------------------------------------------------

TEST_F(InsetableRowsTest, IconAndLabelRow) {
    HorizontalLabelWithIconTableViewCellAttributes attributes(std::make_shared<UIImage>("ic_near", CGSize{24, 24}),
                                                              NSAttributedString("내 주변"), 0);
    auto plain = std::make_shared<KOZInsetableHorizontalLabelWithIconTableViewCellModel>(attributes);
    // Only the attributes were passed, so the height falls back to 44 and there is no action.
    EXPECT_EQ(plain->height, 44);
    EXPECT_FALSE(plain->action);
    auto cell = showRow<KOZInsetableHorizontalLabelWithIconTableViewCell>(plain);
    EXPECT_EQ(rowHeight(cell), 44);
    EXPECT_EQ(cell->stackView->spacing(), 0);
    EXPECT_EQ(cell->label->attributedText()->string(), "내 주변");

    auto nearby = std::make_shared<KOZInsetableHorizontalLabelWithIconTableViewCellModel>(
        attributes, 56, "nearby", std::nullopt, UIEdgeInsets{8, 16, 8, 16});
    showRow<KOZInsetableHorizontalLabelWithIconTableViewCell>(nearby);
    // The 56 passed to the model is the height of the content, and the vertical insets come on
    // top: 8 + 56 + 8 = 72. The cell is the one that showed the plain row, so its earlier height
    // of 44 has to give way.
    EXPECT_EQ(rowHeight(cell), 72);
    EXPECT_EQ(pinnedInsets(cell->stackView), (UIEdgeInsets{8, 16, 8, 16}));
    EXPECT_EQ(nearby->action, "nearby");
}

// ---- Label and button ----------------------------------------------------------------------

TEST_F(InsetableRowsTest, LabelAndButtonRowLookAndClipping) {
    using Attributes = HorizontalLabelWithButtonTableViewCellAttributes;
    // A border needs a colour as well as a width: with a width of 1 and no colour, the layer's
    // borderColor stays empty. Clipping is on for the rounded case, and off for the square one and
    // for the one whose last value is 0.
    struct Case {
        const char* name;
        Attributes::ButtonLayer layer;
        bool clips;
        bool bordered;
    };
    const Case cases[] = {{"square", {}, false, false},
                          {"rounded", {1, ColorName::gray200, 4}, true, true},
                          {"width_without_colour", {1, std::nullopt, 0}, false, false}};
    // The order of the cases matters. The rounded one comes before one with neither border nor
    // clipping, so on a reused cell both settings have to be taken off again and not merely left
    // unset.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(
            NSAttributedString("최근 검색"),
            Attributes(Attributes::text{NSAttributedString("전체 삭제")}, CGSize{60, 30}, c.layer));
        auto cell = showRow<KOZInsetableHorizontalLabelWithButtonTableViewCell>(model);
        EXPECT_EQ(cell->button->layer().masksToBounds, c.clips);
        EXPECT_EQ(cell->button->layer().borderColor.has_value(), c.bordered);
        EXPECT_EQ(pin(cell->button, NSLayoutAttribute::width), 60);
        EXPECT_EQ(pin(cell->button, NSLayoutAttribute::height), 30);
        EXPECT_EQ(cell->backgroundColor(), UIColor::white());
        EXPECT_EQ(cell->stackView->spacing(), 0);
        // The attributes were built without naming a priority, so this reads the default.
        EXPECT_EQ(model->attributes.layoutPriority, Attributes::LayoutPriority::text);
    }
}

TEST_F(InsetableRowsTest, LabelAndButtonTapReachesTheShownModelOnly) {
    using Attributes = HorizontalLabelWithButtonTableViewCellAttributes;
    std::vector<std::string> heard;
    // The button's image is null on purpose, since this test is about handlers and insets only.
    // The inset is optional so that the first row can start at zero and the second can show the
    // pins moving.
    auto make = [&](std::function<void()> handler, UIEdgeInsets inset = {}) {
        return std::make_shared<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(
            NSAttributedString("추천 여행"), Attributes(Attributes::image{nullptr}, CGSize{24, 24}), inset, UIColor::white(),
            std::move(handler));
    };
    auto cell = showRow<KOZInsetableHorizontalLabelWithButtonTableViewCell>(make([&] { heard.push_back("first"); }));
    EXPECT_EQ(pinnedInsets(cell->stackView), (UIEdgeInsets{}));
    showRow<KOZInsetableHorizontalLabelWithButtonTableViewCell>(make([&] { heard.push_back("second"); }, {4, 16, 4, 16}));
    EXPECT_EQ(pinnedInsets(cell->stackView), (UIEdgeInsets{4, 16, 4, 16}));
    // The button has been configured twice by now. An action added for each model would record
    // "second" twice, and one bound to the first model would record "first".
    cell->button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    // A null handler has to replace the one before it. The button still sends its action, but the
    // list stays at one entry.
    showRow<KOZInsetableHorizontalLabelWithButtonTableViewCell>(make(nullptr));
    cell->button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(heard.size(), 1u);
}
