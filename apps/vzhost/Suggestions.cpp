/*
 * Finds the known names closest to a mistyped word and words them as a hint for an error message.
 * Nearest ranks the candidates by edit distance, regardless of case; DidYouMean keeps the best few
 * and lets QuotedList join them.
 */
#include "Suggestions.h"

#include "StepFields.h"

#include <algorithm>
#include <cctype>

namespace VzHost {

namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which bytes past
    // ASCII can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Edit distance with swaps of neighbours (optimal string alignment), on two rows of the table.
size_t Distance(const std::string& a, const std::string& b) {
    std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            current[j] = std::min(
                {previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two crossed neighbours cost one step instead of two: "wlal" is 1 away from "wall".
            // This needs the row two back, which exists only from i = 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // The two swaps move the rows on by one and leave the oldest as scratch space for the next
        // round. The finished row is therefore in previous, also when the first text is empty.
        before.swap(previous);
        previous.swap(current);
    }
    return previous[b.size()];
}

} // namespace

std::vector<std::string> Nearest(const std::string& word, const std::vector<std::string>& known, bool close) {
    const std::string typed = Lower(word);
    // One edit per three letters, but at least one: 4 letters allow 1, 9 letters allow 3.
    const size_t limit = std::max<size_t>(1, typed.size() / 3);
    std::vector<std::pair<size_t, std::string>> ranked;
    for (const std::string& candidate : known) {
        const std::string lower = Lower(candidate);
        const size_t distance = Distance(typed, lower);
        // Catches shortened names that the distance would rule out: "conn" is 5 edits from
        // "connector". Under three letters too many names would match.
        const bool holdsWord = typed.size() >= 3 && lower.find(typed) != std::string::npos;
        if (!close || distance <= limit || holdsWord)
            ranked.emplace_back(distance, candidate);
    }
    // Stable, so candidates at the same distance keep the order of the known list.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<std::string> words;
    for (auto& [distance, candidate] : ranked)
        words.push_back(std::move(candidate));
    return words;
}

std::string DidYouMean(const std::string& word, const std::vector<std::string>& known) {
    std::vector<std::string> near = Nearest(word, known, true);
    // An empty result lets callers append the hint to a message unconditionally.
    if (near.empty())
        return "";
    near.resize(std::min<size_t>(near.size(), 3));
    return "; did you mean " + QuotedList(near, "or") + "?";
}

std::string DidYouMean(const std::string& word, const std::vector<TXString>& known) {
    std::vector<std::string> texts;
    for (const TXString& name : known)
        texts.push_back(name.GetStdString());
    return DidYouMean(word, texts);
}

std::string QuotedList(const std::vector<std::string>& words, const std::string& conjunction) {
    std::string list;
    // The first word is tested before the last, so a single word gets no conjunction. Three words
    // joined with "or" read: a, b or c.
    for (size_t i = 0; i < words.size(); ++i)
        list += (i == 0 ? "" : i + 1 == words.size() ? " " + conjunction + " " : ", ") + Quoted(words[i]);
    return list;
}

} // namespace VzHost
