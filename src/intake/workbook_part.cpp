/*
 * Opens XML parts of a zip workbook as streaming readers and maps the package's part statuses onto
 * WorkbookFault. As a result, the Xlsx and Ods readers see only Damaged or TooLarge from a part.
 */
#include "intake/workbook_part.h"

namespace vorn {

namespace {

// A missing part counts as Damaged, since the constructor is for parts the workbook must have;
// optional checks contains before opening.
ZipPackage::Part openPart(const ZipPackage& package, QByteArrayView name) {
    ZipPackage::Part part = package.open(name);
    switch (part.status) {
        case ZipPackage::PartStatus::Ok:
            return part;
        case ZipPackage::PartStatus::TooLarge:
            throw WorkbookFault{WorkbookFault::Kind::TooLarge};
        case ZipPackage::PartStatus::Missing:
        case ZipPackage::PartStatus::Damaged:
            break;
    }
    throw WorkbookFault{WorkbookFault::Kind::Damaged};
}

}  // namespace

// device_ is declared before xml_, so it has been moved in and is valid when xml_ is built on its
// pointer.
XmlPart::XmlPart(ZipPackage::Part part) : device_(std::move(part.device)), xml_(device_.get()) {}

XmlPart::XmlPart(const ZipPackage& package, QByteArrayView name)
    : XmlPart(openPart(package, name)) {}

std::unique_ptr<XmlPart> XmlPart::optional(const ZipPackage& package, QByteArrayView name) {
    if (!package.contains(name)) {
        return nullptr;
    }
    return std::unique_ptr<XmlPart>(new XmlPart(openPart(package, name)));
}

void XmlPart::finish() const {
    // The device check catches parts whose bytes failed to unpack even when the XML read up to
    // that point parsed.
    if (xml_.hasError() || device_->damaged()) {
        throw WorkbookFault{WorkbookFault::Kind::Damaged};
    }
}

QStringView attributeValue(const QXmlStreamAttributes& attributes, QStringView name,
                           QStringView ns) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        // The first attribute matching both name and namespace wins.
        if (attribute.name() == name && attribute.namespaceUri() == ns) {
            return attribute.value();
        }
    }
    return {};
}

}  // namespace vorn
