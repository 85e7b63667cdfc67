/*
 * Reads a zip archive through its central directory and hands out each part as a streaming device.
 * ZipPackage's constructor finds the end record among the file's last bytes, checks the directory
 * it points to against the file, and records each entry's flags, method, sizes, checksum and
 * header offset under its name. open reads a part's local header to find where its bytes start and
 * builds a ZipPart, which copies stored bytes or inflates deflated ones piece by piece, keeping a
 * running CRC-32 and count of bytes produced. A part fails once its end shows a size or checksum
 * other than the directory's.
 */
#include "intake/zip_package.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace vorn {

namespace {

constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kLongestComment = 0xFFFF;
constexpr qint64 kDirectoryEntrySize = 46;
constexpr qint64 kLocalHeaderSize = 30;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr quint16 kEncrypted = 0x0001;
constexpr qint64 kInputPiece = 64 * 1024;

// Little-endian, as zip stores numbers; the caller must keep at + 1 (at + 3 for u32) inside bytes,
// since nothing here checks it.
quint16 u16(QByteArrayView bytes, qsizetype at) {
    return static_cast<quint16>(static_cast<unsigned char>(bytes[at]) |
                                static_cast<unsigned char>(bytes[at + 1]) << 8);
}

quint32 u32(QByteArrayView bytes, qsizetype at) {
    return static_cast<quint32>(u16(bytes, at)) | static_cast<quint32>(u16(bytes, at + 2)) << 16;
}

// Checks the bounds itself; the two bytes after "PK" tell which record starts there.
bool signatureAt(QByteArrayView bytes, qsizetype at, char kind, char version) {
    return at + 4 <= bytes.size() && bytes[at] == 'P' && bytes[at + 1] == 'K' &&
           bytes[at + 2] == kind && bytes[at + 3] == version;
}

}  // namespace

// -MAX_WBITS makes zlib read raw deflate data with no zlib header, the form zip stores. input
// keeps one piece of packed bytes between reads, as stream.next_in may still point into it.
struct ZipPart::Inflater {
    z_stream stream{};
    std::array<char, kInputPiece> input{};
    bool ready = false;

    Inflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (ready) {
            inflateEnd(&stream);
        }
    }
};

// The device is opened even when setup failed, so a damaged part is still an open device whose
// every read returns -1.
ZipPart::ZipPart(const QString& path, const Place& place)
    : file_(path), place_(place), packedLeft_(place.packedSize) {
    if (place_.method == kDeflated) {
        inflater_ = std::make_unique<Inflater>();
    }
    const bool ready = file_.open(QIODevice::ReadOnly) && file_.seek(place_.dataOffset) &&
                       (!inflater_ || inflater_->ready);
    damaged_ = !ready;
    QIODevice::open(QIODevice::ReadOnly);
}

ZipPart::~ZipPart() = default;

// Returns -1 so readers can return fail() directly as their result.
qint64 ZipPart::fail() {
    damaged_ = true;
    setErrorString(QStringLiteral("damaged zip part"));
    return -1;
}

// The part's bytes are all there: as many as promised, with the promised checksum.
bool ZipPart::finish() {
    finished_ = true;
    return produced_ == place_.unpackedSize && crc_ == place_.crc;
}

// The CRC and count take in every chunk; when a call reaches the end, both are compared with the
// directory's. Worked: a stream that ends after 90 of 100 promised bytes sets finished_ with
// produced_ 90 and fails.
qint64 ZipPart::readData(char* data, qint64 maxSize) {
    if (damaged_) {
        return -1;
    }
    if (finished_ || maxSize <= 0) {
        return 0;
    }
    const qint64 n =
        place_.method == kStored ? readStored(data, maxSize) : readDeflated(data, maxSize);
    if (n > 0) {
        crc_ = static_cast<quint32>(
            crc32(crc_, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(n)));
        produced_ += n;
    }
    if (n >= 0 && finished_ && !(produced_ == place_.unpackedSize && crc_ == place_.crc)) {
        return fail();
    }
    return n;
}

qint64 ZipPart::readStored(char* data, qint64 maxSize) {
    // packedLeft_ equals the unpacked size here, since open accepts stored parts only when both
    // sizes agree.
    const qint64 want = std::min(maxSize, packedLeft_);
    if (want == 0) {
        finished_ = true;
        return 0;
    }
    const qint64 got = file_.read(data, want);
    // A file that ends before the promised bytes fails rather than ending early.
    if (got <= 0) {
        return fail();
    }
    packedLeft_ -= got;
    finished_ = packedLeft_ == 0;
    return got;
}

qint64 ZipPart::readDeflated(char* data, qint64 maxSize) {
    z_stream& z = inflater_->stream;
    // One byte of room beyond the promised size shows a part that unpacks to more.
    const qint64 room =
        std::min<qint64>({maxSize, qint64{place_.unpackedSize} - produced_ + 1, qint64{1} << 30});
    z.next_out = reinterpret_cast<Bytef*>(data);
    z.avail_out = static_cast<uInt>(room);
    // Loops until inflate gives at least one byte or the stream ends, refilling input one piece at
    // a time.
    while (z.avail_out == static_cast<uInt>(room)) {
        if (z.avail_in == 0 && packedLeft_ > 0) {
            const qint64 got =
                file_.read(inflater_->input.data(), std::min<qint64>(kInputPiece, packedLeft_));
            if (got <= 0) {
                return fail();
            }
            packedLeft_ -= got;
            z.next_in = reinterpret_cast<Bytef*>(inflater_->input.data());
            z.avail_in = static_cast<uInt>(got);
        }
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            finished_ = true;
            break;
        }
        // Z_BUF_ERROR counts as failure too; all packed bytes used with no output and no stream
        // end means a truncated stream.
        if (result != Z_OK ||
            (z.avail_in == 0 && packedLeft_ == 0 && z.avail_out == static_cast<uInt>(room))) {
            return fail();
        }
    }
    const qint64 n = room - z.avail_out;
    if (produced_ + n > place_.unpackedSize) {
        return fail();
    }
    return n;
}

ZipPackage::ZipPackage(const QString& path) : path_(path) {
    QFile file(path);
    // status_ is the only result; open and readSmall work from entries_ whatever it says.
    status_ = file.open(QIODevice::ReadOnly) ? readDirectory(file) : Status::Unreadable;
}

ZipPackage::Status ZipPackage::readDirectory(QFile& file) {
    const qint64 size = file.size();
    if (size < kEndRecordSize) {
        return Status::NotZip;
    }
    // The end record lies within its own size plus the longest comment from the end. Worked: a
    // 1000-byte file gives tailStart 0.
    const qint64 tailStart = std::max<qint64>(0, size - kEndRecordSize - kLongestComment);
    if (!file.seek(tailStart)) {
        return Status::Unreadable;
    }
    const QByteArray tail = file.read(size - tailStart);
    qsizetype end = tail.size() - kEndRecordSize;
    // Scanning backward from the last possible place takes the record nearest the file's end.
    while (end >= 0 && !signatureAt(tail, end, 5, 6)) {
        --end;
    }
    if (end < 0) {
        return Status::NotZip;
    }
    const quint16 disk = u16(tail, end + 4);
    const quint16 directoryDisk = u16(tail, end + 6);
    const quint32 directorySize = u32(tail, end + 12);
    const quint32 directoryOffset = u32(tail, end + 16);
    const qint64 endOffset = tailStart + end;
    // Archives split over disks and ZIP64 archives (parts or archives beyond 4 GB) are not read.
    if (disk != 0 || directoryDisk != 0 || u16(tail, end + 10) == 0xFFFF ||
        directoryOffset == 0xFFFFFFFF || qint64{directoryOffset} + directorySize > endOffset) {
        return Status::Damaged;
    }
    // The checks above keep the directory ending no later than the end record.
    if (!file.seek(directoryOffset)) {
        return Status::Unreadable;
    }
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != static_cast<qsizetype>(directorySize)) {
        return Status::Damaged;
    }
    return readEntries(directory, directoryOffset) ? Status::Ok : Status::Damaged;
}

// Entries are 46 bytes plus their name, extra field and comment; for a repeated name the first
// entry is kept.
bool ZipPackage::readEntries(QByteArrayView directory, qint64 directoryOffset) {
    qsizetype at = 0;
    while (at < directory.size()) {
        if (at + kDirectoryEntrySize > directory.size() || !signatureAt(directory, at, 1, 2)) {
            return false;
        }
        Entry entry;
        entry.flags = u16(directory, at + 8);
        entry.method = u16(directory, at + 10);
        entry.crc = u32(directory, at + 16);
        entry.packedSize = u32(directory, at + 20);
        entry.unpackedSize = u32(directory, at + 24);
        const qsizetype nameLength = u16(directory, at + 28);
        const qsizetype extraLength = u16(directory, at + 30);
        const qsizetype commentLength = u16(directory, at + 32);
        entry.headerOffset = u32(directory, at + 42);
        const qsizetype next = at + kDirectoryEntrySize + nameLength + extraLength + commentLength;
        // The part's header and bytes lie before the directory.
        if (next > directory.size() ||
            qint64{entry.headerOffset} + kLocalHeaderSize + entry.packedSize > directoryOffset) {
            return false;
        }
        const QByteArray name =
            directory.sliced(at + kDirectoryEntrySize, nameLength).toByteArray();
        if (!entries_.contains(name)) {
            entries_.insert(name, entry);
        }
        at = next;
    }
    return true;
}

ZipPackage::Part ZipPackage::open(QByteArrayView name) const {
    const auto found = entries_.constFind(name.toByteArray());
    if (found == entries_.constEnd()) {
        return {PartStatus::Missing, nullptr};
    }
    const Entry& entry = *found;
    if (entry.unpackedSize > kMaxPartBytes) {
        return {PartStatus::TooLarge, nullptr};
    }
    // Encrypted parts and methods other than stored and deflated are refused.
    const bool readable = (entry.flags & kEncrypted) == 0 &&
                          (entry.method == kDeflated ||
                           (entry.method == kStored && entry.packedSize == entry.unpackedSize));
    QFile file(path_);
    if (!readable || !file.open(QIODevice::ReadOnly) || !file.seek(entry.headerOffset)) {
        return {PartStatus::Damaged, nullptr};
    }
    const QByteArray header = file.read(kLocalHeaderSize);
    if (header.size() != kLocalHeaderSize || !signatureAt(header, 0, 3, 4)) {
        return {PartStatus::Damaged, nullptr};
    }
    ZipPart::Place place;
    // The local header's own name and extra lengths are used, as they may differ from the
    // directory's. Worked: header at 0 with a 19-byte name and no extra gives data at 49.
    place.dataOffset =
        qint64{entry.headerOffset} + kLocalHeaderSize + u16(header, 26) + u16(header, 28);
    if (place.dataOffset + entry.packedSize > file.size()) {
        return {PartStatus::Damaged, nullptr};
    }
    place.method = entry.method;
    place.crc = entry.crc;
    place.packedSize = entry.packedSize;
    place.unpackedSize = entry.unpackedSize;
    auto device = std::make_unique<ZipPart>(path_, place);
    if (device->damaged()) {
        return {PartStatus::Damaged, nullptr};
    }
    return {PartStatus::Ok, std::move(device)};
}

std::optional<QByteArray> ZipPackage::readSmall(QByteArrayView name, qint64 maxBytes) const {
    const auto found = entries_.constFind(name.toByteArray());
    // The size is checked before opening, so a part over maxBytes is never read.
    if (found == entries_.constEnd() || found->unpackedSize > maxBytes) {
        return std::nullopt;
    }
    Part part = open(name);
    if (part.status != PartStatus::Ok) {
        return std::nullopt;
    }
    QByteArray bytes = part.device->readAll();
    // readAll returns what it read before a failure, so damage is checked on the device.
    if (part.device->damaged()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vorn
