#pragma once

#include "ZELRReinf_export.h"
#include "ZelServices.h"
#include "ZelrHwIData.h"

#include <map>
#include <string>

/// The library of standard shapes, each a shape object of the drawing under a name.
class ZELRREINF_EXPORT ZelrShapeService : public KvRxService
{
public:
    static constexpr long kNumber = 10;
    static ZelrShapeService* Find()
    {
        return FindServiceByNumber<ZelrShapeService>(ZELTCONTEXT_REINF, kNumber);
    }

    /// The name of the standard that the library follows.
    const ZELTString& GetText() const { return m_text; }
    void SetText(const ZELTString& text) { m_text = text; }

    void AddShape(const ZELTString& name, KvDbObjectId shapeId) { m_shapes[name.GetString()] = shapeId; }

    /// The null id for an unknown name.
    KvDbObjectId FindShape(const ZELTString& name) const;

    /// Binds a bar to a shape of the library, and gives it that shape's polygon when it has none.
    bool Bind(KvDbObjectId shapeId, ZelrHwIData bar) const;

    /// Binds a bar that is not yet bound to the shape with as many segments, which is added when there is
    /// none, and gives it its segments' lengths as shape codes. False for what has no segments or cannot
    /// be bound. `mode` has no effect.
    bool Register(ZelrHwIData bar, int mode);

private:
    ZELTString m_text;
    std::map<std::wstring, KvDbObjectId> m_shapes;
};
