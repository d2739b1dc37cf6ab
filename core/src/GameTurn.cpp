#include "morlune/GameTurn.h"

#include <algorithm>

#include "morlune/BoardGeometry.h"
#include "morlune/CatRouter.h"

namespace morlune {
namespace {

// A missing neighbor means the cell lies on the rim.
bool OnRim(CellIndex cell) {
  const NeighborSlots neighbors = NeighborsOf(cell);
  return std::find(neighbors.begin(), neighbors.end(), NoCell) != neighbors.end();
}

TurnOutcome Outcome(RouteOutcome route, CellIndex catCell) {
  if (route == RouteOutcome::Enclosed) return TurnOutcome::Trapped;
  return OnRim(catCell) ? TurnOutcome::Escaped : TurnOutcome::PlayedOn;
}

}  // namespace

TurnReport PlayTurn(Board& board, CellIndex& catCell, CellIndex cell, DistanceMap& distances,
                    CatRoute& route) {
  TurnReport report;
  report.catFrom = report.catTo = catCell;
  if (!IsOnBoard(cell) || cell == catCell || board[cell] > OpenCell) return report;

  board[cell] = PlayerWall;
  report.wall = cell;
  const RouteOutcome planned = PlanRoute(board, catCell, distances, route);
  // An enclosed cat's route holds only its target, and a cat with no target has none: either
  // stays where it is.
  if (planned == RouteOutcome::RouteReady && route.size() > 1) {
    route.erase(route.begin());
    catCell = route.front();
  }
  report.catTo = catCell;
  report.outcome = Outcome(planned, catCell);
  report.playerWalls = static_cast<int>(std::count(board.begin(), board.end(), PlayerWall));
  return report;
}

}  // namespace morlune
