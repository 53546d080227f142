// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AccessibleLabel.h"

#include <QLabel>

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

QRect AccessibleLabel::characterRect(int) const
{
    return {};
}

int AccessibleLabel::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void AccessibleLabel::scrollToSubstring(int, int) { }

QString AccessibleLabel::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
