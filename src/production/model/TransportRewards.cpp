/*
 * Matches the level exactly: 30 gives 20 but 31 gives 0, so a jump across levels needs one call
 * per level.
 */
#include "production/model/TransportRewards.h"

namespace vs {

int TransportRewardsNumber(int level) {
    switch (level) {
        case 30:
        case 70:
        case 150:
            return 20;
        case 300:
        case 600:
        case 900:
            return 30;
        case 1200:
        case 1500:
            return 40;
        case 2000:
            return 50;
        default:
            return 0;
    }
}

}  // namespace vs
