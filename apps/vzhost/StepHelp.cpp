/*
 * Writes the help of a command-line tool as plain text for the console and as a Markdown reference
 * page. The console help and the page read the same step table, so a changed name, field or
 * example shows up in both without further edits here. The printers keep no state of their own and
 * write straight to the stream they are given. Two small helpers turn a table text into the
 * wording a reader sees: one for a field that may be left out, one for a step's details.
 */
#include "StepHelp.h"

#include "CommandLine.h"
#include "StepTable.h"

#include <algorithm>
#include <iomanip>

namespace VzHost {

namespace {

// "required", "optional" (left out, the field does nothing) or the default.
std::string Absence(const StepField& field) {
    // A null pointer marks a required field, so it has to be caught before the comparison below
    // builds a string from the pointer.
    if (!field.absent)
        return "required";
    // Comparing with a std::string compares the characters, not the addresses of two literals.
    // Only the exact text `none` becomes "optional": "4 (text)" gives "default 4 (text)", and
    // "none (then `kind`)" gives "default none (then `kind`)".
    return field.absent == std::string("none") ? "optional" : std::string("default ") + field.absent;
}

// The text as a sentence: its first letter upper case, a full stop at its end.
std::string Sentence(std::string text) {
    // Only the ASCII letters a to z are changed, so a text opening with a quote, a digit or an
    // upper-case letter keeps its start. The empty check guards the access to text[0].
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    // A text already ending in a full stop gets no second one. "selects the objects" comes out as
    // "Selects the objects.", and an empty text as a lone ".".
    return text.ends_with(".") ? text : text + ".";
}

} // namespace

// Goes through the steps twice, first to measure the longest name and then to print, so that the
// summaries line up whatever steps the table holds.
void PrintHelp(std::ostream& out) {
    out << kUsage << "\n"
        << "vzhost run plays the scenario's steps in the stand-in host with the module loaded and prints "
           "what\n"
        << "the user saw; the options may stand before or after the scenario:\n";
    // Name and value are joined into one string first, because setw pads only the next item
    // written. It pads but does not cut: a pair of 22 characters or more runs straight into its
    // meaning. std::left stays set on the caller's stream afterwards.
    for (const OptionEntry& option : kOptions)
        out << "  " << std::left << std::setw(22) << (std::string(option.name) + " " + option.value)
            << option.meaning << "\n";
    out << "\nsteps (vzhost help STEP shows a step's fields and an example):\n";
    // The longest name decides the column. With "define-parametric-type" that is 22 characters, so
    // names are padded to 24 and "undo" is followed by 20 spaces.
    size_t width = 0;
    for (const StepEntry& step : ScenarioPlayer::Steps())
        width = std::max(width, std::string(step.name).size());
    // The cast is there because setw takes an int while the measured width is a size_t. The 2
    // added keeps a gap after the longest name too.
    for (const StepEntry& step : ScenarioPlayer::Steps())
        out << "  " << std::left << std::setw(int(width + 2)) << step.name << step.summary << "\n";
}

// Prints the short summary only; the step's longer details appear on the Markdown page and not
// here.
void PrintStepHelp(std::ostream& out, const StepEntry& step) {
    out << step.name << ": " << step.summary << "\n\n";
    // The loop below prints nothing for an empty list, so the heading itself has to say that there
    // are no fields.
    if (step.fields.empty())
        out << "fields: none\n";
    else
        out << "fields:\n";
    // For the `layer` of create-component this gives "layer (text, default the active layer): made
    // when missing, then active".
    for (const StepField& field : step.fields)
        out << "  " << field.name << " (" << field.type << ", " << Absence(field) << "): " << field.meaning
            << "\n";
    out << "\nexample:\n  " << step.example << "\n";
}

// Table texts go into the page unescaped. A summary, or a field's type, default or meaning, lands
// in a table cell, so a `|` or a line break in it would split the row; details stand outside the
// tables and may hold a `|`, as those of answer-dialog do. After a change to a table text the
// stored page has to be written anew, since its own notice says that a test compares the two.
void PrintStepsMarkdown(std::ostream& out) {
    out << "# Scenario steps\n\n"
        << "<!-- Written by `vzhost help " << kMarkdownTopic
        << "` from vzhost's step table (apps/vzhost/StepTable.cpp); a test fails while the two differ. "
           "-->\n\n"
        << "A scenario's `steps` are objects whose `step` names what to do ([vzhost.md](vzhost.md) tells how "
           "a scenario runs and fails). A field of the entries of an array is "
           "named after the array: `runs[].points` is the `points` of each entry of `runs`. `vzhost help "
           "STEP` "
           "shows the same for one step. The examples, played in the page's order in a document opened as "
           "`\"document\": {\"file\": \"/projects/Office.vwx\", \"answers\": [0]}` (a saved, metric "
           "drawing), make "
           "one scenario: each names only what the examples before it made.\n\n"
        << "| step | does |\n|---|---|\n";
    // Each row links to the step's heading further down. The link works because step names are
    // lower-case words joined by hyphens, which a Markdown renderer's usual heading anchors leave
    // unchanged.
    for (const StepEntry& step : ScenarioPlayer::Steps())
        out << "| [`" << step.name << "`](#" << step.name << ") | " << step.summary << " |\n";
    // Keeps the table's order, which the introduction promises the reader: the examples can be
    // played from top to bottom, each using what earlier ones made.
    for (const StepEntry& step : ScenarioPlayer::Steps()) {
        out << "\n## " << step.name << "\n\n" << Sentence(step.details) << "\n\n";
        // The column headings are written only when rows follow, so a step without fields does not
        // leave an empty table on the page.
        if (step.fields.empty())
            out << "No fields.\n";
        else
            out << "| field | type | when left out | meaning |\n|---|---|---|---|\n";
        // The third column shows the default as the table words it, so `none` stays "none" here
        // where the console help says "optional". The null check is needed because writing a null
        // character pointer to a stream is undefined.
        for (const StepField& field : step.fields)
            out << "| `" << field.name << "` | " << field.type << " | "
                << (field.absent ? field.absent : "required") << " | " << field.meaning << " |\n";
        out << "\n```json\n" << step.example << "\n```\n";
    }
}

} // namespace VzHost
