/*
 * Pins the small helpers of ext: class names, the dispose bag tied to a reusable view, array and
 * subscript helpers, texts for numbers, bytes and flags, and value copying. The bag tests are
 * typed and run against both the table cell and the header or footer view, while the array and
 * subscript tests read their rows from tables. A bag's subscriptions must end when its view is
 * reused or freed, and a flag or counter set by a disposable makes that visible. The current
 * locale is shared state, so the test that sets it also clears it.
 */
#include "traveler/extensions/foundation/CoreExtensions.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

class BaseCell : public UITableViewCell {};
class KOZOfferCell : public BaseCell {};

TEST(CoreExtensionsTest, ClassNameIsTheActualClassWithoutNamespaces) {
    EXPECT_EQ(ext::className<KOZOfferCell>(), "KOZOfferCell");
    KOZOfferCell cell;
    // The static type is now BaseCell, so the expected "KOZOfferCell" can come only from the
    // object's run-time type.
    const BaseCell& asBase = cell;
    EXPECT_EQ(ext::className(asBase), "KOZOfferCell");
    EXPECT_EQ(ext::className(asBase), ext::className<KOZOfferCell>());
}

// ---- the per-cell dispose bag ------------------------------------------------

template <class View>
class CellDisposeBag : public ::testing::Test {};

using ReusableViews = ::testing::Types<UITableViewCell, UITableViewHeaderFooterView>;
// Gives the typed tests readable names in place of bare indices. A type added to ReusableViews
// would be reported as "HeaderFooter" too, unless GetName learns it.
class ViewNames {
public:
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, UITableViewCell> ? "Cell" : "HeaderFooter";
    }
};
TYPED_TEST_SUITE(CellDisposeBag, ReusableViews, ViewNames);

TYPED_TEST(CellDisposeBag, ReuseReplacesTheBagAndEndsItsSubscriptions) {
    auto view = std::make_shared<TypeParam>();
    bool ended = false;
    // The disposable is handed to the view's bag, so the flag turns true when that bag ends.
    Disposable::create([&] { ended = true; })->disposed(*ext::disposeBag(*view));

    // A plain pointer, so the test itself does not keep the bag alive. Asking again must give the
    // same bag, or subscriptions added at different times would be spread over several.
    const DisposeBag* first = ext::disposeBag(*view).get();
    EXPECT_EQ(ext::disposeBag(*view).get(), first);
    EXPECT_FALSE(ended);

    view->prepareForReuse();
    EXPECT_TRUE(ended);
    auto second = ext::disposeBag(*view);
    EXPECT_NE(second.get(), nullptr);
    // Checks for an empty bag and not for a changed address, because a new bag may be placed where
    // the freed one was.
    EXPECT_EQ(second->count(), 0u);

    // Later reuses keep replacing it, once per reuse.
    int endedAgain = 0;
    Disposable::create([&] { ++endedAgain; })->disposed(*second);
    // Gives up the test's own handle before the reuse, so the view alone decides when the bag
    // ends.
    second.reset();
    view->prepareForReuse();
    // By now the bag holding the counter is gone and its successor is empty, so the count stays at
    // 1.
    view->prepareForReuse();
    EXPECT_EQ(endedAgain, 1);
}

TYPED_TEST(CellDisposeBag, FreeingTheViewEndsItsSubscriptions) {
    auto view = std::make_shared<TypeParam>();
    bool ended = false;
    Disposable::create([&] { ended = true; })->disposed(*ext::disposeBag(*view));
    view.reset();
    EXPECT_TRUE(ended);
}

// ---- arrays ----------------------------------------------------------------------

struct ArrayCase {
    std::string name;
    std::vector<int> array;
    // May be missing from the array, in which case afterRemove equals array.
    int removed;
    std::vector<int> afterRemove;
    std::vector<int> unique;
};

const ArrayCase kArrayCases[] = {
    {"RemovesFirstOccurrenceOnly", {1, 2, 1}, 1, {2, 1}, {1, 2}},
    {"MissingElementChangesNothing", {1, 2, 1}, 5, {1, 2, 1}, {1, 2}},
    {"UniqueKeepsFirstOccurrencesInOrder", {3, 1, 3, 2, 1}, 3, {1, 3, 2, 1}, {3, 1, 2}},
    {"Empty", {}, 1, {}, {}},
};

class ArrayHelpers : public CaseTest<ArrayCase> {};

CASE_TEST(ArrayHelpers, RemoveAndUnique) {
    const auto& c = GetParam();
    // removeObject edits its argument in place, so it works on a copy. unique returns a new list
    // and can read the row directly.
    auto array = c.array;
    ext::removeObject(array, c.removed);
    EXPECT_EQ(array, c.afterRemove);
    EXPECT_EQ(ext::unique(c.array), c.unique);
}

INSTANTIATE_CASES(CoreExtensions, ArrayHelpers, kArrayCases,
                  [](const auto& info) { return info.param.name; });

struct SafeCase {
    std::string name;
    // Signed and 64 bits wide, so that negative and very large positions reach the helper
    // unchanged. The row with 2 to the power 40 would become index 0, and wrongly give "a", if the
    // helper cut it to 32 bits.
    std::int64_t index;
    std::optional<std::string> expected;
};

const SafeCase kSafeCases[] = {
    {"First", 0, "a"},
    {"Last", 2, "c"},
    {"EndIndex", 3, std::nullopt},
    {"Negative", -1, std::nullopt},
    {"FarPastTheEnd", std::int64_t{1} << 40, std::nullopt},
};

class SafeSubscript : public CaseTest<SafeCase> {};

CASE_TEST(SafeSubscript, GivesNothingOutsideTheList) {
    const std::vector<std::string> vector{"a", "b", "c"};
    // A list has no random access, so the helper must also work for containers without an index
    // operator.
    const std::list<std::string> list{"a", "b", "c"};
    EXPECT_EQ(ext::safe(vector, GetParam().index), GetParam().expected);
    EXPECT_EQ(ext::safe(list, GetParam().index), GetParam().expected);
    EXPECT_EQ(ext::safe(std::vector<std::string>{}, GetParam().index), std::nullopt);
}

INSTANTIATE_CASES(CoreExtensions, SafeSubscript, kSafeCases,
                  [](const auto& info) { return info.param.name; });

// ---- numbers, bytes, flags -------------------------------------------------------

TEST(CoreExtensionsTest, DecimalStringGroupsInTheCurrentLocale) {
    Locale::setCurrent(Locale("ko_KR"));
    EXPECT_EQ(ext::DecimalString(0), "0");
    EXPECT_EQ(ext::DecimalString(1234567), "1,234,567");
    EXPECT_EQ(ext::DecimalString(-1500), "-1,500");
    EXPECT_EQ(ext::DecimalString(999), "999");
    // Exact beyond what a double holds.
    EXPECT_EQ(ext::DecimalString(9007199254740993), "9,007,199,254,740,993");
    Locale::setCurrent(Locale("de_DE"));
    EXPECT_EQ(ext::DecimalString(1234567), "1.234.567");
    // Clears the override, so that later tests do not format with German separators.
    Locale::setCurrent(std::nullopt);
}

TEST(CoreExtensionsTest, HexadecimalStringIsTwoLowerCaseDigitsPerByte) {
    // A byte below 0x10 keeps its leading zero: 0x0F gives "0f", so the text is twice as long as
    // the data.
    EXPECT_EQ(ext::hexadecimalString(Data{0x00, 0xAB, 0x0F}), "00ab0f");
    EXPECT_EQ(ext::hexadecimalString(Data{}), "");
    EXPECT_EQ(ext::hexadecimalString(Data{0xFF, 0x10, 0x01, 0x9a, 0, 0, 0, 0x7f}), "ff10019a0000007f");
}

TEST(CoreExtensionsTest, FlagTexts) {
    EXPECT_EQ(ext::intValue(true), 1);
    EXPECT_EQ(ext::intValue(false), 0);
    EXPECT_EQ(ext::stringValue(true), "true");
    EXPECT_EQ(ext::stringValue(false), "false");
}

TEST(CoreExtensionsTest, CopyingMakesAnIndependentValue) {
    struct Draft : Copying<Draft> {
        std::string text;
        std::vector<int> photos;
    };
    Draft draft;
    draft.text = "좋아요";
    draft.photos = {1};
    auto copy = draft.copy();
    // The vector must be duplicated with the draft. If both shared it, draft.photos would read {1,
    // 2} below.
    copy->photos.push_back(2);
    EXPECT_EQ(copy->text, "좋아요");
    EXPECT_EQ(draft.photos, std::vector<int>{1});
}

TEST(CoreExtensionsTest, NoStatusBarViewOnThisPlatform) {
    EXPECT_EQ(ext::statusBarView(UIApplication::shared()), nullptr);
}

}  // namespace
