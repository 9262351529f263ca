#pragma once

// The parameter lists that formwork templates of several topics have in common.

#include "detail/TemplateTable.h"
#include "zelx_paramList.h"
#include "zelx_units.h"

namespace TemplateTable::Formwork {

constexpr Params kSegmentShapeParams = {
    {ZELX_PAR_CURVESECONDPOINT, D_POINT2D},
    {ZELX_PAR_CIRCLETHIRDPOINT, D_POINT2D},
    {ZELX_PAR_FIRSTPOINT, D_POINT2D},
    {ZELX_PAR_LASTPOINT, D_POINT2D},
};

constexpr Params kGroupModificationParams = {
    {5002, D_BOOL},
    {5003, D_ENUM},
    {5004, D_ENUM},
    {5005, D_BOOL},
    {5006, D_LONG},
    {5007, D_ENUM},
    {5008, D_ENUM},
    {5009, D_ENUM},
    {5010, D_ENUM},
    {2007, D_LINETYPESTYLE},
    {2008, D_COLOR},
    {2009, D_LINEWEIGHT},
    {2004, D_STRING},
    {2005, D_COLOR},
    {2006, D_DOUBLE},
    {2010, D_LINETYPESTYLE},
    {2014, D_LINETYPESTYLE},
    {2015, D_COLOR},
    {2012, D_LINEWEIGHT},
    {5001, D_INT},
    {2013, D_ANGLE, ZELXUnit::Angle},
    {2011, D_COLOR},
    {2016, D_LINEWEIGHT},
    {5011, D_BOOL},
};

} // namespace TemplateTable::Formwork
