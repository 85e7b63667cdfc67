#pragma once

#include <QString>

namespace vorn {

struct ConsoleModel;
struct Session;
struct SortPanel;

// The Find frame's controls. Find, Find Next and Exit are check boxes that act when the user
// ticks them; the program unticks them again when their action ends.
struct FindPanel {
    bool shown = false;      // the frame with the search text, Find, Find Next and Exit
    bool caseShown = false;  // Match Case; Find hides it when it ends
    QString text;            // txtString
    bool matchCase = false;
    bool findTicked = false;
    bool nextTicked = false;
    bool exitTicked = false;
};

// Searching the matrix for a cell whose text begins with the search text.
//
// Find looks at every cell, identifiers included, row by row from (0, 0). Without Match Case it
// turns the search text into lower case (in the text box as well), ignores spaces around it and
// compares cells in lower case; with Match Case the comparison is exact, spaces included. The
// first match gets the mark (MarkSet included), is painted red and its record is presented
// (SHOW). Find Next looks below the mark's row, from column 1, and ignores spaces around both
// the search text and the cells whatever Match Case says; its match gets the mark's position
// (MarkSet unchanged) and is painted yellow. An empty search text matches the first cell looked
// at. Found cells keep their colour.
namespace FindOperations {

// The Find menu: shows the frame with Match Case and Find Next unticked, and puts the mark's
// position on the current cell.
void open(Session& session, ConsoleModel& console, FindPanel& panel);
// The user changed the search text: every box is unticked.
void editText(FindPanel& panel, const QString& text);
// The user ticked Find. Ends with Find unticked and Match Case unticked and hidden, and the
// mark's position on the found cell or, without a match, on the last cell of the matrix.
void find(Session& session, ConsoleModel& console, FindPanel& panel);
// The user unticked Find: only the ending of find().
void untickFind(Session& session, ConsoleModel& console, FindPanel& panel);
// The user ticked Find Next. Ends with Find, Find Next and Match Case unticked.
void findNext(Session& session, ConsoleModel& console, FindPanel& panel);
// The user unticked Find Next: only the ending of findNext().
void untickFindNext(Session& session, ConsoleModel& console, FindPanel& panel);
// A click on Exit, which ticks or unticks the box: hides the frame and empties the search text
// (which unticks the box when there was text), closes the sort panel too and focuses the grid.
void exit(ConsoleModel& console, FindPanel& panel, SortPanel& sort);

}  // namespace FindOperations

}  // namespace vorn
