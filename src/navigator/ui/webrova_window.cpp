/*
 * Builds the navigator's main window in code and connects each control to a Navigator action, to
 * the thought pad or to a signal. The constructor lays out the engine list, the favourites frame
 * and the address rows on the left, and the clock, picture, thought pad and launchers on the
 * right. It then builds the menu and wires the commands and lists, and those steps need the widget
 * pointers the build steps have set. engines_ and favourites_ hold the lists: each list command
 * changes them through Navigator and then redraws the list box from them. Recall and Exit only
 * emit signals, and whoever owns the window acts on them.
 */
#include "navigator/ui/webrova_window.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "navigator/navigator_actions.h"
#include "navigator/site_lists.h"
#include "navigator/ui/built_in_picture.h"
#include "navigator/webrova_session.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/list_columns.h"
#include "qt/text_boxes.h"
#include "thoughts/thought_pad.h"
#include "workspace/system_information.h"

namespace vorn {

namespace {

QLineEdit* textBox(const QString& text, const char* designName, const QString& accessibleName,
                   const QString& toolTip) {
    // The tool tip set here may be replaced later, as the off-line box does.
    auto* box = withDesignName(new QLineEdit(text), designName);
    box->setAccessibleName(accessibleName);
    box->setToolTip(toolTip);
    return box;
}

QString fromCrLf(const QString& text) {
    // Each CR LF pair becomes a single LF, so the box holds one break per line.
    QString plain = text;
    return plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A text box row: the box stretches, its button keeps its width.
QHBoxLayout* row(QWidget* box, QWidget* button) {
    auto* line = new QHBoxLayout;
    line->addWidget(box, 1);
    line->addWidget(button);
    return line;
}

}  // namespace

WebrovaWindow::WebrovaWindow(WebrovaSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session), engines_(SiteLists::builtInEngines()) {
    withDesignName(this, "frmWebrova");
    setWindowTitle(Navigator::caption());
    setWindowIcon(webrovaIcon());
    setStyleSheet(QStringLiteral("QMainWindow, #webrovaForm { background: white; }"));

    lblTitle = withDesignName(new QLabel(QStringLiteral("Roamly++")), "lblTitle");
    lblTitle->setFont(namedFont(QStringLiteral("Arial"), 26, true, false, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setStyleSheet(QStringLiteral("QLabel { color: white; background: red; }"));
    lblTitle->setToolTip(QStringLiteral("Travel the internet...Store and Analyze Data"));

    auto* left = new QVBoxLayout;
    // A 3:2 stretch gives the engine list more height than the favourites, and the address rows
    // keep their natural height.
    left->addWidget(buildEngines(), 3);
    left->addWidget(buildFavourites(), 2);
    left->addWidget(buildAddresses());

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left, 3);
    columns->addWidget(buildSideColumn(), 2);

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("webrovaForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(lblTitle);
    layout->addLayout(columns, 1);
    setCentralWidget(form);

    // The menu and the wiring come after the layout because they use the pointers set during the
    // build. Favourites stay hidden until Open My Favorites is clicked.
    buildMenu();
    wireCommands();
    wireLists();
    showFavourites(false);
    // The clock text is refreshed every 1000 ms. Until the first timeout the button keeps its own
    // label.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &WebrovaWindow::tick);
    Timer1->start();
    setWindowState(Qt::WindowMaximized);
}

QWidget* WebrovaWindow::buildEngines() {
    lstSearch = makeList("lstSearch", QStringLiteral("Search engines"), {},
                         QStringLiteral("Double click to go there!"));
    // showEntries fills the rows from engines_ in its order, so a row index is also a list index.
    makeMultiColumn(lstSearch, 4);
    showEntries(lstSearch, engines_);
    cmdOpenengines = makeButton(QStringLiteral("Open Search Engines"), "cmdOpenengines");
    cmdCloseEngines = makeButton(QStringLiteral("Close Search Engines"), "cmdCloseEngines");
    cmdAdd = makeButton(QStringLiteral("Add Engine"), "cmdAdd");
    cmdDelete = makeButton(QStringLiteral("Delete Engine"), "cmdDelete");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdOpenengines, cmdCloseEngines, cmdAdd, cmdDelete}) {
        buttons->addWidget(b);
    }
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstSearch, 1);
    layout->addLayout(buttons);
    return frame;
}

QWidget* WebrovaWindow::buildFavourites() {
    cmdFavorites = makeButton(QStringLiteral(" Open My Favorites"), "cmdFavorites",
                              QStringLiteral("Click to manage your favorites"));
    fraMyFavorites = makeFrame(QStringLiteral("My favorite sites"), "fraMyFavorites");
    lstMyFavorites = makeList("lstMyFavorites", QStringLiteral("My favorite sites"), {},
                              QStringLiteral("Double click to go to web page"));
    lstMyFavorites->setFont(namedFont(QStringLiteral("Arial"), 12, true));
    makeMultiColumn(lstMyFavorites, 4);
    cmdAddFavorite = makeButton(QStringLiteral("Add to Favorites"), "cmdAddFavorite");
    cmdDeleteFavorite =
        makeButton(QStringLiteral("Delete from Favorites"), "cmdDeleteFavorite",
                   QStringLiteral("Delete the selected item from the favorite list"));
    cmdCloseFavorites = makeButton(QStringLiteral("Close My Favorites"), "cmdCloseFavorites",
                                   QStringLiteral("Save this list for the next Open"));
    // Close My Favorites is painted like Exit because it is the button that saves the list.
    paintButton(cmdCloseFavorites, kRed, kWhite);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddFavorite);
    buttons->addWidget(cmdDeleteFavorite);
    // The stretch pushes Close My Favorites to the right edge, away from Add and Delete.
    buttons->addStretch(1);
    buttons->addWidget(cmdCloseFavorites);
    auto* inside = new QVBoxLayout(fraMyFavorites);
    inside->addWidget(lstMyFavorites, 1);
    inside->addLayout(buttons);

    auto* opener = new QHBoxLayout;
    opener->addWidget(cmdFavorites);
    opener->addStretch(1);
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(opener);
    layout->addWidget(fraMyFavorites, 1);
    layout->addStretch(0);
    return frame;
}

QWidget* WebrovaWindow::buildAddresses() {
    txtMyFavorites = textBox(Navigator::defaultWebPage(), "txtMyFavorites",
                             QStringLiteral("Web page address"), QStringLiteral("Any WEB Page"));
    cmdURL = makeButton(QStringLiteral("Go to WEB page"), "cmdURL");
    Text2 = textBox(Navigator::defaultMailText(), "Text2", QStringLiteral("E-mail address"),
                    QStringLiteral("Enter receivor's e-mail address"));
    cmdBUG = makeButton(QStringLiteral("Go to Mail via Outlook"), "cmdBUG",
                        QStringLiteral("USING Microsoft OFFICE"));
    for (QPushButton* b : {cmdURL, cmdBUG}) {
        // Both buttons get the same minimum width, so they line up under each other and their
        // boxes end at the same place.
        b->setMinimumWidth(200);
    }
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row(txtMyFavorites, cmdURL));
    layout->addLayout(row(Text2, cmdBUG));
    return frame;
}

QWidget* WebrovaWindow::buildSideColumn() {
    cmdMyDateTime = makeButton(QStringLiteral("Today_Is"), "cmdMyDateTime",
                               QStringLiteral("Click for curent date and time"));
    cmdMyDateTime->setFont(namedFont(QStringLiteral("DejaVu Sans Mono"), 11, true));
    picPicture = withDesignName(new QLabel, "picPicture");
    picPicture->setPixmap(QPixmap::fromImage(builtInPicture()));
    // The label is fixed at the size both pictures are drawn or scaled to, so a new picture never
    // changes the layout.
    picPicture->setFixedSize(300, 200);
    picPicture->setAlignment(Qt::AlignCenter);
    picPicture->setToolTip(QStringLiteral("Select your picture after clicking on NewPicture"));
    picPicture->setAccessibleName(QStringLiteral("Picture"));
    cmdMyPicture = makeButton(QStringLiteral("Change picture"), "cmdMyPicture",
                              QStringLiteral("resize photos to approx. 300x200"));

    txtOffline = textBox(Navigator::defaultOffline(), "txtOffline",
                         QStringLiteral("Off-line module"), QStringLiteral("My Computer"));
    txtOffline->setFont(namedFont(QStringLiteral("Arial"), 12));
    txtOffline->setToolTip(QStringLiteral("Double Click for \"My Computer\""));
    cmdOffLine = makeButton(QStringLiteral("Go to Off-line module"), "cmdOffLine");
    Command2 =
        makeButton(QStringLiteral(" Vaultmere and Spreadsheet Analyzer"), "Command2",
                   QStringLiteral("Password protection-Data Protection and Spreadsheet Analysis"));
    cmdSysinfo = makeButton(QStringLiteral("Systems Information"), "cmdSysinfo");
    cmdExit = makeButton(QStringLiteral("Exit"), "cmdExit");
    paintButton(cmdExit, kRed, kWhite);

    auto* picture = new QHBoxLayout;
    picture->addStretch(1);
    picture->addWidget(picPicture);
    picture->addStretch(1);
    auto* launchers = new QGridLayout;
    // The off-line row spans both grid columns, above the two launcher buttons.
    launchers->addLayout(row(txtOffline, cmdOffLine), 0, 0, 1, 2);
    launchers->addWidget(Command2, 1, 0);
    launchers->addWidget(cmdSysinfo, 1, 1);

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cmdMyDateTime);
    layout->addLayout(picture);
    layout->addWidget(cmdMyPicture, 0, Qt::AlignHCenter);
    // Stretch 1 gives the thought pad any spare height in the side column.
    layout->addWidget(buildThoughtPad(), 1);
    layout->addLayout(launchers);
    layout->addWidget(cmdExit);
    return column;
}

QWidget* WebrovaWindow::buildThoughtPad() {
    fraMiniNotes = makeFrame(QStringLiteral("Thought Pad"), "fraMiniNotes");
    txtThoughts =
        withDesignName(new PlainTextBox(fromCrLf(ThoughtPad::initialText())), "txtThoughts");
    txtThoughts->setAccessibleName(QStringLiteral("Thought Pad"));
    txtThoughts->setToolTip(QStringLiteral(" Hold that thought for future reference"));
    txtThoughts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtThoughts->setFont(namedFont(QStringLiteral("Arial"), 10, true));
    txtThoughts->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: red; background: #FFFF80; }"));
    txtThoughts->setMinimumHeight(120);
    // Tab leaves the pad for its Save button, so the keyboard alone reaches every command.
    txtThoughts->setTabChangesFocus(true);
    cmdSave = makeButton(QStringLiteral("Save"), "cmdSave", QStringLiteral("Save this thought"));
    cmdClear =
        makeButton(QStringLiteral("Clear"), "cmdClear", QStringLiteral("Clear this thought"));
    cmdRestore = makeButton(QStringLiteral("Recall all past thoughts"), "cmdRestore",
                            QStringLiteral("Show all saved thoughts for review or deletion"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClear);
    // Only the recall button stretches, and Save and Clear keep their natural widths.
    buttons->addWidget(cmdRestore, 1);
    auto* layout = new QVBoxLayout(fraMiniNotes);
    layout->addWidget(txtThoughts, 1);
    layout->addLayout(buttons);
    return fraMiniNotes;
}

void WebrovaWindow::buildMenu() {
    // Each title is an action placed on the bar itself, with no drop-down menu.
    mnuAboutWebrova = menuBar()->addAction(QStringLiteral("Roamly"));
    mnuFaqs = menuBar()->addAction(QStringLiteral("Faqs/Tips"));
    mnuVaultmere = menuBar()->addAction(QStringLiteral("About Vaultmere"));
    mnuSpreadsheet = menuBar()->addAction(QStringLiteral("About Spreadsheet Analyzer"));
    mnuAboutWebrova->setObjectName(QStringLiteral("mnuAboutWebrova"));
    mnuFaqs->setObjectName(QStringLiteral("mnuFaqs"));
    mnuVaultmere->setObjectName(QStringLiteral("mnuVaultmere"));
    mnuSpreadsheet->setObjectName(QStringLiteral("mnuSpreadsheet"));
    onCommand(mnuAboutWebrova, [this] {
        Navigator::showMenuText(session_.services, session_.files, session_.drive,
                                Navigator::aboutWebrova());
    });
    onCommand(mnuFaqs, [this] {
        Navigator::showMenuText(session_.services, session_.files, session_.drive,
                                Navigator::faqs());
    });
    // About Vaultmere goes through showVaultmere for its backdrop window, and the other three go
    // straight to showMenuText.
    onCommand(mnuVaultmere, [this] { showVaultmere(); });
    onCommand(mnuSpreadsheet, [this] {
        Navigator::showMenuText(session_.services, session_.files, session_.drive,
                                Navigator::analyzer());
    });
}

void WebrovaWindow::wireCommands() {
    Services& services = session_.services;
    onCommand(cmdURL,
              [this, &services] { Navigator::goToWebPage(services, txtMyFavorites->text()); });
    onCommand(cmdBUG, [this, &services] { Navigator::mail(services, Text2->text()); });
    onCommand(cmdMyDateTime, [this] { tick(); });
    onCommand(cmdMyPicture, [this] { changePicture(); });
    onCommand(cmdSysinfo, [this] { startSystemInformation(session_.services, session_.drive); });
    onCommand(cmdOffLine, [this] {
        // A copy of the box text goes through goOffline and is written back, so a program chosen
        // in the dialog stays in the box.
        QString offline = txtOffline->text();
        Navigator::goOffline(session_.services, session_.drive, offline);
        txtOffline->setText(offline);
    });
    onCommand(Command2, [this] { Navigator::goToTabrix(session_.services, session_.drive); });
    onCommand(cmdSave, [this] {
        // The note is saved with the current time.
        ThoughtPad::save(session_.services, session_.thoughts, txtThoughts->toPlainText(),
                         QDateTime::currentDateTime());
    });
    onCommand(cmdClear, [this] { txtThoughts->clear(); });
    // The window only signals here; opening the recall window is left to whoever is connected.
    onCommand(cmdRestore, [this] { emit recallRequested(); });
    onCommand(cmdExit, [this] { emit exitRequested(); });
    onCloseBox(this, cmdExit);
    // A double-click in the off-line box chooses the program.
    txtOffline->installEventFilter(this);
}

void WebrovaWindow::wireLists() {
    Services& services = session_.services;
    // openList may leave engines_ as it was, but the list box is redrawn either way.
    onCommand(cmdOpenengines, [this] {
        Navigator::openList(session_.services, session_.files, session_.drive,
                            QString::fromLatin1(SiteLists::kEnginesPath), engines_);
        showEntries(lstSearch, engines_);
    });
    onCommand(cmdCloseEngines, [this] {
        Navigator::closeList(session_.services, session_.files, session_.drive,
                             QString::fromLatin1(SiteLists::kEnginesPath), engines_);
    });
    onCommand(cmdAdd, [this, &services] {
        // The position where addEngine put the entry goes to showEntries together with the list.
        showEntries(lstSearch, engines_, Navigator::addEngine(services, engines_));
    });
    onCommand(cmdDelete, [this, &services] {
        // selectedRow supplies the index, or -1 for none. deleteEntry reports a missing selection
        // and otherwise removes one entry before the redraw.
        Navigator::deleteEntry(services, engines_, selectedRow(lstSearch));
        showEntries(lstSearch, engines_);
    });
    onItemActivated(lstSearch, [this, &services] {
        Navigator::openEngine(services, engines_, selectedRow(lstSearch));
    });

    onCommand(cmdFavorites, [this] {
        // The frame is shown before the file is read, so it opens even when the read fails and
        // then shows the entries it held before.
        showFavourites(true);
        Navigator::openList(session_.services, session_.files, session_.drive,
                            QString::fromLatin1(SiteLists::kFavouritesPath), favourites_);
        showEntries(lstMyFavorites, favourites_);
    });
    onCommand(cmdCloseFavorites, [this] {
        // The frame is hidden before the save, so a failed write still closes it. favourites_
        // keeps its entries until the next Open replaces them.
        showFavourites(false);
        Navigator::closeList(session_.services, session_.files, session_.drive,
                             QString::fromLatin1(SiteLists::kFavouritesPath), favourites_);
    });
    onCommand(cmdAddFavorite, [this, &services] {
        showEntries(lstMyFavorites, favourites_, Navigator::addFavourite(services, favourites_));
    });
    onCommand(cmdDeleteFavorite, [this, &services] {
        Navigator::deleteEntry(services, favourites_, selectedRow(lstMyFavorites));
        showEntries(lstMyFavorites, favourites_);
    });
    onItemActivated(lstMyFavorites, [this, &services] {
        Navigator::openFavourite(services, favourites_, selectedRow(lstMyFavorites));
    });
}

void WebrovaWindow::showFavourites(bool shown) {
    // The frame and every control inside it change together. Open My Favorites is not in this set
    // and stays visible either way.
    for (QWidget* w :
         std::initializer_list<QWidget*>{fraMyFavorites, lstMyFavorites, cmdAddFavorite,
                                         cmdDeleteFavorite, cmdCloseFavorites}) {
        w->setVisible(shown);
    }
}

void WebrovaWindow::tick() {
    // Both the timer and a click on the clock button call this, so a click only refreshes the text
    // early.
    cmdMyDateTime->setText(Navigator::clockText(QDateTime::currentDateTime()));
}

void WebrovaWindow::changePicture() {
    // The label is made visible first. A cancelled dialog or a refused file keeps the previous
    // pixmap, and only a loaded picture replaces it.
    picPicture->setVisible(true);
    const std::optional<QString> chosen =
        session_.services.openFileDialog(Navigator::pictureRequest(session_.drive));
    if (!chosen) {
        return;  // Cancel keeps the picture shown
    }
    const QImage picture = loadPicture(*chosen);
    if (picture.isNull()) {
        Navigator::pictureRefused(session_.services);
        return;
    }
    picPicture->setPixmap(QPixmap::fromImage(picture));
}

void WebrovaWindow::showVaultmere() {
    // Its window stands behind the message while the text is read, then goes.
    auto* frmVaultmere = withDesignName(new QWidget(this, Qt::Window), "frmVaultmere");
    frmVaultmere->setWindowTitle(QStringLiteral("Vaultmere"));
    frmVaultmere->setStyleSheet(QStringLiteral("QWidget#frmVaultmere { background: #FFFFC0; }"));
    auto* lblVaultmere = withDesignName(new QLabel(QStringLiteral("Vaultmere")), "lblVaultmere");
    lblVaultmere->setFont(namedFont(QStringLiteral("Times New Roman"), 48, true, true));
    lblVaultmere->setStyleSheet(QStringLiteral("QLabel { color: green; }"));
    lblVaultmere->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(frmVaultmere);
    layout->addWidget(lblVaultmere);
    // The window is maximized before the text is shown and hidden as soon as showMenuText answers.
    // deleteLater frees it once control returns to the event loop.
    frmVaultmere->showMaximized();
    Navigator::showMenuText(session_.services, session_.files, session_.drive,
                            Navigator::vaultmere());
    frmVaultmere->hide();
    frmVaultmere->deleteLater();
}

bool WebrovaWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only double-clicks on txtOffline are taken. Returning true consumes the event, so the line
    // edit does not handle it as well. Every other event goes on to QMainWindow.
    if (watched == txtOffline && event->type() == QEvent::MouseButtonDblClick) {
        QString offline = txtOffline->text();
        Navigator::chooseOffline(session_.services, offline);
        txtOffline->setText(offline);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace vorn
