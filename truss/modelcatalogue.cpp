/*
 * Converts the catalogue's models from node letters to trusses whose members and supports refer to
 * nodes by index. The first call of modelTruss converts them all into one static table, and each
 * call returns a reference into it.
 */
#include "modelcatalogue.h"

#include <array>

namespace trelicas {

namespace {

// Gives the first node with that letter, or -1 where none has it, so each letter a model uses must
// name one of its own nodes.
int indexOf(const TrussGeometry &geometry, char name)
{
    for (std::size_t i = 0; i < geometry.nodes.size(); ++i) {
        if (geometry.nodes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

PlaneTruss trussOf(const ModelEntry &model)
{
    const TrussGeometry &geometry = model.geometry;
    PlaneTruss truss;
    truss.name = "Modelo " + std::to_string(model.number);
    for (const GeometryNode &node : geometry.nodes) {
        truss.nodes.push_back({std::string(1, node.name), node.at});
    }
    for (const TrussMember &row : model.table.members) {
        truss.members.push_back({indexOf(geometry, row.from), indexOf(geometry, row.to)});
    }
    truss.pin = indexOf(geometry, geometry.pinned);
    truss.roller = indexOf(geometry, geometry.roller);
    truss.load = indexOf(geometry, geometry.loaded);
    return truss;
}

} // namespace

const PlaneTruss &modelTruss(const ModelEntry &model)
{
    static const std::array<PlaneTruss, modelCatalogue.size()> trusses = [] {
        std::array<PlaneTruss, modelCatalogue.size()> all;
        for (std::size_t i = 0; i < modelCatalogue.size(); ++i) {
            all[i] = trussOf(modelCatalogue[i]);
        }
        return all;
    }();
    // Model 3 sits at index 2: the catalogue must stay numbered from 1, in order and without gaps.
    return trusses[static_cast<std::size_t>(model.number - 1)];
}

std::string memberName(const TrussMember &row, std::string_view dash)
{
    return memberName(std::string_view(&row.from, 1), std::string_view(&row.to, 1), dash);
}

} // namespace trelicas
