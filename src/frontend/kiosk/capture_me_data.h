#pragma once
// The record the kiosk keeps beside each snapshot as "data.json": one JSON object, without indentation, with
// the members "MailAdress", "FestivalCity" and "FestivalName" in that order, each a string.

#include <string>

struct CaptureMeData {
    std::string MailAdress;  // the stored key keeps this spelling
    std::string FestivalCity;
    std::string FestivalName;

    std::string ToJson() const;
};
