#pragma once
// The known words nearest to one a user typed, for the errors of a name vzhost does not know (a step, an
// option, an object of the drawing), so that a typo is seen at once.

#include "host/TXString.h"

#include <string>
#include <vector>

namespace VzHost {

// The known words in the order of their edit distance to the word (insertions, deletions, changes and
// swaps of neighbours, letter case ignored), ties in the order given; `close` keeps only those near enough
// to be what the user meant (within a third of the word's length, at least 1, or holding the word whole).
std::vector<std::string> Nearest(const std::string& word, const std::vector<std::string>& known, bool close);

// "; did you mean "tool"?" (up to three words near enough), or nothing when none is.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& known);
// The same among names the host keeps (the universal names of registered tools or menu commands).
std::string DidYouMean(const std::string& word, const std::vector<TXString>& known);

// The words quoted and joined by commas and the last by the conjunction: "a", "b" or "c".
std::string QuotedList(const std::vector<std::string>& words, const std::string& conjunction);

} // namespace VzHost
