// The CSV reader's memory grows in step with what it reads, whatever the shape of the text: the
// peak of the bytes it holds for ten times the input is about ten times the peak for the input,
// never a square of it. Bytes are counted through the global allocation functions, which this
// binary alone replaces.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "intake/csv_reader.h"

namespace {

std::atomic<long long> held{0};
std::atomic<long long> peak{0};

void* counted(std::size_t size) {
    // The size goes in front of the block so that delete knows what it gives back.
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block) {
        throw std::bad_alloc();
    }
    *block = size;
    const long long now = held += static_cast<long long>(size);
    long long seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void uncounted(void* p) {
    if (!p) {
        return;
    }
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    held -= static_cast<long long>(*block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace vorn {
namespace {

// The most bytes held at once while the text is read and the table made, beyond what was held
// before; `cells` receives the table's rows times columns.
long long peakWhileReading(const QByteArray& text, const CsvReader::ColumnChoice& choice,
                           long long& cells) {
    const long long before = held.load();
    peak = before;
    {
        CsvReader reader;
        if (choice) {
            reader.chooseColumns(choice);
        }
        for (qsizetype at = 0; at < text.size(); at += 1 << 20) {
            reader.feed(
                QByteArrayView(text).sliced(at, std::min<qsizetype>(1 << 20, text.size() - at)));
        }
        const TableRead read = reader.finish();
        EXPECT_TRUE(read.table) << read.problem.toStdString();
        cells = read.table ? 1LL * read.table->rows() * read.table->cols() : 0;
    }
    return peak.load() - before;
}

TEST(CsvReaderAllocationTest, GrowsLinearlyWhateverTheShape) {
    struct Shape {
        const char* name;
        std::function<QByteArray(int)> text;  // a text of n units
        CsvReader::ColumnChoice choice;
    };
    const Shape shapes[] = {
        {"one field a line", [](int n) { return QByteArray("value\n").repeated(n); }, {}},
        {"ten fields a line",
         [](int n) { return QByteArray("a,bb,1.5,\"x, y\",,f,g,h,i,j\r\n").repeated(n); },
         {}},
        {"one line of many fields", [](int n) { return QByteArray("v,").repeated(n) + "\n"; }, {}},
        {"long lines, then one wider",
         [](int n) {
             return QByteArray("a,b\n").repeated(n) + QByteArray("c,").repeated(40) + "\n";
         },
         {}},
        {"one field picked of ten",
         [](int n) { return "id,a,b,c\n" + QByteArray("r,1,22,333\n").repeated(n); },
         [](const QStringList&) {
             return std::vector<int>{-1, 2};
         }},
    };
    constexpr int kSmall = 20000;
    for (const Shape& shape : shapes) {
        const QByteArray small = shape.text(kSmall);
        const QByteArray large = shape.text(10 * kSmall);
        long long cells = 0;
        const long long smallPeak = peakWhileReading(small, shape.choice, cells);
        const long long largePeak = peakWhileReading(large, shape.choice, cells);
        EXPECT_LE(largePeak, 13 * smallPeak)
            << shape.name << ": " << smallPeak << " bytes for " << small.size() << ", " << largePeak
            << " for " << large.size();
        // A text takes a few times its bytes at most, and every cell of the rectangle the lines
        // make (short lines padded with empty cells) an 8-byte handle, held at most three times
        // over while the table grows.
        EXPECT_LE(largePeak, 8 * large.size() + 3 * 8 * cells) << shape.name;
    }
}

}  // namespace
}  // namespace vorn
