#include "diagram.h"

namespace trelicas {

std::vector<DrawOp> diagramOf(const Calculation &calculation)
{
    std::vector<DrawOp> ops;
    for (const ModelRun &run : calculation.models) {
        for (const MemberResult &member : run.members) {
            ops.emplace_back(DrawText{member.row->forceLabelAt, member.forceText});
            ops.emplace_back(DrawText{member.row->countLabelAt, member.countText});
            ops.emplace_back(SetPenWidth{member.barrasi});
            ops.emplace_back(DrawLine{member.row->segment});
        }
        ops.emplace_back(SetPenWidth{1});
    }
    return ops;
}

} // namespace trelicas
