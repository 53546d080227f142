// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AccessibleProgress.h"

#include "ControlFace.h"
#include "PlaybackEngine.h"
#include "ProgressShape.h"
#include "Twips.h"

#include <cmath>

namespace {
constexpr double kFullTwips = PlaybackEngine::kFullProgressTwips;
} // namespace

AccessibleProgress::AccessibleProgress(QWidget *shape)
    : QAccessibleWidget(shape, QAccessible::ProgressBar)
{
}

double AccessibleProgress::widthTwips() const
{
    const auto *shape = qobject_cast<const ProgressShape *>(widget());
    return shape ? shape->widthTwips() : 0.0;
}

QString AccessibleProgress::text(QAccessible::Text t) const
{
    const auto face = ControlFace::of(*widget());
    switch (t) {
    case QAccessible::Name:
        return face ? face->name : QAccessibleWidget::text(t);
    case QAccessible::Value:
        return face ? face->value : QAccessibleWidget::text(t);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleProgress::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QRect AccessibleProgress::rect() const
{
    // The whole track, however little of it is filled.
    const QWidget *shape = widget();
    const int fullWidth = static_cast<int>(std::ceil(kFullTwips / Placement::kTwipsPerPixel));
    return {shape->mapToGlobal(QPoint(0, 0)), QSize(fullWidth, shape->height())};
}

void *AccessibleProgress::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleProgress::currentValue() const
{
    return widthTwips();
}

void AccessibleProgress::setCurrentValue(const QVariant &) { }

QVariant AccessibleProgress::maximumValue() const
{
    return kFullTwips;
}

QVariant AccessibleProgress::minimumValue() const
{
    return 0.0;
}

QVariant AccessibleProgress::minimumStepSize() const
{
    return 0.0;
}
