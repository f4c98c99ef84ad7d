#pragma once
// Exact C(n, k) as decimal digits, beyond 64 bits too: refusal messages name the exact count of
// combinations (C(255, 127) has 76 digits).
#include <QString>
#include <QtGlobal>

// "0" when k < 0, n < 0 or k > n.
QString BinomialDigits(qint64 n, qint64 k);
