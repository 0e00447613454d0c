/*
 * Turns script text into commands and judges their form. ParseScript only splits lines into a verb
 * and words and accepts any verb; CheckCommand then looks at one command and returns nothing when
 * it is well formed, or a message when it is not. Neither keeps state between calls or touches the
 * game, so a scene or object name that does not exist passes here.
 */
#include "script.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace drive {
namespace {

// The whole word must be used up: "1.5" passes, "1.5s" stops at the s and fails. An empty word and
// a leading plus fail too.
bool IsNumber(const std::string& word) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size();
}

// "3.0" fails at the dot, and a value too large for long long fails through ec.
bool IsInteger(const std::string& word) {
    long long value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size();
}

}  // namespace

std::vector<Command> ParseScript(const std::string& source) {
    std::vector<Command> commands;
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts
        // it as well: "tap A#1" becomes "tap A".
        std::string text = raw.substr(0, raw.find('#'));
        std::istringstream words(text);
        Command command;
        command.line = number;
        command.text = raw;
        if (!(words >> command.verb)) continue;
        for (std::string w; words >> w;) command.words.push_back(w);
        commands.push_back(std::move(command));
    }
    return commands;
}

std::optional<std::string> CheckCommand(const Command& c) {
    const auto& w = c.words;
    // The conditions passed in test the word count first, and && stops there, so w[0] and w[1] are
    // not read when they are missing.
    auto need = [&](bool ok, const char* shape) -> std::optional<std::string> {
        if (ok) return std::nullopt;
        return std::string("expected: ") + shape;
    };
    if (c.verb == "wait") return need(w.size() == 1 && IsNumber(w[0]), "wait SECONDS");
    if (c.verb == "until") {
        if (!w.empty() && w[0] == "scene") return need(w.size() == 2, "until scene NAME");
        if (!w.empty() && w[0] == "beat") return need(w.size() == 2 && IsNumber(w[1]), "until beat B");
        if (!w.empty() && w[0] == "hub") {
            // The message below repeats these names, so a new screen has to be added in both
            // places.
            static const std::set<std::string> screens{"start", "settings", "worlds",
                                                       "map",   "download", "error"};
            return need(w.size() == 2 && screens.contains(w[1]),
                        "until hub start|settings|worlds|map|download|error");
        }
        return "expected: until scene NAME | until beat B | until hub SCREEN";
    }
    if (c.verb == "tap") {
        // Two numbers are a point; anything else is an object name, which may have several words,
        // so "tap 10 20" is a point and "tap Play Button" a name.
        if (w.size() == 2 && IsNumber(w[0]) && IsNumber(w[1])) return std::nullopt;
        return need(!w.empty(), "tap X Y | tap OBJECT NAME");
    }
    if (c.verb == "key")
        return need(w.size() == 1 || (w.size() == 2 && (w[1] == "down" || w[1] == "up")),
                    "key NAME [down|up]");
    if (c.verb == "draw") return need(w.size() == 1 && (w[0] == "on" || w[0] == "off"), "draw on|off");
    if (c.verb == "shot") return need(w.size() == 1, "shot FILE");
    if (c.verb == "state") return need(w.empty(), "state");
    if (c.verb == "level") {
        static const std::set<std::string> difficulties{"easy", "normal", "hard"};
        static const std::set<std::string> modes{"arcade", "challenge"};
        return need(w.size() == 3 && IsInteger(w[0]) && difficulties.contains(w[1]) && modes.contains(w[2]),
                    "level N easy|normal|hard arcade|challenge");
    }
    if (c.verb == "custom") {
        static const std::set<std::string> difficulties{"easy", "normal", "hard"};
        return need(w.size() == 2 && difficulties.contains(w[1]), "custom ID easy|normal|hard");
    }
    if (c.verb == "bot") {
        // Must come before the number test, which "off" would fail.
        if (w.size() == 1 && w[0] == "off") return std::nullopt;
        return need(
            (w.size() == 1 || (w.size() == 2 && (w[1] == "touch" || w[1] == "controller"))) && IsNumber(w[0]),
            "bot MS [touch|controller] | bot off");
    }
    // IsInteger runs first so that std::stoll cannot throw on text or on a number out of range;
    // "monkey 0" is then refused by the comparison.
    if (c.verb == "monkey") return need(w.size() == 1 && IsInteger(w[0]) && std::stoll(w[0]) > 0, "monkey N");
    if (c.verb == "controller")
        return need(w.size() == 1 && (w[0] == "plug" || w[0] == "unplug"), "controller plug|unplug");
    if (c.verb == "focus")
        return need(w.size() == 1 && (w[0] == "lost" || w[0] == "gained"), "focus lost|gained");
    if (c.verb == "resize") {
        int width = 0, height = 0;
        char rest = 0;
        // The extra %c catches trailing text: "800x600" fills two values and passes, "800x600a"
        // fills three and fails.
        const bool ok = w.size() == 1 && std::sscanf(w[0].c_str(), "%dx%d%c", &width, &height, &rest) == 2 &&
                        width > 0 && height > 0;
        return need(ok, "resize WxH");
    }
    if (c.verb == "effects") return need(w.size() == 1 && IsInteger(w[0]), "effects N");
    if (c.verb == "type") return need(!w.empty(), "type TEXT");
    // Reached when no verb matched. The comparison is case-sensitive, so "Wait" ends here.
    return "unknown command '" + c.verb + "'";
}

}  // namespace drive
