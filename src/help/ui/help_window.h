#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace vorn {

struct Session;

// The help window (frmHELP): the chooser of the getting-started text, the editing guide and the
// help topics. Every reading closes it; a topic brings a fresh one back.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(Session& session, QWidget* parent = nullptr);

    QLabel* lblHelp = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* cmdGettingStarted = nullptr;
    QPushButton* cdmHelp = nullptr;
    QPushButton* cmdEdit = nullptr;
    QListWidget* lstHelp = nullptr;
    QPlainTextEdit* txtHelpText = nullptr;
    QTextEdit* txtHelpOn = nullptr;
    // Indices 1 to 50, stacked in the top-left corner; they carry no function.
    std::array<QLineEdit*, 51> Text1{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildCorner();
    QWidget* buildTopicList();
    void wireCommands();
    // Runs a reading on the hidden topic box and keeps what it collected.
    void readIntoHelpOn(void (*reading)(Session&, QString&));
    void readTopic(int index);

    Session& session_;
    QString helpOn_;
    bool unloading_ = false;
};

}  // namespace vorn
