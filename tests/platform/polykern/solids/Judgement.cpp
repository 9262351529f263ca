/*
 * Compares a body with the volume and counts expected of it. Emptiness is settled first, from both
 * sides, so that the measuring only sees a body that has something in it. An invalid body is
 * reported at once, while wrong measures are gathered into one message.
 */
#include "Judgement.h"

#include "support/Solids.h"

#include <cmath>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace SolidsCheck {

using Polykern::Body;
using Polykern::Edge;
using Polykern::Face;

int ShellCount(const Body& body)
{
    std::unordered_map<const Face*, bool> isReached;
    int shells = 0;
    for (const Face* start = body.faceList(); start; start = start->next()) {
        if (isReached[start])
            continue;
        ++shells;
        // Faces are marked when they are put on the stack, not when taken off, so none is stacked
        // twice.
        isReached[start] = true;
        std::vector<const Face*> toVisit{start};
        while (!toVisit.empty()) {
            const Face* face = toVisit.back();
            toVisit.pop_back();
            for (const Edge* edge : face->edges()) {
                const Face* neighbour = edge->partner() ? edge->partner()->face() : nullptr;
                if (neighbour && !isReached[neighbour]) {
                    isReached[neighbour] = true;
                    toVisit.push_back(neighbour);
                }
            }
        }
    }
    return shells;
}

namespace {

/// A valid solid has a volume, so one of none is the empty body, whatever counts come with it.
bool IsEmptyExpected(const Expected& expected)
{
    return expected.volume == 0.0;
}

std::string JudgeSolid(const Body& body, const Expected& expected)
{
    std::ostringstream wrong;
    if (!body.isValid())
        return "not a valid closed solid";
    const double volume = body.volume();
    // Written as a negated "within", so that a volume that is NaN fails as well. For 1000
    // expected, 0.001 either way passes.
    if (!(std::abs(volume - expected.volume) <= kVolumeTolerance * std::abs(expected.volume)))
        wrong << "volume " << volume << " for " << expected.volume << "; ";
    if (expected.faceCount >= 0 && body.faceCount() != expected.faceCount)
        wrong << body.faceCount() << " faces for " << expected.faceCount << "; ";
    if (expected.shellCount >= 0) {
        const int shells = ShellCount(body);
        if (shells != expected.shellCount)
            wrong << shells << " shells for " << expected.shellCount << "; ";
        // The genus is the sum over all shells: one shell with one hole through it gives 2 * (1 -
        // 1) = 0. Without a shell count the formula cannot be applied.
        const int euler = Solids::EulerCharacteristic(body);
        if (expected.genus >= 0 && euler != 2 * (expected.shellCount - expected.genus))
            wrong << "Euler characteristic " << euler << " for genus " << expected.genus << "; ";
    }
    std::string text = wrong.str();
    // Cuts the "; " that ends the last complaint; on an empty text the size would wrap round.
    if (!text.empty())
        text.resize(text.size() - 2);
    return text;
}

} // namespace

std::string Judge(const Body& body, const Expected& expected)
{
    if (IsEmptyExpected(expected))
        return body.isEmpty() ? std::string() : "not empty";
    if (body.isEmpty())
        return "empty";
    return JudgeSolid(body, expected);
}

} // namespace SolidsCheck
