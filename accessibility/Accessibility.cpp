// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "AccessibleControl.h"
#include "AccessibleLabel.h"
#include "AccessibleProgress.h"
#include "ClickLabel.h"
#include "FrameStack.h"
#include "Notice.h"
#include "PictureBox.h"
#include "ProgressShape.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

bool inPlayerWindows(const QWidget &widget)
{
    const QWidget *window = widget.window();
    return window->inherits("frmMain") || window->inherits("frmAbout");
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Qt asks once for each class up the chain: only the class itself counts here, so a tooltip
    // (a QLabel too) keeps Qt's own interface.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // The player is a window: what a screen reader announces as it becomes active.
    if (className == QLatin1String("frmMain"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Pictures and links made of a class of their own are what their classes say.
    if (qobject_cast<PictureBox *>(object) || qobject_cast<ClickLabel *>(object)
        || qobject_cast<FrameStack *>(object))
        return new AccessibleControl(widget);
    if (qobject_cast<Notice *>(object))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (qobject_cast<ProgressShape *>(object))
        return new AccessibleProgress(widget);
    if (className == QLatin1String("QLabel") && inPlayerWindows(*widget))
        return new AccessibleLabel(static_cast<QLabel *>(widget));
    return nullptr;
}

} // namespace

void Accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}
