#pragma once

#include <QByteArrayView>
#include <QXmlStreamReader>
#include <memory>

#include "intake/zip_package.h"

namespace vorn {

// Why a workbook cannot be read. Raised inside the readers, it becomes the user's sentence
// where the file is named.
struct WorkbookFault {
    enum class Kind {
        NotWorkbook,  // some other kind of file
        Damaged,      // a workbook whose parts cannot be read whole
        TooLarge,     // a part beyond what is unpacked, or more texts than a sheet can hold
        Encrypted,    // protected by a password
        NoSheet,      // no sheet of the asked number
    };
    Kind kind;
};

// More sheets, or more parts tied to the workbook, than any program makes: a damaged or hostile
// file, refused before its list takes memory.
constexpr int kMaxWorkbookSheets = 1 << 16;

// An XML part of a zip workbook, read as a stream. finish() raises Damaged when the XML was not
// well formed or the part's bytes did not unpack; call it after the reading loop, which ends at
// the first error.
class XmlPart {
public:
    // Raises Damaged when the part is missing and TooLarge when it is beyond the unpacked limit.
    XmlPart(const ZipPackage& package, QByteArrayView name);
    // A part that may be absent (the shared texts, the styles): nothing to read then.
    static std::unique_ptr<XmlPart> optional(const ZipPackage& package, QByteArrayView name);

    QXmlStreamReader& xml() { return xml_; }
    void finish() const;

private:
    explicit XmlPart(ZipPackage::Part part);

    std::unique_ptr<ZipPart> device_;
    QXmlStreamReader xml_;
};

// An attribute's value by its name and namespace (none by default), whatever prefix the document
// gives the namespace; empty when the element has no such attribute.
QStringView attributeValue(const QXmlStreamAttributes& attributes, QStringView name,
                           QStringView ns = {});

}  // namespace vorn
