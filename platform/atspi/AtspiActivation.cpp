// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "AtspiActivation.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class FocusReportFilter : public QObject
{
public:
    explicit FocusReportFilter(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

FocusReportFilter::FocusReportFilter(QWidget &window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

bool FocusReportFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        // Qt makes the window as the widget is first shown; installing again changes nothing.
        QWindow *handle = static_cast<QWidget *>(watched)->windowHandle();
        if (event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        return false;
    }
    // Besides the report, QWidgetWindow only passes a Tab on into a window embedded in another:
    // the player is none.
    return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
}

} // namespace

void AtspiActivation::tellOnce(QWidget &window)
{
    new FocusReportFilter(window);
}
