// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AccessibleLabel.h"

#include <QLabel>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

AccessibleLabel::AccessibleLabel(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString AccessibleLabel::shown() const
{
    return static_cast<const QLabel *>(widget())->text();
}

QString AccessibleLabel::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? shown() : name;
    }
    case QAccessible::Description: {
        // A tip that only repeats the name would be read twice.
        const QString description = QAccessibleWidget::text(t);
        return description == text(QAccessible::Name) ? QString() : description;
    }
    case QAccessible::Value:
        return shown();
    default:
        return QAccessibleWidget::text(t);
    }
}

void *AccessibleLabel::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleLabel::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleLabel::selectionCount() const
{
    return 0;
}

void AccessibleLabel::addSelection(int, int) { }

void AccessibleLabel::removeSelection(int) { }

void AccessibleLabel::setSelection(int, int, int) { }

int AccessibleLabel::cursorPosition() const
{
    return 0;
}

void AccessibleLabel::setCursorPosition(int) { }

QString AccessibleLabel::text(int startOffset, int endOffset) const
{
    const QString all = shown();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

int AccessibleLabel::characterCount() const
{
    return static_cast<int>(shown().size());
}

QPoint AccessibleLabel::layOut(QTextLayout &layout) const
{
    const auto *label = static_cast<const QLabel *>(widget());
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    layout.setText(shown());
    layout.setFont(label->font());
    QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const int textHeight = static_cast<int>(std::ceil(height));
    int top = area.top();
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    if (vertical & Qt::AlignBottom)
        top = area.bottom() + 1 - textHeight;
    else if (vertical & Qt::AlignVCenter)
        top = area.top() + (area.height() - textHeight) / 2;
    return label->mapToGlobal(QPoint(area.left(), top));
}

QRect AccessibleLabel::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextLayout layout;
    const QPoint origin = layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid())
        return {};
    // The line's own positions, which take its alignment in.
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(offset + 1);
    const QRectF place(QPointF(std::min(left, right), line.y()),
                       QSizeF(std::abs(right - left), line.height()));
    return place.toAlignedRect().translated(origin);
}

int AccessibleLabel::offsetAtPoint(const QPoint &point) const
{
    QTextLayout layout;
    const QPoint local = point - layOut(layout);
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        const qreal start = line.cursorToX(line.textStart());
        const qreal end = line.cursorToX(line.textStart() + line.textLength());
        if (local.x() < std::min(start, end) || local.x() >= std::max(start, end))
            return -1;
        return line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
}

void AccessibleLabel::scrollToSubstring(int, int) { }

QString AccessibleLabel::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
