#pragma once

// The reinforcement templates of the remaining objects, none of which a dialog edits.

#include "detail/TemplateTable.h"
#include "zelr_units.h"

namespace TemplateTable::Reinforcement {

constexpr Params kAttr400Params = {
    {1500, D_INT},
    {1501, D_STRING},
    {1502, D_DOUBLE},
    {1508, D_DOUBLE},
    {1503, D_DOUBLE},
    {1506, kUntyped},
    {1505, D_STRING},
    {1517, D_DOUBLE},
    {1566, D_STRING},
    {1568, D_DOUBLE},
    {1567, D_DOUBLE},
    {1606, D_DOUBLE},
    {1510, D_STRING},
    {1569, D_DOUBLE},
    {1574, D_DOUBLE},
    {1575, D_STRING},
    {1576, D_INT},
    {1590, D_STRING},
};

constexpr Params kAttr402Params = {
    {1515, D_STRING},
    {1516, D_STRING},
    {1504, D_STRING},
    {1507, D_STRING},
};

constexpr Params kAttr404Params = {
    {1522, D_STRING},
    {1523, D_STRING},
    {1524, D_STRING},
    {1525, D_STRING},
    {1526, D_STRING},
};

constexpr ObjectRow kObject1 = {1, {
    {115, kSingle, {{154, D_LONG, ZELRUnit::NoUnits, L"1"}}},
    {116, kSingle, {
        {155, D_BOOL},
        {156, D_BOOL},
        {177, D_LONG},
        {182, D_BOOL},
        {200, D_BOOL},
        {185, D_LONG},
    }},
    {128, kSingle, {
        {194, D_BOOL, ZELRUnit::Angle},
        {195, D_BOOL, ZELRUnit::Angle, L"1"},
        {196, D_BOOL, ZELRUnit::Angle, L"1"},
        {197, D_BOOL, ZELRUnit::Angle, L"1"},
    }},
}};

constexpr ObjectRow kObject500 = {500, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject501 = {501, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject503 = {503, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject504 = {504, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject507 = {507, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject508 = {508, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject509 = {509, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject510 = {510, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject700 = {700, {
    {400, kSingle, kAttr400Params},
    {401, kSingle, {
        {1511, D_STRING},
        {1512, D_STRING},
        {1513, D_STRING},
    }},
    {402, kSingle, kAttr402Params},
    {404, kSingle, kAttr404Params},
}};

constexpr ObjectRow kObject701 = {701, {
    {405, kSingle, {
        {1527, D_STRING},
        {1528, D_STRING},
        {1529, D_STRING},
        {1530, D_STRING},
        {1565, D_STRING},
    }},
    {406, kSingle, {
        {1531, D_STRING},
        {1532, D_STRING},
    }},
}};

constexpr ObjectRow kObject702 = {702, {
    {407, kSingle, {
        {1533, D_STRING},
        {1535, D_STRING},
        {1539, D_STRING},
        {1517, D_STRING},
        {1540, D_STRING},
        {1568, D_DOUBLE},
        {1569, D_DOUBLE},
        {1575, D_STRING},
        {1576, D_INT},
        {1590, D_STRING},
        {1567, D_DOUBLE},
        {1606, D_DOUBLE},
    }},
    {408, kSingle, {
        {1542, D_INT},
        {1543, D_INT},
        {1544, D_INT},
    }},
    {409, kSingle, {
        {1537, D_STRING},
        {1538, D_STRING},
        {1541, D_STRING},
    }},
}};

constexpr ObjectRow kObject703 = {703, {
    {410, kSingle, {
        {1545, D_STRING},
        {1546, D_STRING},
        {1552, D_STRING},
        {1547, D_STRING},
        {1571, kUntyped},
        {1517, D_DOUBLE},
        {1568, D_DOUBLE},
        {1569, D_DOUBLE},
        {1549, D_STRING},
        {1548, D_STRING},
        {1550, D_STRING},
        {1551, D_STRING},
        {1553, kUntyped},
        {1576, D_INT},
    }},
    {411, kSingle, {
        {1554, D_STRING},
        {1555, D_STRING},
        {1556, D_STRING},
    }},
    {412, kSingle, {{1557, D_STRING}}},
}};

constexpr ObjectRow kObject704 = {704, {
    {413, kSingle, {
        {1558, D_STRING},
        {1559, D_STRING},
        {1560, D_STRING},
        {1570, D_STRING},
    }},
    {414, kSingle, {{1561, D_STRING}}},
}};

constexpr ObjectRow kObject705 = {705, {
    {312, kList, {
        {168, D_LONG},
        {169, D_STRING},
    }},
}};

constexpr ObjectRow kObject707 = {707, {
    {400, kSingle, kAttr400Params},
    {401, kSingle, {
        {1511, D_STRING},
        {1512, D_STRING},
        {1513, D_STRING},
    }},
    {402, kSingle, kAttr402Params},
    {404, kSingle, kAttr404Params},
    {416, kSingle, {
        {1572, D_STRING},
        {1573, D_LONG},
    }},
}};

constexpr ObjectRow kObject708 = {708, {
    {417, kSingle, {
        {1577, D_STRING},
        {1578, D_LONG},
    }},
    {418, kSingle, {
        {1579, D_LONG},
        {1580, D_LONG},
    }},
    {419, kSingle, {
        {1581, D_LONG},
        {1582, D_STRING},
        {1583, D_STRING},
        {1584, D_DOUBLE},
        {1585, D_DOUBLE},
        {1586, D_DOUBLE},
        {1587, D_DOUBLE},
    }},
    {420, kSingle, {{1588, D_DOUBLE}}},
}};

constexpr ObjectRow kObject709 = {709, {
    {421, kSingle, {
        {1591, D_STRING},
        {1592, D_STRING},
        {1593, D_STRING},
        {1594, D_STRING},
    }},
}};

constexpr ObjectRow kObject710 = {710, {
    {422, kSingle, {
        {1595, D_STRING},
        {1596, D_LONG},
    }},
    {423, kSingle, {
        {1597, D_DOUBLE},
        {1598, D_DOUBLE},
    }},
    {424, kSingle, {
        {1599, D_DOUBLE},
        {1600, D_DOUBLE},
        {1601, D_DOUBLE},
        {1602, D_DOUBLE},
    }},
    {425, kSingle, {
        {1603, D_DOUBLE},
        {1604, D_DOUBLE},
        {1605, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject711 = {711, {
    {2300, kList, {
        {4400, D_DOUBLE},
        {4401, D_DOUBLE},
        {4402, D_LONG},
        {4403, D_LONG},
        {4404, D_DOUBLE},
        {4405, D_STRING},
        {4406, D_LONG},
        {4407, D_LONG},
        {4408, D_LONG},
        {4409, D_LONG},
        {4410, D_STRING},
        {4411, D_LONG},
    }},
}};

constexpr ObjectRow kObject1104 = {1104, {
    {121, kSingle, {}},
    {122, kSingle, {{170, D_POINT3D}}},
    {135, kSingle, {{170, D_POINT3D}}},
    {136, kSingle, {{170, D_POINT3D}}},
}};

constexpr ObjectRow kObject3057 = {3057, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject3058 = {3058, {
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
}};

constexpr ObjectRow kObject3200 = {3200, {
    {2100, kSingle, {
        {2210, D_DOUBLE, ZELRUnit::BarLength},
        {615, D_DOUBLE, ZELRUnit::Cover},
    }},
}};

constexpr ObjectRow kObject3201 = {3201, {
    {2100, kSingle, {
        {2210, D_DOUBLE, ZELRUnit::BarLength},
        {615, D_DOUBLE, ZELRUnit::Cover},
    }},
}};

constexpr ObjectRow kObject3202 = {3202, {
    {2103, kSingle, {
        {2210, D_DOUBLE, ZELRUnit::BarLength},
        {615, D_DOUBLE, ZELRUnit::Cover},
    }},
}};

constexpr ObjectRow kObject3203 = {3203, {
    {2103, kSingle, {
        {2210, D_DOUBLE, ZELRUnit::BarLength},
        {615, D_DOUBLE, ZELRUnit::Cover},
    }},
}};

} // namespace TemplateTable::Reinforcement
