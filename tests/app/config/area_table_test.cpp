// The contact form's province and city table as shipped: every province in its order, each with a list of cities
// whose ids follow the division code, and the lists that the older edition fixes.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/area_province.h"
#include "config/config_table.h"
#include "engine/core/error.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// Reads the file from the source tree and not through an engine's search paths, so these tests
// need no Engine. A file that can't be opened gives an empty text, which is then what parse
// receives.
ConfigTable<AreaProvince> shipped() {
    std::ifstream in(test::sourceDir() / "assets/config/area.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ConfigTable<AreaProvince>::parse("assets/config/area.json", text);
}

std::vector<std::string> namesOf(const AreaProvince& province) {
    std::vector<std::string> names;
    for (const AreaCity& city : province.citys) names.push_back(city.name);
    return names;
}

TEST(AreaTable, EveryProvinceInItsOrderHasItsCitiesUnderItsOwnIds) {
    const auto area = shipped();
    std::vector<int> ids;
    for (const AreaProvince& province : area) {
        ids.push_back(province.id);
        EXPECT_FALSE(province.citys.empty()) << province.name;
        std::set<int> cities;
        for (const AreaCity& city : province.citys) {
            // Integer division drops the last two digits of the city's id: 1128 / 100 is 11, so
            // that city belongs under province 11.
            EXPECT_EQ(city.id / 100, province.id) << city.name;
            // insert reports false for an id already in the set, so a repeated city fails here.
            // The set starts afresh for each province.
            EXPECT_TRUE(cities.insert(city.id).second) << city.name;
        }
    }
    // The ids are compared in file order, so a province that is missing, added or moved fails the
    // test.
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42,
                                     43, 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82}));
    EXPECT_EQ(area.find(15)->name, "内蒙古");
    EXPECT_EQ(area.find(82)->name, "澳门");

    using ::testing::ElementsAre;
    EXPECT_EQ(area.find(11)->citys.size(), 18U);
    EXPECT_EQ(area.find(11)->citys[16].id, 1128);
    EXPECT_EQ(area.find(11)->citys[17].name, "延庆县");
    EXPECT_THAT(namesOf(*area.find(12)), ::testing::Contains("塘沽区"));
    EXPECT_EQ(area.find(12)->citys.back().id, 1225);
    // ElementsAre asks for the whole list in this order, unlike Contains above, which passes
    // wherever the one name stands.
    EXPECT_THAT(namesOf(*area.find(13)), ElementsAre("石家庄市", "唐山市", "秦皇岛市", "邯郸市", "邢台市", "保定市",
                                                     "张家口市", "承德市", "沧州市", "廊坊市", "衡水市"));
    EXPECT_THAT(namesOf(*area.find(14)), ElementsAre("太原市", "大同市", "阳泉市", "长治市", "晋城市", "朔州市",
                                                     "晋中市", "运城市", "忻州市", "临汾市", "吕梁市"));
}

TEST(AreaTable, ACityOfAnotherProvinceIsAPackagingError) {
    // 1401 / 100 is 14 while the row's id is 13. The table type refuses this itself while parsing,
    // so such a file fails on loading and not just in the test above.
    EXPECT_THROW(ConfigTable<AreaProvince>::parse(
                     "area", R"([{"id": 13, "name": "河北省", "citys": [{"id": 1401, "name": "太原市"}]}])"),
                 ProgramError);
}

}  // namespace
}  // namespace ondavel
