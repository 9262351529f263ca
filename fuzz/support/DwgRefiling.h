#pragma once

#include "Fuzzer.h"
#include "KvDbMemoryDwgFiler.h"
#include "WrittenBack.h"

/// Reads `input` as the DWG record of `value`, and answers whether it was accepted. What is accepted must
/// give a record that a new object reads whole and writes again as it is.
template <class Filed>
bool ReadAndRefile(FuzzInput input, Filed& value)
{
    KvDbMemoryDwgFiler source({input.begin(), input.end()});
    const bool isAccepted = value.dwgInFields(&source) == Kvad::eOk;

    // What a refused record leaves behind is written too.
    KvDbMemoryDwgFiler first;
    const bool isWritten = value.dwgOutFields(&first) == Kvad::eOk;
    if (!isAccepted)
        return false;
    Require(source.filerStatus() == Kvad::eOk, "a reader passes on its filer's failure");
    Require(isWritten, "what was read can be written");
    if (gWrittenBack && source.numUnreadBytes() == 0)
        gWrittenBack(input, first.bytes());

    Filed refiled;
    Require(refiled.dwgInFields(&first) == Kvad::eOk, "what was written can be read");
    Require(first.numUnreadBytes() == 0, "a reader takes all that was written");

    KvDbMemoryDwgFiler second;
    refiled.dwgOutFields(&second);
    Require(second.bytes() == first.bytes(), "filing again changes nothing");
    return true;
}

/// Reads `input` into a new `Filed` as `ReadAndRefile` does, and hands what is accepted to `use`.
template <class Filed>
void FuzzDwg(FuzzInput input, void (*use)(Filed&) = nullptr)
{
    Filed value;
    if (ReadAndRefile(input, value) && use)
        use(value);
}
