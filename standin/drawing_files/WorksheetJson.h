#pragma once
// The JSON form of a worksheet's content, the member "worksheet" of a saved kind-18 node (see
// DocumentJson.cpp): {"rows", "columns", "cells": [{"row", "column", "formula"}], "operators": [{"row",
// "sort": [c, c, c], "summarize": [c, c, c]}], "shown"}. Cells lie within the worksheet, operators name
// columns of it or -1, and a cell or row is listed once; a fault is refused with a message naming its place.
// "shown" (true: its window is open to the user) is left out for a worksheet not shown. The sub-rows of the
// last recalculation are not saved: a worksheet read back lists them at its next recalculation.

#include "standin/document/WorksheetContent.h"
#include "standin/drawing_files/JsonPlace.h"

namespace Standin {

nlohmann::json WorksheetToJson(const WorksheetContent& content);
WorksheetContent WorksheetFromJson(const JsonPlace& place);

} // namespace Standin
