#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxAFeature.h"

/// The holder of one feature of a connection.
class ZELXATTRIBUTE_EXPORT ZelxAConnectionFeature : public ZelxAFeature
{
public:
    static const long _version;

    /// The connection facet of the feature; null when it has none or none is held.
    ZelxIConnectionFeature* GetConnectionFeature();

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
};
