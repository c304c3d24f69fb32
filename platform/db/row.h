#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace db {

/// A field or a parameter; `std::monostate` is SQL's NULL.
using Value = std::variant<std::monostate, qint64, double, QString>;
using Values = std::vector<Value>;

/// One row of a result. A column that the row lacks has no value.
class Row {
public:
    Row() = default;
    explicit Row(Values values);

    int size() const { return static_cast<int>(m_values.size()); }
    bool isEmpty() const { return m_values.empty(); }
    bool isNumber(int column) const;
    /// The field as a box shows it: empty without a value, a number in its plain decimal form.
    QString text(int column) const;
    /// 0 unless the field is a whole number.
    qint64 integer(int column) const;
    /// The whole number, 0 without a value, and nothing for any other value. SQLite gives a sum or a product of
    /// whole numbers that 64 bits cannot hold as a floating-point value.
    std::optional<qint64> whole(int column) const;

    /// The row as a struct of texts, which take the columns in order.
    template <class Record, class... Texts>
    Record as(const Texts&... texts) const
    {
        if constexpr (requires { Record{texts..., QString()}; })
            return as<Record>(texts..., text(sizeof...(texts)));
        else
            return Record{texts...};
    }

private:
    const Value& at(int column) const;

    Values m_values;
};

} // namespace db
