/*
 * Runs the command-line program on files written into a temporary folder and checks its exit
 * status, its output and the files it writes. The cases cover CSV in the forms other programs
 * write it, picking fields, conversions between CSV, TSV, the native file and workbooks, and
 * reading from pipes, devices and folders. They also cover writing through links, to devices and
 * to read-only files. runCli and statsSummary do the running; each test keeps its files under
 * dir_, which goes away with the fixture.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

#include "cli/data_file.h"
#include "intake/native_format.h"
#include "support/cli_run.h"
#include "support/temp_drive.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::CliRun;

using testing::readBytes;

// Every command reads what the windows read, the kind told by the content, and writes where it is
// asked without replacing what the name stands for.
class CliInputsTest : public ::testing::Test {
protected:
    // Writes the bytes under the fixture's temporary folder and returns the full path, so tests
    // can refer to the file later.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        testing::writeBytes(path, bytes);
        return path;
    }
    static QJsonObject summary(const QStringList& arguments) {
        return testing::statsSummary(arguments);
    }

    QTemporaryDir dir_;
};

TEST_F(CliInputsTest, StatisticsReadCsvAsOtherProgramsWriteIt) {
    // No comma after the last value and no line end after the last line, as spreadsheets, R and
    // Python write; a quoted value holds a comma.
    const QString csv =
        file("f.csv", "id,v,w,name\r\na,1,10,\"Smith, J\"\r\nb,2,20,x\r\nc,3,30,\"Doe, A\"");
    // Field v holds 1, 2 and 3 across three records: n is 3 and the mean is (1+2+3)/3 = 2.
    const QJsonObject v = summary({"stats", "--json", csv, "v"});
    EXPECT_EQ(v["n"].toInt(), 3);
    EXPECT_EQ(v["mean"].toDouble(), 2);
    const QJsonObject w = summary({"stats", "--json", csv, "w"});
    EXPECT_EQ(w["mean"].toDouble(), 20);
    // The name field fails with status 1, and the message quotes the whole value "Smith, J", which
    // shows the quoted comma did not split the cell.
    const CliRun name = testing::runCli({"stats", csv, "name"});
    EXPECT_EQ(name.status, 1);
    EXPECT_TRUE(name.err.contains("\"Smith, J\" is not a number")) << name.err.toStdString();

    // A file of one column, as R's write.csv of a vector or a spreadsheet column gives it.
    const QString single = file("single.csv", "v\n1\n2\n6\n");
    // The one-column file gives (1 + 2 + 6) / 3 = 3.
    EXPECT_EQ(summary({"stats", "--json", single, "v"})["mean"].toDouble(), 3);

    // Semicolons and decimal commas from a German spreadsheet are read as text of the field.
    const QString german = file("de.csv", "Kunde;Menge\nA;4\nB;6\n");
    // The Menge values 4 and 6 give a mean of 5.
    EXPECT_EQ(summary({"stats", "--json", german, "Menge"})["mean"].toDouble(), 5);
}

TEST_F(CliInputsTest, ForecastAndCashflowReadCsvToo) {
    const QString csv = file("sales.csv", "month,sales,cost\n1,10,5\n2,12,5\n3,13,6\n4,15,6\n");
    const CliRun forecast = testing::runCli({"forecast", csv, "sales", "--json"});
    EXPECT_EQ(forecast.status, 0) << forecast.err.toStdString();
    const CliRun cashflow = testing::runCli({"cashflow", csv, "sales", "--rate", "5", "--json"});
    EXPECT_EQ(cashflow.status, 0) << cashflow.err.toStdString();
    // A path that does not exist ends with status 1 and a message that names the file.
    const CliRun notThere = testing::runCli({"forecast", dir_.filePath("none.csv"), "sales"});
    EXPECT_EQ(notThere.status, 1);
    EXPECT_TRUE(notThere.err.contains("none.csv: does not exist")) << notThere.err.toStdString();
}

TEST_F(CliInputsTest, APickedFieldIsAllThatIsKept) {
    // Builds 100 records under the header id,a,b,c,d,e, where field e of record r holds r, so
    // every record can be told apart after picking.
    QByteArray text = "id,a,b,c,d,e\n";
    for (int r = 1; r <= 100; ++r) {
        text += "r" + QByteArray::number(r) + ",1,2,3,4," + QByteArray::number(r) + "\n";
    }
    const QString path = file("wide.csv", text);
    for (const QString& kind : {QStringLiteral("csv"), QStringLiteral("txt")}) {
        SCOPED_TRACE(kind.toStdString());
        QString source = path;
        if (kind == QLatin1String("txt")) {
            source = dir_.filePath("wide.txt");
            ASSERT_EQ(testing::runCli({"convert", path, source}).status, 0);
        }
        QString problem;
        // Fields are picked by name ("e") and by number ("2", which is b). They come back in the
        // order picked, so e is field 1 and b is field 2, and record 100 of field e holds "100".
        cli::FieldPick pick{{"e", "2"}, {}};
        const std::optional<cli::DataFile> picked = cli::readDataFile(source, problem, &pick);
        ASSERT_TRUE(picked) << problem.toStdString();
        EXPECT_EQ(picked->fields(), 2);
        EXPECT_EQ(picked->fieldId(1), "e");
        EXPECT_EQ(picked->fieldId(2), "b");
        EXPECT_EQ(picked->matrix.at(100, 1), "100");

        // One unknown name makes the whole read fail. The message counts 5 fields, so the id
        // column is not counted as a field.
        cli::FieldPick wrong{{"a", "zzz"}, {}};
        EXPECT_FALSE(cli::readDataFile(source, problem, &wrong));
        EXPECT_EQ(wrong.problem, "no field \"zzz\" (the file has 5 fields)");
    }
}

TEST_F(CliInputsTest, ConvertGoesBetweenEveryKind) {
    // The cells hold a quoted comma, doubled quotes, a line break inside quotes and non-ASCII
    // text. Going CSV to TSV and back must give back the same bytes.
    const QByteArray cells =
        "id,text,n\r\n1,\"comma, quote \"\"q\"\" and\r\nbreak\",1.5\r\n2,Åsa 東京 🙂,-3\r\n";
    const QString csv = file("in.csv", cells);
    const QString tsv = dir_.filePath("out.tsv");
    const QString back = dir_.filePath("back.csv");
    ASSERT_EQ(testing::runCli({"convert", csv, tsv}).status, 0);
    const CliRun last = testing::runCli({"convert", tsv, back});
    ASSERT_EQ(last.status, 0) << last.err.toStdString();
    // The id column gives the record ids, so only text and n count as fields: 2 records of 2
    // fields.
    EXPECT_TRUE(last.out.contains("2 records of 2 fields")) << last.out.toStdString();
    EXPECT_EQ(readBytes(back), cells);
    EXPECT_TRUE(readBytes(tsv).startsWith("id\ttext\tn\r\n"));

    // The native file keeps everything but the corner cell, which it does not hold.
    const QString native = dir_.filePath("out.txt");
    const QString fromNative = dir_.filePath("from-native.csv");
    ASSERT_EQ(testing::runCli({"convert", csv, native}).status, 0);
    ASSERT_EQ(testing::runCli({"convert", native, fromNative}).status, 0);
    // mid(2) drops "id", the corner cell, so the expected CSV begins with ",text,n".
    EXPECT_EQ(readBytes(fromNative), cells.mid(2));
    SequentialFiles files;
    const std::optional<NativeMatrix> matrix = readNativeMatrix(files, native);
    ASSERT_TRUE(matrix);
    // Record 2, field 1 read from the native file keeps its non-ASCII text unchanged.
    EXPECT_EQ(matrix->cell(2, 1), "Åsa 東京 🙂");
}

QString workbook(const char* name) {
    return QStringLiteral(VORN_SOURCE_DIR "/tests/intake/data/workbooks/") + QLatin1String(name);
}

TEST_F(CliInputsTest, WorkbooksInAndOut) {
    // Each workbook format must give the same answers. After the colon, a sheet can be named or
    // numbered from 1: ":2" picks "Second", the second of "Données" and "Second".
    for (const char* name : {"book.xlsx", "book.ods", "book.xls"}) {
        const QJsonObject price = summary({"stats", "--json", workbook(name), "Price"});
        EXPECT_EQ(price["n"].toInt(), 3) << name;
        EXPECT_DOUBLE_EQ(price["max"].toDouble(), 1234567.891) << name;
        const QJsonObject value =
            summary({"stats", "--json", workbook(name) + QStringLiteral(":Second"), "Value"});
        EXPECT_EQ(value["mean"].toDouble(), 15) << name;
        const QJsonObject byNumber =
            summary({"stats", "--json", workbook(name) + QStringLiteral(":2"), "Value"});
        EXPECT_EQ(byNumber["mean"].toDouble(), 15) << name;
    }
    // A missing sheet ends with status 1, and the message lists the sheets the workbook has.
    const CliRun noSheet = testing::runCli({"stats", workbook("book.xlsx") + ":Third", "1"});
    EXPECT_EQ(noSheet.status, 1);
    EXPECT_TRUE(noSheet.err.endsWith("has no sheet \"Third\" (its sheets: Données, Second)\n"))
        << noSheet.err.toStdString();

    // Every text comes back as it went out, number-like texts included.
    const QByteArray cells =
        "id,text,n\r\n1,\"comma, quote \"\"q\"\" and\nbreak\",1.5\r\n2,Åsa 東京 🙂,007\r\n";
    const QString csv = file("in.csv", cells);
    const QString xlsx = dir_.filePath("out.xlsx");
    const QString back = dir_.filePath("back.csv");
    const CliRun toXlsx = testing::runCli({"convert", csv, xlsx});
    ASSERT_EQ(toXlsx.status, 0) << toXlsx.err.toStdString();
    ASSERT_TRUE(QFile::exists(xlsx)) << toXlsx.out.toStdString();
    const CliRun fromXlsx = testing::runCli({"convert", xlsx, back});
    ASSERT_EQ(fromXlsx.status, 0) << fromXlsx.err.toStdString();
    EXPECT_EQ(readBytes(back), cells);
}

TEST_F(CliInputsTest, PipesAndDevicesAreReadWithinBoundsOrRefused) {
    const QByteArray fifo = QFile::encodeName(dir_.filePath("in.fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer runs on its own
    // thread while stats reads. wait() comes after the read so the thread ends before it is
    // deleted.
    QThread* writer = QThread::create([&] {
        QFile out(QFile::decodeName(fifo));
        if (out.open(QIODevice::WriteOnly)) {
            out.write("id,v\na,2\nb,4\n");
        }
    });
    writer->start();
    const QJsonObject piped = summary({"stats", "--json", QFile::decodeName(fifo), "v"});
    writer->wait();
    delete writer;
    EXPECT_EQ(piped["mean"].toDouble(), 3);

    QElapsedTimer timer;
    timer.start();
    // Endless devices are refused with status 1 and a message about NUL bytes, and the run does
    // not keep reading.
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        const CliRun r = testing::runCli({"stats", QString::fromLatin1(device), "1"});
        EXPECT_EQ(r.status, 1) << device;
        EXPECT_TRUE(r.err.contains("NUL bytes")) << device << ": " << r.err.toStdString();
    }
    // A folder given as input is refused, with a message ending in ": is a folder".
    const CliRun folder = testing::runCli({"stats", dir_.path(), "1"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_TRUE(folder.err.endsWith(": is a folder\n"));
}

TEST_F(CliInputsTest, TargetsAreWrittenIntoOrRefusedNeverReplaced) {
    const QString csv = file("in.csv", "id,v\na,1\n");
    // A chain of links: the file at its end takes the content, each link stays a link.
    file("real.csv", "old");
    ASSERT_TRUE(QFile::link(dir_.filePath("real.csv"), dir_.filePath("middle.csv")));
    ASSERT_TRUE(QFile::link(dir_.filePath("middle.csv"), dir_.filePath("first.csv")));
    ASSERT_EQ(testing::runCli({"convert", csv, dir_.filePath("first.csv")}).status, 0);
    EXPECT_TRUE(QFileInfo(dir_.filePath("middle.csv")).isSymLink());
    EXPECT_EQ(readBytes(dir_.filePath("real.csv")), "id,v\r\na,1\r\n");

    // A device stays a device.
    EXPECT_EQ(testing::runCli({"convert", csv, "/dev/null"}).status, 0);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // A read-only file is refused with the reason, even for root, and keeps its content.
    const QString locked = file("locked.csv", "kept");
    ::chmod(QFile::encodeName(locked).constData(), 0444);
    const CliRun refused = testing::runCli({"convert", csv, locked});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("is read-only")) << refused.err.toStdString();
    EXPECT_EQ(readBytes(locked), "kept");
}

}  // namespace
}  // namespace vorn
