#include "tools/numeric/data_problem.h"

namespace vorn::stats {

namespace {

QString fieldName(const QStringList& fields, int index) {
    return index >= 0 && index < fields.size() ? QStringLiteral("field \"%1\"").arg(fields[index])
                                               : QStringLiteral("field %1").arg(index + 1);
}

}  // namespace

QString describeProblem(const DataProblem& problem, const QStringList& fields) {
    const QString field = fieldName(fields, problem.field);
    switch (problem.kind) {
        case DataProblem::Kind::NotANumber:
            return QStringLiteral("%1, record %2: \"%3\" is not a number")
                .arg(field)
                .arg(problem.record)
                .arg(problem.text);
        case DataProblem::Kind::NoRecords:
            return QStringLiteral("the matrix has no records");
        case DataProblem::Kind::NoValues:
            return QStringLiteral("%1: record 1 is empty, so the field has no values").arg(field);
        case DataProblem::Kind::TooFewValues:
            return QStringLiteral("%1: at least %2 values are needed")
                .arg(field)
                .arg(problem.needed);
        case DataProblem::Kind::NoVariation:
            if (problem.otherField >= 0) {
                return QStringLiteral("%1 and %2: all values of both are equal, so t is undefined")
                    .arg(field, fieldName(fields, problem.otherField));
            }
            return QStringLiteral("%1: all values are equal").arg(field);
        case DataProblem::Kind::NoDegreesOfFreedom:
            return QStringLiteral(
                "every group has a single value: no degrees of freedom are left within groups");
    }
    return {};
}

}  // namespace vorn::stats
