#pragma once

#include "engine/core/Errors.h"

#include <algorithm>
#include <vector>

/// A vector that counts in `int` and throws on a bad index, so that a number from a server cannot corrupt memory.
/// Loop over a copy when the body can change the list.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    int size() const { return static_cast<int>(Base::size()); }
    bool HasIndex(int index) const { return index >= 0 && index < size(); }

    decltype(auto) operator[](int index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[size() - 1]; }
    decltype(auto) back() const { return (*this)[size() - 1]; }

    /// The element at `index`, or `fallback` where the list is too short.
    T ValueOr(int index, T fallback = T()) const { return HasIndex(index) ? T((*this)[index]) : fallback; }

    template <class Value>
    int IndexOf(const Value& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    template <class Value>
    bool Contains(const Value& value) const {
        return IndexOf(value) >= 0;
    }

    void Insert(int index, T value) {
        if (index != size()) Checked(index);
        this->insert(this->begin() + index, std::move(value));
    }
    void Append(const List& others) { this->insert(this->end(), others.begin(), others.end()); }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    void pop_back() { RemoveAt(size() - 1); }
    T TakeAt(int index) {
        T taken = std::move((*this)[index]);
        RemoveAt(index);
        return taken;
    }
    /// Removes the first element equal to `value` and says whether there was one.
    template <class Value>
    bool Remove(const Value& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Test>
    void RemoveIf(Test test) {
        this->erase(std::remove_if(this->begin(), this->end(), test), this->end());
    }

private:
    int Checked(int index) const {
        if (!HasIndex(index)) ThrowOutOfRange(index, size());
        return index;
    }
};
