#pragma once

// Checks for any class with the DWG or DXF filing operations.

#include "KvDbMemoryDwgFiler.h"
#include "KvDbMemoryDxfFiler.h"

#include <gtest/gtest.h>

using DwgBytes = KvDbMemoryDwgFiler::Bytes;
using DxfGroups = KvDbMemoryDxfFiler::Groups;

/// The DWG record of `value`. Expects the write to succeed.
template <class Filed>
DwgBytes DwgBytesOf(const Filed& value)
{
    KvDbMemoryDwgFiler filer;
    EXPECT_EQ(value.dwgOutFields(&filer), Kvad::eOk);
    return filer.bytes();
}

/// Reads a DWG record into `value` and answers the status. Expects a successful read to take all bytes.
template <class Filed>
Kvad::ErrorStatus ReadDwg(const DwgBytes& bytes, Filed& value)
{
    KvDbMemoryDwgFiler filer(bytes);
    const Kvad::ErrorStatus status = value.dwgInFields(&filer);
    if (status == Kvad::eOk) {
        EXPECT_EQ(filer.numUnreadBytes(), 0U);
    }
    return status;
}

/// Files `value` into `target` by way of DWG. Expects that `target` then writes the same record.
template <class Filed>
void DwgRoundTrip(const Filed& value, Filed& target)
{
    const DwgBytes bytes = DwgBytesOf(value);
    EXPECT_EQ(ReadDwg(bytes, target), Kvad::eOk);
    EXPECT_EQ(DwgBytesOf(target), bytes);
}

/// As above, into a new object.
template <class Filed>
Filed DwgRoundTrip(const Filed& value)
{
    Filed target;
    DwgRoundTrip(value, target);
    return target;
}

/// Expects a new object to refuse the DWG record of `value`, wherever that is cut short.
template <class Filed>
void ExpectTruncatedDwgRefused(const Filed& value)
{
    for (DwgBytes bytes = DwgBytesOf(value); !bytes.empty();) {
        bytes.pop_back();
        Filed target;
        EXPECT_NE(ReadDwg(bytes, target), Kvad::eOk) << "cut to " << bytes.size() << " bytes";
    }
}

/// The DXF groups of `value`. Expects the write to succeed.
template <class Filed>
DxfGroups DxfGroupsOf(const Filed& value)
{
    KvDbMemoryDxfFiler filer;
    EXPECT_EQ(value.dxfOutFields(&filer), Kvad::eOk);
    return filer.groups();
}

/// Files `value` into a new object by way of DXF. Expects the read to take all groups and to answer `success`
/// (`eEndOfFile` for a reader that collects its groups), and the new object to write the same groups.
template <class Filed>
Filed DxfRoundTrip(const Filed& value, Kvad::ErrorStatus success = Kvad::eOk)
{
    KvDbMemoryDxfFiler filer(DxfGroupsOf(value));
    Filed target;
    EXPECT_EQ(target.dxfInFields(&filer), success);
    EXPECT_EQ(filer.filerStatus(), Kvad::eOk);
    EXPECT_EQ(filer.numUnreadGroups(), 0U);
    EXPECT_EQ(DxfGroupsOf(target), filer.groups());
    return target;
}
