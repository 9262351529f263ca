#pragma once

#include "ZELRReinf_export.h"
#include "ZelServices.h"

#include <map>
#include <string>
#include <utility>

/// The names that the diameters of each steel grade go by.
class ZELRREINF_EXPORT ZelrRnfLibService : public KvRxService
{
public:
    static constexpr const wchar_t* kName = L"ZelrRnfLibService";
    static ZelrRnfLibService* Find() { return FindService<ZelrRnfLibService>(kName); }

    void SetDiameterName(const ZELTString& grade, double diameter, const ZELTString& name)
    {
        m_names[{grade.GetString(), diameter}] = name;
    }

    /// Leaves `name` as it is for a diameter without one.
    void GetDiameterName(const ZELTString& grade, double diameter, ZELTString& name) const
    {
        if (const auto entry = m_names.find({grade.GetString(), diameter}); entry != m_names.end())
            name = entry->second;
    }

private:
    std::map<std::pair<std::wstring, double>, ZELTString> m_names;
};
