/*
 * Checks TaggedValue, which holds an empty, integer or single-precision number. Comparisons, sums
 * and text all go by the number, with an empty value acting as zero. A sum takes the wider kind of
 * its two operands.
 */
#include "cards/tagged_value.h"

#include <QTest>

// Registers Kind so that it can be a QTest data column.
Q_DECLARE_METATYPE(TaggedValue::Kind)

class TestTaggedValue : public QObject
{
    Q_OBJECT

private slots:
    void values_compare_by_number_data();
    void values_compare_by_number();
    void sums_keep_the_wider_kind_data();
    void sums_keep_the_wider_kind();
    void values_read_as_plain_decimal_text_data();
    void values_read_as_plain_decimal_text();
};

void TestTaggedValue::values_compare_by_number_data()
{
    QTest::addColumn<TaggedValue>("a");
    QTest::addColumn<TaggedValue>("b");
    QTest::addColumn<int>("order");  // -1: a < b, 0: a == b, 1: a > b

    // Kind plays no part in comparison: a single 5.0 equals the integer 5.
    QTest::newRow("5.0 equals 5") << TaggedValue::single(5.0f) << TaggedValue::integer(5) << 0;
    QTest::newRow("empty equals 0") << TaggedValue() << TaggedValue::integer(0) << 0;
    QTest::newRow("empty below 1") << TaggedValue() << TaggedValue::integer(1) << -1;
    QTest::newRow("22 above 21") << TaggedValue::integer(22) << TaggedValue::integer(21) << 1;
    QTest::newRow("2.5 between 2 and 3") << TaggedValue::single(2.5f) << TaggedValue::integer(2) << 1;
}

void TestTaggedValue::values_compare_by_number()
{
    QFETCH(TaggedValue, a);
    QFETCH(TaggedValue, b);
    QFETCH(int, order);

    QCOMPARE(a == b, order == 0);
    QCOMPARE(a < b, order < 0);
    QCOMPARE(a > b, order > 0);
    // The same order must hold when b is given as a plain double.
    QCOMPARE(a == b.number(), order == 0);
}

void TestTaggedValue::sums_keep_the_wider_kind_data()
{
    QTest::addColumn<TaggedValue>("a");
    QTest::addColumn<TaggedValue>("b");
    QTest::addColumn<TaggedValue::Kind>("kind");
    QTest::addColumn<double>("sum");

    using Kind = TaggedValue::Kind;
    // Empty plus an integer stays an Integer. An integer plus a single becomes a Single: 1 + 0.5
    // gives 1.5.
    QTest::newRow("empty and an integer") << TaggedValue() << TaggedValue::integer(6) << Kind::Integer << 6.0;
    QTest::newRow("two integers") << TaggedValue::integer(11) << TaggedValue::integer(11) << Kind::Integer << 22.0;
    QTest::newRow("an integer and a single") << TaggedValue::integer(1) << TaggedValue::single(0.5f) << Kind::Single << 1.5;
}

void TestTaggedValue::sums_keep_the_wider_kind()
{
    QFETCH(TaggedValue, a);
    QFETCH(TaggedValue, b);
    QFETCH(TaggedValue::Kind, kind);
    QFETCH(double, sum);

    QCOMPARE((a + b).kind(), kind);
    QCOMPARE((a + b).number(), sum);
}

void TestTaggedValue::values_read_as_plain_decimal_text_data()
{
    QTest::addColumn<TaggedValue>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << TaggedValue() << "0";
    QTest::newRow("integer") << TaggedValue::integer(21) << "21";
    // Whole singles read like integers, "5" rather than "5.0", while 271.5 keeps its fraction.
    QTest::newRow("whole single") << TaggedValue::single(5.0f) << "5";
    QTest::newRow("a twentieth of a picture") << TaggedValue::single(271.5f) << "271.5";
}

void TestTaggedValue::values_read_as_plain_decimal_text()
{
    QFETCH(TaggedValue, value);
    QFETCH(QString, text);
    QCOMPARE(value.text(), text);
}

QTEST_APPLESS_MAIN(TestTaggedValue)
#include "tst_tagged_value.moc"
