#include "toolkit/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

ModalMessageBox::ModalMessageBox(const QString& caption)
    : caption_(caption)
{
}

void ModalMessageBox::show(const QString& text)
{
    // Built by hand: the ready-made about box would add the window icon.
    QMessageBox box(QMessageBox::NoIcon, caption_, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Some styles put a picture on the OK button too; the box shows none.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());
    // The caption is the program's own, whatever Qt's translation makes of it.
    ok->setText(QStringLiteral("OK"));
    box.exec();
}
