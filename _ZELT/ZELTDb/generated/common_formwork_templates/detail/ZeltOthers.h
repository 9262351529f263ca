/*
 * Defines, as compile-time rows, the common templates that are known mostly by number. A row gives
 * an object id and its attributes, and each attribute lists parameter ids with their data types.
 */
#pragma once

// The common templates of the objects that no dialog edits.

#include "detail/TemplateTable.h"

namespace TemplateTable::Common {

// Shared by attribute 3005 of object 3002, which is a kList, and attribute 3020 of object 3008,
// which is a kSingle, so an edit here changes both.
constexpr Params kAttr3005Params = {
    {2002, D_POINT3D},
    {2025, D_DOUBLE},
    {2001, D_STRING},
    {2023, D_BOOL},
    {2024, D_BOOL},
};

constexpr ObjectRow kObject1 = {1, {
    {2, kSingle, {{1005, D_LONG}}},
    {3, kSingle, {{1006, D_LONG}}},
}};

constexpr ObjectRow kObject3000 = {3000, {
    {2005, kSingle, {
        {2002, D_POINT3D},
        {2007, D_ANGLE},
    }},
    {2001, kSingle, {{2002, D_POINT3D}}},
    {2009, kSingle, {
        {2010, D_DOUBLE},
        {2011, D_LONG},
    }},
    {2006, kSingle, {{2031, D_STRING}}},
    {2017, kSingle, {
        {2002, D_POINT3D},
        {2007, D_ANGLE},
    }},
}};

constexpr ObjectRow kObject3002 = {3002, {
    {3005, kList, kAttr3005Params},
}};

constexpr ObjectRow kObject3003 = {3003, {
    {2014, kSingle, {
        {2002, D_POINT3D},
        {2007, D_ANGLE},
    }},
    {2015, kSingle, {{2005, D_LONG}}},
    {2006, kSingle, {{2031, D_STRING}}},
}};

// The number 2008 is used on two levels here, once as an attribute and once as a parameter inside
// it.
constexpr ObjectRow kObject3004 = {3004, {
    {2013, kSingle, {
        {2002, D_POINT3D},
        {2036, D_POINT3D},
        {2007, D_ANGLE},
        {2037, D_ANGLE},
    }},
    {2015, kSingle, {{2005, D_LONG}}},
    {2008, kSingle, {
        {2008, D_LONG},
        {2009, D_LONG},
    }},
    {2006, kSingle, {{2031, D_STRING}}},
}};

constexpr ObjectRow kObject3008 = {3008, {
    {3020, kSingle, kAttr3005Params},
}};

} // namespace TemplateTable::Common
