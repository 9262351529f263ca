#pragma once

#include "ZelrPolygon.h"

class ZelrHwIDataUtilsBase
{
public:
    explicit ZelrHwIDataUtilsBase(ZelrHwIData bar) : m_bar(bar) {}

    /// Scales how the bar is drawn, its polygon about the world's origin and its hooks.
    void ScaleObject(double factor) const
    {
        ZelrPolygon::Of(m_bar).TransformBy(KvGeMatrix3d::scaling(factor)).StoreIn(m_bar);
        for (const Zelr::DoubleField hook : {Zelr::Hooks::kStartLength, Zelr::Hooks::kEndLength})
            m_bar.Set(hook, m_bar.Get(hook) * factor);
    }

private:
    ZelrHwIData m_bar;
};
