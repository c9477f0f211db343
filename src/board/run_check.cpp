#include "board/run_check.h"

#include "board/board_keys.h"

#include <nlohmann/json.hpp>

namespace {

const DemoRefusal kRefusals[] = {DemoRefusal::None,      DemoRefusal::NotADemo,  DemoRefusal::Damaged,
                                 DemoRefusal::OtherVersion, DemoRefusal::OutOfStep, DemoRefusal::TooLong};

DemoRefusal refusalNamed(const std::string& name)
{
    for (const DemoRefusal refusal : kRefusals)
        if (name == refusalName(refusal)) return refusal;
    return DemoRefusal::Damaged;
}

// Each second as trailJson writes it: [score, lives].
void readSeconds(const nlohmann::json& seconds, std::vector<CheckedSecond>& trail)
{
    for (const auto& second : seconds)
        trail.push_back({StateChecksums{}, second.at(0).get<int>(), second.at(1).get<int>()});
}

}  // namespace

RunCheck checkRun(const std::string& bytes, const DemoCheckLimits& limits)
{
    RunCheck run;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    run.check = checkDemo(decodeDemo(data, bytes.size()), "run", limits);
    if (run.check.refusal == DemoRefusal::None) run.trailHash = digestHex(trailBytes(run.check.trail));
    return run;
}

std::string trailJson(const DemoCheck& check)
{
    nlohmann::json seconds = nlohmann::json::array();
    for (const CheckedSecond& second : check.trail) seconds.push_back({second.score, second.lives});
    return seconds.dump();
}

std::vector<CheckedSecond> trailFromJson(const std::string& json)
{
    std::vector<CheckedSecond> trail;
    try {
        readSeconds(nlohmann::json::parse(json), trail);
    } catch (const nlohmann::json::exception&) {
        trail.clear();
    }
    return trail;
}

std::string runCheckLine(const RunCheck& run)
{
    const DemoCheck& c = run.check;
    const nlohmann::json line = {{"reason", refusalName(c.refusal)}, {"words", c.words},
                                 {"score", c.score},                 {"lives", c.lives},
                                 {"plates", c.plates},               {"shots", c.shotsFired},
                                 {"accuracy", c.accuracy},           {"seconds", c.seconds},
                                 {"token", c.runToken},              {"trail_hash", run.trailHash},
                                 {"trail", nlohmann::json::parse(trailJson(c))}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool readRunCheckLine(const std::string& line, RunCheck& run)
{
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) return false;
    try {
        DemoCheck& c = run.check;
        c.refusal = refusalNamed(json.at("reason").get<std::string>());
        c.words = json.at("words").get<std::string>();
        c.score = json.at("score").get<int>();
        c.lives = json.at("lives").get<int>();
        c.plates = json.at("plates").get<int>();
        c.shotsFired = json.at("shots").get<int>();
        c.accuracy = json.at("accuracy").get<float>();
        c.seconds = json.at("seconds").get<double>();
        c.runToken = json.at("token").get<std::string>();
        run.trailHash = json.at("trail_hash").get<std::string>();
        readSeconds(json.at("trail"), c.trail);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}
