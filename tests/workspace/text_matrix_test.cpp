/*
 * Checks TextMatrix, a grid of texts kept in an arena, against a plain vector of QStringList rows.
 * A seeded random walk writes cells in three encodings, inserts, removes, resizes and reorders
 * rows and columns, and copies cells to and from a second matrix. After every step the whole
 * matrix is compared with the model. Copies taken along the way are checked only at the end of
 * each round, to prove that copy on write held. Two fixed tests cover a copy that grows into spare
 * room and an arena that must stay near the size of its live texts.
 */
#include "workspace/text_matrix.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <numeric>
#include <vector>

namespace vorn {
namespace {

using Model = std::vector<QStringList>;

// Reads every cell through at() and checks, cell by cell, that view() and isEmpty() agree with it.
// One comparison of the returned model therefore covers all three readers. Rows come back in
// order, one QStringList each.
Model contentsOf(const TextMatrix& m) {
    Model rows(static_cast<std::size_t>(m.rows()));
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.cols(); ++c) {
            rows[static_cast<std::size_t>(r)] << m.at(r, c);
            EXPECT_EQ(m.view(r, c).toString(), rows[static_cast<std::size_t>(r)].back());
            EXPECT_EQ(m.isEmpty(r, c), rows[static_cast<std::size_t>(r)].back().isEmpty());
        }
    }
    return rows;
}

// A rows-by-cols model of empty strings, the state of a new or cleared matrix.
Model emptyModel(int rows, int cols) {
    return Model(static_cast<std::size_t>(rows), QStringList(cols, QString()));
}

// Texts of every form the store keeps apart: short and long Latin-1 (accents included), short
// and long UTF-16 (beyond Latin-1, emoji), texts larger than the first small chunks, texts
// larger than a chunk's share, empty.
QString randomText(QRandomGenerator& random) {
    // Pieces mix ASCII, Latin-1 accents, characters beyond Latin-1 and an emoji, along with quote,
    // comma and line-break characters.
    static const QStringList pieces = {"a", "Oslo", "é",     "ß", "\"q\"", "Ω", "日本",
                                       "😀", " ",    "10.25", ",", "\r\n",  "ÿ"};
    // Ten-way choice. One in ten gives an empty text, one in ten a run of 120 to 299 x's, and one
    // in ten a run of 60 to 89 of a letter beyond Latin-1. Cases 3 and 4 give their very large
    // texts only 1 in 20 and 1 in 10 times, which keeps the run fast. The other half joins one to
    // four pieces.
    switch (random.bounded(10)) {
        case 0:
            return {};
        case 1:
            return QString(static_cast<int>(random.bounded(120, 300)), QChar(u'x'));
        case 2:
            return QString(static_cast<int>(random.bounded(60, 90)), QChar(u'Ж'));
        case 3:
            return random.bounded(20) == 0 ? QString(300'000, QChar(u'é')) : QStringLiteral("b");
        case 4:
            return random.bounded(10) == 0 ? QString(20'000, QChar(u'Ж')) : QStringLiteral("c");
        default: {
            QString text;
            const int n = static_cast<int>(random.bounded(1, 5));
            for (int i = 0; i < n; ++i) {
                text += pieces[random.bounded(static_cast<int>(pieces.size()))];
            }
            return text;
        }
    }
}

// Every operation against a plain model of rows of strings, with copies taken along the way that
// must keep what they held whatever happens to the original afterwards (copy on write).
TEST(TextMatrixTest, EveryOperationMatchesAPlainMatrixAndCopiesKeepTheirTexts) {
    // The fixed seed 77 makes the round and step reported on failure reproduce on every run.
    QRandomGenerator random(77);
    for (int round = 0; round < 60; ++round) {
        int rows = static_cast<int>(random.bounded(1, 6));
        int cols = static_cast<int>(random.bounded(1, 6));
        TextMatrix m(rows, cols);
        Model model = emptyModel(rows, cols);
        // Snapshots taken by the default case; each pairs a copy of m with the model as it was at
        // that moment.
        std::vector<std::pair<TextMatrix, Model>> copies;
        // A second 3x3 matrix that never changes shape, used as the source and target of copyCell.
        TextMatrix other(3, 3);
        Model otherModel = emptyModel(3, 3);
        for (int step = 0; step < 80; ++step) {
            // The lambdas capture rows and cols by reference, so they follow the sizes left by
            // earlier inserts and removals.
            const auto anyRow = [&] { return static_cast<int>(random.bounded(rows)); };
            const auto anyCol = [&] { return static_cast<int>(random.bounded(cols)); };
            // Cases 0 to 2 make writes three times as likely as any other single operation; case
            // 10 takes a copy.
            switch (random.bounded(11)) {
                case 0:
                case 1:
                case 2: {
                    const int r = anyRow();
                    const int c = anyCol();
                    const QString text = randomText(random);
                    // Each encoding a caller may hand over.
                    switch (random.bounded(3)) {
                        case 0:
                            m.set(r, c, text);
                            break;
                        case 1: {
                            const QByteArray utf8 = text.toUtf8();
                            m.set(r, c, QUtf8StringView(utf8));
                            break;
                        }
                        default: {
                            const QByteArray latin = text.toLatin1();
                            // Latin-1 is used only when the text round-trips. Texts with
                            // characters beyond Latin-1 would lose them, so they fall back to the
                            // QString overload.
                            if (QString::fromLatin1(latin) == text) {
                                m.set(r, c, QLatin1StringView(latin));
                            } else {
                                m.set(r, c, text);
                            }
                        }
                    }
                    model[static_cast<std::size_t>(r)][c] = text;
                    break;
                }
                case 3: {
                    const int count = static_cast<int>(random.bounded(3));
                    // at runs from 0 to rows inclusive, so appending after the last row is
                    // exercised. count may be 0, an insert that changes nothing.
                    const int at = static_cast<int>(random.bounded(rows + 1));
                    m.insertRows(at, count);
                    model.insert(model.begin() + at, static_cast<std::size_t>(count),
                                 QStringList(cols, QString()));
                    rows += count;
                    break;
                }
                case 4: {
                    // Removal always leaves at least one row. With a single row it is skipped, and
                    // so is any count that would reach rows.
                    if (rows < 2) {
                        break;
                    }
                    const int at = anyRow();
                    // count runs from 1 to rows - at, so at + count never passes the end.
                    const int count = static_cast<int>(random.bounded(1, rows - at + 1));
                    if (count >= rows) {
                        break;
                    }
                    m.removeRows(at, count);
                    model.erase(model.begin() + at, model.begin() + at + count);
                    rows -= count;
                    break;
                }
                case 5: {
                    const int count = static_cast<int>(random.bounded(3));
                    const int at = static_cast<int>(random.bounded(cols + 1));
                    m.insertCols(at, count);
                    for (QStringList& row : model) {
                        for (int i = 0; i < count; ++i) {
                            row.insert(at, QString());
                        }
                    }
                    cols += count;
                    break;
                }
                case 6: {
                    // Same rule as for rows: at least one column is always left.
                    if (cols < 2) {
                        break;
                    }
                    const int at = anyCol();
                    const int count = static_cast<int>(random.bounded(1, cols - at + 1));
                    if (count >= cols) {
                        break;
                    }
                    m.removeCols(at, count);
                    for (QStringList& row : model) {
                        row.remove(at, count);
                    }
                    cols -= count;
                    break;
                }
                case 7: {
                    const int newRows = static_cast<int>(random.bounded(1, 7));
                    const int newCols = static_cast<int>(random.bounded(1, 7));
                    // The overlapping top-left block is kept and new cells are empty. For example,
                    // 3x4 to 2x6 keeps rows 0-1 with columns 0-3 and leaves columns 4-5 empty; the
                    // loop below mirrors this.
                    m.resizeKeeping(newRows, newCols);
                    Model resized = emptyModel(newRows, newCols);
                    for (int r = 0; r < std::min(rows, newRows); ++r) {
                        for (int c = 0; c < std::min(cols, newCols); ++c) {
                            resized[static_cast<std::size_t>(r)][c] =
                                model[static_cast<std::size_t>(r)][c];
                        }
                    }
                    model = resized;
                    rows = newRows;
                    cols = newCols;
                    break;
                }
                case 8: {
                    const int first = static_cast<int>(random.bounded(rows));
                    // count runs from 0 to rows - first, so the block never runs past the last
                    // row.
                    const int count = static_cast<int>(random.bounded(rows - first + 1));
                    std::vector<int> order(static_cast<std::size_t>(count));
                    std::iota(order.begin(), order.end(), 0);
                    std::shuffle(order.begin(), order.end(), random);
                    // order[i] is the old row, counted from first, that ends up at first + i. For
                    // example, first 1 with order {2,0,1} puts old rows 3, 1, 2 at rows 1, 2, 3.
                    m.arrangeRows(first, order);
                    // The model is copied first so every read sees the rows as they were before
                    // the rearrangement.
                    const Model before = model;
                    for (int i = 0; i < count; ++i) {
                        model[static_cast<std::size_t>(first + i)] =
                            before[static_cast<std::size_t>(first + order[i])];
                    }
                    break;
                }
                case 9: {
                    // Cells copied to and from another matrix: shared arena or not.
                    const int r = anyRow();
                    const int c = anyCol();
                    const int orow = static_cast<int>(random.bounded(3));
                    const int ocol = static_cast<int>(random.bounded(3));
                    if (random.bounded(2) == 0) {
                        // Copying goes in both directions. The expected value always comes from
                        // the source's model, which copyCell must reproduce whether or not the
                        // matrices share an arena.
                        other.copyCell(orow, ocol, m, r, c);
                        otherModel[static_cast<std::size_t>(orow)][ocol] =
                            model[static_cast<std::size_t>(r)][c];
                    } else {
                        m.copyCell(r, c, other, orow, ocol);
                        model[static_cast<std::size_t>(r)][c] =
                            otherModel[static_cast<std::size_t>(orow)][ocol];
                    }
                    break;
                }
                default:
                    // The copy must share cells rather than duplicate them, and no later step on m
                    // may reach it.
                    copies.emplace_back(m, model);
                    EXPECT_TRUE(copies.back().first.sharesCellsWith(m));
                    break;
            }
            // Shape and every cell are compared after each step, so a failure names the exact
            // round and step.
            ASSERT_EQ(m.rows(), rows);
            ASSERT_EQ(m.cols(), cols);
            ASSERT_EQ(contentsOf(m), model) << "round " << round << " step " << step;
        }
        ASSERT_EQ(contentsOf(other), otherModel);
        // Copies are checked only after all of the round's later changes to m, which is what copy
        // on write has to survive.
        for (const auto& [copy, expected] : copies) {
            ASSERT_EQ(contentsOf(copy), expected) << "a copy changed with its original";
        }
        // Every tenth round, starting with round 0, clearTexts must empty all cells while keeping
        // the shape.
        if (round % 10 == 0) {
            m.clearTexts();
            EXPECT_EQ(contentsOf(m), emptyModel(rows, cols));
        }
    }
}

TEST(TextMatrixTest, ACopyWithRoomToSpareSharesTheCellsUntilOneIsWritten) {
    TextMatrix grid(3, 3);
    grid.set(1, 1, QStringLiteral("kept"));
    TextMatrix copy = grid;
    // Growing the copy from 3x3 to 4x4 keeps the old text and leaves the new row and column empty.
    copy.resizeKeeping(4, 4);
    EXPECT_EQ(copy.at(1, 1), "kept");
    EXPECT_TRUE(copy.isEmpty(3, 3));
    copy.set(3, 3, QStringLiteral("new"));
    // A write into a new cell and an erase of a shared cell both leave grid's text and size
    // untouched.
    copy.set(1, 1, QString());
    EXPECT_EQ(grid.at(1, 1), "kept");
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(copy.at(3, 3), "new");
    // Sizing a matrix anew empties it.
    copy.resize(2, 2);
    EXPECT_TRUE(copy.isEmpty(1, 1));
}

// Texts written over and over leave old texts behind in the arena; the matrix moves its live
// texts to a fresh arena before the waste outgrows them.
TEST(TextMatrixTest, RewritingCellsKeepsTheArenaNearTheLiveTexts) {
    // 1000 cells of 90 x's plus the round number, rewritten 200 times. Each round replaces every
    // live text and leaves the old ones as waste.
    TextMatrix m(100, 10);
    const QString text(90, QChar(u'x'));
    for (int round = 0; round < 200; ++round) {
        for (int r = 0; r < 100; ++r) {
            for (int c = 0; c < 10; ++c) {
                m.set(r, c, text + QString::number(round));
            }
        }
        // The arena may hold at most twice the live text bytes plus 9 MiB (9 << 20). It is checked
        // after every round so that growth is caught when it happens.
        ASSERT_LE(m.arenaBytes(), 2 * m.textBytes() + (std::size_t{9} << 20));
    }
    // The last write survives any compaction.
    EXPECT_EQ(m.at(99, 9), text + QString::number(199));
}

}  // namespace
}  // namespace vorn
