/*
 * Splits the level into gates and tests each one, gathering a line for every broken rule, so one
 * gate can add several. Times are taken from the spawn, where the timeline's depth is zero, and a
 * gap runs from the last gate's far edge to this one's near edge, which relies on the order
 * GatesOf gives.
 */
#include "tools/levelgen/LevelSafety.h"

#include "content/levels/JsonFields.h"
#include "tools/levelgen/Gates.h"

namespace levelgen {

namespace {
std::string Text(float value) {
    return content::JsonFields::NumberText(value);
}
}  // namespace

std::vector<std::string> SafetyProblems(const content::LevelData& level, const RideTimeline& timeline) {
    std::vector<std::string> problems;
    const std::vector<Gate> gates = GatesOf(level);
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const Gate& gate = gates[i];
        const std::string name = "the gate at depth " + Text(gate.from);
        // Judged from the arcs' widths alone, not where they lie: two arcs totalling 300 degrees
        // guarantee 30 and pass, three guarantee 20 and fail.
        const float width = GuaranteedFreeWidth(GateArcs(gate, level, timeline));
        if (width < kMinFreeWidth)
            problems.push_back(name + " may leave only " + Text(width) + " degrees free, less than " +
                               Text(kMinFreeWidth));
        if (i == 0 && timeline.SecondsTo(gate.from - level.spawn.depth) < kFirstGateSeconds)
            problems.push_back(name + " comes sooner than " + Text(kFirstGateSeconds) + " s into the ride");
        if (i > 0) {
            const float gap = timeline.SecondsTo(gate.from - level.spawn.depth) -
                              timeline.SecondsTo(gates[i - 1].to - level.spawn.depth);
            if (gap < kMinGapSeconds)
                problems.push_back(name + " follows the last gate after " + Text(gap) + " s, less than " +
                                   Text(kMinGapSeconds));
        }
        if (gate.to >= level.finish.depth) problems.push_back(name + " lies past the finish");
    }
    return problems;
}

}  // namespace levelgen
