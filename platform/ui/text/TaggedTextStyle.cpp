/*
 * Splits the marked text into runs, gives each run the base attributes overlaid with those of its
 * tags, and joins the pieces into one string.
 */
#include "platform/ui/text/TaggedTextStyle.h"

#include "platform/text/TaggedText.h"

NSAttributedString renderTaggedText(std::string_view marked, const TextStyle& base,
                                    const std::vector<std::pair<std::string, TextStyle>>& tagStyles) {
    std::vector<std::string> names;
    names.reserve(tagStyles.size());
    for (const auto& [name, style] : tagStyles) names.push_back(name);
    const NSAttributes baseAttributes = base.attributes();
    std::vector<std::pair<std::string, NSAttributes>> pieces;
    for (auto& run : text::taggedRuns(marked, names)) {
        NSAttributes attributes = baseAttributes;
        // Later tags overwrite earlier ones key by key: if the base sets font and colour and a tag
        // sets colour alone, the run keeps the base font.
        for (const auto& tag : run.tags)
            for (const auto& [name, style] : tagStyles)
                if (name == tag)
                    for (auto& [key, value] : style.attributes()) attributes.insert_or_assign(key, std::move(value));
        pieces.emplace_back(std::move(run.text), std::move(attributes));
    }
    return NSAttributedString::fromPieces(pieces);
}
