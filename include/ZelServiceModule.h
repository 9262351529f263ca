#pragma once

#include "ZELTMoNmxModule.h"
#include "ZelServices.h"

#include <memory>

/// The base of a module that offers one `Service` for as long as it is loaded.
/// The service's name stays in the object maps after the module is gone.
template <class Service>
class ZelServiceModule : public ZELTMoNmxModule
{
public:
    void RegisterObjectMaps() override { GetObjectMaps(m_context)->RegisterSrv(m_name, m_number); }
    void RegisterServices(void*) override { RegisterService(MappedName(), std::make_unique<Service>()); }
    void UnRegisterServices(void*) override { UnregisterService(MappedName()); }

protected:
    ZelServiceModule(const wchar_t* name, ZELTCONTEXT_TYPE context, long number)
        : m_name(name), m_context(context), m_number(number)
    {}

private:
    /// The name under which clients will look for the service.
    const ZELTString& MappedName() const { return GetObjectMaps(m_context)->Num2Srv(m_number); }

    ZELTString m_name;
    ZELTCONTEXT_TYPE m_context;
    long m_number;
};
