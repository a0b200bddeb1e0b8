#include "toolkit/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWindow>

ModalMessageBox::ModalMessageBox(const QString& caption)
    : caption_(caption)
{
}

void ModalMessageBox::show(const QString& text)
{
    // Built by hand: the ready-made about box would add the window icon.
    // No parent widget: a parent deletes its children, and the window that
    // is active may be unloaded while the box is up, which would free the box
    // under its own loop. It still opens over that window, which it only
    // names as where it belongs.
    QMessageBox box(QMessageBox::NoIcon, caption_, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (QWidget* active = QApplication::activeWindow()) {
        box.winId();
        box.windowHandle()->setTransientParent(active->windowHandle());
    }
    // Some styles put a picture on the OK button too; the box shows none.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());
    // The caption is the program's own, whatever Qt's translation makes of it.
    ok->setText(QStringLiteral("OK"));
    box.exec();
}
