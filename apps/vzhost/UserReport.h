#pragma once
// What the user of a scenario run saw: the alerts with the buttons that closed them, the undo events of
// the drawing and the string-table texts that were missing.

#include "standin/application/Application.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace VzHost {

// What the user saw but the drawing's undo events, which WriteReport takes from the journal.
nlohmann::json UserReport(Standin::Application& app);

// Writes the report as the JSON library writes it indented by two, with the journal's undo events under
// "undoEvents" in their place among its keys. Each event is made JSON only as it is written, so that the
// records of a long session's undo levels are never held a second time in memory.
void WriteReport(std::ostream& out, const nlohmann::json& report, const Standin::UndoJournal& journal);

// One line for an alert as the user saw it: its kind, text and advice, and the button that closed it
// ("alert question: \"Replace the symbol?\" closed with button 1").
void PrintAlert(std::ostream& console, const Standin::AlertRecord& alert);
// One line for a dialog, folder chooser or question as it closed: "dialog \"Elbow radius\" closed by OK".
void PrintDialog(std::ostream& console, const Standin::DialogRecord& dialog);

// Every dialog shown with its controls and their final values, every action rejected, every dialog that no
// responder answered (DialogSteps.cpp).
nlohmann::json DialogsReport(const Standin::DialogEngine& dialogs);

} // namespace VzHost
