/*
 * Joins a member's two node letters with the given dash.
 */
#include "modelcatalogue.h"

namespace trelicas {

std::string memberName(const TrussMember &row, std::string_view dash)
{
    std::string name(1, row.from);
    name += dash;
    name += row.to;
    return name;
}

} // namespace trelicas
