#pragma once
// The outlines of a body as a picture shows them: a round profile comes with dozens of corners, and a body
// drawn a few pixels across shows none of them. Each convex ring leaves out the corners it can do without,
// its new edges keeping within `tolerance` of the corners left out, so that the body's sides shrink to those
// the picture can tell apart. The body itself keeps its outlines; only its picture takes these.
//
// A ring keeps at least three corners. A convex ring left with fewer corners lies inside itself, so that its
// holes stay apart; the outline round them leaves out fewer corners where one of them would reach out of it.
// Rings that are not convex, or not closed, stay as they are.

#include "standin/plan/PlanOutlines.h"

#include <vector>

namespace Standin {

std::vector<PlanOutline> CoarseOutlines(std::vector<PlanOutline> outlines, double tolerance);

} // namespace Standin
