#include "morlune/BoardSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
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

enum class CutSize : std::uint8_t { Unmeasured, Smaller, Exactly, Larger };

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
    nodes_.clear();
    nodes_.push_back(SinkNode);
    for (const CellIndex cell : region.members) {
      nodes_.push_back(InNode(cell));
      nodes_.push_back(OutNode(cell));
      ownEdge_[cell] = static_cast<int>(edges_.size());
      AddEdge(InNode(cell), OutNode(cell));
      for (const CellIndex neighbor : NeighborTable[cell]) {
        if (neighbor != NoCell && region.cells.Has(neighbor))
          AddEdge(OutNode(cell), InNode(neighbor));
      }
      if (OnRim(cell)) AddEdge(OutNode(cell), SinkNode);
    }
  }

  // Whether the smallest cut around `from` is smaller than `walls`, as large, or larger. For
  // one exactly as large, `onSmallestCut` receives every cell that lies on some smallest cut.
  CutSize Measure(CellIndex from, int walls, CellSet& onSmallestCut) {
    if (OpenNeighbors(from) < walls) return CutSize::Smaller;
    if (OpenLines(from) > walls) return CutSize::Larger;
    const int paths = Flow(from, walls + 1);
    if (paths != walls) return paths < walls ? CutSize::Smaller : CutSize::Larger;
    // A cell's own edge lies on some smallest cut exactly when the flow uses it up and what
    // the flow leaves over holds no way back from its in-node to its out-node: that is, the
    // two lie in different strongly connected parts of it. A smallest cut of cells is a
    // smallest cut of edges, so every cell of one is found.
    MarkComponents();
    onSmallestCut = {};
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (cell == from || !region_.Has(cell) || edges_[ownEdge_[cell]].capacity != 0) continue;
      if (component_[InNode(cell)] != component_[OutNode(cell)]) onSmallestCut.Add(cell);
    }
    return CutSize::Exactly;
  }

 private:
  int OpenNeighbors(CellIndex from) const {
    int neighbors = 0;
    for (const CellIndex neighbor : NeighborTable[from]) {
      if (neighbor != NoCell && region_.Has(neighbor)) ++neighbors;
    }
    return neighbors;
  }

  // Vertex-disjoint paths from `from` to a rim cell not next to it, counted up to `limit`.
  int Flow(CellIndex from, int limit) {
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

  // Tarjan's strongly connected components of the graph of edges with capacity left, into
  // component_.
  void MarkComponents() {
    for (const int node : nodes_)
      order_[node] = -1;
    int visited = 0;
    int components = 0;
    int stackEnd = 0;
    for (const int root : nodes_) {
      if (order_[root] >= 0) continue;
      int calls = 0;
      auto enter = [&](int node) {
        order_[node] = low_[node] = visited++;
        nextEdge_[node] = head_[node];
        stack_[stackEnd++] = node;
        onStack_[node] = true;
        calls_[calls++] = node;
      };
      enter(root);
      while (calls > 0) {
        const int node = calls_[calls - 1];
        const int index = nextEdge_[node];
        if (index >= 0) {
          nextEdge_[node] = edges_[index].next;
          if (edges_[index].capacity == 0) continue;
          const int to = edges_[index].to;
          if (order_[to] < 0) {
            enter(to);
          } else if (onStack_[to]) {
            low_[node] = std::min(low_[node], order_[to]);
          }
          continue;
        }
        if (low_[node] == order_[node]) {
          int member = -1;
          while (member != node) {
            member = stack_[--stackEnd];
            onStack_[member] = false;
            component_[member] = components;
          }
          ++components;
        }
        --calls;
        if (calls > 0) low_[calls_[calls - 1]] = std::min(low_[calls_[calls - 1]], low_[node]);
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
  std::vector<int> nodes_;              // the region's cells' nodes and the sink
  PerCell<int> ownEdge_{};              // each cell's edge from its in-node to its out-node
  std::array<int, NodeCount> order_{};  // the components' working state
  std::array<int, NodeCount> low_{};
  std::array<int, NodeCount> nextEdge_{};
  std::array<int, NodeCount> stack_{};
  std::array<int, NodeCount> calls_{};
  std::array<int, NodeCount> component_{};
  std::array<bool, NodeCount> onStack_{};
  std::vector<int> touched_;  // edges whose capacity a count changed, to restore for the next
  CellSet region_;
};

// The cuts around the cells of one position's region, each measured against the walls left
// when it is first asked about.
class CutMeasures {
 public:
  // `parent` measured the position one turn before, if not null. A turn takes one cell off the
  // region, which lowers a cut by one at most: a cut larger than the walls left then is larger
  // than the walls left now.
  void Start(const Region& region, int walls, const CutMeasures* parent) {
    counter_.Load(region);
    walls_ = walls;
    size_.fill(CutSize::Unmeasured);
    if (parent != nullptr && parent->walls_ == walls + 1) {
      for (CellIndex cell = 1; cell <= CellCount; ++cell) {
        if (parent->size_[cell] == CutSize::Larger) size_[cell] = CutSize::Larger;
      }
    }
    catCut_ = CutSize::Unmeasured;
  }

  CutSize SizeOf(CellIndex cell) {
    if (size_[cell] == CutSize::Unmeasured)
      size_[cell] = counter_.Measure(cell, walls_, onSmallestCut_[cell]);
    return size_[cell];
  }

  // Whether walling `wall` encloses the cat on `cat` at once: only if the cat's cut is nothing,
  // or a single cell, this one.
  bool TrapsAtOnce(CellIndex cat, CellIndex wall) {
    if (catCut_ == CutSize::Unmeasured) catCut_ = counter_.Measure(cat, 1, trapWalls_);
    return catCut_ == CutSize::Smaller || (catCut_ == CutSize::Exactly && trapWalls_.Has(wall));
  }

  // For a cut of exactly the walls left; see CutCounter::Measure.
  const CellSet& OnSmallestCut(CellIndex cell) const { return onSmallestCut_[cell]; }

 private:
  CutCounter counter_;
  int walls_ = 0;
  PerCell<CutSize> size_{};
  PerCell<CellSet> onSmallestCut_{};
  CutSize catCut_ = CutSize::Unmeasured;  // against a single wall, for TrapsAtOnce
  CellSet trapWalls_;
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

// The cat's plan in a position, as the game makes it.
struct Plan {
  DistanceMap distances{};
  CatRoute route;
  bool ready = false;  // the route leads to a target

  void Make(const Board& board, CellIndex cat) {
    ready = PlanRoute(board, cat, distances, route) == RouteOutcome::RouteReady;
  }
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

  // Whether the player can trap the cat within `depth` walls, and if so how. `parentCuts` are
  // the measures of the position one turn before, when the search came from there, and
  // `knownPlan` the cat's plan in this position, when the game's planning already gave it.
  SearchResult Search(const Board& board, CellIndex cat, int depth,
                      const CutMeasures* parentCuts = nullptr, const Plan* knownPlan = nullptr) {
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

    Frame& frame = FrameAt(depth);
    CutMeasures& cuts = frame.cuts;
    cuts.Start(region, depth, parentCuts);
    if (!HopeNear(region, cuts, cat, depth - 1, NoCell)) {
      Remember(region.cells, cat, openOutside, depth + 1, 0, NoCell);
      return {};
    }

    if (knownPlan == nullptr) frame.plan.Make(board, cat);
    const Plan& plan = knownPlan != nullptr ? *knownPlan : frame.plan;
    const CatRoute& route = plan.route;
    const bool planReady = plan.ready;
    std::vector<CellIndex>& moves = frame.moves;
    OrderMoves(region, cat, plan.distances, route, moves);
    frame.planAfterStep.ready = false;
    bool planAfterStepMade = false;
    const std::size_t routeWalls = planReady ? route.size() - 1 : 0;
    // Every wall off the route leaves the cat on the route's next cell; unless a cut small
    // enough for depth walls, one of them this wall, lies within depth - 2 steps of that cell,
    // none of them wins.
    const bool offRouteHopeless = planReady && depth > 1 && !OnRim(route[1]) &&
                                  !HopeNear(region, cuts, route[1], depth - 2, NoCell);

    bool allLost = true;
    DistanceMap childDistances{};
    CatRoute childRoute;
    for (std::size_t index = 0; index < moves.size(); ++index) {
      const CellIndex wall = moves[index];
      Board next = board;
      CellIndex nextCat = cat;
      TurnOutcome result = TurnOutcome::PlayedOn;
      if (index < routeWalls || !planReady) {
        // Where the cat goes is known only once the turn is played; the cells it may step to
        // tell first whether the turn can matter. One that cannot win is still played while
        // every wall so far let the cat escape, to know whether this one does too.
        if (!cuts.TrapsAtOnce(cat, wall)) {
          const StepOutlook outlook = LookAtStep(region, cuts, cat, wall, depth);
          if (outlook == StepOutlook::Escapes) continue;
          if (outlook == StepOutlook::CannotWin ||
              (outlook == StepOutlook::MayEscape && !allLost)) {
            allLost = false;
            continue;
          }
        }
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
        if (!planAfterStepMade) {
          frame.planAfterStep.Make(board, nextCat);
          planAfterStepMade = true;
        }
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
      // The bound the position after this turn would test, read from this position's cuts.
      if (!HopeNear(region, cuts, nextCat, depth - 2, wall)) {
        allLost = false;
        continue;
      }
      // The cat's plan after a wall off its route, from the cell it stepped to, is its plan
      // there without the wall, unless the wall stands on that plan's route: the argument
      // above, one turn on.
      const bool planKnown =
          index >= routeWalls && planAfterStepMade && frame.planAfterStep.ready &&
          std::find(frame.planAfterStep.route.begin(), frame.planAfterStep.route.end(), wall) ==
              frame.planAfterStep.route.end();
      const SearchResult child =
          Search(next, nextCat, depth - 1, &cuts, planKnown ? &frame.planAfterStep : nullptr);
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
  // What a position's search keeps while the positions after it are searched.
  struct Frame {
    CutMeasures cuts;
    Plan plan;
    Plan planAfterStep;  // from the route's next cell, for the walls off the route
    std::vector<CellIndex> moves;
  };

  Frame& FrameAt(int depth) {
    if (frames_.size() <= static_cast<std::size_t>(depth)) frames_.resize(depth + 1);
    if (!frames_[depth]) frames_[depth] = std::make_unique<Frame>();
    return *frames_[depth];
  }

  // A sound lower bound. If the player wins on wall j, the cat stood on some cell x when that
  // wall went up, having taken at most j - 1 steps over cells off the rim; and the j walls cut
  // x off from every rim cell of today's region that is not next to x, since the cat never
  // targets a rim cell next to it and an enclosed cat has no other target. So a win within
  // `depth` walls needs a cell x within depth - 1 such steps whose cut is at most depth. This
  // asks that of the position `cuts` measures, with `from` the cat's cell, `steps` depth - 1
  // and `wall` NoCell.
  //
  // It also asks it of the position after a turn, from this position's measures, without
  // visiting that position: `wall` is the turn's wall (NoCell: any one wall still to be
  // chosen), `from` the cat's cell after it, and `steps` depth - 2, as one wall fewer is left.
  // Taking a cell off a graph lowers a cut by one at most, and only if the cell lies on a
  // smallest cut; it lengthens distances, never shortens them. So the cell's cut today must be
  // smaller than depth, or exactly depth with the wall on a smallest cut, and the cell within
  // `steps` of `from` without passing the wall.
  static bool HopeNear(const Region& region, CutMeasures& cuts, CellIndex from, int steps,
                       CellIndex wall) {
    std::array<int, CellCount + 1> taken{};
    taken.fill(-1);
    std::array<CellIndex, CellCount> queue{};
    int queueEnd = 0;
    queue[queueEnd++] = from;
    taken[from] = 0;
    for (int next = 0; next < queueEnd; ++next) {
      const CellIndex cell = queue[next];
      switch (cuts.SizeOf(cell)) {
        case CutSize::Smaller:
          return true;
        case CutSize::Exactly:
          if (wall == NoCell || cuts.OnSmallestCut(cell).Has(wall)) return true;
          break;
        case CutSize::Larger:
        case CutSize::Unmeasured:  // never returned by SizeOf
          break;
      }
      if (taken[cell] + 1 > steps) continue;
      for (const CellIndex neighbor : NeighborTable[cell]) {
        if (neighbor == NoCell || neighbor == wall || !region.cells.Has(neighbor) ||
            OnRim(neighbor) || taken[neighbor] >= 0)
          continue;
        taken[neighbor] = taken[cell] + 1;
        queue[queueEnd++] = neighbor;
      }
    }
    return false;
  }

  enum class StepOutlook {
    MayWin,
    Escapes,
    MayEscape,  // or step off the rim, where no win within depth walls is left
    CannotWin,  // and stays off the rim
  };

  // What a wall that does not enclose the cat at once can lead to, asked before the turn is
  // played. The cat aims for a nearest rim cell not next to it and steps along a shortest way
  // there, so it steps to a neighbor one step nearer than itself to the nearest such rim cell;
  // those are found by one search outwards from all of them, on the region without the wall.
  // If all of them lie on the rim the cat escapes; otherwise a win within depth walls needs
  // the bound to pass from one of them off the rim. (With no such rim cell in reach the cat
  // has no target; the turn is then played.)
  static StepOutlook LookAtStep(const Region& region, CutMeasures& cuts, CellIndex cat,
                                CellIndex wall, int depth) {
    std::array<int, CellCount + 1> toRim{};
    toRim.fill(-1);
    std::array<CellIndex, CellCount> queue{};
    int queueEnd = 0;
    for (const CellIndex cell : region.members) {
      if (cell == wall || !OnRim(cell) || cell == cat) continue;
      if (std::find(NeighborTable[cat].begin(), NeighborTable[cat].end(), cell) !=
          NeighborTable[cat].end())
        continue;
      toRim[cell] = 0;
      queue[queueEnd++] = cell;
    }
    for (int next = 0; next < queueEnd && toRim[cat] < 0; ++next) {
      const CellIndex cell = queue[next];
      for (const CellIndex neighbor : NeighborTable[cell]) {
        if (neighbor == NoCell || neighbor == wall || !region.cells.Has(neighbor) ||
            toRim[neighbor] >= 0)
          continue;
        toRim[neighbor] = toRim[cell] + 1;
        queue[queueEnd++] = neighbor;
      }
    }
    if (toRim[cat] < 0) return StepOutlook::MayWin;
    bool stepOnRim = false;
    bool stepOffRim = false;
    for (const CellIndex neighbor : NeighborTable[cat]) {
      if (neighbor == NoCell || neighbor == wall || !region.cells.Has(neighbor) ||
          toRim[neighbor] != toRim[cat] - 1)
        continue;
      if (OnRim(neighbor)) {
        stepOnRim = true;
        continue;
      }
      stepOffRim = true;
      if (depth > 1 && HopeNear(region, cuts, neighbor, depth - 2, wall))
        return StepOutlook::MayWin;
    }
    if (!stepOffRim) return StepOutlook::Escapes;
    return stepOnRim ? StepOutlook::MayEscape : StepOutlook::CannotWin;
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
  // One for each depth searched, as a position's measures serve every turn from it.
  std::vector<std::unique_ptr<Frame>> frames_;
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
  // to find. A finished depth is an answer all the same: a win, or none so short. A line of
  // walls needs a position for each wall, so when every depth left met its cap, the depths
  // still open are tried again with twice the cap.
  for (std::size_t cap = limits.positionsPerFirstDepth;
       analysis.winnability == Winnability::Undecided && !search.OutOfTime(); cap *= 2) {
    bool capMet = false;
    for (int depth = analysis.fewestWallsAtLeast; analysis.winnability == Winnability::Undecided &&
                                                  depth <= longestGame && !search.OutOfTime();
         ++depth) {
      search.CapPositions(cap);
      const SearchResult result = search.Search(board, catCell, depth);
      capMet = capMet || search.RanOverCap();
      if (!search.OutOfTime() && !search.RanOverCap()) searched(result, depth);
    }
    if (!capMet) break;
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
