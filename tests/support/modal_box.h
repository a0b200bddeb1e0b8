#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QMessageBox;

// Answers the next message box that comes up as the active modal window,
// for code that shows the real, blocking box: `answer` is called with it
// once, and may read it and press its OK, or close the program meanwhile.
// A box that has not come up, or is still up, WINDOW_WAIT_MS after the
// answerer was made is closed, so that a test fails where it stands instead
// of hanging until ctest kills it. Both timers start when it is made.
class ModalBoxAnswerer final : public QObject
{
public:
    explicit ModalBoxAnswerer(std::function<void(QMessageBox&)> answer = press_ok);

    // A box came up and was answered.
    bool answered() const { return answered_; }
    // A box had to be closed at the end of the wait.
    bool gave_up() const { return gave_up_; }

    static void press_ok(QMessageBox& box);

private:
    std::function<void(QMessageBox&)> answer_;
    QTimer look_;
    QTimer guard_;
    bool answered_ = false;
    bool gave_up_ = false;
};
