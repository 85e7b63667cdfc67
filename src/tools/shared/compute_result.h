#pragma once

#include <optional>
#include <utility>

#include "tools/numeric/data_problem.h"

namespace vorn {

// How a tool's Compute ended, the same for every tool. Whatever went wrong has been told the user
// (the tool's own message box) by the time it returns: the window only decides what it keeps on
// screen and whether it stays.
class ComputeResult {
public:
    enum class Status {
        Done,     // the results are shown
        Refused,  // the request was turned down before anything was computed (too few fields
                  // chosen, a box left empty, a cell that is not a number): the window stays
        Failed,   // the computation stopped on its input; each tool says what it still shows
    };

    static ComputeResult done() { return ComputeResult(Status::Done); }
    static ComputeResult refused(std::optional<stats::DataProblem> problem = std::nullopt) {
        return ComputeResult(Status::Refused, std::move(problem));
    }
    static ComputeResult failed(std::optional<stats::DataProblem> problem = std::nullopt) {
        return ComputeResult(Status::Failed, std::move(problem));
    }

    Status status() const { return status_; }
    bool isDone() const { return status_ == Status::Done; }
    bool isRefused() const { return status_ == Status::Refused; }
    bool isFailed() const { return status_ == Status::Failed; }
    // The fault in the data that stopped it, when there is one.
    const std::optional<stats::DataProblem>& problem() const { return problem_; }

private:
    explicit ComputeResult(Status status, std::optional<stats::DataProblem> problem = {})
        : status_(status), problem_(std::move(problem)) {}

    Status status_;
    std::optional<stats::DataProblem> problem_;
};

}  // namespace vorn
