#pragma once

#include <memory>
#include <string>
#include <variant>

class KOZOfferDetailProtocol;

// The one review the offer detail's review block shows, digested from the
// loaded detail: the offer's own travellers' first review when the offer
// counts any, else the first outside (partner) review, else nothing.
// Missing data never fails: absent texts read "" (an outside reviewer
// without a name "***"), absent counts give `disable`.
struct SimpleReview {
    // Own reviews: the offer's score rounded to one decimal (halves away
    // from zero) and its review count with grouping separators.
    struct kozuna {
        double averageScore = 0;
        std::string totalCount;
        friend bool operator==(const kozuna&, const kozuna&) = default;
    };
    // Only outside reviews: the offer's guide's name ("" without a guide)
    // and the shown review's title.
    struct istanbul {
        std::string guideName;
        std::string title;
        friend bool operator==(const istanbul&, const istanbul&) = default;
    };
    struct disable {
        friend bool operator==(const disable&, const disable&) = default;
    };
    using Review = std::variant<kozuna, istanbul, disable>;

    SimpleReview() = default;
    explicit SimpleReview(const KOZOfferDetailProtocol& detail);

    Review review = disable{};
    double score = 0;
    // An own reviewer's name is masked; an outside one is shown as given.
    std::string reviewer;
    // An own review: "<age group>대 · <purpose>" and " · yyyy-MM-dd" when
    // dated. An outside review: its date ("" when absent or not a number).
    std::string description;
    // The review's text, trimmed of white space and line breaks.
    std::string message;

    bool isOwnReview() const { return std::holds_alternative<kozuna>(review); }
    // The review event row stands for the offers that show no own review.
    bool invitesReviews() const { return !isOwnReview(); }
    // "후기 1,234개 전체보기", "<guide> 후기 전체보기" (the blank kept when the
    // name is empty), or "".
    std::string moreReviewString() const;
};
