#include "morlune/BoardSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "morlune/BoardGeometry.h"
#include "morlune/CatRouter.h"
#include "morlune/GameTurn.h"

namespace morlune {
namespace {

using SolverClock = std::chrono::steady_clock;

// Marks a position proven lost at every depth in the memo's lower bound.
constexpr int LostForGood = 255;

bool OnRim(CellIndex cell) {
  return IsRimCell(cell);
}

// A set of cells, bit (cell - 1).
struct CellSet {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  bool Has(CellIndex cell) const {
    const int bit = cell - 1;
    return bit < 64 ? (low >> bit) & 1 : (high >> (bit - 64)) & 1;
  }
  void Add(CellIndex cell) {
    const int bit = cell - 1;
    if (bit < 64) {
      low |= std::uint64_t{1} << bit;
    } else {
      high |= std::uint64_t{1} << (bit - 64);
    }
  }
  friend bool operator==(const CellSet&, const CellSet&) = default;
};

constexpr std::array<NeighborSlots, CellCount + 1> NeighborTable = [] {
  std::array<NeighborSlots, CellCount + 1> table{};
  for (CellIndex cell = 1; cell <= CellCount; ++cell)
    table[cell] = NeighborsOf(cell);
  return table;
}();

// The open cells the cat can reach. The rest of the board never matters again: the cat's
// region only shrinks, its plan reads nothing outside it but the walls along its border, and
// whether some rim cell lies beyond them, which the region alone decides. An open cell outside
// it is only somewhere to put a wall that changes nothing, so all such cells count as one
// move, and only their number is remembered.
struct Region {
  CellSet cells;
  std::vector<CellIndex> members;  // in the order the flood reached them
  int openOutside = 0;
  CellIndex firstOpenOutside = NoCell;
};

void ReadRegion(const Board& board, CellIndex cat, Region& region) {
  region.cells = {};
  region.members.clear();
  region.members.push_back(cat);
  region.cells.Add(cat);
  for (std::size_t next = 0; next < region.members.size(); ++next) {
    for (const CellIndex neighbor : NeighborTable[region.members[next]]) {
      if (neighbor == NoCell || board[neighbor] > OpenCell || region.cells.Has(neighbor)) continue;
      region.cells.Add(neighbor);
      region.members.push_back(neighbor);
    }
  }
  region.openOutside = 0;
  region.firstOpenOutside = NoCell;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    if (board[cell] > OpenCell || region.cells.Has(cell)) continue;
    if (region.firstOpenOutside == NoCell) region.firstOpenOutside = cell;
    ++region.openOutside;
  }
}

// The fewest cells whose walls cut a cell off from every rim cell of the region that is not
// its neighbor, as vertex-disjoint paths counted up to a limit (a unit-capacity max flow).
class CutCounter {
 public:
  // Sets up the region's graph; Count then asks about one cell of it at a time.
  void Load(const Region& region) {
    head_.fill(-1);
    edges_.clear();
    touched_.clear();
    region_ = region.cells;
    for (const CellIndex cell : region.members) {
      AddEdge(InNode(cell), OutNode(cell));
      for (const CellIndex neighbor : NeighborTable[cell]) {
        if (neighbor != NoCell && region.cells.Has(neighbor))
          AddEdge(OutNode(cell), InNode(neighbor));
      }
      if (OnRim(cell)) AddEdge(OutNode(cell), SinkNode);
    }
  }

  // The size of the smallest cut around `from`, or `limit` when it is at least that.
  int Count(CellIndex from, int limit) {
    // Two quick answers first. Walling every neighbor is a cut; and the six straight lines
    // from the cell to the rim share no cell, so each open one needs a wall of its own.
    int neighbors = 0;
    for (const CellIndex neighbor : NeighborTable[from]) {
      if (neighbor != NoCell && region_.Has(neighbor)) ++neighbors;
    }
    if (neighbors < limit) return neighbors;
    if (OpenLines(from) >= limit) return limit;
    for (const int index : touched_)
      edges_[index].capacity = edges_[index].initial;
    touched_.clear();
    // The cell's own rim neighbors are never the cat's target, so paths may not end there;
    // nor may a path run back through the cell itself.
    for (const CellIndex neighbor : NeighborTable[from]) {
      if (neighbor != NoCell && region_.Has(neighbor) && OnRim(neighbor))
        CloseEdge(OutNode(neighbor), SinkNode);
    }
    CloseEdge(InNode(from), OutNode(from));
    int paths = 0;
    while (paths < limit && Augment(OutNode(from)))
      ++paths;
    return paths;
  }

 private:
  // Straight lines from the cell that stay open up to a rim cell not next to it.
  int OpenLines(CellIndex from) const {
    int open = 0;
    for (int direction = 0; direction < DirectionCount; ++direction) {
      CellIndex cell = NeighborTable[from][direction];
      int length = 1;
      while (cell != NoCell && region_.Has(cell) && !OnRim(cell)) {
        cell = NeighborTable[cell][direction];
        ++length;
      }
      if (cell != NoCell && region_.Has(cell) && length > 1) ++open;
    }
    return open;
  }

  struct Edge {
    int to;
    int next;
    int capacity;
    int initial;
  };
  static constexpr int SinkNode = 2 * (CellCount + 1);
  static constexpr int NodeCount = SinkNode + 1;
  static int InNode(CellIndex cell) { return 2 * cell; }
  static int OutNode(CellIndex cell) { return 2 * cell + 1; }

  void AddEdge(int from, int to) {
    edges_.push_back({to, head_[from], 1, 1});
    head_[from] = static_cast<int>(edges_.size()) - 1;
    edges_.push_back({from, head_[to], 0, 0});
    head_[to] = static_cast<int>(edges_.size()) - 1;
  }

  void CloseEdge(int from, int to) {
    for (int index = head_[from]; index >= 0; index = edges_[index].next) {
      if (edges_[index].to == to && edges_[index].initial > 0) {
        edges_[index].capacity = 0;
        touched_.push_back(index);
      }
    }
  }

  // One breadth-first augmenting path from source to sink; false when there is none.
  bool Augment(int source) {
    cameBy_.fill(-1);
    int queueEnd = 0;
    queue_[queueEnd++] = source;
    cameBy_[source] = -2;
    for (int next = 0; next < queueEnd && cameBy_[SinkNode] == -1; ++next) {
      const int node = queue_[next];
      for (int index = head_[node]; index >= 0; index = edges_[index].next) {
        const Edge& edge = edges_[index];
        if (edge.capacity == 0 || cameBy_[edge.to] != -1) continue;
        cameBy_[edge.to] = index;
        queue_[queueEnd++] = edge.to;
      }
    }
    if (cameBy_[SinkNode] == -1) return false;
    for (int node = SinkNode; node != source;) {
      const int index = cameBy_[node];
      edges_[index].capacity -= 1;
      edges_[index ^ 1].capacity += 1;
      touched_.push_back(index);
      touched_.push_back(index ^ 1);
      node = edges_[index ^ 1].to;
    }
    return true;
  }

  std::array<int, NodeCount> head_{};
  std::array<int, NodeCount> cameBy_{};
  std::array<int, NodeCount> queue_{};
  std::vector<Edge> edges_;
  std::vector<int> touched_;  // edges whose capacity a count changed, to restore for the next
  CellSet region_;
};

// What the memo knows of a position: no win within lowerBound - 1 walls, a win within
// upperBound walls starting with move.
struct MemoEntry {
  CellSet region;
  std::uint8_t cat = 0;
  std::uint8_t openOutside = 0;
  std::uint8_t lowerBound = 0;
  std::uint8_t upperBound = 0;
  std::uint8_t move = 0;
  bool used = false;
};

static_assert(sizeof(MemoEntry) == 24, "the limits speak of entries of 24 bytes");

class Memo {
 public:
  explicit Memo(std::size_t entries) : entries_(std::bit_ceil(std::max<std::size_t>(entries, 1))) {}

  MemoEntry& Slot(const CellSet& region, CellIndex cat, int openOutside) {
    std::uint64_t hash = region.low * 0x9E3779B97F4A7C15ULL;
    hash ^= (region.high + static_cast<std::uint64_t>(cat) * 131 +
             static_cast<std::uint64_t>(openOutside) * 65537) *
            0xC2B2AE3D27D4EB4FULL;
    hash ^= hash >> 29;
    return entries_[hash & (entries_.size() - 1)];
  }

 private:
  std::vector<MemoEntry> entries_;
};

struct SearchResult {
  int winLength = 0;  // 0: no win within the depth searched
  bool lostForGood = false;
  CellIndex firstWall = NoCell;  // of the win found
};

class BoardSearch {
 public:
  explicit BoardSearch(const SolverLimits& limits)
      : memo_(limits.memoEntries),
        deadline_(SolverClock::now() + limits.budget),
        positionBudget_(limits.positionBudget),
        stopRequested_(limits.stopRequested) {}

  bool OutOfTime() const { return outOfTime_; }
  bool RanOverCap() const { return overCap_; }

  // Stops the searches that follow after this many more positions (0: no cap), without
  // stopping the analysis; RanOverCap tells whether the cap was met.
  void CapPositions(std::size_t positions) {
    capEnd_ = positions == 0 ? 0 : positions_ + positions;
    overCap_ = false;
  }
  std::size_t Positions() const { return positions_; }

  // Whether the player can trap the cat within `depth` walls, and if so how.
  SearchResult Search(const Board& board, CellIndex cat, int depth) {
    ++positions_;
    if (SolverClock::now() > deadline_ || positions_ == positionBudget_ ||
        (stopRequested_ != nullptr && stopRequested_->load(std::memory_order_relaxed)))
      outOfTime_ = true;
    if (capEnd_ != 0 && positions_ >= capEnd_) overCap_ = true;
    if (outOfTime_ || overCap_) return {};

    Region region;
    ReadRegion(board, cat, region);
    const int openOutside = std::min(region.openOutside, 255);
    MemoEntry& slot = memo_.Slot(region.cells, cat, openOutside);
    const bool known = slot.used && slot.region == region.cells && slot.cat == cat &&
                       slot.openOutside == openOutside;
    if (known && slot.upperBound != 0 && slot.upperBound <= depth)
      return {slot.upperBound, false, slot.move};
    if (known && slot.lowerBound > depth) return {0, slot.lowerBound == LostForGood};

    cuts_.Load(region);
    if (!CutWithinReach(region, cat, depth - 1, depth)) {
      Remember(region.cells, cat, openOutside, depth + 1, 0, NoCell);
      return {};
    }

    DistanceMap distances{};
    CatRoute route;
    const bool planReady = PlanRoute(board, cat, distances, route) == RouteOutcome::RouteReady;
    std::vector<CellIndex> moves;
    OrderMoves(region, cat, distances, route, moves);
    const std::size_t routeWalls = planReady ? route.size() - 1 : 0;
    // A wall off the route leaves the cat one step along it with one wall fewer to go, and
    // takes at most one cell off any cut; so unless a cut of at most `depth` cells lies within
    // depth - 2 steps of that step, no such wall wins, whichever it is.
    const bool offRouteHopeless = planReady && depth > 1 && !OnRim(route[1]) &&
                                  !CutWithinReach(region, route[1], depth - 2, depth);

    bool allLost = true;
    DistanceMap childDistances{};
    CatRoute childRoute;
    for (std::size_t index = 0; index < moves.size(); ++index) {
      const CellIndex wall = moves[index];
      Board next = board;
      CellIndex nextCat = cat;
      TurnOutcome result = TurnOutcome::PlayedOn;
      if (index < routeWalls || !planReady) {
        result = PlayTurn(next, nextCat, wall, childDistances, childRoute).outcome;
      } else {
        // A wall off the cat's route leaves every distance along it, and so its target and
        // the route traced back from it, as they were: the cat takes the step it planned.
        // With one wall left such a wall cannot win, as the cat is not enclosed.
        if (depth == 1 || OnRim(route[1]) || offRouteHopeless) {
          allLost = allLost && OnRim(route[1]);
          break;
        }
        next[wall] = PlayerWall;
        nextCat = route[1];
      }
      if (result == TurnOutcome::Trapped) {
        Remember(region.cells, cat, openOutside, 1, 1, wall);
        return {1, false, wall};
      }
      if (result == TurnOutcome::Escaped) continue;
      if (depth == 1) {
        allLost = false;
        continue;
      }
      const SearchResult child = Search(next, nextCat, depth - 1);
      if (outOfTime_ || overCap_) return {};
      if (child.winLength > 0) {
        Remember(region.cells, cat, openOutside, 0, child.winLength + 1, wall);
        return {child.winLength + 1, false, wall};
      }
      if (!child.lostForGood) allLost = false;
    }
    Remember(region.cells, cat, openOutside, allLost ? LostForGood : depth + 1, 0, NoCell);
    return {0, allLost};
  }

 private:
  // A sound lower bound. If the player wins on wall j, the cat stood on some cell x when that
  // wall went up, having taken at most j - 1 steps over cells off the rim; and the j walls cut
  // x off from every rim cell of today's region that is not next to x, since the cat never
  // targets a rim cell next to it and an enclosed cat has no other target. So a win within
  // `depth` walls needs a cell x within depth - 1 such steps whose cut is at most depth.
  // This asks whether some cell within `steps` steps of `from` has a cut of at most `cut`;
  // the counter must hold the region's graph.
  bool CutWithinReach(const Region& region, CellIndex from, int steps, int cut) {
    std::array<int, CellCount + 1> taken{};
    taken.fill(-1);
    std::array<CellIndex, CellCount> queue{};
    int queueEnd = 0;
    queue[queueEnd++] = from;
    taken[from] = 0;
    for (int next = 0; next < queueEnd; ++next) {
      const CellIndex cell = queue[next];
      if (cuts_.Count(cell, cut + 1) <= cut) return true;
      if (taken[cell] + 1 > steps) continue;
      for (const CellIndex neighbor : NeighborTable[cell]) {
        if (neighbor == NoCell || !region.cells.Has(neighbor) || OnRim(neighbor) ||
            taken[neighbor] >= 0)
          continue;
        taken[neighbor] = taken[cell] + 1;
        queue[queueEnd++] = neighbor;
      }
    }
    return false;
  }

  // Order only, never a cut: the cat's route first from the cat outwards, then the region's
  // other cells nearest the cat first, then one wall where the cat cannot go.
  static void OrderMoves(const Region& region, CellIndex cat, const DistanceMap& distances,
                         const CatRoute& route, std::vector<CellIndex>& moves) {
    moves.clear();
    for (std::size_t step = 1; step < route.size(); ++step)
      moves.push_back(route[step]);
    const std::size_t routeMoves = moves.size();
    for (const CellIndex cell : region.members) {
      if (cell == cat) continue;
      if (std::find(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(routeMoves), cell) !=
          moves.begin() + static_cast<std::ptrdiff_t>(routeMoves))
        continue;
      moves.push_back(cell);
    }
    std::stable_sort(moves.begin() + static_cast<std::ptrdiff_t>(routeMoves), moves.end(),
                     [&](CellIndex a, CellIndex b) { return distances[a] < distances[b]; });
    if (region.firstOpenOutside != NoCell) moves.push_back(region.firstOpenOutside);
  }

  void Remember(const CellSet& region, CellIndex cat, int openOutside, int lowerBound,
                int upperBound, CellIndex move) {
    MemoEntry& slot = memo_.Slot(region, cat, openOutside);
    if (!(slot.used && slot.region == region && slot.cat == cat &&
          slot.openOutside == openOutside)) {
      slot =
          MemoEntry{region, static_cast<std::uint8_t>(cat), static_cast<std::uint8_t>(openOutside)};
      slot.used = true;
    }
    slot.lowerBound = static_cast<std::uint8_t>(std::max<int>(slot.lowerBound, lowerBound));
    if (upperBound > 0 && (slot.upperBound == 0 || upperBound < slot.upperBound)) {
      slot.upperBound = static_cast<std::uint8_t>(upperBound);
      slot.move = static_cast<std::uint8_t>(move);
    }
  }

  Memo memo_;
  CutCounter cuts_;
  SolverClock::time_point deadline_;
  std::size_t positionBudget_;
  const std::atomic<bool>* stopRequested_;
  std::size_t positions_ = 0;
  bool outOfTime_ = false;
  std::size_t capEnd_ = 0;
  bool overCap_ = false;
};

int OpenCellsBesideCat(const Board& board, CellIndex cat) {
  int open = 0;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    if (cell != cat && board[cell] == OpenCell) ++open;
  }
  return open;
}

}  // namespace

BoardAnalysis AnalyseBoard(const Board& board, CellIndex catCell, const SolverLimits& limits) {
  BoardAnalysis analysis;
  if (!IsOnBoard(catCell) || OnRim(catCell)) {
    analysis.winnability = Winnability::Lost;
    return analysis;
  }
  BoardSearch search(limits);
  // Every turn walls a cell, so no game from here lasts longer than its open cells.
  const int longestGame = OpenCellsBesideCat(board, catCell);
  auto winFound = [&](const SearchResult& result) {
    analysis.winnability = Winnability::Winnable;
    analysis.fewestWallsAtMost = result.winLength;
    analysis.hint = result.firstWall;
  };
  auto searched = [&](const SearchResult& result, int depth) {
    if (result.winLength > 0) {
      winFound(result);
    } else if (result.lostForGood) {
      analysis.winnability = Winnability::Lost;
    } else {
      analysis.fewestWallsAtLeast = depth + 1;
    }
  };
  // First a win, for a hint and an upper bound soon: each depth in turn, but a depth that takes
  // more than a few positions is left unfinished and the next one tried, where a win is easier
  // to find. A finished depth is an answer all the same: a win, or none so short.
  for (int depth = 1; analysis.winnability == Winnability::Undecided && depth <= longestGame &&
                      !search.OutOfTime();
       ++depth) {
    search.CapPositions(limits.positionsPerFirstDepth);
    const SearchResult result = search.Search(board, catCell, depth);
    if (!search.OutOfTime() && !search.RanOverCap()) searched(result, depth);
  }
  search.CapPositions(0);
  // Then the fewest walls: every depth below the win found, refuted in full.
  for (int depth = analysis.fewestWallsAtLeast;
       limits.goal == SolverGoal::FewestWalls && analysis.winnability == Winnability::Winnable &&
       depth < analysis.fewestWallsAtMost && !search.OutOfTime();
       ++depth) {
    const SearchResult result = search.Search(board, catCell, depth);
    if (!search.OutOfTime()) searched(result, depth);
  }
  if (analysis.winnability == Winnability::Undecided && analysis.fewestWallsAtLeast > longestGame)
    analysis.winnability = Winnability::Lost;
  analysis.positionsSearched = search.Positions();
  return analysis;
}

}  // namespace morlune
