// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Prints rows in aligned columns on stdout: each row's label to the left, its figures to the
// right under their heads. A head may take two lines, split at '\n'.
class TablePrinter
{
public:
    explicit TablePrinter(QStringList heads);

    // Cells after the label, one per head; missing ones stay blank.
    void addRow(const QString &label, const QStringList &cells);
    void print() const;

    // A figure with `decimals` places, as the cells take it; signed, with its sign always shown.
    static QString number(double value, int decimals);
    static QString signedNumber(double value, int decimals);

private:
    QStringList m_heads;
    QList<QStringList> m_rows;
};
