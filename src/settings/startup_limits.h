#pragma once

#include <string>

namespace grocella {

// The limits and number conventions read once at start from the [init] and [intl] sections
// of the settings file; none of them changes while the program runs.
struct StartupLimits {
    int CurrDigits = 2;                 // [intl] iCurrDigits: 2 stores prices in hundredths
    std::string TimeFormat = "h:mm AMPM"; // [intl] iStrTime: the main window's clock
    int MaxTypes = 100;                 // [init] maxtypes: highest index of Types
    int MaxItems = 300;                 // [init] maxitems: highest index of Items
    int MaxUnits = 50;                  // [init] maxunits: highest index of Units
    int maxmsgs = 20;                   // [init] maxmsgs: size of the hint history
    int MaxErrs = 15;                   // [init] maxerrs: start-up errors before the program stops
    int ItemsWide = 3000;               // [init] itemswide: widest items window, in twips
    std::string AmtFormat = "###.00";   // from [init] amtdecimals: format of quantities
};

} // namespace grocella
