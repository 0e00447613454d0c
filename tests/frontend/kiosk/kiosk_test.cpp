/*
 * Checks the kiosk's rules that need no running scene: which mail addresses pass, how the
 * capture's JSON is written, how a capture folder is named and how settings are read. Expected
 * strings are compared whole, so member order, escaping and zero padding are all part of what is
 * fixed here.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "frontend/kiosk/capture_me_data.h"
#include "frontend/kiosk/festival_kiosk.h"
#include "frontend/kiosk/mail_sender.h"

namespace {

TEST(MailSender, AcceptsWholeAddressesOnly) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"player@quor.games", true},
        {"First.Last@Mail.Example.COM", true},  // any case, several labels
        {"a!#$%&'*+/=?^_`{|}~-z@x-1.io", true},
        {"me@x.io\n", true},  // a final line break is tolerated
        {"two..dots@x.io", false},
        {".lead@x.io", false},
        {"me@-x.io", false},
        {"me@x-.io", false},
        {"me@localhost", false},
        {"me@x.io ", false},
        {" me@x.io", false},
        {"me@x.io\n\n", false},
        {"me@@x.io", false},
        {"@x.io", false},
        {"me@x..io", false},
        {"", false},
    };
    // The quotes around the text make a stray space or line break visible in a failure.
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(MailSender::IsValidAddress(text), valid) << '"' << text << '"';
}

TEST(CaptureMeData, IsOneUnindentedObjectWithItsThreeMembersInOrder) {
    // Quotes inside a value must come out escaped, while the non-ASCII letter stays as it is.
    const CaptureMeData data{"zoë@quor.games", "Lyon", "Quor \"Live\""};
    EXPECT_EQ(data.ToJson(),
              R"({"MailAdress":"zoë@quor.games","FestivalCity":"Lyon","FestivalName":"Quor \"Live\""})");
}

TEST(FestivalKiosk, NamesAFolderByTheLocalTimeAndANumber) {
    std::tm time{};
    time.tm_mday = 5;
    time.tm_mon = 2;  // March
    // Years count from 1900, so 127 is 2027.
    time.tm_year = 127;
    time.tm_hour = 9;
    time.tm_min = 7;
    time.tm_sec = 3;
    EXPECT_EQ(FestivalKiosk::FolderName(time, 2147483646), "05-03-2027-09-07-03-2147483646");
    time.tm_mday = 31;
    time.tm_mon = 11;
    time.tm_hour = 23;
    // The time fields are padded to two digits, but the number is not: 0 stays a single digit.
    EXPECT_EQ(FestivalKiosk::FolderName(time, 0), "31-12-2027-23-07-03-0");
}

TEST(FestivalKiosk, ReadsItsSettingsWithTheKiosksOwnTextsForWhatIsLeftOut) {
    std::string error;
    const auto all = FestivalKiosk::ReadSettings(
        R"({"FestivalName": "Quor Live", "FestivalCity": "Nantes", "CaptureRoot": "/srv/todo"})", error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->FestivalName, "Quor Live");
    EXPECT_EQ(all->FestivalCity, "Nantes");
    // Paths with and without a final separator compare unequal, so this also requires the reader
    // to add the one the setting lacks.
    EXPECT_EQ(all->CaptureRoot, std::filesystem::path("/srv/todo/"));

    const auto none = FestivalKiosk::ReadSettings("{}", error);
    ASSERT_TRUE(none) << error;
    EXPECT_EQ(none->FestivalName, FestivalKiosk::DefaultFestivalName);
    EXPECT_EQ(none->FestivalCity, FestivalKiosk::DefaultFestivalCity);
    EXPECT_EQ(none->CaptureRoot, FestivalKiosk::DefaultCaptureRoot());

    // A wrong root type, a wrong member type and a syntax error must each fail with a message.
    for (const char* bad : {"[]", "{\"FestivalName\": 3}", "not json"}) {
        // Cleared so that a message from the previous input cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(FestivalKiosk::ReadSettings(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
