// Runs the solver on a thread of its own for the desktop programs, so the window never waits
// for it: one question at a time, the one asked last. Asking again, Cancel, and the end of the
// object each stop a search still running, and a stopped search's answer is never given.
// (The page has no threads; it runs the solver in a worker instead.)
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "morlune/BoardQuestions.h"
#include "morlune/BoardSolver.h"

namespace morlune {

class BackgroundSolver {
 public:
  // Called on the solver's thread once the search ends: the front end passes the answer on to
  // its window's thread, and there asks StillAsked (or lets BoardInput::ShowHint ask) before
  // it shows anything.
  using AnswerReady = std::function<void(const QuestionAsked&, const BoardAnalysis&)>;

  BackgroundSolver() = default;
  BackgroundSolver(const BackgroundSolver&) = delete;
  BackgroundSolver& operator=(const BackgroundSolver&) = delete;
  ~BackgroundSolver() { Cancel(); }

  // Stops any search still running, then starts this one.
  void Ask(const QuestionAsked& question, AnswerReady ready);
  // Stops the search still running, if any; returns once it has stopped.
  void Cancel();
  // Whether a search is running: a front end shows its busy pointer meanwhile.
  bool Busy() const { return running_ && !running_->finished; }

 private:
  struct Search {
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
  };
  std::shared_ptr<Search> running_;
  std::thread thread_;
};

}  // namespace morlune
