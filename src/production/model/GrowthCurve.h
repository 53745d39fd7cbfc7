#pragma once
// The growth shared by the elevator's and the warehouse's computed tables:
// 9^(level^e + 1) x 10^(gid - 1), with e the logarithm of (shaft limit + 1) to
// base 2000, so a stage with more shafts grows faster. The two parts that do not
// depend on the level are computed once per (shaft limit, gid) pair: the result
// is bit for bit what a full recomputation gives, and the boost menu, which sums
// up to 2500 levels at once, stays cheap.

namespace vs {

class GrowthCurve {
public:
    /// 9^(level^e + 1) x 10^(gid - 1) in double precision.
    [[nodiscard]] double Factor(int level, int maxShaftNum, int gid) const;

private:
    void Prepare(int maxShaftNum, int gid) const;

    mutable bool m_Ready = false;
    mutable int m_MaxShaftNum = 0;
    mutable int m_Gid = 0;
    mutable double m_Exponent = 0.0;
    mutable double m_Scale = 0.0;
};

}  // namespace vs
