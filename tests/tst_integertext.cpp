/*
 * Checks which UTF-16 texts IntegerText::Parse accepts as a 32-bit signed integer and which value
 * it gives for them. The data function fills a table of texts, and Qt Test runs the test function
 * once per row, handing it over by column name. Accepted rows carry the expected number; refused
 * rows must yield an empty result.
 */
#include "IntegerText.h"

#include <QtTest>

#include <limits>

namespace {
constexpr qint32 kNoInteger = 0; // placeholder value of the rows that expect none
}

class tst_IntegerText : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void tst_IntegerText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isInteger");
    QTest::addColumn<qint32>("value");

    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    // The streamed values must match the columns above in order and type: text, verdict, number.
    auto integer = [](const char *name, const QString &text, qint32 value) {
        QTest::newRow(name) << text << true << value;
    };
    auto noInteger = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << kNoInteger;
    };

    integer("decimal", "42", 42);
    integer("zero", "0", 0);
    integer("plus sign", "+42", 42);
    integer("minus sign", "-42", -42);
    integer("leading zeros", "007", 7);
    integer("leading blanks", "   12", 12);
    integer("leading blanks before a sign", "  -3", -3);
    integer("largest", "2147483647", kMax);
    integer("smallest", "-2147483648", kMin);
    integer("hexadecimal with $", "$1F", 31);
    integer("hexadecimal with x", "x1f", 31);
    integer("hexadecimal with X", "X1F", 31);
    integer("hexadecimal with 0x", "0x1F", 31);
    integer("hexadecimal with 0X", "0Xff", 255);
    integer("hexadecimal after blanks", "  $10", 16);
    // Hexadecimal is taken as a 32-bit pattern, not as a magnitude: $FFFFFFFF gives -1 and
    // $80000000 the minimum, although the same magnitude in decimal, 2147483648, is refused below.
    integer("hexadecimal with the high bit set", "$FFFFFFFF", -1);
    integer("hexadecimal of the smallest", "$80000000", kMin);
    // Nine digits pass here because the value still fits; $100000000, also nine digits, needs a
    // 33rd bit and is refused.
    integer("hexadecimal with leading zeros past 8 digits", "$000000001", 1);

    noInteger("empty", "");
    noInteger("blanks only", "   ");
    noInteger("trailing blank", "12 ");
    noInteger("blank after the sign", "- 3");
    noInteger("tab is no blank", "\t5");
    noInteger("one past the largest", "2147483648");
    noInteger("one past the smallest", "-2147483649");
    noInteger("far past the range", "99999999999999999999");
    noInteger("lone minus", "-");
    noInteger("lone plus", "+");
    noInteger("two signs", "+-1");
    noInteger("letter after digits", "12a");
    noInteger("decimal point", "1.5");
    noInteger("digit grouping", "1.000");
    noInteger("hexadecimal past 32 bits", "$100000000");
    noInteger("hexadecimal prefix alone", "$");
    noInteger("0x alone", "0x");
    noInteger("hexadecimal with a sign", "-$1F");
    noInteger("hexadecimal digit past F", "$1G");
    noInteger("hexadecimal digits without prefix", "1F");
    noInteger("digits of another script", QStringLiteral("\u0661\u0662"));
    noInteger("full-width digits", QStringLiteral("\uFF11\uFF12"));
}

void tst_IntegerText::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, isInteger);
    QFETCH(qint32, value);

    // The view borrows the buffer of text, which outlives the call.
    const auto parsed
        = IntegerText::Parse(std::u16string_view(QStringView(text).utf16(), text.size()));
    QCOMPARE(parsed.has_value(), isInteger);
    // A failed QCOMPARE leaves the function, so an empty result is never dereferenced here.
    if (isInteger)
        QCOMPARE(*parsed, value);
}

QTEST_GUILESS_MAIN(tst_IntegerText)
#include "tst_integertext.moc"
