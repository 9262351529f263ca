// Reads the input as the DXF groups of each attribute class, with the feature service running. A line of
// the input is a group: its code, a letter for its type (see `ValueOf`) and its value, as in "40 d 2.5".

#include "KvDbMemoryDxfFiler.h"
#include "support/FeatureHost.h"
#include "support/FiledAttributes.h"
#include "support/Fuzzer.h"

#include <sstream>

namespace {

using Groups = KvDbMemoryDxfFiler::Groups;

/// Unlike a stream, it knows "nan" and "inf".
double NextDouble(std::istream& line)
{
    std::string word;
    line >> word;
    return std::strtod(word.c_str(), nullptr);
}

template <class Value>
Value Next(std::istream& line)
{
    Value value{};
    line >> value;
    return value;
}

KvDbDxfGroup::Value ValueOf(std::istream& line)
{
    switch (Next<char>(line)) {
    case 'i':
        return Next<std::int32_t>(line);
    case 'd':
        return NextDouble(line);
    case 'p':
        return KvDbDxfGroup::Coordinates{NextDouble(line), NextDouble(line), NextDouble(line)};
    case 'h':
        return KvDbHandle(Next<std::uint64_t>(line));
    default:
        const auto text = Next<std::string>(line);
        return std::wstring(text.begin(), text.end());
    }
}

Groups GroupsOf(FuzzInput input)
{
    Groups groups;
    std::istringstream lines(std::string(input.begin(), input.end()));
    for (std::string text; std::getline(lines, text);) {
        std::istringstream line(text);
        groups.push_back({Next<short>(line), ValueOf(line)});
    }
    return groups;
}

/// A reader that collects its groups answers `eEndOfFile` when they are the last.
bool Reads(KvDbMemoryDxfFiler& filer, ZeltISerialization& attribute)
{
    const Kvad::ErrorStatus status = attribute.dxfInFields(&filer);
    return status == Kvad::eOk || status == Kvad::eEndOfFile;
}

template <class Attribute>
void ReadAndRefile(const Groups& groups, Attribute& attribute)
{
    KvDbMemoryDxfFiler source(groups);
    if (!Reads(source, attribute))
        return;

    KvDbMemoryDxfFiler written;
    Require(attribute.dxfOutFields(&written) == Kvad::eOk, "what was read can be written");

    Attribute refiled;
    Require(Reads(written, refiled), "what was written can be read");
    Require(written.numUnreadGroups() == 0, "a reader takes all that was written");
}

} // namespace

void Fuzz(FuzzInput input)
{
    StartFeatureHost();
    const Groups groups = GroupsOf(input);
    ForEachFiledAttribute([&groups](auto& attribute) { ReadAndRefile(groups, attribute); });
}
