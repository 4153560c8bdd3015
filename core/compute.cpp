#include "compute.h"

#include "text.h"

namespace feuille {

// Placeholder until the computation lands: checks the precondition and the TOTAL text only.
ComputeResult ComputeSheet(CharacterSheet& sheet)
{
    if (sheet.values.casteName.empty()) {
        sheet.setField(Field::Message, kDrawCasteFirst);
        return { ComputeEnd::NoCaste, {} };
    }
    if (!ParseInteger(sheet.field(Field::Total)))
        return { ComputeEnd::Abandoned, "'" + sheet.field(Field::Total) + "' n'est pas une valeur entière correcte." };
    return { ComputeEnd::Completed, {} };
}

} // namespace feuille
