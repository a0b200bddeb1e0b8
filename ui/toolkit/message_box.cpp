#include "ui/toolkit/message_box.h"

#include <QApplication>
#include <QMessageBox>

void ModalMessageBox::show(const QString& text)
{
    // Built by hand: the ready-made about box would add the window icon.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavlo"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
