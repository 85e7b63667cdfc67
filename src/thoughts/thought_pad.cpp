/*
 * Carries out the Thought Pad's commands and the search window's commands without touching any
 * widget. Each function takes the Services for message boxes and printing, the ThoughtFolder for
 * reading and writing thought files, and where needed a list of thought names with a selected
 * index. A failure is reported in a message box and answered with an empty optional or an early
 * return, so a caller updates its widgets only when a value comes back. The search side turns the
 * recall list into date keys, checks a query's range with thoughtRange and hands that range to
 * findThoughts.
 */
#include "thoughts/thought_pad.h"

#include <QDir>

#include "thoughts/thought_folder.h"
#include "workspace/printer.h"
#include "workspace/services.h"
#include "workspace/sorted_list.h"

namespace vorn {

namespace {

// Title shared by the recall commands' boxes for selection and file errors.
const QString kSelectAndRetry = QStringLiteral("Select and retry");

// One message covers both an out-of-range index and a thought file that cannot be read, so the
// user sees the same box in either case.
void nothingSelected(Services& services) {
    services.msgBox(QStringLiteral(" Nothing has been selected"), Buttons::Ok, Icon::None,
                    kSelectAndRetry);
}

// Rejects -1 (no selection) and any index past the end, so list[selected] is only reached with a
// valid row; on an empty list every index is rejected.
bool isSelected(const QStringList& list, qsizetype selected) {
    return selected >= 0 && selected < list.size();
}

// The header carries the thought's date key in 14-point italics and ends in its own CR LF. After
// it, italics are switched off but the size stays at 14 for every body line.
void printLines(Printer& printer, const QString& name, const QStringList& lines) {
    PrintFont font = printer.font();
    font.italic = true;
    font.size = 14;
    printer.setFont(font);
    printer.printLine(QStringLiteral("            This thought/note was saved on:  ") +
                      dateKey(name) + QStringLiteral("\r\n"));
    font.italic = false;
    printer.setFont(font);
    for (const QString& line : lines) {
        printer.printLine(line);
    }
}

}  // namespace

namespace ThoughtPad {

// Fixed help text placed in the pad at startup; its lines are separated by CR LF, like those of
// shown thoughts.
QString initialText() {
    return QStringLiteral(
        "Enter anything that should be remembered such as:\r\nBirthdays\r\nAnniverseries\r\n"
        "Business notes\r\nAppointments and so on.\r\nSave that thought then you can use\r\n"
        "the Find Command after recalling alll past thoughts\r\n"
        "Target off a key word such as Birthday!\r\n");
}

std::optional<QString> save(Services& services, const ThoughtFolder& folder, const QString& text,
                            const QDateTime& now) {
    // The folder chooses the file name from now; an empty optional means nothing was written, and
    // the text stays with the caller.
    std::optional<QString> name = folder.save(text, now);
    if (!name) {
        // The folder's path is shown with the platform's own separators.
        services.msgBox(QStringLiteral("This thought could not be saved in %1. It is still in "
                                       "the Thought Pad.")
                            .arg(QDir::toNativeSeparators(folder.path())),
                        Buttons::Ok, Icon::Exclamation, QStringLiteral("Thought Pad"));
    }
    // The folder's result is passed through unchanged, so the caller learns either the new name or
    // that saving failed.
    return name;
}

void recall(Services& services, const ThoughtFolder& folder, QStringList& list) {
    // When the folder cannot be listed, the list is left exactly as it was.
    const std::optional<QStringList> names = folder.names();
    if (!names) {
        services.msgBox(QStringLiteral(" Missing the thoughts file see system administrator"),
                        Buttons::Ok, Icon::None, kSelectAndRetry);
        return;
    }
    // An empty list takes the folder's names as they come, in the folder's own order, without
    // going through insertSorted.
    if (list.isEmpty()) {
        list = *names;
        return;
    }
    // Otherwise each name is placed by insertSorted in code order, so entries from earlier recalls
    // keep their places among the new ones.
    for (const QString& name : *names) {
        insertSorted(list, name, ListOrder::Codes);
    }
}

std::optional<QString> show(Services& services, const ThoughtFolder& folder,
                            const QStringList& list, qsizetype selected) {
    // An invalid index skips the read altogether; both it and an unreadable file lead to the same
    // nothing-selected box.
    const std::optional<QStringList> lines =
        isSelected(list, selected) ? folder.lines(list[selected]) : std::nullopt;
    if (!lines) {
        nothingSelected(services);
        return std::nullopt;
    }
    // A CR LF follows each line, so the lines "a" and "b" give "a\r\nb\r\n"; the window turns
    // these into LF before showing them.
    QString text;
    for (const QString& line : *lines) {
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

void remove(Services& services, const ThoughtFolder& folder, QStringList& list,
            qsizetype selected) {
    // Confirmation comes before the index is checked, so No or Cancel leaves everything untouched,
    // whatever is selected.
    if (services.msgBox(QStringLiteral(" Are you sure that you want to delete the selected "
                                       "message?"),
                        Buttons::YesNoCancel, Icon::None, kSelectAndRetry) != kYes) {
        return;
    }
    if (!isSelected(list, selected)) {
        services.msgBox(QStringLiteral(" Nothing has been selected to delete"), Buttons::Ok,
                        Icon::None, kSelectAndRetry);
        return;
    }
    // The file goes first, and the entry is removed only when the folder reports success, so the
    // list and the folder stay in step when deletion fails.
    if (!folder.remove(list[selected])) {
        services.msgBox(QStringLiteral(" File deletion error"), Buttons::Ok, Icon::None,
                        kSelectAndRetry);
        return;
    }
    // The list shrinks by one; the recall window compares its size before and after to decide
    // whether to redraw.
    list.removeAt(selected);
}

void print(Services& services, const ThoughtFolder& folder, const QStringList& list,
           qsizetype selected) {
    // Same selection check and message as show.
    const std::optional<QStringList> lines =
        isSelected(list, selected) ? folder.lines(list[selected]) : std::nullopt;
    if (!lines) {
        nothingSelected(services);
        return;
    }
    Printer& printer = services.printer();
    // A ServiceError from any step, whether setting the font, printing a line or finishing, aborts
    // the whole document and shows the nothing-selected box.
    try {
        // list[selected] is the name whose date key heads the page.
        printLines(printer, list[selected], *lines);
        finishDocument(services);
    } catch (const ServiceError&) {
        printer.abortDocument();
        nothingSelected(services);
    }
}

}  // namespace ThoughtPad

namespace ThoughtFinder {

// One key per name at the same index, so a row picked in the date list maps back by position; two
// thoughts on one date give two equal keys.
QStringList dateKeys(const QStringList& names) {
    QStringList keys;
    keys.reserve(names.size());
    for (const QString& name : names) {
        keys.append(dateKey(name));
    }
    return keys;
}

// Gives the key at the clicked row of the date list.
std::optional<QString> pickDate(Services& services, const QStringList& dates, qsizetype selected) {
    if (!isSelected(dates, selected)) {
        nothingSelected(services);
        return std::nullopt;
    }
    return dates[selected];
}

std::optional<QStringList> find(Services& services, const ThoughtFolder& folder,
                                const QStringList& names, const ThoughtQuery& query) {
    // The length is checked first, then the beginning date, then the ending one, so only the first
    // problem found is reported.
    const ThoughtRange range = thoughtRange(names, query.begin, query.end);
    switch (range.status) {
        case ThoughtRange::BadLength:
            services.msgBox(QStringLiteral("Incorrect file length"), Buttons::RetryCancel,
                            Icon::Information, QStringLiteral("Must be 10 characters"));
            return std::nullopt;
        case ThoughtRange::NoBeginning:
            services.msgBox(QStringLiteral("Non-existant beginning thought"), Buttons::Ok,
                            Icon::Exclamation, QStringLiteral("Non-existant file"));
            return std::nullopt;
        case ThoughtRange::NoEnding:
            services.msgBox(QStringLiteral("Non-existant ending thought"), Buttons::Ok,
                            Icon::Exclamation, QStringLiteral("Non-existant file"));
            return std::nullopt;
        case ThoughtRange::Found:
            break;
    }
    // The busy pointer lasts until the function returns, covering the whole file scan in
    // findThoughts.
    const BusyPointer busy(services);
    return findThoughts(folder, names, range, query);
}

std::optional<QString> hitText(Services& services, const ThoughtFolder& folder,
                               const QStringList& hits, qsizetype selected) {
    if (!isSelected(hits, selected)) {
        services.msgBox(QStringLiteral("nothing is selected"), Buttons::RetryCancel,
                        Icon::Exclamation, QStringLiteral("No File selected"));
        return std::nullopt;
    }
    // The hit is read again from the folder, not kept from the search.
    const std::optional<QStringList> lines = folder.lines(hits[selected]);
    if (!lines) {
        // The file went after the search found it.
        services.msgBox(QStringLiteral("The thought %1 can no longer be read.").arg(hits[selected]),
                        Buttons::Ok, Icon::Exclamation, QStringLiteral("No File selected"));
        return std::nullopt;
    }
    // Here CR LF comes before each line, the reverse of show, so a hit appended to text already in
    // the box starts on a new line.
    QString text;
    for (const QString& line : *lines) {
        text += QStringLiteral("\r\n") + line;
    }
    return text;
}

}  // namespace ThoughtFinder

}  // namespace vorn
