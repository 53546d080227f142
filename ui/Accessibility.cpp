// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "AccessibleControl.h"
#include "AccessibleLabel.h"
#include "AccessibleProgress.h"
#include "AuthorLinks.h"
#include "FrameSchedule.h"
#include "Texts.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

bool inPlayerWindows(const QWidget &widget)
{
    const QWidget *window = widget.window();
    return window->inherits("frmMain") || window->inherits("frmAbout");
}

// The index in "imgMult(12)", or -1.
int frameIndex(const QString &name)
{
    static const QString prefix = QStringLiteral("imgMult(");
    if (!name.startsWith(prefix) || !name.endsWith(QLatin1Char(')')))
        return -1;
    bool ok = false;
    const int index = name.mid(prefix.size(), name.size() - prefix.size() - 1).toInt(&ok);
    return ok && index >= 0 && index < FrameSchedule::kFrameCount ? index : -1;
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
    if (className == QLatin1String("frmMain"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Pictures and links made of a class of their own stay what their names say.
    if (object->inherits("PictureBox") || object->inherits("ClickLabel"))
        return new AccessibleControl(widget);
    if (object->inherits("ProgressShape"))
        return new AccessibleProgress(widget);
    if (className == QLatin1String("QLabel") && inPlayerWindows(*widget))
        return new AccessibleLabel(static_cast<QLabel *>(widget));
    return nullptr;
}

QString labelText(const QWidget &control)
{
    const auto *label = qobject_cast<const QLabel *>(&control);
    return label ? label->text() : QString();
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

std::optional<Accessibility::Face> Accessibility::face(const QWidget &control)
{
    const MouseAction press{QAccessibleActionInterface::pressAction(), Qt::LeftButton};
    const MouseAction menu{QAccessibleActionInterface::showMenuAction(), Qt::RightButton};
    const QString name = control.objectName();

    if (name == QLatin1String("imgPlay") || name == QLatin1String("imgPause")
        || name == QLatin1String("imgStop"))
        return Face{QAccessible::Button,
                    control.accessibleName(),
                    control.accessibleDescription(),
                    {},
                    {press}};
    if (name == QLatin1String("imgTralvik"))
        return Face{QAccessible::Link,
                    Texts::kBannerName,
                    AuthorLinks::kWebAddress,
                    AuthorLinks::kWebAddress,
                    {press}};
    if (const int frame = frameIndex(name); frame >= 0) {
        // Only the frame on show takes the right click that opens the menu.
        return Face{QAccessible::Graphic,
                    Texts::kPictureName,
                    Texts::pictureDescription(frame + 1, FrameSchedule::kFrameCount),
                    {},
                    control.isVisible() ? QList<MouseAction>{menu} : QList<MouseAction>{}};
    }
    if (name == QLatin1String("Image1"))
        return Face{QAccessible::Graphic, Texts::kTelevisionName, {}, {}, {}};
    if (name == QLatin1String("lblWWW"))
        return Face{QAccessible::Link,
                    labelText(control),
                    control.toolTip(),
                    AuthorLinks::kWebAddress,
                    {press}};
    if (name == QLatin1String("lblEMail"))
        return Face{QAccessible::Link,
                    labelText(control),
                    control.toolTip(),
                    AuthorLinks::mailTarget(),
                    {press}};
    return std::nullopt;
}
