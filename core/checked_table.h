// Fixed 1-based tables whose indices and stored values are checked, so that a slip
// stops the game with a message instead of corrupting it.
#pragma once

#include "errors.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>

namespace dorvane {

// Stops with a message naming `what` when `value` does not fit in T.
template <typename T>
T checkedNarrow(long long value, const std::string& what)
{
    if (value < static_cast<long long>(std::numeric_limits<T>::min())
        || value > static_cast<long long>(std::numeric_limits<T>::max())) {
        throw FatalError(what + " = " + std::to_string(value) + ": вне пределов от "
                         + std::to_string(+std::numeric_limits<T>::min()) + " до "
                         + std::to_string(+std::numeric_limits<T>::max()));
    }
    return static_cast<T>(value);
}

inline void checkIndex(int index, int last, const char* table, const char* what)
{
    if (index < 1 || index > last) {
        throw FatalError(std::string(table) + ": " + what + " " + std::to_string(index)
                         + " вне пределов от 1 до " + std::to_string(last));
    }
}

// Entries indexed 1..N, read and filled in place, e.g. the catalogue's lines.
template <typename T, int N>
class IndexedTable {
public:
    IndexedTable(const char* name, const char* indexName) : name_(name), indexName_(indexName) {}

    const T& operator[](int i) const { return values_[slot(i)]; }
    T& at(int i) { return values_[slot(i)]; }
    const char* name() const { return name_; }

private:
    std::size_t slot(int i) const
    {
        checkIndex(i, N, name_, indexName_);
        return static_cast<std::size_t>(i - 1);
    }
    const char* name_;
    const char* indexName_;
    std::array<T, N> values_{};
};

// Numbers indexed 1..N. Reads give the value; writes go through set() or add(), which
// check the result against T's range.
template <typename T, int N>
class CheckedTable {
public:
    CheckedTable(const char* name, const char* indexName) : values_(name, indexName) {}

    const T& operator[](int i) const { return values_[i]; }
    void set(int i, long long value)
    {
        T& entry = values_.at(i);  // the index first, so that a bad one is what the message names
        entry = checkedNarrow<T>(value, std::string(values_.name()) + "(" + std::to_string(i) + ")");
    }
    void add(int i, long long delta) { set(i, static_cast<long long>((*this)[i]) + delta); }

private:
    IndexedTable<T, N> values_;
};

// Table indexed 1..Rows by 1..Cols, e.g. copies owned by player and card.
template <typename T, int Rows, int Cols>
class CheckedMatrix {
public:
    CheckedMatrix(const char* name, const char* rowName, const char* colName)
        : name_(name), rowName_(rowName), colName_(colName) {}

    T operator()(int r, int c) const { return values_[offset(r, c)]; }
    void set(int r, int c, long long value)
    {
        values_[offset(r, c)] = checkedNarrow<T>(
            value, std::string(name_) + "(" + std::to_string(r) + ", " + std::to_string(c) + ")");
    }
    void add(int r, int c, long long delta) { set(r, c, static_cast<long long>((*this)(r, c)) + delta); }

private:
    std::size_t offset(int r, int c) const
    {
        checkIndex(r, Rows, name_, rowName_);
        checkIndex(c, Cols, name_, colName_);
        return static_cast<std::size_t>((r - 1) * Cols + (c - 1));
    }
    const char* name_;
    const char* rowName_;
    const char* colName_;
    std::array<T, static_cast<std::size_t>(Rows * Cols)> values_{};
};

}  // namespace dorvane
