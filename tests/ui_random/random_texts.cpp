/*
 * Produces the texts the random test types or pastes, drawing its choices from the caller's Random
 * so that they follow from the seed. Weighted draws choose between plausible input, fixed special
 * words and random characters, and the count generator hands some of its cases to the field
 * generator. InRangeText differs in that it keeps its result within the given limits.
 */
#include "random_texts.h"

#include <QStringList>
#include <algorithm>

namespace tavrolen::random_test {
namespace {

const QStringList kSpecialTexts = {
    QStringLiteral("+INF"),    QStringLiteral("-INF"),     QStringLiteral("+NAN"),
    QStringLiteral("-NAN"),    QStringLiteral("INF"),      QStringLiteral("NAN"),
    QStringLiteral("1e99999"), QStringLiteral("-1e99999"), QStringLiteral("1e-99999"),
    QStringLiteral("1e308"),   QStringLiteral("-1e308"),   QStringLiteral("9.3e18"),
    QStringLiteral("1e17"),    QStringLiteral("0"),        QStringLiteral("-0"),
    QStringLiteral("-"),       QStringLiteral(""),         QStringLiteral("."),
    QStringLiteral("1,234.5"), QStringLiteral("1.2.3"),    QStringLiteral("0x10"),
    QStringLiteral("2.5 м"),   QStringLiteral("12 шт"),    QStringLiteral("12e"),
    QStringLiteral("e5"),      QStringLiteral(" 7"),       QStringLiteral("-3"),
    QStringLiteral("+4"),      QStringLiteral("0,0001"),   QStringLiteral("99999999999999999999"),
};

const QStringList kSpecialCounts = {
    QStringLiteral("-1"),          QStringLiteral("-5"),         QStringLiteral("10000"),
    QStringLiteral("99999"),       QStringLiteral("2147483647"), QStringLiteral("2147483648"),
    QStringLiteral("-2147483648"), QStringLiteral("+3"),         QStringLiteral(" 4 "),
    QStringLiteral("2,5"),         QStringLiteral("1e3"),        QStringLiteral("abc"),
    QStringLiteral("пять"),        QStringLiteral(""),           QStringLiteral("-"),
    QStringLiteral("007"),
};

const QString kCyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗМНОПШЩЭЮЯ");
// A character's share of the pool is its chance: 0 to 5 stand twice and so come up twice as often
// as 6 to 9.
const QString kMixed = QStringLiteral("0123456789012345.,.,--++eEEe    мшхАЯzZ%INFA");

QString RandomChars(Random& random, const QString& pool, int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Below takes a modulo, so the pool must not be empty.
        text += pool.at(random.Below(static_cast<int>(pool.size())));
    }
    return text;
}

QString PlausibleNumber(Random& random) {
    if (random.Percent(40)) {
        return QString::number(1 + random.Below(400));
    }
    const QChar mark = random.Percent(50) ? u',' : u'.';
    // The fraction is at least 1 and has no leading zeros: draws of 3 and 4 give 3,5 or 3.5, and a
    // value of 0 cannot come out.
    return QString::number(random.Below(20)) + mark + QString::number(1 + random.Below(999));
}

}  // namespace

QString RandomFieldText(Random& random) {
    // Mostly numbers a builder types, so that many runs get to a full report.
    const int kind = random.Below(20);
    if (kind < 13) {
        return PlausibleNumber(random);
    }
    switch (kind) {
        case 13:
        case 14:
            return kSpecialTexts.at(random.Below(static_cast<int>(kSpecialTexts.size())));
        case 15:
            return RandomChars(random, kCyrillic, 1 + random.Below(8)) +
                   (random.Percent(50) ? QString::number(random.Below(50)) : QString());
        case 16:
        case 17:
            return RandomChars(random, kMixed, 1 + random.Below(20));
        case 18:
            // The exponent runs from -10000 to 9999, so most of these overflow or underflow a
            // double; draws of 2 and 10400 give 3e400.
            return QString::number(1 + random.Below(9)) + u'e' +
                   QString::number(random.Below(20000) - 10000);
        default:
            return RandomChars(random, QStringLiteral("0123456789"), 20 + random.Below(60)) +
                   (random.Percent(50) ? QStringLiteral("e-") + QString::number(random.Below(400))
                                       : QString());
    }
}

QString InRangeText(Random& random, const ValueRange& range) {
    // Mostly the lower part of the range, where buildings are.
    const double span =
        random.Percent(80) ? std::min(range.max - range.min, 50.0) : range.max - range.min;
    // Below(1001) reaches 1000, so both ends of the span can come up. For a range of 10 to 500
    // with the span cut to 50, a draw of 500 gives 35.
    const double value = range.min + span * random.Below(1001) / 1000.0;
    QString text = QString::number(value, 'f', random.Below(4));
    if (text.toDouble() < range.min || text.toDouble() > range.max) {
        text = QString::number(range.min, 'f', 3);
    }
    if (random.Percent(50)) {
        text.replace(u'.', u',');
    }
    return text;
}

QString RandomCountText(Random& random) {
    const int kind = random.Below(10);
    if (kind < 5) {
        return QString::number(random.Below(13));
    }
    if (kind < 7) {
        return QStringLiteral("0");
    }
    if (kind < 9) {
        return kSpecialCounts.at(random.Below(static_cast<int>(kSpecialCounts.size())));
    }
    return RandomFieldText(random);
}

QString RandomLongText(Random& random) {
    // Past 32767 characters an edit field cuts the text off.
    const int length = random.Percent(50) ? 200 + random.Below(3000) : 30000 + random.Below(10000);
    switch (random.Below(3)) {
        case 0:
            return RandomChars(random, QStringLiteral("0123456789"), length);
        case 1:
            // The exponent cancels the zeros: with 200 of them the value is 0.1. When the text is
            // cut within the zeros, the 1 and the exponent are lost and only zeros remain.
            return QStringLiteral("0,") + QString(length, u'0') + QStringLiteral("1e") +
                   QString::number(length);
        default:
            return RandomChars(random, kCyrillic + kMixed, length);
    }
}

}  // namespace tavrolen::random_test
