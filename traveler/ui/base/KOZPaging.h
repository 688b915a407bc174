#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The paging rule of every paged list: which page a list may ask for next,
// and what it does with each answer. A list (view model or screen) keeps one
// by value, asks it before every page request and hands it every answer; the
// rule decides which page goes out and what an answer does, the list builds
// its rows and its requests.
//
// Contract, for pages counted from 1:
// - first() always goes out (a first load, a refresh, a new filter): it
//   replaces whatever was on its way and starts paging again.
// - next() hands out the page after the last one shown, or nothing: never
//   while a page is on its way, never past the answer's total pages, never a
//   page already shown, never after paging ended, and never after a failed
//   page until resume() (a scroll, a drag of the traveller) or first();
//   after resume() the list asks that page once at once.
//   So a load-more row that asks each time the table draws it asks once;
//   while a failed page waits (hasFailedNext()) the row says so in place of
//   its loader, and the network answering again resumes it and asks the
//   page again (pagingWatch, ui/cells/generic/KOZPagedTable.h).
// - Each answer goes to answered() (a model), answeredNothing() (a success
//   without one) or failed(), with the Ask it belongs to. An answer for an
//   Ask that a newer one replaced is `dropped`: the list does nothing at all
//   (the newer request still loads). Every other outcome ends the loading.
// - A further page whose answer names another page than the one asked (a
//   server repeating a page), or brings no model at all, ends paging:
//   `ended`, the list keeps its rows and takes its load-more row away. A
//   page without entries is taken in (`show`: it adds nothing) and is the
//   last one, first page or further.
// - A failed further page is asked again after resume() or with the next
//   first(). A first page that failed, or came without a model, leaves
//   paging where the rows shown stand (their next page follows them), so a
//   refresh that failed skips nothing; a failed first load waits for the
//   next first().
// Lists paged by a cursor count their pages the same way and give the page
// they asked as the answer's page; lists told only "more follow" give a
// total of page + 1, or page when none follows.
//
// A list hands its answers over through admitAnswer and the answer makers
// of KOZPagingAnswers.h (admitPage of ui/cells/generic for a table).
//
// A plain value with no clock and no callbacks: it never sends anything
// itself. Main thread only, as the lists that keep it.
class KOZPaging {
public:
    // One page request that went out.
    struct Ask {
        std::uint64_t serial = 0;
        std::int64_t page = 1;
        bool isFirst() const { return page <= 1; }
    };
    // What an answer says of itself.
    struct Answer {
        std::int64_t page = 0;        // the page it says it is ("current_page")
        std::int64_t totalPages = 0;  // "total_pages"
        std::size_t entries = 0;      // entries it adds to the list
    };
    enum class Outcome {
        dropped,  // for a replaced request: change nothing, not even the loading state
        failed,   // show the failure; the rows stay
        show,     // take it in: a first page replaces, a further page appends
                  // (a first page without a model leaves the rows and
                  // their paging as they stand)
        ended,    // take nothing in; paging is over, the load-more row goes
    };

    Ask first();
    std::optional<Ask> next();
    // A first page the list shows without asking (its opener handed it
    // over), taken in as if first() had asked it.
    void adoptFirstPage(const Answer& answer);
    // The counters a list holds when something else than its answers set
    // them (its screen, a test): further pages go on from there. Paging
    // that ended, failed or is on its way stays so.
    void follow(std::int64_t shownPage, std::int64_t totalPages);
    // Whether a page was asked or adopted since the list was made.
    bool hasStarted() const { return asked_; }
    // next() for a further page, else first().
    std::optional<Ask> ask(bool further) { return further ? next() : std::optional<Ask>(first()); }
    // For a list that asks only "the page after": next() once an answer has
    // named a page count, page 1 (first()) while none has; nothing while a
    // page is on its way.
    std::optional<Ask> nextOrFirst();
    // Whether next() would hand out a page now.
    bool canAskNext() const;
    // A new action of the traveller: a failed page may be asked once more.
    // True when that page is due now, so the list asks it at once (its
    // load-more row may stay in view and never be drawn again).
    bool resume();

    Outcome answered(const Ask& ask, const Answer& answer);
    Outcome answeredNothing(const Ask& ask);
    Outcome failed(const Ask& ask);
    // One of the three for a request's success-or-failure value (a
    // failure, a null model, or a model `read` turns into an Answer).
    template <class Result, class Read>
    Outcome judge(const Ask& ask, const Result& result, Read&& read) {
        if (!result) return failed(ask);
        if (!*result) return answeredNothing(ask);
        return answered(ask, read(**result));
    }

    // Whether a page is on its way.
    bool isLoading() const { return onItsWay_.has_value(); }
    // Whether the list shows pages and more are due: it ends in a load-more row.
    bool hasMore() const { return !ended_ && shown_ > 0 && shown_ < total_; }
    // Whether a further page failed and waits for a new try (resume(), or
    // first()): what the list's end says instead of a loader.
    bool hasFailedNext() const { return quiet_; }
    // Whether paging ended (a repeated, empty or missing page): no further
    // page until first().
    bool hasEnded() const { return ended_; }
    // The last page taken in (0 before the first).
    std::int64_t shownPage() const { return shown_; }
    // Whether ask is the request on its way.
    bool isCurrent(const Ask& ask) const { return onItsWay_ && onItsWay_->serial == ask.serial; }

private:
    // What paging stood at before the first page on its way.
    struct Standing {
        std::int64_t shown = 0;
        std::int64_t total = 0;
        bool asked = false;
        bool ended = false;
    };
    void standBack();

    std::optional<Ask> onItsWay_;
    Standing before_;
    std::uint64_t serial_ = 0;
    std::int64_t shown_ = 0;
    std::int64_t total_ = 0;
    bool asked_ = false;
    bool ended_ = false;
    bool quiet_ = false;
};
