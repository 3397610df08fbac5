#pragma once

/// A displayed value that remembers the one before it.
template <class T>
class Stat {
public:
    T previousValue{}, currentValue{};

    virtual ~Stat() = default;

    virtual void Initialize(const T& fromData, const T& toData) {
        previousValue = fromData;
        if (currentValue != toData) SetAction(fromData, toData);
        currentValue = toData;
        SetUI();
    }
    /// Hears of a change before it shows.
    virtual void SetAction(const T& /*oldValue*/, const T& /*newValue*/) {}
    virtual void SetUI() = 0;
};
