#include "toolkit/message_box.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QMessageBox>

void ModalMessageBox::show(const QString& text)
{
    // Built by hand: the ready-made about box would add the window icon.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavlo"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Some styles put a picture on the OK button too; the box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
