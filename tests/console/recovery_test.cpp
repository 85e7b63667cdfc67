// The copy of an unsaved matrix kept aside for a crash: its file form, the folder's names and
// locks, and the keeper that writes it while the console is edited.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <variant>

#include "console/recovery_file.h"
#include "console/recovery_folder.h"
#include "console/recovery_keeper.h"
#include "support/temp_drive.h"
#include "workspace/flex_grid.h"

namespace vorn {
namespace {

using testing::readBytes;
using testing::writeBytes;

// Texts a person's matrix holds that a comma-separated form would mangle.
TextMatrix awkwardMatrix() {
    TextMatrix texts(4, 3);
    texts.set(0, 1, QStringLiteral("Name, first"));
    texts.set(0, 2, QStringLiteral("Ort \"Süd\""));
    texts.set(1, 0, QStringLiteral("r1"));
    texts.set(1, 1, QStringLiteral("two\nlines\r\nand a tab\t"));
    texts.set(1, 2, QStringLiteral("東京 🙂"));
    texts.set(2, 2, QString(70'000, QLatin1Char('x')));  // longer than a short text's header
    texts.set(3, 1, QString(300, QChar(0x0416)));        // a long UTF-16 text
    return texts;
}

void expectSameTexts(const TextMatrix& got, const TextMatrix& want) {
    ASSERT_EQ(got.rows(), want.rows());
    ASSERT_EQ(got.cols(), want.cols());
    for (int r = 0; r < want.rows(); ++r) {
        for (int c = 0; c < want.cols(); ++c) {
            EXPECT_EQ(got.at(r, c), want.at(r, c)) << r << "," << c;
        }
    }
}

class RecoveryFileTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath("m.recover"); }
    QTemporaryDir dir_;
};

TEST_F(RecoveryFileTest, EveryTextComesBackExactly) {
    const TextMatrix texts = awkwardMatrix();
    const QDateTime taken(QDate(2026, 12, 13), QTime(17, 5, 9));
    ASSERT_EQ(writeRecoveryFile(path(), texts.frozen(), taken), QString());
    EXPECT_EQ(QFile(path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    auto read = readRecoveryFile(path());
    ASSERT_TRUE(std::holds_alternative<RecoveredMatrix>(read))
        << std::get<QString>(read).toStdString();
    const RecoveredMatrix& matrix = std::get<RecoveredMatrix>(read);
    expectSameTexts(matrix.texts, texts);
    EXPECT_EQ(matrix.takenAt, taken);
}

TEST_F(RecoveryFileTest, FrozenTextsStayAsTakenWhileTheMatrixChanges) {
    TextMatrix texts = awkwardMatrix();
    const TextMatrix before = texts;
    const FrozenTexts frozen = texts.frozen();
    // Enough new texts that the arena takes new chunks, a row gone and a cell rewritten.
    for (int i = 0; i < 20'000; ++i) {
        texts.set(1, 1, QStringLiteral("changed %1 ").arg(i).repeated(20));
    }
    texts.removeRows(0, 1);
    ASSERT_EQ(writeRecoveryFile(path(), frozen, QDateTime::currentDateTime()), QString());
    auto read = readRecoveryFile(path());
    ASSERT_TRUE(std::holds_alternative<RecoveredMatrix>(read));
    expectSameTexts(std::get<RecoveredMatrix>(read).texts, before);
}

// Whatever happened to the file (cut short by a crash, a sector gone, another file in its
// place), it is refused as a whole: never a matrix in part.
TEST_F(RecoveryFileTest, DamageOfAnyKindIsRefusedNeverReadInPart) {
    ASSERT_EQ(writeRecoveryFile(path(), awkwardMatrix().frozen(), QDateTime::currentDateTime()),
              QString());
    const QByteArray good = readBytes(path());
    std::vector<QByteArray> damaged;
    for (qsizetype cut :
         {qsizetype{0}, qsizetype{5}, qsizetype{24}, good.size() / 2, good.size() - 1}) {
        damaged.push_back(good.left(cut));
    }
    for (qsizetype at :
         {qsizetype{3}, qsizetype{17}, qsizetype{30}, good.size() / 3, good.size() - 2}) {
        QByteArray flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        damaged.push_back(flipped);
    }
    damaged.push_back(good + "more");
    damaged.push_back(QByteArray("24\r\n9\r\n\"\"\r\n"));  // a native database file
    for (const QByteArray& bytes : damaged) {
        writeBytes(path(), bytes);
        auto read = readRecoveryFile(path());
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << bytes.size();
        EXPECT_FALSE(std::get<QString>(read).isEmpty());
    }
    EXPECT_TRUE(std::holds_alternative<QString>(readRecoveryFile(dir_.filePath("missing"))));
}

TEST(RecoveryFolderTest, ANameHeldByALiveProcessIsNeverTakenAndIsFreeOnceItEnds) {
    QTemporaryDir dir;
    const RecoveryFolder folder(dir.filePath("VORN/Recover"));
    std::unique_ptr<RecoveryClaim> mine = folder.claimNew();
    ASSERT_NE(mine, nullptr);
    writeBytes(mine->matrixPath(), "x");
    EXPECT_TRUE(folder.claimLeftBehind().empty());

    std::unique_ptr<RecoveryClaim> other = folder.claimNew();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->matrixPath(), mine->matrixPath());

    const QString left = mine->matrixPath();
    mine.reset();  // its process ended: the file stays, the name is free
    ASSERT_TRUE(QFile::exists(left));
    auto taken = folder.claimLeftBehind();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->matrixPath(), left);
    // While this start holds it, a second start does not offer it too.
    EXPECT_TRUE(folder.claimLeftBehind().empty());
    taken[0]->discardMatrix();
    taken.clear();
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(folder.claimLeftBehind().empty());
}

TEST(RecoveryFolderTest, LeftFilesComeNewestFirstAndASetAsideOneIsNotOfferedAgain) {
    QTemporaryDir dir;
    const RecoveryFolder folder(dir.path());
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        auto claim = folder.claimNew();
        writeBytes(claim->matrixPath(), QByteArray::number(i));
        QFile file(claim->matrixPath());
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-100 + 10 * i),
                         QFileDevice::FileModificationTime);
        written.prepend(claim->matrixPath());
    }
    auto taken = folder.claimLeftBehind();
    ASSERT_EQ(taken.size(), 3u);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i]->matrixPath(), written[static_cast<qsizetype>(i)]);
    }
    const QString aside = taken[0]->setAside(".damaged");
    EXPECT_TRUE(QFile::exists(aside));
    taken.clear();
    EXPECT_EQ(folder.claimLeftBehind().size(), 2u);
}

class RecoveryKeeperTest : public ::testing::Test {
protected:
    RecoveryKeeperTest() : folder_(dir_.path()) {
        grid_.resize(5, 4);
        grid_.markTextsKept();
    }

    std::unique_ptr<RecoveryKeeper> keeper(
        std::chrono::milliseconds delay = std::chrono::milliseconds(20)) {
        auto made = std::make_unique<RecoveryKeeper>(grid_, folder_.claimNew(), delay);
        path_ = made->matrixPath();
        return made;
    }

    TextMatrix onDrive() const {
        auto read = readRecoveryFile(path_);
        EXPECT_TRUE(std::holds_alternative<RecoveredMatrix>(read));
        return std::holds_alternative<RecoveredMatrix>(read) ? std::get<RecoveredMatrix>(read).texts
                                                             : TextMatrix();
    }

    QTemporaryDir dir_;
    RecoveryFolder folder_;
    FlexGrid grid_;
    QString path_;
};

TEST_F(RecoveryKeeperTest, AChangeIsWrittenAsideSoonAndASaveRemovesIt) {
    auto keeping = keeper();
    QSignalSpy written(keeping.get(), &RecoveryKeeper::written);
    // Colours are no change of the matrix: nothing is written for them.
    grid_.setBackColorAt(1, 1, 0x00FF00);
    QTest::qWait(60);
    EXPECT_EQ(written.count(), 0);
    EXPECT_FALSE(QFile::exists(path_));

    grid_.setTextAt(1, 1, "typed");
    ASSERT_TRUE(written.wait(2000));
    EXPECT_EQ(written.takeFirst().at(0).toULongLong(), grid_.textRevision());
    expectSameTexts(onDrive(), grid_.texts());

    // Several changes close together make one write of the last state.
    grid_.setTextAt(2, 2, "a");
    grid_.insertRows(1, 1);
    grid_.setTextAt(1, 3, "b");
    ASSERT_TRUE(written.wait(2000));
    keeping->waitForWrite();
    expectSameTexts(onDrive(), grid_.texts());

    grid_.markTextsKept();  // saved
    EXPECT_FALSE(QFile::exists(path_));
    QTest::qWait(60);
    EXPECT_FALSE(QFile::exists(path_));
}

TEST_F(RecoveryKeeperTest, TheEndWritesWhatIsNotWrittenYetAndLeavesItForTheNextStart) {
    auto keeping = keeper(std::chrono::hours(1));
    grid_.setTextAt(3, 2, "last words");
    keeping.reset();  // EXIT long before the clock would have run out
    expectSameTexts(onDrive(), grid_.texts());
    auto left = folder_.claimLeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->matrixPath(), path_);
}

TEST_F(RecoveryKeeperTest, AKeptMatrixLeavesNothingBehind) {
    auto keeping = keeper();
    grid_.setTextAt(1, 1, "x");
    keeping->waitForWrite();
    QTest::qWait(100);
    keeping->waitForWrite();
    ASSERT_TRUE(QFile::exists(path_));
    grid_.markTextsKept();
    keeping.reset();
    EXPECT_FALSE(QFile::exists(path_));
    EXPECT_TRUE(folder_.claimLeftBehind().empty());
}

TEST_F(RecoveryKeeperTest, AnEarlierCopyGoesOnlyOnceTheMatrixIsSafeAgain) {
    // Left by an earlier run, and now opened in the console.
    auto earlierClaim = folder_.claimNew();
    const QString earlier = earlierClaim->matrixPath();
    writeBytes(earlier, "earlier copy");

    auto keeping = keeper(std::chrono::hours(1));
    grid_.setTextAt(1, 1, "recovered");
    keeping->adopt(std::move(earlierClaim));
    EXPECT_TRUE(QFile::exists(earlier));
    keeping.reset();  // the end writes a copy of its own: the earlier one goes
    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_TRUE(QFile::exists(path_));
}

}  // namespace
}  // namespace vorn
