// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ControlFace.h"

#include <QHash>
#include <QObject>
#include <QWidget>

#include <utility>

namespace ControlFace {

namespace {

QHash<const QObject *, Source> &sources()
{
    static QHash<const QObject *, Source> described;
    return described;
}

} // namespace

void describe(QWidget &control, Source source)
{
    const bool first = !sources().contains(&control);
    sources().insert(&control, std::move(source));
    if (first)
        QObject::connect(&control, &QObject::destroyed,
                         [](QObject *gone) { sources().remove(gone); });
}

std::optional<Face> of(const QWidget &control)
{
    const auto found = sources().constFind(&control);
    if (found == sources().constEnd())
        return std::nullopt;
    return (*found)();
}

} // namespace ControlFace
