/*
 * Polls every 10 ms for an active modal QMessageBox and hands the first one found to the answer
 * callback. A single-shot guard stops the polling and closes any message box still visible when
 * the wait runs out.
 */
#include "support/modal_box.h"

#include "support/frames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

ModalBoxAnswerer::ModalBoxAnswerer(std::function<void(QMessageBox&)> answer)
    : answer_(std::move(answer))
{
    connect(&look_, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the answer runs, so a box that stays up afterwards is not answered a
        // second time.
        look_.stop();
        answered_ = true;
        answer_(*box);
    });
    guard_.setSingleShot(true);
    connect(&guard_, &QTimer::timeout, this, [this] {
        look_.stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(window) && window->isVisible()) {
                gave_up_ = true;
                window->close();
            }
    });
    look_.start(10);
    guard_.start(WINDOW_WAIT_MS);
}

void ModalBoxAnswerer::press_ok(QMessageBox& box)
{
    box.button(QMessageBox::Ok)->click();
}
