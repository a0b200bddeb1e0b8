#pragma once

#include <QString>

#include <compare>
#include <cstdint>

// A value that carries its type: empty, a 16-bit integer or a single-precision
// number. Deck slots, points totals and some counters are held this way.
// Comparison is numeric (5.0 equals 5) and the empty value counts as 0.
class TaggedValue
{
public:
    enum class Kind { Empty, Integer, Single };

    TaggedValue() = default;
    static TaggedValue integer(std::int16_t value);
    static TaggedValue single(float value);

    Kind kind() const { return kind_; }
    bool is_empty() const { return kind_ == Kind::Empty; }
    double number() const;

    // Plain decimal text: "21", "271.5"; the empty value reads "0".
    QString text() const;

    friend bool operator==(const TaggedValue& a, const TaggedValue& b)
    {
        return a.number() == b.number();
    }
    friend std::partial_ordering operator<=>(const TaggedValue& a, const TaggedValue& b)
    {
        return a.number() <=> b.number();
    }
    friend bool operator==(const TaggedValue& a, double b) { return a.number() == b; }
    friend std::partial_ordering operator<=>(const TaggedValue& a, double b)
    {
        return a.number() <=> b;
    }

    // Empty plus an integer is that integer; two integers give an integer; a
    // single-precision operand makes the sum single-precision.
    friend TaggedValue operator+(const TaggedValue& a, const TaggedValue& b);

private:
    Kind kind_ = Kind::Empty;
    std::int16_t integer_ = 0;
    float single_ = 0.0f;
};
