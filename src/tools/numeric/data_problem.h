#pragma once

#include <QString>
#include <QStringList>

namespace vorn::stats {

// Why a computation could not be done with the data given: errors are values here, the windows
// turn them into their design's message and the command line into a one-line message naming the
// field and the record.
struct DataProblem {
    enum class Kind {
        NotANumber,    // a cell that is not a number (an empty cell included where one is read)
        NoRecords,     // the matrix has no records
        NoValues,      // a field whose first cell is empty has no values
        TooFewValues,  // a field with fewer values than the measure needs
        NoVariation,   // a field (or, with `otherField`, two fields) whose values are all equal
        NoDegreesOfFreedom,  // as many values as groups: nothing is left for the error term
        OutOfRange,          // a measure (`measure`) of a field lies beyond what a double can hold
    };
    Kind kind = Kind::NotANumber;
    int field = -1;       // position in the request's field list
    int otherField = -1;  // the second field of a pair
    int record = 0;       // 1-based record of the cell, for NotANumber
    QString text;         // the cell's text, for NotANumber
    int needed = 0;       // for TooFewValues: how many values are needed
    QString measure;      // for OutOfRange: "variance", "3rd moment", ...

    static DataProblem of(Kind kind, int field = -1) {
        DataProblem problem;
        problem.kind = kind;
        problem.field = field;
        return problem;
    }
};

inline DataProblem outOfRange(int field, const QString& measure) {
    DataProblem problem = DataProblem::of(DataProblem::Kind::OutOfRange, field);
    problem.measure = measure;
    return problem;
}

// One line for people: `field "Q3 Sales", record 17: "12,5x" is not a number`.
QString describeProblem(const DataProblem& problem, const QStringList& fields);

}  // namespace vorn::stats
