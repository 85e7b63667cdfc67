#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "thoughts/thought_search.h"

namespace vorn {

class Services;
class ThoughtFolder;

// What the Thought Pad's buttons, the recall window and the search window do, apart from their
// widgets. A list's selection is given as an index, -1 for none.
namespace ThoughtPad {

// The Thought Pad's text when the program starts.
QString initialText();

// Save: the text becomes a new thought; when it cannot be written the user is told, since the
// note would otherwise be lost without a word. Answers the name written.
std::optional<QString> save(Services& services, const ThoughtFolder& folder, const QString& text,
                            const QDateTime& now);

// Recall: the folder's names join the list, which is not emptied first, in the list's order.
void recall(Services& services, const ThoughtFolder& folder, QStringList& list);

// Show: the thought's lines, each followed by CR LF; nothing (after the message) when nothing is
// selected or the file cannot be read.
std::optional<QString> show(Services& services, const ThoughtFolder& folder,
                            const QStringList& list, qsizetype selected);

// Delete, after asking; only Yes deletes the file and then the entry.
void remove(Services& services, const ThoughtFolder& folder, QStringList& list, qsizetype selected);

// Print: the date line in italics, then the thought's lines. The document is dropped, and the
// user told, when anything fails on the way.
void print(Services& services, const ThoughtFolder& folder, const QStringList& list,
           qsizetype selected);

}  // namespace ThoughtPad

// The search window's commands.
namespace ThoughtFinder {

// The date list: one date key per thought of the recall list, in its order, repeats included.
QStringList dateKeys(const QStringList& names);

// Picking a date: the key chosen, or nothing (after the message when nothing is selected).
std::optional<QString> pickDate(Services& services, const QStringList& dates, qsizetype selected);

// Find: the hits, or nothing when the query was refused with its message.
std::optional<QStringList> find(Services& services, const ThoughtFolder& folder,
                                const QStringList& names, const ThoughtQuery& query);

// Showing a hit: its lines, each after a CR LF, to be added to what the box holds already.
std::optional<QString> hitText(Services& services, const ThoughtFolder& folder,
                               const QStringList& hits, qsizetype selected);

}  // namespace ThoughtFinder

}  // namespace vorn
