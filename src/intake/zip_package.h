#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

namespace vorn {

// One part of a zip archive, unpacked as it is read: a sequential device that never holds more
// than a piece of the part. Reading past what the archive's directory promised, or meeting
// bytes that do not unpack or do not match the part's checksum, fails (read() returns -1) and
// sets damaged().
class ZipPart : public QIODevice {
public:
    struct Place {
        qint64 dataOffset = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 packedSize = 0;
        quint32 unpackedSize = 0;
    };

    ZipPart(const QString& path, const Place& place);
    ~ZipPart() override;

    bool isSequential() const override { return true; }
    bool damaged() const { return damaged_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Inflater;
    qint64 fail();
    qint64 readStored(char* data, qint64 maxSize);
    qint64 readDeflated(char* data, qint64 maxSize);
    bool finish();

    QFile file_;
    Place place_;
    std::unique_ptr<Inflater> inflater_;
    qint64 packedLeft_ = 0;
    qint64 produced_ = 0;
    quint32 crc_ = 0;
    bool finished_ = false;
    bool damaged_ = false;
};

// A zip archive, the container of .xlsx and .ods workbooks, read part by part.
//
// Only what the archive's central directory says is used, and only after it was checked
// against the file: every part must lie inside the file, and a part is unpacked as a stream,
// never beyond the size its directory entry declares (at most kMaxPartBytes). A zip bomb or a
// lying directory therefore costs no memory, and no more time than the size it declares.
class ZipPackage {
public:
    enum class Status {
        Ok,
        Unreadable,  // the file cannot be opened for reading
        NotZip,      // no zip directory at the end of the file
        Damaged,     // a directory that contradicts the file, or a kind of zip not read here
    };

    // The largest part unpacked. A sheet whose XML is larger holds more cells than a matrix can
    // (at about 50 bytes a cell, over 20 million), so nothing a matrix could show is lost.
    static constexpr qint64 kMaxPartBytes = qint64{1} << 30;

    enum class PartStatus { Ok, Missing, TooLarge, Damaged };
    struct Part {
        PartStatus status = PartStatus::Missing;
        std::unique_ptr<ZipPart> device;  // open for reading when status is Ok
    };

    explicit ZipPackage(const QString& path);

    Status status() const { return status_; }
    bool contains(QByteArrayView name) const { return entries_.contains(name.toByteArray()); }

    Part open(QByteArrayView name) const;
    // A small part whole, or nothing when it is missing, damaged or larger than maxBytes.
    std::optional<QByteArray> readSmall(QByteArrayView name, qint64 maxBytes) const;

private:
    struct Entry {
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 packedSize = 0;
        quint32 unpackedSize = 0;
        quint32 headerOffset = 0;
    };

    Status readDirectory(QFile& file);
    bool readEntries(QByteArrayView directory, qint64 directoryOffset);

    QString path_;
    Status status_ = Status::Ok;
    QHash<QByteArray, Entry> entries_;
};

}  // namespace vorn
