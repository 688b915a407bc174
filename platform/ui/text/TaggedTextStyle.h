#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/TextStyle.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Draws text that marks spans with tags (see text::taggedRuns): the tags are
// not shown, `base` styles the whole text, and inside a span the style named
// after its tag is laid over it attribute by attribute (the attributes that
// style sets win, the rest stay the base's; nested spans lay the inner tag's
// style last). Tags without a style here are shown as text. Pure.
NSAttributedString renderTaggedText(std::string_view marked, const TextStyle& base,
                                    const std::vector<std::pair<std::string, TextStyle>>& tagStyles);
