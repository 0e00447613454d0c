#include "frontend/kiosk/capture_me_data.h"

#include <nlohmann/json.hpp>

std::string CaptureMeData::ToJson() const {
    nlohmann::ordered_json json;
    json["MailAdress"] = MailAdress;
    json["FestivalCity"] = FestivalCity;
    json["FestivalName"] = FestivalName;
    // An address is what was typed: text that is not UTF-8 is kept as replacement characters.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
