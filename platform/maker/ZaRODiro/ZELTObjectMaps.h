#pragma once

#include "ZELTContextType.h"
#include "ZELTString.h"

#include <functional>
#include <map>
#include <string>

/// The names and numbers of one context. Objects, attributes, parameters, services and dictionaries
/// each have a number space of their own. The first registration of a name or a number wins.
/// A name that is handed out stays valid for good.
class ZARODIRO_EXPORT ZELTObjectMaps
{
public:
    /// What an unregistered number is called.
    static constexpr const wchar_t* kUnknownName = L"***";
    /// The number of an unregistered name.
    static constexpr long kUnknownNumber = -1;

    void RegisterObj(const ZELTString& name, long number) { m_objects.Register(name, number); }
    long Obj2Num(const ZELTString& name) const { return m_objects.NumberOf(name); }
    const ZELTString& Num2Obj(long number) const { return m_objects.NameOf(number); }

    void RegisterAttr(const ZELTString& name, long number) { m_attributes.Register(name, number); }
    long Attr2Num(const ZELTString& name) const { return m_attributes.NumberOf(name); }
    const ZELTString& Num2Attr(long number) const { return m_attributes.NameOf(number); }

    void RegisterPar(const ZELTString& name, long number) { m_parameters.Register(name, number); }
    long Par2Num(const ZELTString& name) const { return m_parameters.NumberOf(name); }
    const ZELTString& Num2Par(long number) const { return m_parameters.NameOf(number); }

    void RegisterSrv(const ZELTString& name, long number) { m_services.Register(name, number); }
    const ZELTString& Num2Srv(long number) const { return m_services.NameOf(number); }

    void RegisterDic(const ZELTString& name, long number) { m_dictionaries.Register(name, number); }
    const ZELTString& Num2Dic(long number) const { return m_dictionaries.NameOf(number); }

private:
    class ZARODIRO_EXPORT NumberSpace
    {
    public:
        void Register(const ZELTString& name, long number);
        long NumberOf(const ZELTString& name) const;
        const ZELTString& NameOf(long number) const;

    private:
        std::map<long, ZELTString> m_names;
        std::map<std::wstring, long, std::less<>> m_numbers;
    };

    NumberSpace m_objects;
    NumberSpace m_attributes;
    NumberSpace m_parameters;
    NumberSpace m_services;
    NumberSpace m_dictionaries;
};

/// The maps of a context, which know its family's object types from the start. Never null. All values
/// that mean the common family share one.
ZARODIRO_EXPORT ZELTObjectMaps* GetObjectMaps(ZELTCONTEXT_TYPE context);
