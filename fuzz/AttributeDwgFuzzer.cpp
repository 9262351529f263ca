// Reads the input as the DWG record of each attribute class, without the feature service.

#include "support/DwgRefiling.h"
#include "support/FiledAttributes.h"

void Fuzz(FuzzInput input)
{
    ForEachFiledAttribute([input](auto& attribute) { ReadAndRefile(input, attribute); });
}
