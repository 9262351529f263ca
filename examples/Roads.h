#pragma once

// The roads through the system. Each loads the modules it needs, uses them as a client would,
// prints what it did and throws on a wrong result.

#include "Host.h"

#include <stdexcept>

/// Stops the road unless `holds`; `expectation` says what should have been so.
inline void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

void ReadLengthText(Host& host);
void CreateDictionaryInTransaction(Host& host);
void ShowWallTemplateAndDialog(Host& host);
void FileAttributes(Host& host);
void SweepSteelSection(Host& host);
void ExtrudeSlab(Host& host);
void JoinAndBendBars(Host& host);
void CutWall(Host& host);
