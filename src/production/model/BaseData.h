#pragma once
// The record of one level of an upgradeable unit.

namespace vs {

struct BaseData {
    virtual ~BaseData() = default;

    /// Price of this level: the cash that raises the unit from the level below to this one.
    double cash = 0.0;
};

}  // namespace vs
