/*
 * Tests the paging rule with short scripts that are replayed against a fresh object and compared
 * with the words it answers. Handed-out asks are kept in order, so a script can answer them late,
 * twice or after a newer one, as overlapping requests would. Each table row is a test of its own,
 * and a last test calls the rule directly for the queries that scripts do not reach.
 */
#include "traveler/ui/base/KOZPaging.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A script of what a list does, one step a word group, and what the rule
// answered, one word each:
//   first         first()                     -> "p<page>"
//   next          next()                      -> "p<page>" or "none"
//   onward        nextOrFirst()               -> "p<page>" or "none"
//   ok K P T N    answered(ask K, page P of T, N entries) -> outcome
//   nothing K     answeredNothing(ask K)      -> outcome
//   fail K        failed(ask K)               -> outcome
//   resume        resume()                    -> "due" or "-"
//   more          hasMore()                   -> "more" or "end"
//   follow S T    follow(S, T)                -> nothing
// Asks are counted from 1 in the order they were handed out.
struct PagingCase {
    const char* name;
    const char* script;
    const char* expected;
};

// The switch covers the four outcomes; the text after it only serves a value outside them and
// would fail any comparison in the table.
const char* outcomeName(KOZPaging::Outcome outcome) {
    switch (outcome) {
    case KOZPaging::Outcome::dropped: return "dropped";
    case KOZPaging::Outcome::failed: return "failed";
    case KOZPaging::Outcome::show: return "show";
    case KOZPaging::Outcome::ended: return "ended";
    }
    return "?";
}

// Reads the script word by word and joins the answers with single spaces. The step "follow" adds
// no word, so a result can be shorter than its script.
std::string run(const std::string& script) {
    KOZPaging paging;
    std::vector<KOZPaging::Ask> asks;
    std::istringstream in(script);
    std::vector<std::string> out;
    // A refused ask yields "none" and takes no number, which keeps later K values in step. In
    // aFailedPageWaitsForTheTraveller two refusals come after ask 2, yet the page asked after the
    // resume is ask 3.
    const auto handOut = [&](std::optional<KOZPaging::Ask> ask) {
        if (!ask) return out.push_back("none");
        asks.push_back(*ask);
        out.push_back("p" + std::to_string(ask->page));
    };
    std::string word;
    while (in >> word) {
        if (word == "first") handOut(paging.first());
        else if (word == "next") handOut(paging.next());
        else if (word == "onward") handOut(paging.nextOrFirst());
        else if (word == "resume") out.push_back(paging.resume() ? "due" : "-");
        else if (word == "more") out.push_back(paging.hasMore() ? "more" : "end");
        else if (word == "follow") {
            std::int64_t shown = 0, total = 0;
            in >> shown >> total;
            // With "follow 2 4" the rule stands at page 2 of 4, so the next ask is for page 3.
            paging.follow(shown, total);
        }
        else {
            std::size_t k = 0;
            in >> k;
            // K counts from 1. A number never handed out makes at() throw, and so does 0, because
            // k - 1 wraps round to the largest size_t.
            const auto ask = asks.at(k - 1);
            if (word == "ok") {
                // "ok 2 3 5 2" answers ask 2 with page 3 of 5 and two entries. The page named may
                // differ from the page asked, and several rows rely on that.
                KOZPaging::Answer answer;
                in >> answer.page >> answer.totalPages >> answer.entries;
                out.push_back(outcomeName(paging.answered(ask, answer)));
            } else if (word == "nothing") {
                out.push_back(outcomeName(paging.answeredNothing(ask)));
            } else if (word == "fail") {
                out.push_back(outcomeName(paging.failed(ask)));
            }
        }
    }
    std::string joined;
    for (const auto& each : out) joined += (joined.empty() ? "" : " ") + each;
    return joined;
}

// Two rows show how asks replace each other. In aRefreshDropsTheOlderAnswer the asks are page 1,
// page 2 and page 1 again; the answer to ask 2 is dropped because ask 3 replaced it, and ask 3 is
// then shown with more to come. In aFailedRefreshLeavesPagingWhereTheRowsStand the refresh
// replaces the pending page 2 and then fails, so the next ask is for page 2 once more.
const PagingCase kPagingCases[] = {
    {"threePagesStopAtTheTotal", "first ok 1 1 3 2 more next ok 2 2 3 2 more next ok 3 3 3 1 more next",
     "p1 show more p2 show more p3 show end none"},
    {"onePageOfOne", "first ok 1 1 1 5 more next", "p1 show end none"},
    {"notAskedBeforeAFirstPage", "next more", "none end"},
    {"notAskedTwiceOnItsWay", "first next ok 1 1 3 2 next next", "p1 none show p2 none"},
    {"aRepeatedPageEndsPaging", "first ok 1 1 3 2 next ok 2 1 3 2 more next", "p1 show p2 ended end none"},
    {"anotherPageThanAskedEndsPaging", "first ok 1 1 5 2 next ok 2 3 5 2 next", "p1 show p2 ended none"},
    {"anEmptyFurtherPageIsTheLast", "first ok 1 1 3 2 next ok 2 2 3 0 more next", "p1 show p2 show end none"},
    {"aFurtherPageWithoutModelEndsPaging", "first ok 1 1 3 2 next nothing 2 next", "p1 show p2 ended none"},
    {"anEmptyFirstPageHasNoMore", "first ok 1 1 3 0 more next", "p1 show end none"},
    {"aFirstLoadWithoutModelAsksNoFurtherPage", "first nothing 1 more next", "p1 show end none"},
    {"aRefreshWithoutModelKeepsPaging", "first ok 1 1 3 2 first nothing 2 more next", "p1 show p1 show more p2"},
    {"aFailedPageWaitsForTheTraveller", "first ok 1 1 3 2 next fail 2 more next next resume next ok 3 2 3 1",
     "p1 show p2 failed more none none due p2 show"},
    {"aResumeWithoutAFailureAsksNothing", "first ok 1 1 3 2 resume next", "p1 show - p2"},
    {"aFailedFirstLoadWaitsForTheNextFirstPage", "first fail 1 next resume next first", "p1 failed none - none p1"},
    {"aFailedRefreshLeavesPagingWhereTheRowsStand", "first ok 1 1 3 2 next first fail 3 next",
     "p1 show p2 p1 failed p2"},
    {"aRefreshDropsTheOlderAnswer", "first ok 1 1 3 2 next first ok 2 2 3 2 ok 3 1 3 2 more",
     "p1 show p2 p1 dropped show more"},
    {"aReplacedFailureIsDroppedToo", "first first fail 1 ok 2 1 2 1 next", "p1 p1 dropped show p2"},
    {"aRefreshStartsAnEndedListAgain", "first ok 1 1 3 2 next ok 2 1 3 2 first ok 3 1 3 2 next",
     "p1 show p2 ended p1 show p2"},
    {"followedCountersLeadTheNextPage", "follow 2 4 next ok 1 3 4 1 more", "p3 show more"},
    {"followingDoesNotReopenAnEndedList", "first ok 1 1 3 2 next ok 2 1 3 2 follow 1 3 next", "p1 show p2 ended none"},
    {"anAnswerAlreadyTakenInIsDropped", "first ok 1 1 3 2 ok 1 1 3 2", "p1 show dropped"},
    {"aFirstAnswerNamingALaterPageGoesOnFromIt", "first ok 1 2 3 2 next", "p1 show p3"},
    {"onwardStartsAtPageOneAndGoesOn", "onward onward ok 1 1 3 2 onward", "p1 none show p2"},
    {"onwardAsksPageOneWhileNoCountIsKnown", "first ok 1 1 0 0 onward", "p1 show p1"},
    {"onwardStopsAtTheTotal", "follow 3 3 onward", "none"},
    {"aPageBeyondTheTotalIsNotAsked", "first ok 1 1 2 2 next ok 2 2 1 2 more next", "p1 show p2 show end none"},
};

class PagingRuleTest : public CaseTest<PagingCase> {};

CASE_TEST(PagingRuleTest, AnswersAsItsContractSays) {
    // The script is added to the failure message, since the two result strings alone do not show
    // which steps led to them.
    EXPECT_EQ(run(GetParam().script), GetParam().expected) << GetParam().script;
}

INSTANTIATE_CASES(Scripts, PagingRuleTest, kPagingCases,
                  [](const ::testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

TEST(PagingRule, AskTakesAFurtherPageOnlyWhenTheRuleAllowsIt) {
    KOZPaging paging;
    // True asks for a further page, which is refused while no first page has been taken in.
    EXPECT_FALSE(paging.ask(true));
    const auto first = paging.ask(false);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isFirst());
    EXPECT_TRUE(paging.isLoading());
    // Page 1 of 2 with one entry: the answer ends the loading state and leaves page 2 to ask for.
    EXPECT_EQ(paging.answered(*first, {1, 2, 1}), KOZPaging::Outcome::show);
    EXPECT_FALSE(paging.isLoading());
    EXPECT_TRUE(paging.canAskNext());
    const auto second = paging.ask(true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);
    // Page 2 is now on its way, so it can't be asked for twice.
    EXPECT_FALSE(paging.canAskNext());
    // The shown page moves with an answer, not with an ask, so it is still 1.
    EXPECT_EQ(paging.shownPage(), 1);
}

}  // namespace
