/*
 * Declares the main window of the navigator, built over a shared WebrovaSession that it holds by
 * reference, so the session must outlive the window. Private builders each return one section:
 * engines, favourites, addresses, side column and Thought Pad. The menu and the wire functions
 * connect commands and lists to those sections. The engines and favourites texts live in two
 * QStringLists that the const accessors hand out. Recall and exit are only signalled, so the
 * application decides which windows to make or close.
 */
#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace vorn {

struct WebrovaSession;

// webrova's only main window (frmWebrova): search engines, favourites, web page and mail,
// clock, picture, launchers, menu texts and the Thought Pad.
class WebrovaWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WebrovaWindow(WebrovaSession& session, QWidget* parent = nullptr);

    // The lists as the list boxes show them.
    const QStringList& engines() const { return engines_; }
    // Both accessors return references into the window, so they stay valid only while the window
    // lives and follow any later change to the lists.
    const QStringList& favourites() const { return favourites_; }

    // Every widget pointer is public and null until something assigns it, so callers must not use
    // one before the window has set it up.
    QLabel* lblTitle = nullptr;
    QListWidget* lstSearch = nullptr;
    QPushButton* cmdOpenengines = nullptr;
    QPushButton* cmdCloseEngines = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdMyDateTime = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* cmdMyPicture = nullptr;
    QLabel* picPicture = nullptr;
    QLineEdit* txtMyFavorites = nullptr;
    QPushButton* cmdURL = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdBUG = nullptr;
    QLineEdit* txtOffline = nullptr;
    QPushButton* cmdOffLine = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdSysinfo = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* fraMiniNotes = nullptr;
    QPlainTextEdit* txtThoughts = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdFavorites = nullptr;
    QGroupBox* fraMyFavorites = nullptr;
    QListWidget* lstMyFavorites = nullptr;
    QPushButton* cmdAddFavorite = nullptr;
    QPushButton* cmdDeleteFavorite = nullptr;
    QPushButton* cmdCloseFavorites = nullptr;
    QAction* mnuAboutWebrova = nullptr;
    QAction* mnuFaqs = nullptr;
    QAction* mnuVaultmere = nullptr;
    QAction* mnuSpreadsheet = nullptr;

signals:
    // "Recall all past thoughts" and Exit: the program's windows are the application's to make.
    void recallRequested();
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEngines();
    QWidget* buildFavourites();
    QWidget* buildAddresses();
    QWidget* buildSideColumn();
    QWidget* buildThoughtPad();
    void buildMenu();
    void wireCommands();
    void wireLists();
    void showFavourites(bool shown);
    void tick();
    void changePicture();
    void showVaultmere();

    // A reference, not a copy: every section works on the same services, drive, files and thoughts
    // as the rest of the program.
    WebrovaSession& session_;
    QStringList engines_;
    QStringList favourites_;
};

}  // namespace vorn
