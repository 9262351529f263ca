/*
 * Defines the common templates for symbol styles, such as axis, section and level marks, as
 * compile-time rows. Parameter lists that several styles have in common are named constants placed
 * before the rows, since a constexpr row can only be built from constants already defined. The
 * rows are collected by the common kObjects array, which adds them to the template manager.
 * Attribute numbers have to be read together with their object, because the same number can carry
 * different parameters elsewhere.
 */
#pragma once

// The common templates of the symbol styles.

#include "detail/TemplateTable.h"
#include "zelt_objList.h"

namespace TemplateTable::Common {

// Used for the text attributes 3000, 3007 and 3009, so a change here reaches each style that has
// one of them.
constexpr Params kSymbolTextParams = {
    {2016, D_COLOR},
    {2015, D_ENUM},
    {2012, D_DOUBLE},
    {2013, D_TEXTNAMESTYLE},
    {2014, D_STRING},
    {2041, D_ENUM},
    {2042, D_ENUM},
};

// Serves attribute 3004 of the cote style and also attribute 3020 of the level style, despite its
// name.
constexpr Params kAttr3004Params = {
    {2016, D_COLOR},
    {2018, D_LINEWEIGHT},
    {2021, D_ENUM},
    {2022, D_BOOL},
    {2012, D_DOUBLE},
    {2056, D_BOOL},
    {2040, D_BOOL},
};

constexpr Params kAttr3006Params = {
    {2016, D_COLOR},
    {2020, D_ENUM},
    {2018, D_LINEWEIGHT},
    {2032, D_ARROWHEAD},
    {2012, D_DOUBLE},
};

constexpr Params kAttr3008Params = {
    {2016, D_COLOR},
    {2018, D_LINEWEIGHT},
    {2033, D_BOOL},
    {2034, D_BOOL},
    {2035, D_STRING},
};

constexpr ObjectRow kSymbolStyleAxis = {ZELT_OBJ_SYMBOL_STYLE_AXIS, {
    {3002, kSingle, {
        {2016, D_COLOR},
        {2018, D_LINEWEIGHT},
        {2019, D_STRING},
        {2048, D_LONG},
        {2049, D_LONG},
        {2050, D_LONG},
        {2051, D_LONG},
    }},
    {3001, kSingle, {
        {2012, D_DOUBLE},
        {2016, D_COLOR},
        {2020, D_ENUM},
        {2018, D_LINEWEIGHT},
    }},
    {3000, kSingle, kSymbolTextParams},
}};

constexpr ObjectRow kSymbolStyleCote = {ZELT_OBJ_SYMBOL_STYLE_COTE, {
    {3000, kSingle, kSymbolTextParams},
    {3004, kSingle, kAttr3004Params},
}};

// Holds the attributes of objects 4003 and 4004 together: 3008 and 3009 are those of 4003, while
// 3006 and 3007 are those of 4004. The shared lists keep the layouts equal.
constexpr ObjectRow kSymbolStyleSection = {ZELT_OBJ_SYMBOL_STYLE_SECTION, {
    {3007, kSingle, kSymbolTextParams},
    {3009, kSingle, kSymbolTextParams},
    {3008, kSingle, kAttr3008Params},
    {3006, kSingle, kAttr3006Params},
}};

constexpr ObjectRow kObject4003 = {4003, {
    {3008, kSingle, kAttr3008Params},
    {3009, kSingle, kSymbolTextParams},
}};

constexpr ObjectRow kObject4004 = {4004, {
    {3006, kSingle, kAttr3006Params},
    {3007, kSingle, kSymbolTextParams},
}};

constexpr ObjectRow kSymbolStyleHole = {ZELT_OBJ_SYMBOL_STYLE_HOLE, {
    {3013, kSingle, {
        {2016, D_COLOR},
        {1009, D_COLOR},
        {2007, D_ANGLE, 7},
        {1007, D_DOUBLE},
        {1008, D_BOOL},
        {2018, D_LINEWEIGHT},
        {1010, D_LONG},
    }},
}};

constexpr ObjectRow kSymbolStyleHolecast = {ZELT_OBJ_SYMBOL_STYLE_HOLECAST, {
    {3014, kSingle, {
        {2016, D_COLOR},
        {1009, D_COLOR},
        {2018, D_LINEWEIGHT},
        {1011, D_LONG},
    }},
}};

// Attribute 3015 starts with parameter 2047 here, whereas the detail style has the same attribute
// without it, so the two lists are written out separately.
constexpr ObjectRow kSymbolStyleVerticalSection = {ZELT_OBJ_SYMBOL_STYLE_VERTICAL_SECTION, {
    {3006, kSingle, kAttr3006Params},
    {3007, kSingle, kSymbolTextParams},
    {3016, kSingle, {
        {2047, D_LONG},
        {2058, D_ENUM},
        {2016, D_COLOR},
        {2018, D_LINEWEIGHT},
        {2012, D_DOUBLE},
    }},
    {3015, kSingle, {
        {2047, D_LONG},
        {2057, D_OBJECTID},
        {2016, D_COLOR},
        {2018, D_LINEWEIGHT},
    }},
    {3018, kSingle, {{2060, D_LONG}}},
    {3017, kSingle, {{2059, D_LONG}}},
}};

constexpr ObjectRow kSymbolStylePlateMainDirection = {ZELT_OBJ_SYMBOL_STYLE_PLATE_MAIN_DIRECTION, {
    {3019, kSingle, {
        {2057, D_OBJECTID},
        {2016, D_COLOR},
        {2018, D_LINEWEIGHT},
        {2061, D_ENUM},
        {2012, D_DOUBLE},
    }},
}};

constexpr ObjectRow kSymbolStyleDetail = {ZELT_OBJ_SYMBOL_STYLE_DETAIL, {
    {3007, kSingle, kSymbolTextParams},
    {3015, kSingle, {
        {2057, D_OBJECTID},
        {2016, D_COLOR},
        {2018, D_LINEWEIGHT},
    }},
    {3017, kSingle, {{2059, D_LONG}}},
}};

// Attribute 3020 has other parameters here than in kObject3008, where it uses kAttr3005Params.
constexpr ObjectRow kSymbolStyleLevel = {ZELT_OBJ_SYMBOL_STYLE_LEVEL, {
    {3000, kSingle, kSymbolTextParams},
    {3020, kSingle, kAttr3004Params},
}};

// The numbers 3000 and 3001 are parameters of type D_LONG here, while in kSymbolStyleAxis they are
// attributes.
constexpr ObjectRow kSymbolStylesTemp = {ZELT_OBJ_SYMBOL_STYLES_TEMP, {
    {4000, kSingle, {
        {3000, D_LONG},
        {3001, D_LONG},
        {2031, D_STRING},
        {2046, D_STRING},
    }},
}};

} // namespace TemplateTable::Common
