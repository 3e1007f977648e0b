#pragma once
// `vzhost help`: the usage, the options and the steps, written from the command line's option table and
// the step table; and the same reference as the Markdown page docs/scenario-steps.md.

#include <ostream>
#include <string>

namespace VzHost {

struct StepEntry;

// The help topic that writes the Markdown page instead of a step's help.
constexpr const char* kMarkdownTopic = "--markdown";

// The usage, what each option does and every step with its one-line summary.
void PrintHelp(std::ostream& out);
// The step's summary, its fields (type, default or required, meaning) and its example.
void PrintStepHelp(std::ostream& out, const StepEntry& step);
// The page docs/scenario-steps.md: every step with its summary, what it does, its fields and its example.
void PrintStepsMarkdown(std::ostream& out);

} // namespace VzHost
