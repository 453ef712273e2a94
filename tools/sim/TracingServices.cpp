/*
 * Records each event or save in the trace first, then forwards it to the wrapped backend.
 */
#include "tools/sim/TracingServices.h"

#include <variant>

namespace sim {

void TracingAnalytics::ReportEvent(const std::string& name, const engine::AnalyticsParameters& parameters) {
    Trace::Json values = Trace::Json::object();
    for (const auto& entry : parameters) {
        Trace::Json& field = values[entry.first];
        // Assigns the variant's held type, so numbers stay JSON numbers.
        std::visit([&field](const auto& v) { field = v; }, entry.second);
    }
    trace_.Analytics(name, values);
    inner_->ReportEvent(name, parameters);
}

bool TracingPrefs::Save() {
    lastSaved_ = inner_->GetString(profileKey_, "");
    trace_.Save(lastSaved_);
    return inner_->Save();
}

}  // namespace sim
