#pragma once

// The built-ins that describe a cross section. Each checks all its arguments before it draws.

class ZELTPDLContext;

namespace ZeltPdl {

void Axis(ZELTPDLContext& context);
void Point(ZELTPDLContext& context);
void DimLine(ZELTPDLContext& context);
void StartSection(ZELTPDLContext& context);
void StartContour(ZELTPDLContext& context);
void LineTo(ZELTPDLContext& context);
void ArcTo(ZELTPDLContext& context);
void Circle(ZELTPDLContext& context);

/// These two read their arguments and draw nothing.
void Thickness(ZELTPDLContext& context);
void Face(ZELTPDLContext& context);

} // namespace ZeltPdl
