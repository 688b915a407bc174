#include "platform/ui/text/TaggedTextStyle.h"

#include "platform/text/TaggedText.h"
#include "platform/ui/text/NSMutableAttributedString.h"

NSAttributedString renderTaggedText(std::string_view marked, const TextStyle& base,
                                    const std::vector<std::pair<std::string, TextStyle>>& tagStyles) {
    std::vector<std::string> names;
    names.reserve(tagStyles.size());
    for (const auto& [name, style] : tagStyles) names.push_back(name);
    const NSAttributes baseAttributes = base.attributes();
    NSMutableAttributedString out;
    for (const auto& run : text::taggedRuns(marked, names)) {
        NSAttributes attributes = baseAttributes;
        for (const auto& tag : run.tags)
            for (const auto& [name, style] : tagStyles)
                if (name == tag)
                    for (auto& [key, value] : style.attributes()) attributes.insert_or_assign(key, std::move(value));
        out.append(NSAttributedString(run.text, attributes));
    }
    return out;
}
