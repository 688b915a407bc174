/*
 * Renders walked nodes as text, composing each with line(). Printing a screen has ScreenWalk
 * gather its nodes first, then indents each line by depth. Titles, texts and placeholders pass
 * through quoted() and so oneLine(), which keeps a break inside them from splitting a line.
 * Nothing is kept between calls.
 */
#include "traveler/app/console/ScreenPrinter.h"

#include "traveler/app/console/ScreenWalk.h"

#include <cmath>
#include <sstream>

// Works on bytes: whatever is no line break is copied as it stands, so other UTF-8 characters stay
// whole.
std::string ScreenPrinter::oneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The line feed that follows adds the blank, so a CR LF pair gives one blank, not two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') {
            line += ' ';
        } else if (text.compare(i, 2, "\xC2\x85") == 0) {
            line += ' ';
            // The loop's own step passes the first byte of the sequence, this the second.
            i += 1;
        } else if (text.compare(i, 3, "\xE2\x80\xA8") == 0 || text.compare(i, 3, "\xE2\x80\xA9") == 0) {
            line += ' ';
            i += 2;
        } else {
            line += c;
        }
    }
    return line;
}

// Rounds to two decimals, and the stream's default format drops trailing zeros: 12.346 gives
// "12.35", 3.0 gives "3".
std::string ScreenPrinter::number(double value) {
    std::ostringstream out;
    out << std::round(value * 100) / 100;
    return out.str();
}

std::string ScreenPrinter::quoted(const std::string& text) { return "\"" + oneLine(text) + "\""; }

std::string ScreenPrinter::line(const ScreenNode& node) {
    if (node.kind == "screen") return node.value + (node.text ? " " + quoted(*node.text) : "");
    if (node.kind == "tabs") {
        // Tabs A, B, C with `focusedTab` 1 read "A | [B] | C"; a focus outside the list brackets
        // none.
        std::string row;
        for (std::size_t i = 0; i < node.tabs.size(); ++i)
            row += (i ? " | " : "") +
                   (static_cast<int>(i) == node.focusedTab ? "[" + node.tabs[i] + "]" : node.tabs[i]);
        return "tabs: " + row;
    }
    if (node.kind == "strip") {
        const std::string row = node.index.empty() ? "" : " " + node.index;
        // With index "2" and more cards on both sides this reads "scroll left 2 or scroll right
        // 2".
        std::string swipes = node.moreLeft ? "scroll left" + row : "";
        if (node.moreRight) swipes += (swipes.empty() ? "" : " or ") + std::string("scroll right") + row;
        std::string line = "strip: " + std::to_string(node.shownCards) + " of " + std::to_string(node.cards) +
                           " cards shown; " + swipes + " for the rest";
        if (node.turnsEvery > 0) {
            std::ostringstream seconds;
            seconds << node.turnsEvery;
            line += "; turns by itself every " + seconds.str() + " s";
        }
        return line;
    }
    const bool cell = node.kind == "row" || node.kind == "item";
    // What a list shows beside its rows reads as a row does, without an index.
    const bool rowLike = cell || node.kind == "background" || node.kind == "header" || node.kind == "footer";
    std::string line = node.kind;
    // A row or item leads with its index, a row then with its picture.
    if (cell) line += " " + node.index;
    if (rowLike && !node.picture.empty()) line += " [img: " + node.picture + "]";
    // The first that applies wins: a placeholder hides the text, and outside row-like nodes a
    // picture is named only where there is neither.
    if (node.placeholder) {
        line += " (placeholder " + quoted(*node.placeholder) + ")";
    } else if (node.text) {
        line += " " + quoted(*node.text);
    } else if (!rowLike && !node.picture.empty()) {
        line += " [img: " + node.picture + "]";
    } else if (node.image) {
        line += " (image)";
    }
    if (!node.identifier.empty()) line += " #" + node.identifier;
    if (!cell && !node.index.empty()) line += " " + node.index;
    if (!node.value.empty()) line += " " + node.value;
    for (const auto& state : node.states) line += " (" + state + ")";
    return line;
}

std::string ScreenPrinter::print(const std::vector<ScreenNode>& nodes) {
    std::ostringstream out;
    // Depth 2 indents by four blanks. A depth must not be negative, as the cast would turn it into
    // a huge count.
    for (const auto& node : nodes) out << std::string(static_cast<std::size_t>(node.depth) * 2, ' ') << line(node) << "\n";
    return out.str();
}

std::string ScreenPrinter::print(const std::shared_ptr<UIViewController>& screen) {
    if (!screen) return "(no screen)\n";
    return print(ScreenWalk::walk(screen).nodes);
}

std::string ScreenPrinter::printCards(const std::shared_ptr<UIViewController>& screen,
                                      const std::shared_ptr<UICollectionView>& strip, const std::string& prefix) {
    return print(ScreenWalk::cards(screen, strip, prefix));
}

std::string ScreenPrinter::pageLine(UIScrollView& pager) {
    const auto page = ScreenWalk::page(pager);
    // A page that has a month is named by it alone, without its number or the page count.
    if (page.month) return "month " + quoted(*page.month);
    return "page " + std::to_string(page.page) + " of " + std::to_string(page.pages);
}
