// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// The number a text starts with, after leading blanks: an optional sign, digits, a decimal point with digits
// and an exponent. A text that starts with no number reads as 0; whatever follows the number is ignored.
double LeadingNumber(QStringView text);

// Rounded to the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// A number as the program writes it into a list or a file: 10 as "10", 2.5 as "2.5".
QString NumberText(double value);

// The whole text as a number, blanks around it allowed; false when it is anything else.
bool StrictNumber(QStringView text, double& value);

} // namespace corvane
