#include "workspace/text_matrix.h"

#include <QLatin1StringView>
#include <QUtf8StringView>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace vorn {

// Append-only storage of encoded texts in large chunks. A text, once written, never moves and
// never changes, so any number of matrices can hold handles into one arena.
//
// A handle is (chunk index + 1) << 32 | offset of the text's header in the chunk. The header:
//   0x01..0x7F       Latin-1 text of that many characters follows
//   0xFE + u32 n     Latin-1 text of n characters follows
//   0x80..0xBF       UTF-16 text of (header - 0x80) units follows, 2-aligned
//   0xFF + u32 n     UTF-16 text of n units follows, 2-aligned
// A pad byte before a UTF-16 header keeps its units aligned.
class TextArena {
public:
    using Handle = std::uint64_t;

    // Chunks are allocated as needed, the first small and each next one twice as large up to
    // this size, so the many small grids of the windows do not each hold a megabyte; texts larger
    // than a quarter of it get a chunk of their own, so little is wasted at a chunk's end.
    static constexpr std::size_t kFirstChunkBytes = std::size_t{4} << 10;
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
    static constexpr std::size_t kOwnChunkBytes = kChunkBytes / 4;

    // Appends a text that is not empty; `bytes` receives what it takes.
    Handle append(QAnyStringView text, std::size_t& bytes) {
        return text.visit([&](auto view) { return appendView(view, bytes); });
    }

    const char* header(Handle h) const {
        return chunks_[static_cast<std::size_t>((h >> 32) - 1)].get() + (h & 0xFFFFFFFFu);
    }

    QAnyStringView view(Handle h) const { return textAt(header(h)); }

    // Where each chunk starts; chunks never move or go while the arena lives.
    std::vector<const char*> chunkStarts() const {
        std::vector<const char*> starts;
        starts.reserve(chunks_.size());
        for (const auto& chunk : chunks_) {
            starts.push_back(chunk.get());
        }
        return starts;
    }

    // The text whose header starts at p.
    static QAnyStringView textAt(const char* p) {
        const auto lead = static_cast<unsigned char>(p[0]);
        if (lead < 0x80) {
            return QLatin1StringView(p + 1, lead);
        }
        if (lead <= 0xBF) {
            return QStringView(reinterpret_cast<const char16_t*>(p + 1), lead - 0x80);
        }
        std::uint32_t n = 0;
        std::memcpy(&n, p + 1, sizeof n);
        if (lead == 0xFE) {
            return QLatin1StringView(p + 5, static_cast<qsizetype>(n));
        }
        return QStringView(reinterpret_cast<const char16_t*>(p + 5), static_cast<qsizetype>(n));
    }

    // What a stored text takes, header included (a pad byte is not counted).
    static std::size_t storedBytes(const char* p) {
        const auto lead = static_cast<unsigned char>(p[0]);
        if (lead < 0x80) {
            return 1 + lead;
        }
        if (lead <= 0xBF) {
            return 1 + 2 * std::size_t{static_cast<unsigned>(lead - 0x80)};
        }
        std::uint32_t n = 0;
        std::memcpy(&n, p + 1, sizeof n);
        return 5 + (lead == 0xFE ? std::size_t{n} : 2 * std::size_t{n});
    }

    // Bytes appended so far (the chunks' unused ends not counted).
    std::size_t bytes() const { return bytes_; }

private:
    Handle appendView(QLatin1StringView text, std::size_t& bytes) {
        const auto n = static_cast<std::size_t>(text.size());
        if (n < 0x80 && current_ >= 0 && used_ + n + 1 <= capacity_) {
            // Most texts of a matrix: short, one byte a character. A loader appends millions.
            char* to = currentStart_ + used_;
            *to = static_cast<char>(n);
            std::memcpy(to + 1, text.data(), n);
            last_ = (static_cast<Handle>(current_ + 1) << 32) | used_;
            used_ += n + 1;
            bytes_ += n + 1;
            bytes = n + 1;
            return last_;
        }
        char* to = place(latinHeader(n) + n, latinHeader(n), false, bytes);
        to = writeLatinHeader(to, n);
        std::memcpy(to, text.data(), n);
        return last_;
    }

    Handle appendView(QStringView text, std::size_t& bytes) {
        const char16_t* units = text.utf16();
        const auto n = static_cast<std::size_t>(text.size());
        const bool latin = std::all_of(units, units + n, [](char16_t u) { return u < 0x100; });
        if (latin) {
            char* to = place(latinHeader(n) + n, latinHeader(n), false, bytes);
            to = writeLatinHeader(to, n);
            for (std::size_t i = 0; i < n; ++i) {
                to[i] = static_cast<char>(units[i]);
            }
            return last_;
        }
        const std::size_t head = n < 64 ? 1 : 5;
        char* to = place(head + 2 * n, head, true, bytes);
        if (head == 1) {
            *to++ = static_cast<char>(0x80 + n);
        } else {
            *to++ = static_cast<char>(0xFF);
            const auto n32 = static_cast<std::uint32_t>(n);
            std::memcpy(to, &n32, sizeof n32);
            to += 4;
        }
        std::memcpy(to, units, 2 * n);
        return last_;
    }

    Handle appendView(QUtf8StringView text, std::size_t& bytes) {
        const char* data = text.data();
        const auto n = static_cast<std::size_t>(text.size());
        if (std::all_of(data, data + n,
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            return appendView(QLatin1StringView(data, static_cast<qsizetype>(n)), bytes);
        }
        const QString decoded = text.toString();
        return appendView(QStringView(decoded), bytes);
    }

    static std::size_t latinHeader(std::size_t n) { return n < 0x80 ? 1 : 5; }

    static char* writeLatinHeader(char* to, std::size_t n) {
        if (n < 0x80) {
            *to++ = static_cast<char>(n);
            return to;
        }
        *to++ = static_cast<char>(0xFE);
        const auto n32 = static_cast<std::uint32_t>(n);
        std::memcpy(to, &n32, sizeof n32);
        return to + 4;
    }

    // Room for `size` bytes of header (`head` of them) and text; sets last_ to their handle.
    // The units of a UTF-16 text must start at an even offset, so a pad byte may come first.
    char* place(std::size_t size, std::size_t head, bool utf16, std::size_t& bytes) {
        if (size > 0xFFFFFFF0u) {
            throw std::length_error("text too long for a cell");
        }
        bytes = size;
        bytes_ += size;
        const std::size_t pad = utf16 && head % 2 == 1 ? 1 : 0;
        if (size > kOwnChunkBytes) {
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(size + pad));
            last_ = (static_cast<Handle>(chunks_.size()) << 32) | pad;
            return chunks_.back().get() + pad;
        }
        std::size_t offset = used_;
        if (utf16 && (offset + head) % 2 != 0) {
            ++offset;
        }
        if (current_ < 0 || offset + size > capacity_) {
            capacity_ = capacity_ == 0 ? kFirstChunkBytes : std::min(2 * capacity_, kChunkBytes);
            while (capacity_ < size + pad) {
                capacity_ *= 2;
            }
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
            current_ = static_cast<long long>(chunks_.size()) - 1;
            currentStart_ = chunks_.back().get();
            offset = pad;
        }
        used_ = offset + size;
        last_ = (static_cast<Handle>(current_ + 1) << 32) | offset;
        return chunks_[static_cast<std::size_t>(current_)].get() + offset;
    }

    std::vector<std::unique_ptr<char[]>> chunks_;
    long long current_ = -1;  // the chunk being filled
    char* currentStart_ = nullptr;
    std::size_t used_ = 0;      // bytes used in it
    std::size_t capacity_ = 0;  // its size
    std::size_t bytes_ = 0;
    Handle last_ = 0;
};

namespace {

// A matrix whose arena holds this much more than its own texts copies its texts into a fresh
// arena on its next write: edits never let the arena grow beyond about twice the live texts.
constexpr std::size_t kArenaSlack = std::size_t{8} << 20;

std::size_t cellCount(int rows, int cols) {
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

}  // namespace

TextMatrix::TextMatrix() = default;

TextMatrix::TextMatrix(int rows, int cols) {
    resize(rows, cols);
}

TextMatrix::~TextMatrix() = default;
TextMatrix::TextMatrix(const TextMatrix& other) = default;
TextMatrix& TextMatrix::operator=(const TextMatrix& other) = default;

TextMatrix::TextMatrix(TextMatrix&& other) noexcept
    : rows_(std::exchange(other.rows_, 0)),
      cols_(std::exchange(other.cols_, 0)),
      storedRows_(std::exchange(other.storedRows_, 0)),
      storedCols_(std::exchange(other.storedCols_, 0)),
      cells_(std::move(other.cells_)),
      arena_(std::move(other.arena_)),
      liveBytes_(std::exchange(other.liveBytes_, 0)) {}

TextMatrix& TextMatrix::operator=(TextMatrix&& other) noexcept {
    if (this != &other) {
        rows_ = std::exchange(other.rows_, 0);
        cols_ = std::exchange(other.cols_, 0);
        storedRows_ = std::exchange(other.storedRows_, 0);
        storedCols_ = std::exchange(other.storedCols_, 0);
        cells_ = std::move(other.cells_);
        arena_ = std::move(other.arena_);
        liveBytes_ = std::exchange(other.liveBytes_, 0);
    }
    return *this;
}

void TextMatrix::resize(int rows, int cols) {
    rows_ = std::max(rows, 0);
    cols_ = std::max(cols, 0);
    // Nothing is allocated for empty cells: the handles come with the first write.
    storedRows_ = 0;
    storedCols_ = 0;
    cells_.reset();
    arena_.reset();
    liveBytes_ = 0;
}

void TextMatrix::resizeKeeping(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows >= storedRows_ && cols >= storedCols_) {
        // Only the size grows; the held cells stay shared.
        rows_ = rows;
        cols_ = cols;
        return;
    }
    // Cells go: keep the common rectangle.
    const int keepRows = std::min(rows, storedRows_);
    const int keepCols = std::min(cols, storedCols_);
    auto cells = std::make_shared<std::vector<Handle>>(cellCount(keepRows, keepCols));
    std::size_t live = 0;
    for (int r = 0; r < storedRows_; ++r) {
        for (int c = 0; c < storedCols_; ++c) {
            const Handle h = (*cells_)[cellCount(r, storedCols_) + static_cast<std::size_t>(c)];
            if (h == 0) {
                continue;
            }
            if (r < keepRows && c < keepCols) {
                (*cells)[cellCount(r, keepCols) + static_cast<std::size_t>(c)] = h;
                live += TextArena::storedBytes(arena_->header(h));
            }
        }
    }
    cells_ = std::move(cells);
    storedRows_ = keepRows;
    storedCols_ = keepCols;
    rows_ = rows;
    cols_ = cols;
    liveBytes_ = live;
}

std::size_t TextMatrix::arenaBytes() const {
    return arena_ ? arena_->bytes() : 0;
}

const QString TextMatrix::at(int row, int col) const {
    const Handle h = handle(row, col);
    return h == 0 ? QString() : arena_->view(h).toString();
}

QAnyStringView TextMatrix::view(int row, int col) const {
    const Handle h = handle(row, col);
    return h == 0 ? QAnyStringView() : arena_->view(h);
}

FrozenTexts TextMatrix::frozen() const {
    FrozenTexts frozen;
    frozen.rows_ = rows_;
    frozen.cols_ = cols_;
    frozen.storedRows_ = storedRows_;
    frozen.storedCols_ = storedCols_;
    frozen.cells_ = cells_;
    frozen.arena_ = arena_;
    if (arena_) {
        frozen.chunkStarts_ = arena_->chunkStarts();
    }
    return frozen;
}

QAnyStringView FrozenTexts::view(int row, int col) const {
    if (row >= storedRows_ || col >= storedCols_) {
        return {};
    }
    const std::uint64_t h =
        (*cells_)[static_cast<std::size_t>(row) * static_cast<std::size_t>(storedCols_) +
                  static_cast<std::size_t>(col)];
    if (h == 0) {
        return {};
    }
    return TextArena::textAt(chunkStarts_[static_cast<std::size_t>((h >> 32) - 1)] +
                             (h & 0xFFFFFFFFu));
}

TextArena& TextMatrix::arena() {
    if (!arena_) {
        arena_ = std::make_shared<TextArena>();
    }
    return *arena_;
}

void TextMatrix::makeOwnCells() {
    if (cells_ && cells_.use_count() > 1) {
        cells_ = std::make_shared<std::vector<Handle>>(*cells_);
    }
}

void TextMatrix::materialize() {
    if (storedRows_ == rows_ && storedCols_ == cols_ && cells_) {
        makeOwnCells();
        return;
    }
    auto cells = std::make_shared<std::vector<Handle>>(cellCount(rows_, cols_));
    for (int r = 0; r < storedRows_; ++r) {
        std::copy_n(cells_->begin() + static_cast<std::ptrdiff_t>(cellCount(r, storedCols_)),
                    storedCols_, cells->begin() + static_cast<std::ptrdiff_t>(cellCount(r, cols_)));
    }
    cells_ = std::move(cells);
    storedRows_ = rows_;
    storedCols_ = cols_;
}

TextMatrix::Handle& TextMatrix::writable(int row, int col) {
    if (row >= storedRows_ || col >= storedCols_ || !cells_ || cells_.use_count() > 1) {
        materialize();
    }
    return (*cells_)[cellCount(row, storedCols_) + static_cast<std::size_t>(col)];
}

void TextMatrix::set(int row, int col, QAnyStringView text) {
    if (text.isEmpty()) {
        if (handle(row, col) != 0) {
            setHandle(row, col, 0, 0);
        }
        return;
    }
    std::size_t bytes = 0;
    // The arena is reached before the handle: a compaction may replace both.
    if (!arena_) {
        arena_ = std::make_shared<TextArena>();
    } else if (arena_->bytes() > 2 * liveBytes_ + kArenaSlack) {
        compactIfWasteful();
    }
    const Handle h = arena_->append(text, bytes);
    // A cell of the own, full-size plane (a loader's case) is written in place.
    if (row < storedRows_ && col < storedCols_ && cells_.use_count() == 1) {
        Handle& cell = (*cells_)[cellCount(row, storedCols_) + static_cast<std::size_t>(col)];
        if (cell != 0) {
            liveBytes_ -= TextArena::storedBytes(arena_->header(cell));
        }
        cell = h;
        liveBytes_ += bytes;
        return;
    }
    setHandle(row, col, h, bytes);
}

void TextMatrix::setHandle(int row, int col, Handle h, std::size_t bytes) {
    Handle& cell = writable(row, col);
    if (cell != 0) {
        liveBytes_ -= TextArena::storedBytes(arena_->header(cell));
    }
    cell = h;
    liveBytes_ += bytes;
}

void TextMatrix::copyCell(int row, int col, const TextMatrix& from, int fromRow, int fromCol) {
    const Handle h = from.handle(fromRow, fromCol);
    if (h == 0) {
        set(row, col, QAnyStringView());
        return;
    }
    if (liveBytes_ == 0) {
        // A matrix with no text yet joins the source's arena.
        arena_ = from.arena_;
    }
    if (arena_ == from.arena_) {
        setHandle(row, col, h, TextArena::storedBytes(arena_->header(h)));
        return;
    }
    // Another arena: the text is copied (read before anything here can change).
    const QString text = from.arena_->view(h).toString();
    set(row, col, text);
}

void TextMatrix::clearTexts() {
    const int rows = rows_;
    const int cols = cols_;
    resize(rows, cols);
}

void TextMatrix::compactIfWasteful() {
    if (!arena_ || arena_->bytes() <= 2 * liveBytes_ + kArenaSlack) {
        return;
    }
    auto fresh = std::make_shared<TextArena>();
    auto cells = std::make_shared<std::vector<Handle>>(cellCount(storedRows_, storedCols_));
    std::size_t live = 0;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const Handle h = (*cells_)[i];
        if (h != 0) {
            std::size_t bytes = 0;
            (*cells)[i] = fresh->append(arena_->view(h), bytes);
            live += bytes;
        }
    }
    cells_ = std::move(cells);
    arena_ = std::move(fresh);
    liveBytes_ = live;
}

void TextMatrix::insertRows(int at, int count) {
    if (count <= 0) {
        return;
    }
    rows_ += count;
    if (at >= storedRows_) {
        return;  // beyond the held cells: they read empty already
    }
    makeOwnCells();
    auto& cells = *cells_;
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(cellCount(at, storedCols_)),
                 cellCount(count, storedCols_), Handle{0});
    storedRows_ += count;
}

void TextMatrix::removeRows(int at, int count) {
    if (count <= 0) {
        return;
    }
    rows_ -= count;
    if (at >= storedRows_) {
        return;
    }
    const int gone = std::min(count, storedRows_ - at);
    makeOwnCells();
    auto& cells = *cells_;
    const auto first = cells.begin() + static_cast<std::ptrdiff_t>(cellCount(at, storedCols_));
    const auto last = first + static_cast<std::ptrdiff_t>(cellCount(gone, storedCols_));
    for (auto it = first; it != last; ++it) {
        if (*it != 0) {
            liveBytes_ -= TextArena::storedBytes(arena_->header(*it));
        }
    }
    cells.erase(first, last);
    storedRows_ -= gone;
}

void TextMatrix::insertCols(int at, int count) {
    if (count <= 0) {
        return;
    }
    cols_ += count;
    if (at >= storedCols_) {
        return;
    }
    const int newCols = storedCols_ + count;
    auto cells = std::make_shared<std::vector<Handle>>(cellCount(storedRows_, newCols));
    for (int r = 0; r < storedRows_; ++r) {
        const auto from = cells_->begin() + static_cast<std::ptrdiff_t>(cellCount(r, storedCols_));
        const auto to = cells->begin() + static_cast<std::ptrdiff_t>(cellCount(r, newCols));
        std::copy_n(from, at, to);
        std::copy(from + at, from + storedCols_, to + at + count);
    }
    cells_ = std::move(cells);
    storedCols_ = newCols;
}

void TextMatrix::removeCols(int at, int count) {
    if (count <= 0) {
        return;
    }
    cols_ -= count;
    if (at >= storedCols_) {
        return;
    }
    const int gone = std::min(count, storedCols_ - at);
    const int newCols = storedCols_ - gone;
    auto cells = std::make_shared<std::vector<Handle>>(cellCount(storedRows_, newCols));
    for (int r = 0; r < storedRows_; ++r) {
        const auto from = cells_->begin() + static_cast<std::ptrdiff_t>(cellCount(r, storedCols_));
        const auto to = cells->begin() + static_cast<std::ptrdiff_t>(cellCount(r, newCols));
        std::copy_n(from, at, to);
        for (int c = at; c < at + gone; ++c) {
            if (from[c] != 0) {
                liveBytes_ -= TextArena::storedBytes(arena_->header(from[c]));
            }
        }
        std::copy(from + at + gone, from + storedCols_, to + at);
    }
    cells_ = std::move(cells);
    storedCols_ = newCols;
}

void TextMatrix::arrangeRows(int first, std::span<const int> order) {
    const auto count = static_cast<int>(order.size());
    if (count == 0 || first >= storedRows_) {
        return;
    }
    // Rows beyond the held ones are empty; hold them all so every row can move.
    if (first + count > storedRows_) {
        materialize();
    }
    const auto width = static_cast<std::size_t>(storedCols_);
    auto cells = std::make_shared<std::vector<Handle>>(cells_->size());
    const auto begin = cells_->begin();
    // Rows before and after the range stay.
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(cellCount(first, storedCols_)),
              cells->begin());
    std::copy(begin + static_cast<std::ptrdiff_t>(cellCount(first + count, storedCols_)),
              cells_->end(),
              cells->begin() + static_cast<std::ptrdiff_t>(cellCount(first + count, storedCols_)));
    for (int i = 0; i < count; ++i) {
        const auto from =
            begin + static_cast<std::ptrdiff_t>(cellCount(first + order[i], storedCols_));
        std::copy_n(
            from, width,
            cells->begin() + static_cast<std::ptrdiff_t>(cellCount(first + i, storedCols_)));
    }
    cells_ = std::move(cells);
}

}  // namespace vorn
