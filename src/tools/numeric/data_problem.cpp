/*
 * Builds a readable one-line message from a DataProblem. A field is named by its text in the
 * request's field list when the index falls inside that list; otherwise it is named by its 1-based
 * position. The problem kind chooses the sentence, and otherField and a negative field choose the
 * variants of the pair and group cases.
 */
#include "tools/numeric/data_problem.h"

namespace vorn::stats {

namespace {

QString fieldName(const QStringList& fields, int index) {
    // An index outside the list, for instance 2 with two fields, gives the 1-based "field 3". A
    // field of -1 gives "field 0", which only appears in cases whose text never uses it.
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
            // Checked in order: a set otherField means a pair of fields (the t case). A negative
            // field means the whole grouped data. Otherwise one field.
            if (problem.otherField >= 0) {
                return QStringLiteral("%1 and %2: all values of both are equal, so t is undefined")
                    .arg(field, fieldName(fields, problem.otherField));
            }
            if (problem.field < 0) {
                return QStringLiteral(
                    "the values within each group are all equal: there is no variation within "
                    "groups, so F is undefined");
            }
            return QStringLiteral("%1: all values are equal").arg(field);
        case DataProblem::Kind::OutOfRange:
            // The same three-way choice as NoVariation: pair, whole data, then single field, each
            // with the measure's name inserted.
            if (problem.otherField >= 0) {
                return QStringLiteral(
                           "%1 and %2: the %3 lies beyond the range of numbers that can be "
                           "computed")
                    .arg(field, fieldName(fields, problem.otherField), problem.measure);
            }
            if (problem.field < 0) {
                return QStringLiteral(
                           "the %1 lies beyond the range of numbers that can be computed")
                    .arg(problem.measure);
            }
            return QStringLiteral(
                       "%1: the %2 lies beyond the range of numbers that can be computed")
                .arg(field, problem.measure);
        case DataProblem::Kind::NoDegreesOfFreedom:
            return QStringLiteral(
                "every group has a single value: no degrees of freedom are left within groups");
    }
    // Reached only for a kind value outside the enumerators, which yields an empty message.
    return {};
}

}  // namespace vorn::stats
