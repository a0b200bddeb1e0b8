/*
 * Gives TextBox an accessible counterpart that answers screen readers' text and editing queries
 * straight from the QLineEdit it wraps. The counterpart keeps no state of its own: offsets,
 * selections and rectangles are read afresh from the box at each call. Before the attribute and
 * boundary queries use an offset, -2 is turned into the cursor position. Edits rebuild the whole
 * text and set it back on the box.
 */
#include "toolkit/text_box.h"

#include "toolkit/accessible_factory.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

TextBox::TextBox(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    install_accessible<TextBox, TextBoxAccessible>();
}

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* TextBoxAccessible::box() const
{
    return static_cast<QLineEdit*>(widget());
}

int TextBoxAccessible::offset_or_cursor(int offset) const
{
    // Only -2 stands for the cursor; any other value, -1 included, passes through unchanged to the
    // caller's own range checks.
    return offset == -2 ? cursorPosition() : offset;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Casting this to the matching base makes the returned pointer address that sub-object, as the
    // caller expects; other interfaces fall to QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(type);
}

void TextBoxAccessible::setText(QAccessible::Text type, const QString& text)
{
    if (type == QAccessible::Value)
        box()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Exactly one of readOnly and editable is set, following the box's read-only flag; the text is
    // selectable either way.
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection at most, so adding one replaces whatever is already
    // selected.
    setSelection(0, startOffset, endOffset);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // No formatting anywhere: the whole text is a single run.
    const int count = characterCount();
    // Example: for "abc" the count is 3, and offsets 0 to 3, the end itself included, all answer
    // the run 0..3. Offsets 4 or -1 answer -1..-1. The cursor's -2 is resolved before this check.
    offset = offset_or_cursor(offset);
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    // The box draws its text from the left of its contents, after the frame.
    QStyleOptionFrame option;
    option.initFrom(box());
    option.lineWidth = box()->hasFrame()
        ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box()) : 0;
    const QRect contents = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option,
                                                          box()).marginsRemoved(box()->textMargins());
    const QFontMetrics metrics = box()->fontMetrics();
    const QString text = box()->text();
    // Offset 2 in "abc" starts after the advance of "ab" and is as wide as "c"; the top centres
    // one line of the font in the contents.
    const int left = metrics.horizontalAdvance(text.left(offset));
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(contents.left() + 2 + left, top, width, metrics.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Both ends stay 0 without a selection or for any index but 0. Example: with "ell" selected in
    // "hello", start is 1 and end is 1 + 3 = 4.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    // Only the cursor's -2 is resolved here; the boundary search itself is the base class's, as in
    // the two methods below.
    return QAccessibleTextInterface::textBeforeOffset(offset_or_cursor(offset), boundaryType,
                                                      startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset_or_cursor(offset), boundaryType,
                                                     startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset_or_cursor(offset), boundaryType,
                                                  startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

void TextBoxAccessible::scrollToSubstring(int /*startIndex*/, int endIndex)
{
    // Moving the cursor to the end of the substring makes the box scroll that end into view; the
    // start is not used.
    box()->setCursorPosition(endIndex);
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    QString text = box()->text();
    // Each edit changes a copy of the whole text and sets it back; deleting 1..3 from "abcd"
    // leaves "ad".
    text.remove(startOffset, endOffset - startOffset);
    box()->setText(text);
}

void TextBoxAccessible::insertText(int offset, const QString& inserted)
{
    QString text = box()->text();
    text.insert(offset, inserted);
    box()->setText(text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& replacement)
{
    QString text = box()->text();
    // Replacing 1..3 of "abcd" with "X" gives "aXd".
    text.replace(startOffset, endOffset - startOffset, replacement);
    box()->setText(text);
}
