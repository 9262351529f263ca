// Files an axis attribute to DWG and DXF and reads it back.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(file-attributes FileAttributes.cpp)
//   target_link_libraries(file-attributes PRIVATE Zel::Platform Zel::ZELXAttribute)

#include "Host.h"
#include "KvDbMemoryDwgFiler.h"
#include "KvDbMemoryDxfFiler.h"
#include "ZELTObjectMaps.h"
#include "ZelxADefAxis.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

/// Stops the program unless `holds`; `expectation` says what should have been so.
void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

void FileAttributes(Host& host)
{
    host.Load(L"ZELXAttribute.nmx");
    const long offsetPar = GetObjectMaps(ZELTCONTEXT_FORMWORK)->Par2Num(L"ZELX_PAR_OFFSET");

    ZelxADefAxis placement;
    Expect(placement.SetValue(offsetPar, 125.0, kSingleValue), "the module has registered the offset's name");

    KvDbMemoryDwgFiler dwg;
    ZelxADefAxis fromDwg;
    Expect(placement.dwgOutFields(&dwg) == Kvad::eOk, "the placement is written to DWG");
    Expect(fromDwg.dwgInFields(&dwg) == Kvad::eOk, "it is read from DWG");

    KvDbMemoryDxfFiler dxf;
    ZelxADefAxis fromDxf;
    Expect(fromDwg.dxfOutFields(&dxf) == Kvad::eOk, "it is written to DXF");
    Expect(fromDxf.dxfInFields(&dxf) == Kvad::eOk, "it is read from DXF");

    double offset = 0.0;
    fromDxf.GetValue(offsetPar, offset, kSingleValue);
    Expect(offset == 125.0, "the offset survives both");
    std::cout << "an axis offset of " << offset << " came back from " << dwg.bytes().size()
              << " DWG bytes and " << dxf.groups().size() << " DXF groups\n";
}

} // namespace

int main()
{
    try {
        Host host;
        FileAttributes(host);
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
