#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "workspace/progress_report.h"

namespace vorn {

// How opening an Access database or reading one of its tables ended.
enum class AccessStatus {
    Ok,
    MissingFile,   // nothing at the path
    Unreadable,    // a file is there but cannot be read (permissions)
    NotAccess,     // not a Jet 3, Jet 4 or ACE (Access 2007 and later) database
    Damaged,       // an Access database whose catalog or table cannot be read whole
    MissingTable,  // no user table of that name
    TooLarge,      // the table has more cells than a grid can hold
};

// One table: its field names in column order and one list of texts per record, NULL read as an
// empty text. Every record has as many texts as there are fields.
struct AccessTable {
    QStringList fields;
    std::vector<QStringList> records;
};

// A Microsoft Access database (.mdb of Jet 3 and Jet 4, .accdb of ACE), read-only, through the
// mdbtools library. The file is checked before the library sees it and every size the library
// would act on is held against the file's real size, so a damaged or hostile file ends in
// Damaged or NotAccess instead of a hang or an allocation without bound. The library itself
// reads on past damage with a guess; so a table's definition, pages and rows are checked before
// it takes them apart, whatever it warns of is damage, and a table read is Ok only with as many
// records as the table counts, each whole, none repeating a key of a unique index.
class AccessDatabase {
public:
    explicit AccessDatabase(const QString& path);
    ~AccessDatabase();
    AccessDatabase(const AccessDatabase&) = delete;
    AccessDatabase& operator=(const AccessDatabase&) = delete;

    // Ok when the database is open and its catalog was read.
    AccessStatus status() const;
    // The user tables (system tables left out), in catalog order.
    QStringList tables() const;
    // Reads the table whose name matches without regard to case. A table of more than maxCells
    // cells, counting a heading row and column as the console shows them, is TooLarge. The
    // records read are the steps of the progress.
    AccessStatus readTable(const QString& name, AccessTable& table, long long maxCells,
                           ProgressReport progress = {}) const;
    AccessStatus readTable(const QString& name, AccessTable& table) const;

    // The open library handle and what the file's header said; opaque outside the reader.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Opens the database and reads one table.
AccessStatus readAccessTable(const QString& path, const QString& tableName, AccessTable& table,
                             ProgressReport progress = {});

// A sentence for the user that names the file (and the table) and says what is wrong; empty for
// Ok.
QString accessProblemText(AccessStatus status, const QString& path, const QString& tableName);

}  // namespace vorn
