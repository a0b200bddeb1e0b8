/*
 * Gathers every string one accessibility node offers: each text kind, the object name, value
 * range, full text, image description and action names with their localized texts. Empty strings
 * are dropped.
 */
#include "support/accessible_texts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleImageInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QObject>

QStringList every_text_of(QAccessibleInterface* node)
{
    QStringList texts;
    // Walks the Text enum by its numbers, from Name up to DebugDescription.
    for (int type = QAccessible::Name; type <= QAccessible::DebugDescription; ++type)
        texts << node->text(static_cast<QAccessible::Text>(type));
    if (QObject* object = node->object())
        texts << object->objectName();
    if (QAccessibleValueInterface* value = node->valueInterface())
        texts << value->currentValue().toString() << value->minimumValue().toString()
              << value->maximumValue().toString();
    if (QAccessibleTextInterface* text = node->textInterface())
        texts << text->text(0, text->characterCount());
    if (QAccessibleImageInterface* image = node->imageInterface())
        texts << image->imageDescription();
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        for (const QString& action : actions->actionNames())
            texts << action << actions->localizedActionName(action)
                  << actions->localizedActionDescription(action);
    }
    // Removes the empty strings that missing texts or interfaces leave.
    texts.removeAll(QString());
    return texts;
}

