#include "morlune/BackgroundSolver.h"

#include <utility>

namespace morlune {

void BackgroundSolver::Ask(const QuestionAsked& question, AnswerReady ready) {
  Cancel();
  running_ = std::make_shared<Search>();
  thread_ = std::thread([search = running_, question, ready = std::move(ready)] {
    SolverLimits limits = question.limits;
    limits.stopRequested = &search->stop;
    const BoardAnalysis answer = AnalyseBoard(question.board, question.catCell, limits);
    // A stopped search's answer is only what it had found when it stopped.
    if (!search->stop) ready(question, answer);
    search->finished = true;
  });
}

void BackgroundSolver::Cancel() {
  if (running_) running_->stop = true;
  if (thread_.joinable()) thread_.join();
  running_.reset();
}

}  // namespace morlune
