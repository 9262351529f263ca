#pragma once

#include "ZELTSectionPresenter.h"
#include "ZELTString.h"

/// Writes cross sections as PDL texts that ZELTPDLAnalyser reads back.
class ZELTUNISHAPEDEF_EXPORT ZELTPDLPresenter : public ZELTSectionPresenter
{
public:
    /// Replaces `text` by the definition of the cross section at `index`. False, with `text` empty, when
    /// there is none.
    ///
    /// Numbers have six decimals. A cross section without sections gives its placement alone, and a
    /// contour that is closed only by its polyline's flag loses its closing segment. A dimension text
    /// gets two single quotes for a double quote and a space for a line feed, and is cut to 79 characters.
    bool getDefinition(ZELTString& text, unsigned int index) const;
};
