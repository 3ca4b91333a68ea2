/*
 * Checks a manager's hire price by station kind, number of earlier hires and discount in percent.
 */
#include <gtest/gtest.h>

#include "model/ManagerHirePrice.h"

namespace dv {
namespace {

// Corridor prices grow by 4.5 per hire after order 4: 3200, 14400, 64800. The discount comes off
// the finished price: corridor order 1 costs 200, and 25 % less makes 150.
TEST(ManagerHirePrice, FirstPricesThenGrowthLessTheLaboratoryDiscount) {
    struct Case {
        ManagerArea area;
        int buyOrder;
        double discount;
        double price;
    };
    const Case cases[] = {
        {ManagerArea::Corridor, 0, 0, 50},     {ManagerArea::Corridor, 4, 0, 3200},
        {ManagerArea::Corridor, 5, 0, 14400},  {ManagerArea::Corridor, 6, 0, 64800},
        {ManagerArea::Elevator, 0, 0, 100},    {ManagerArea::Elevator, 5, 0, 800000},
        {ManagerArea::Elevator, 3, 10, 11250}, {ManagerArea::Ground, 4, 0, 100000},
        {ManagerArea::Ground, 6, 0, 6.4e6},    {ManagerArea::Corridor, 1, 25, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.area) << " hire " << c.buyOrder);
        EXPECT_DOUBLE_EQ(CalculateManagerCost(c.area, c.buyOrder, c.discount), c.price);
    }
}

}  // namespace
}  // namespace dv
