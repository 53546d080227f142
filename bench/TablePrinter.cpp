// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "TablePrinter.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>

namespace {

// Every row starts under its section's heading, and columns keep apart by this much.
const QString kIndent = QStringLiteral("  ");
const QString kGap = QStringLiteral("  ");

} // namespace

TablePrinter::TablePrinter(QStringList heads)
    : m_heads(std::move(heads))
{
}

// The label becomes cell 0, so cell n of a row belongs to head n - 1. Cells beyond the last head
// are stored but not printed.
void TablePrinter::addRow(const QString &label, const QStringList &cells)
{
    m_rows.append(QStringList{label} + cells);
}

QString TablePrinter::number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The + flag marks positive values too, which QString::number does not: 3.4 with 2 places becomes
// +3.40.
QString TablePrinter::signedNumber(double value, int decimals)
{
    return QString::asprintf("%+.*f", decimals, value);
}

// Works in two passes, since a column's width is known only after all its cells and both head
// lines have been measured.
void TablePrinter::print() const
{
    const int columns = static_cast<int>(m_heads.size()) + 1;
    QList<QStringList> headLines(2);
    for (const QString &head : std::as_const(m_heads)) {
        const QStringList lines = head.split(QLatin1Char('\n'));
        // A one-line head sits on the lower line, next to the figures.
        headLines[0] << (lines.size() > 1 ? lines[0] : QString());
        headLines[1] << lines.last();
    }
    QList<qsizetype> widths(columns, 0);
    // Rows may be shorter or longer than the heads, so both limits are checked.
    for (const QStringList &row : m_rows) {
        for (int column = 0; column < columns && column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    for (const QStringList &lines : std::as_const(headLines)) {
        for (int column = 1; column < columns; ++column)
            widths[column] = std::max(widths[column], lines[column - 1].size());
    }

    // value() gives an empty string past the end of a short row, which is then padded like any
    // other cell.
    const auto printLine = [&](const QString &label, const QStringList &cells) {
        QString line = kIndent + label.leftJustified(widths[0]);
        for (int column = 1; column < columns; ++column)
            line += kGap + cells.value(column - 1).rightJustified(widths[column]);
        // Blank cells at the end of a row would otherwise leave their padding behind.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        std::printf("%s\n", line.toUtf8().constData());
    };
    // When no head has two lines, the upper line is empty and is skipped.
    for (const QStringList &lines : std::as_const(headLines)) {
        if (!lines.join(QString()).isEmpty())
            printLine(QString(), lines);
    }
    for (const QStringList &row : m_rows)
        printLine(row.first(), row.mid(1));
}
