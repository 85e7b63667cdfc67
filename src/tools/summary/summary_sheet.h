#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace vorn {

class FlexGrid;
struct Session;

// What the summary statistics window shows besides its fixed captions: the chosen field's
// identifier (Label1), the sixteen value captions by their names (Label20 .. Label36), the two
// notices and the values of the modal list.
struct SummarySheet {
    QString Label1;
    QHash<QString, QString> values;
    bool Label18Visible = false;  // "Geometric Mean Cannot Be Computed From This Data"
    bool Label19Visible = false;  // "Harmonic Mean Cannot Be Computed From This Data"
    std::vector<double> modal;    // ascending; the list shows them as text, sorted as text
    bool stoppedEarly = false;    // the "Input format error" message was shown

    // The value captions in the order of the rows, top to bottom.
    static const QStringList& valueLabels();
    // The toolbar blanks them when it opens the window.
    void blankValues();
};

// A click on the field list: computes the field at list index `index` (matrix column index + 1)
// and shows it on the sheet. A non-numeric or empty cell stops with the "Non-Numeric Data"
// message and changes nothing; a field too short for a measure shows what it could, the other
// captions empty, and then the "Input format error" message. Returns whether the sheet now
// shows the field (the modal list included).
bool summaryFieldClick(Session& session, const FlexGrid& matrix, int index, SummarySheet& sheet);

}  // namespace vorn
