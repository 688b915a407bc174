// The visual-format reader of NSLayoutConstraint.
#include "platform/ui/layout/NSLayoutConstraint.h"

#include "platform/ui/views/UIView.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace {

constexpr CGFloat standardSpacing = 8;
constexpr CGFloat standardSuperviewSpacing = 20;

// Without an item the constant stands alone; with one it stays 0, so [a(b)] makes the two sizes
// equal.
struct Predicate {
    NSLayoutRelation relation = NSLayoutRelation::equal;
    CGFloat constant = 0;
    AnyObject item;  // set when the predicate names an item
    UILayoutPriority priority = UILayoutPriority::required;
};

// Three forms: a bare "-" sets standard and leaves the list empty; a spelled-out gap fills the
// list; neither means the items touch, 0 apart.
struct Connection {
    std::vector<Predicate> predicates;  // empty: standard spacing
    bool standard = false;
};

// A recursive-descent reader, used once: pos_ only moves forward, except where number() backs out,
// and constraints gather in out_ in reading order. It keeps views and references, so the format
// and both maps must outlive it. A failure throws, and what was gathered goes with the reader.
class Reader {
public:
    Reader(std::string_view format, const std::map<std::string, CGFloat, std::less<>>& metrics,
           const std::map<std::string, AnyObject, std::less<>>& views)
        : format_(format), metrics_(metrics), views_(views) {}

    // For example, "|-[a(100)]-8-[b]|" gives a.width == 100, a.leading == superview.leading + 20,
    // b.leading == a.trailing + 8 and superview.trailing == b.trailing + 0, in that order.
    std::vector<std::shared_ptr<NSLayoutConstraint>> read() {
        bool vertical = false;
        if (take("V:")) {
            vertical = true;
        } else {
            (void)take("H:");
        }
        const NSLayoutAttribute lead = vertical ? NSLayoutAttribute::top : NSLayoutAttribute::leading;
        const NSLayoutAttribute trail = vertical ? NSLayoutAttribute::bottom : NSLayoutAttribute::trailing;
        const NSLayoutAttribute size = vertical ? NSLayoutAttribute::height : NSLayoutAttribute::width;

        const bool leadingEdge = take("|");
        // The connection read but not yet used: it needs the item after it before it can become a
        // constraint.
        std::optional<Connection> pending;
        if (leadingEdge) pending = connection();
        AnyObject previous;
        bool any = false;
        while (peek() == '[') {
            auto [item, predicates] = itemSpec();
            for (const auto& p : predicates) {
                make(item, size, p.relation, p.item, p.item ? size : NSLayoutAttribute::notAnAttribute, p.constant,
                     p.priority);
            }
            // Empty only for a first item with no "|" before it, whose leading edge is then left
            // unconstrained.
            if (pending) {
                if (previous) {
                    spacing(item, lead, previous, trail, *pending, standardSpacing);
                } else {
                    spacing(item, lead, superviewOf(item), lead, *pending, standardSuperviewSpacing);
                }
            }
            previous = item;
            any = true;
            pending.reset();
            // A format may end right after an item. Calling connection() here would return a 0
            // gap, leave it pending and make the final check refuse a plain "[a]".
            if (pos_ >= format_.size()) break;
            pending = connection();
            if (take("|")) {
                // The superview's trailing edge sits the connection past the item's.
                spacing(superviewOf(item), trail, item, trail, *pending, standardSuperviewSpacing);
                pending.reset();
                break;
            }
        }
        // A connection still pending has no item or "|" after it, as in "[a]x", where the x is
        // never consumed. Text after the closing "|" is caught by the position.
        if (!any || pending || pos_ != format_.size()) fail();
        return out_;
    }

private:
    [[noreturn]] void fail() const {
        throw std::invalid_argument("Unable to parse the visual format \"" + std::string(format_) + "\"");
    }
    char peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }
    // Consumes s only on a full match. pos_ never passes the end, so substr cannot throw; at the
    // end it gives an empty view, which matches nothing asked for here.
    bool take(std::string_view s) {
        if (format_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    std::string name() {
        const std::size_t start = pos_;
        // A dash ends a name, which lets "-gap-" close its own connection. The cast matters
        // because isalnum is undefined for negative char values.
        while (pos_ < format_.size() && (std::isalnum(static_cast<unsigned char>(format_[pos_])) || format_[pos_] == '_')) {
            ++pos_;
        }
        if (pos_ == start) fail();
        return std::string(format_.substr(start, pos_ - start));
    }
    // Returns nothing, with pos_ put back, when no number starts here, so that the caller can read
    // a name from the same place. Text that starts like a number but is malformed, such as
    // "1.2.3", fails instead.
    std::optional<CGFloat> number() {
        const std::size_t start = pos_;
        if (peek() == '-' || peek() == '+') ++pos_;
        while (pos_ < format_.size() && (std::isdigit(static_cast<unsigned char>(format_[pos_])) || format_[pos_] == '.')) {
            ++pos_;
        }
        // A lone sign or dot is not a number.
        if (pos_ == start || (pos_ == start + 1 && !std::isdigit(static_cast<unsigned char>(format_[start])))) {
            pos_ = start;
            return std::nullopt;
        }
        double value = 0;
        // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
        const char* first = format_.data() + start + (format_[start] == '+' ? 1 : 0);
        auto [ptr, ec] = std::from_chars(first, format_.data() + pos_, value);
        if (ec != std::errc() || ptr != format_.data() + pos_) fail();
        return value;
    }
    // A constant, a metric or (when items are allowed) an item.
    Predicate predicate(bool allowItem) {
        Predicate p;
        if (take("==")) {
            p.relation = NSLayoutRelation::equal;
        } else if (take(">=")) {
            p.relation = NSLayoutRelation::greaterThanOrEqual;
        } else if (take("<=")) {
            p.relation = NSLayoutRelation::lessThanOrEqual;
        }
        if (auto n = number()) {
            p.constant = *n;
        } else {
            const std::string n2 = name();
            // Metrics are looked up first: a name in both maps means the metric.
            if (auto m = metrics_.find(n2); m != metrics_.end()) {
                p.constant = m->second;
            } else if (auto v = views_.find(n2); allowItem && v != views_.end() && v->second) {
                p.item = v->second;
            } else {
                fail();
            }
        }
        if (take("@")) {
            if (auto n = number()) {
                // UILayoutPriority clamps, so "@1200" becomes 1000.
                p.priority = UILayoutPriority(static_cast<float>(*n));
            } else {
                auto m = metrics_.find(name());
                if (m == metrics_.end()) fail();
                p.priority = UILayoutPriority(static_cast<float>(m->second));
            }
        }
        return p;
    }
    std::vector<Predicate> predicateList(bool allowItem) {
        std::vector<Predicate> list{predicate(allowItem)};
        while (take(",")) list.push_back(predicate(allowItem));
        return list;
    }
    Connection connection() {
        Connection c;
        if (!take("-")) return c;  // flush: 0 apart
        // Must be tested before a predicate is read, since "[" and "|" can start neither a number
        // nor a name.
        if (peek() == '[' || peek() == '|') {
            c.standard = true;
            return c;
        }
        if (take("(")) {
            c.predicates = predicateList(false);
            if (!take(")")) fail();
        } else {
            // In "-8-" the number stops at the second dash, which is left for the check below. An
            // item name is refused here, as a gap can only be a constant.
            c.predicates.push_back(predicate(false));
        }
        if (!take("-")) fail();
        return c;
    }
    std::pair<AnyObject, std::vector<Predicate>> itemSpec() {
        if (!take("[")) fail();
        auto it = views_.find(name());
        if (it == views_.end() || !it->second) fail();
        std::vector<Predicate> predicates;
        if (take("(")) {
            predicates = predicateList(true);
            if (!take(")")) fail();
        }
        if (!take("]")) fail();
        return {it->second, predicates};
    }
    // Only a view has a superview here, so "|" beside a layout guide fails too.
    AnyObject superviewOf(const AnyObject& item) const {
        auto view = std::dynamic_pointer_cast<UIView>(item);
        auto super = view ? view->superview() : nullptr;
        if (!super) fail();
        return super;
    }
    // later.attribute == earlier.attribute + spacing, for each predicate.
    void spacing(const AnyObject& later, NSLayoutAttribute laterAttribute, const AnyObject& earlier,
                 NSLayoutAttribute earlierAttribute, const Connection& c, CGFloat standard) {
        // Both fixed gaps, the standard one and 0, are required equalities; only predicates carry
        // another relation or priority.
        if (c.standard) {
            make(later, laterAttribute, NSLayoutRelation::equal, earlier, earlierAttribute, standard,
                 UILayoutPriority::required);
            return;
        }
        if (c.predicates.empty()) {
            make(later, laterAttribute, NSLayoutRelation::equal, earlier, earlierAttribute, 0, UILayoutPriority::required);
            return;
        }
        // Several predicates bound one gap together: "-(>=8,<=20)-" makes two constraints that
        // keep it between 8 and 20.
        for (const auto& p : c.predicates) {
            make(later, laterAttribute, p.relation, earlier, earlierAttribute, p.constant, p.priority);
        }
    }
    void make(const AnyObject& first, NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
              const AnyObject& second, NSLayoutAttribute secondAttribute, CGFloat constant, UILayoutPriority priority) {
        auto c = std::make_shared<NSLayoutConstraint>(first, firstAttribute, relation, second, secondAttribute, 1.0,
                                                      constant);
        // Nothing holds the constraint yet, so setting its priority marks no view for layout.
        c->setPriority(priority);
        out_.push_back(std::move(c));
    }

    std::string_view format_;
    const std::map<std::string, CGFloat, std::less<>>& metrics_;
    const std::map<std::string, AnyObject, std::less<>>& views_;
    std::size_t pos_ = 0;
    std::vector<std::shared_ptr<NSLayoutConstraint>> out_;
};

}  // namespace

std::vector<std::shared_ptr<NSLayoutConstraint>> NSLayoutConstraint::constraints(
    std::string_view visualFormat, NSLayoutFormatOptions options,
    const std::map<std::string, CGFloat, std::less<>>& metrics,
    const std::map<std::string, AnyObject, std::less<>>& views) {
    (void)options;
    // White space carries no meaning in a format; read it without.
    std::string compact;
    // This also joins names split by white space: "[a b]" reads as "[ab]".
    for (char ch : visualFormat) {
        if (!std::isspace(static_cast<unsigned char>(ch))) compact.push_back(ch);
    }
    try {
        // The reader looks into compact, which lives until this function returns.
        return Reader(compact, metrics, views).read();
    } catch (const std::invalid_argument&) {
        // The reader's message would quote the compacted text; this one quotes the format as the
        // caller wrote it.
        throw std::invalid_argument("Unable to parse the visual format \"" + std::string(visualFormat) + "\"");
    }
}
