/*
 * Builds tagged values and reads them back. number() is the one path by which comparison, text and
 * addition see every kind, with empty read as 0.
 */
#include "cards/tagged_value.h"

#include <QtGlobal>

#include <limits>

TaggedValue TaggedValue::integer(std::int16_t value)
{
    TaggedValue result;
    result.kind_ = Kind::Integer;
    result.integer_ = value;
    return result;
}

TaggedValue TaggedValue::single(float value)
{
    TaggedValue result;
    result.kind_ = Kind::Single;
    result.single_ = value;
    return result;
}

double TaggedValue::number() const
{
    switch (kind_) {
    case Kind::Integer:
        return integer_;
    case Kind::Single:
        return single_;
    case Kind::Empty:
        break;
    }
    // Only Empty breaks out of the switch to reach here.
    return 0.0;
}

QString TaggedValue::text() const
{
    // Up to seven significant digits, so 271.5 reads "271.5". Integer and empty values print as
    // whole numbers.
    if (kind_ == Kind::Single)
        return QString::number(single_, 'g', 7);
    return QString::number(static_cast<int>(number()));
}

TaggedValue operator+(const TaggedValue& a, const TaggedValue& b)
{
    using Kind = TaggedValue::Kind;
    // Empty plus empty falls through to integer 0, because neither side is Single.
    if (a.kind_ == Kind::Single || b.kind_ == Kind::Single)
        return TaggedValue::single(static_cast<float>(a.number() + b.number()));
    // Totals in this game stay far below the 16-bit limit; a sum beyond it
    // would need a wider type, which nothing here adds up to.
    const int sum = static_cast<int>(a.number()) + static_cast<int>(b.number());
    Q_ASSERT(sum >= std::numeric_limits<std::int16_t>::min()
             && sum <= std::numeric_limits<std::int16_t>::max());
    return TaggedValue::integer(static_cast<std::int16_t>(sum));
}
