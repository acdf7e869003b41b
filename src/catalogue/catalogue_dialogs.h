#pragma once

#include <cstdint>
#include <string>

namespace grocella {

// The fields of the item dialog as a command prepares them. The unit box lists
// Maintenance::unitBox; unitLine is the line to select there.
struct ItemDialogFields {
    std::string caption;
    std::string description;
    int unitLine = 0;
    std::string aislea;
    std::string aisleb;
    std::string price;
    std::string price2;
    std::string status;
    int helpContext = 0;
    std::int16_t DlgMode = 0; // MI_ADD or MI_CHANGE: what Ok carries out
};

// The fields of the type dialog as a command prepares them.
struct TypeDialogFields {
    std::string caption;
    std::string description;
    std::string abbreviation;
    std::string aislea;
    std::string aisleb;
    std::string status;
    int helpContext = 0;
    std::int16_t DlgMode = 0;
};

// The two modal maintenance dialogs. Each shows the prepared fields, carries out the user's
// saves through Maintenance (WorkItem / WorkType, MaintItem / MaintType) and returns the
// one-line summary it leaves when it closes.
class CatalogueDialogs {
public:
    virtual ~CatalogueDialogs() = default;
    virtual std::string showItemDialog(ItemDialogFields& fields) = 0;
    virtual std::string showTypeDialog(TypeDialogFields& fields) = 0;
};

} // namespace grocella
