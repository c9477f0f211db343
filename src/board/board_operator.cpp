#include "board/board_operator.h"

#include "board/board_json.h"
#include "board/board_keys.h"

#include <ostream>

namespace {

void exportRuns(BoardStore& store, std::ostream& out)
{
    store.eachRun([&out](const BoardRun& run, const std::string& demo) {
        nlohmann::json line = runJson(run);
        line["hidden"] = run.hidden;
        line["hidden_reason"] = run.hiddenWhy;
        line["trail"] = nlohmann::json::parse(run.trail, nullptr, false);
        line["demo"] = base64Of(demo);
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    });
    out.flush();
}

}  // namespace

int runOperatorCommand(const BoardOptions& options, BoardStore& store, std::ostream& out, std::ostream& err)
{
    const std::string run = "run " + std::to_string(options.run);
    switch (options.command) {
    case BoardCommand::Hide:
        if (!store.hide(options.run, options.reason)) break;
        out << run << " taken down: " << options.reason << std::endl;
        return 0;
    case BoardCommand::Unhide:
        if (!store.unhide(options.run)) break;
        out << run << " put back" << std::endl;
        return 0;
    default:
        exportRuns(store, out);
        return 0;
    }
    err << "mudfray-board: there is no " << run << std::endl;
    return 1;
}
