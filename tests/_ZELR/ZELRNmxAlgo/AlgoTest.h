/*
 * Gives the tests of the algorithm service a common fixture. Before each test it resets the job
 * settings, loads the module and looks the service up. Its helpers build sample polygons, write
 * and read back hooks and steel values, and add pulls and tablets that refer to other objects.
 */
#pragma once

#include "HwBarKey.h"
#include "HwISvAlgo.h"
#include "KvGeAngles.h"
#include "ZELTJobSettings.h"
#include "ZelrServices.h"
#include "support/Reinforcement.h"

using namespace Zelr;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

/// The service of the loaded module, under the default job settings.
class AlgoTest : public ReinforcementTest
{
protected:
    void SetUp() override
    {
        ResetJobSettings();
        host.Load(L"ZELRNmxAlgo.nmx");
        // The service comes from the module, so the lookup has to follow the load. A failed
        // assertion here keeps the test body from running with a null pointer.
        algo = FindService<HwISvAlgo>(L"ZELR_SRV_DBALGO");
        ASSERT_NE(algo, nullptr);
    }

    // Undoes settings that a test changed, even when the test failed.
    ~AlgoTest() override { ResetJobSettings(); }

    static ZelrPolygon Straight(double from = 0.0, double to = 1000.0)
    {
        return Points{{from, 0, 0}, {to, 0, 0}};
    }

    // A left turn with legs of 1000 and 300, so 1300 long without hooks.
    static ZelrPolygon Angle() { return Points{{0, 0, 0}, {1000, 0, 0}, {1000, 300, 0}}; }

    static void SetHooks(ZelrHwIData bar, double startLength, double startAngle, double endLength,
                         double endAngle)
    {
        bar.Set(Hooks::kStartLength, startLength);
        bar.Set(Hooks::kStartAngle, startAngle);
        bar.Set(Hooks::kEndLength, endLength);
        bar.Set(Hooks::kEndAngle, endAngle);
    }

    /// In the order of `SetHooks`.
    static std::vector<double> HooksOf(ZelrHwIData bar)
    {
        return {bar.Get(Hooks::kStartLength), bar.Get(Hooks::kStartAngle), bar.Get(Hooks::kEndLength),
                bar.Get(Hooks::kEndAngle)};
    }

    static void SetSteel(ZelrHwIData bar)
    {
        // The two diameters differ, so that mixing them up shows in ExpectSteel.
        bar.Set(Steel::kDiameter, 12.0);
        bar.Set(Steel::kRealDiameter, 13.5);
        bar.Set(Steel::kGrade, L"B500");
        bar.Set(Steel::kType, 2);
    }

    static void ExpectSteel(ZelrHwIData bar)
    {
        EXPECT_EQ(bar.Get(Steel::kDiameter), 12.0);
        EXPECT_EQ(bar.Get(Steel::kRealDiameter), 13.5);
        EXPECT_EQ(bar.Get(Steel::kGrade), L"B500");
        EXPECT_EQ(bar.Get(Steel::kType), 2);
    }

    /// A pull of `kind` that shows a shape of `base`.
    Placed<> AddPull(long kind, KvDbObjectId base, long shapeNumber)
    {
        const auto pull = Add(kind);
        const Writing writing(pull);
        writing.data.Set(Base::kLink, base);
        writing.data.Set(Numbers::kShapeNumber, shapeNumber);
        return pull;
    }

    Placed<ZelrReTablet> AddTablet(KvDbObjectId reinforcement, int shapeIndex, int subIndex)
    {
        auto tablet = std::make_unique<ZelrReTablet>();
        // The tablet refers to a new entity of the reinforcement, while its object client gets the
        // reinforcement's own id.
        tablet->SetReinforcement(AddEntity(reinforcement).id, shapeIndex, subIndex);
        tablet->GetObjectClient().SetObjectId(reinforcement);
        return Place(std::move(tablet));
    }

    // Set in SetUp, thus still null while the constructors of derived fixtures run.
    HwISvAlgo* algo = nullptr;
};
