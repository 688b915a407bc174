/*
 * Turns layout trouble into single lines on stderr. The three tell functions for conflicts,
 * unsolved systems and spent budgets each build one sentence naming the container's class and pass
 * it to tellLayoutOnce, which drops repeats and prints the rest. The constraint text they quote
 * comes from the caller, which can build it with describeConstraint. What has been told lives in a
 * static table shared by all containers.
 */
#include "platform/ui/layout/internal/ConstraintConflict.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace {
using A = NSLayoutAttribute;
}  // namespace

// The name a log line gives a view or guide: its class.
std::string layoutClassName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which also accepts the
    // null of a failed call; the mangled name then stands in.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

namespace {

const char* attributeName(A a) {
    // Indexed by the attribute's numeric value, so the order here must match the enumerators; a
    // value past the end reads "?".
    static constexpr const char* kNames[] = {
        "",        "left",         "right",       "top",           "bottom",         "leading",
        "trailing", "width",       "height",      "centerX",       "centerY",        "lastBaseline",
        "firstBaseline", "leftMargin", "rightMargin", "topMargin", "bottomMargin", "leadingMargin",
        "trailingMargin", "centerXWithinMargins", "centerYWithinMargins"};
    const auto i = static_cast<std::size_t>(a);
    return i < std::size(kNames) ? kNames[i] : "?";
}

// Six significant digits without trailing zeros: 44 gives "44", 1.0 / 3 gives "0.333333".
std::string number(CGFloat v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

// Multiplier 2 and constant -8 read "A.width == B.width * 2 - 8"; with no second item the constant
// stands alone, as in "A.width == 44".
std::string describeConstraint(const NSLayoutConstraint& c) {
    std::string text = c.identifier().empty() ? "" : "[" + c.identifier() + "] ";
    const auto first = c.firstItem();
    text += (first ? layoutClassName(*first) : std::string("(gone)")) + "." + attributeName(c.firstAttribute());
    text += c.relation() == NSLayoutRelation::equal ? " == " : c.relation() == NSLayoutRelation::lessThanOrEqual ? " <= " : " >= ";
    const auto second = c.secondItem();
    if (second) {
        text += layoutClassName(*second) + "." + attributeName(c.secondAttribute());
        if (c.multiplier() != 1) text += " * " + number(c.multiplier());
        if (c.constant() != 0) text += (c.constant() < 0 ? " - " : " + ") + number(std::abs(c.constant()));
    } else {
        text += number(c.constant());
    }
    if (c.priority() < UILayoutPriority::required) text += " @" + number(c.priority().rawValue());
    return text;
}

void tellConflict(const UIView& container, const std::string& constraints) {
    tellLayoutOnce(container, "Unable to satisfy the constraints of " + layoutClassName(container) + ": " + constraints);
}

void tellUnsolved(const UIView& container, const std::string& constraints) {
    tellLayoutOnce(container,
                   "Unable to solve the constraints of " + layoutClassName(container) + " within round-off: " + constraints);
}

void tellPastWorkBudget(const UIView& container, std::uint64_t budget) {
    // The figure in groups of three digits: "1,000,000,000".
    std::string figure = std::to_string(budget);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567,
    // then 1,234,567.
    for (std::size_t at = figure.size(); at > 3; at -= 3) figure.insert(at - 3, ",");
    tellLayoutOnce(container, "Unable to lay out the constraints of " + layoutClassName(container) +
                                  ": their system needs more work than the solver's budget of " + figure +
                                  " steps; every view keeps its frame");
}

// Each line is told once per container: the lines told of each container,
// dropped with it.
void tellLayoutOnce(const UIView& container, const std::string& line) {
    struct Told {
        // Weak, so the table never keeps a container alive.
        std::weak_ptr<const Object> view;
        std::set<std::string> lines;
    };
    static std::unordered_map<const UIView*, Told> told;
    static std::size_t pruneAt = 64;
    const std::weak_ptr<const Object> self = container.weak_from_this();
    // A first lookup creates an entry whose empty weak pointer counts as expired, so the check
    // below fills it in too.
    auto& entry = told[&container];
    // Another view now at a freed one's address starts afresh.
    if (entry.view.owner_before(self) || self.owner_before(entry.view) || entry.view.expired()) entry = {self, {}};
    if (!entry.lines.insert(line).second) return;
    // Sweeping only once the table has doubled keeps the cost per new line low: 100 live entries
    // put the next sweep at 200, 10 at 64. The sweep may erase entries, so `entry` must not be
    // used after it.
    if (told.size() >= pruneAt) {
        std::erase_if(told, [](const auto& kept) { return kept.second.view.expired(); });
        pruneAt = std::max<std::size_t>(64, 2 * told.size());
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

