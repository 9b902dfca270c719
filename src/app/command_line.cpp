/*
 * Turns the arguments into AppOptions, or into a message about the first thing wrong with them,
 * and builds the help and version texts. Two tables drive the parsing: a flag names the bool
 * member it sets, and an option with a value has a function that checks the text and then stores
 * it or returns the complaint. parseCommandLine walks the arguments once from left to right. Rules
 * that tie one option to another wait until the walk is over, so they hold whatever the order on
 * the line.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "app/input_script.h"
#include "core/state/level_run.h"
#include "core/version.h"
#include "engine/number_text.h"
#include "core/store.h"

namespace app {

namespace {

// Splits at the first x and wants a whole number on either side. "1280x720" gives 1280 and 720;
// "1280x720x2" fails because the height stops at the second x with text left over.
std::optional<std::pair<int, int>> parseSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int width = 0, height = 0;
    auto [wEnd, wError] = std::from_chars(text.data(), text.data() + x, width);
    auto [hEnd, hError] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    // from_chars succeeds on a leading number and ignores what follows, so "720p" reads as 720
    // without an error. Only comparing the end pointers shows the leftover p.
    if (wError != std::errc() || hError != std::errc() || wEnd != text.data() + x || hEnd != text.data() + text.size()) {
        return std::nullopt;
    }
    // Both sides may be 64 to 16384, the bounds included. Negative numbers get through from_chars
    // and are refused here.
    if (width < 64 || height < 64 || width > 16384 || height > 16384) return std::nullopt;
    return std::make_pair(width, height);
}

// A run of game time, at most about eleven days: "nan" and "inf" are numbers to from_chars, not durations.
constexpr double longestRunMs = 1e9;

std::optional<double> parseMs(const std::string& text) {
    std::optional<double> ms = engine::numberFromText(text);
    // Written as "not in range" on purpose: every comparison with NaN is false, so a test for
    // below 0 or above the limit would let it pass.
    if (!ms || !(*ms >= 0 && *ms <= longestRunMs)) return std::nullopt;
    return ms;
}

// Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" fails instead of
// wrapping round. 4294967296 is one too large and comes back as a range error, not as 0.
std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

// "Desktop, Ouya, ...", or with the default marked "Desktop (default), Ouya, ...".
std::string storeChoices(bool markDefault) {
    std::string list;
    for (core::Store store : core::allStores()) {
        list += (list.empty() ? "" : ", ") + std::string(core::storeName(store));
        // The default is read from a fresh AppOptions, so the help follows the struct when its
        // default store changes.
        if (markDefault && store == AppOptions{}.store) list += " (default)";
    }
    return list;
}

using ValueOption = std::function<std::optional<std::string>(AppOptions&, const std::string&)>;

// Each function returns nothing when it has stored the value, or else the complete message for the
// user. The map is built at the first call and shared from then on, which parseCommandLine needs:
// it compares find() from one call with end() from another.
const std::map<std::string, ValueOption>& valueOptions() {
    static const std::map<std::string, ValueOption> options{
        {"--store", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             auto store = core::storeNamed(v);
             if (!store) return "unknown store \"" + v + "\" (" + storeChoices(false) + ")";
             o.store = *store;
             return std::nullopt;
         }},
        {"--model", [](AppOptions& o, const std::string& v) -> std::optional<std::string> { o.model = v; return std::nullopt; }},
        {"--platform", [](AppOptions& o, const std::string& v) -> std::optional<std::string> { o.platform = v; return std::nullopt; }},
        {"--data-dir", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             // An empty argument, typed as "", still counts as a value and gets this far. It is
             // refused for folders, names and files, while --model and --platform take it as it
             // is.
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::nullopt;
         }},
        {"--child", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--child needs a name");
             o.child = v;
             return std::nullopt;
         }},
        {"--window", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             auto size = parseSize(v);
             if (!size) return "--window takes WIDTHxHEIGHT, e.g. 1280x720, not \"" + v + "\"";
             std::tie(o.windowWidth, o.windowHeight) = *size;
             // Tells a size that was asked for from the default, even when the user types the
             // default 1280x720.
             o.windowSizeGiven = true;
             return std::nullopt;
         }},
        {"--run-ms", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             auto ms = parseMs(v);
             if (!ms) return "--run-ms takes a number of milliseconds from 0 to 1000000000, not \"" + v + "\"";
             o.runMs = ms;
             return std::nullopt;
         }},
        {"--level", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             int level = 0;
             auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), level);
             // The bound follows totalLevels, but the message below and the help text write the
             // number out, so a change there has to be made in all three.
             if (error != std::errc() || end != v.data() + v.size() || level < 1 || level > core::LevelRunState::totalLevels) {
                 return "--level takes a level number from 1 to 14, not \"" + v + "\"";
             }
             o.level = level;
             return std::nullopt;
         }},
        {"--mistakes", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             // Text that is no number becomes -1, which the range test refuses, so one message
             // covers both cases. As in parseMs, the negated test also catches NaN.
             double chance = engine::numberFromText(v).value_or(-1);
             if (!(chance >= 0 && chance <= 1)) {
                 return "--mistakes takes a chance from 0 to 1, not \"" + v + "\"";
             }
             o.mistakes = chance;
             return std::nullopt;
         }},
        {"--bot-input", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             // "keys" is the one accepted word; the build's usual way of playing is had by leaving
             // the option out.
             if (v != "keys") return "--bot-input takes keys, not \"" + v + "\"";
             o.botByKeys = true;
             return std::nullopt;
         }},
        {"--screenshot", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = v;
             return std::nullopt;
         }},
        {"--input", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--input needs a script file");
             o.inputScript = v;
             return std::nullopt;
         }},
        {"--trace", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--trace needs a file name");
             o.trace = v;
             return std::nullopt;
         }},
        {"--frame-log", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--frame-log needs a file name");
             o.frameLog = v;
             return std::nullopt;
         }},
        {"--seed", [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             auto seed = parseSeed(v);
             if (!seed) return "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
             o.seed = seed;
             return std::nullopt;
         }},
    };
    return options;
}

// Maps each flag to the member it sets, so a new flag needs a bool in AppOptions and a row here.
// -h and --help share one member. --report is missing because it may be followed by a name.
const std::map<std::string, bool AppOptions::*>& flagOptions() {
    static const std::map<std::string, bool AppOptions::*> flags{
        {"--simulator", &AppOptions::simulator}, {"--fullscreen", &AppOptions::fullscreen},
        {"--headless", &AppOptions::headless},   {"--verbose", &AppOptions::verbose},
        {"--check-content", &AppOptions::checkContent}, {"--help", &AppOptions::help},
        {"-h", &AppOptions::help},               {"--version", &AppOptions::version},
        {"--children", &AppOptions::listChildren},
        {"--autoplay", &AppOptions::autoplay},   {"--fast", &AppOptions::fast},
    };
    return flags;
}

// The names --input accepts after key, key-down and key-up, wrapped as the rest of the text.
std::string scriptKeysText() {
    // The text ends in one space and each name brings its own, so the key lines are indented by
    // two.
    std::string text = "script keys (--input):\n ", line;
    std::istringstream names(knownKeyList());
    for (std::string name; names >> name;) {
        // The 1 is the space before the name. With 95 characters in the line, a name of 3 makes 99
        // and still fits, while a name of 4 makes 100 and starts a new line. The leading space
        // held in text brings the widest line to 100 columns.
        if (line.size() + name.size() + 1 > 99) {
            text += line + "\n ";
            line.clear();
        }
        line += " " + name;
    }
    // The loop adds a line only when the next name overflows it, so the last one is still waiting
    // here.
    return text + line + "\n";
}

}  // namespace

// Expects the arguments without the program's name, which would be refused as an unknown option.
// When an option with a value is repeated, the last one counts.
std::variant<AppOptions, CommandLineError> parseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
            // Flags can be switched on but not off. --help and --version do not end the walk
            // either, so a bad option after them is still an error.
            options.*(flag->second) = true;
            continue;
        }
        if (arg == "--report") {
            // The name is optional: without one, every child is reported.
            options.report = true;
            // rfind from position 0 tests whether the next argument begins with a dash. "--report
            // Ann" takes Ann and steps over it; "--report --verbose" reports every child and
            // leaves --verbose for the next round.
            if (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) options.reportChild = args[++i];
            continue;
        }
        auto option = valueOptions().find(arg);
        if (option == valueOptions().end()) return CommandLineError{"unknown option \"" + arg + "\" (try --help)"};
        // Only the end of the line counts as a missing value. Otherwise the next argument is taken
        // whatever it looks like: "--child --verbose" asks for a child called "--verbose".
        if (i + 1 >= args.size()) return CommandLineError{arg + " needs a value"};
        // The step happens inside the call, so the loop's own step then lands on the argument
        // after the value.
        if (auto problem = option->second(options, args[++i])) return CommandLineError{*problem};
    }
    // The option's presence is tested and not its value, so "--mistakes 0" without --autoplay is
    // refused as well. Testing after the loop lets "--mistakes 0.2 --autoplay" pass in either
    // order.
    if (options.mistakes && !options.autoplay) return CommandLineError{"--mistakes is for --autoplay"};
    if (options.fast && !options.autoplay) return CommandLineError{"--fast is for --autoplay"};
    if (options.botByKeys && !options.autoplay) return CommandLineError{"--bot-input is for --autoplay"};
    return options;
}

// Neighbouring literals are joined by the compiler, and + is needed only around the two calls that
// return strings. Ranges and defaults are typed out by hand here, apart from the marked store, and
// must be kept in step with the checks above and with AppOptions.
std::string usageText() {
    return "usage: hayloft [options]\n"
           "  --store NAME       store setting: " + storeChoices(true) + "\n"
           "  --model TEXT       device model string (an Amazon model beginning with AFT is a Fire TV)\n"
           "  --platform NAME    platform name to play as, e.g. Android\n"
           "  --simulator        run as the desktop simulator: log on, controller keys on the keyboard\n"
           "  --data-dir DIR     folder for the settings and progress files\n"
           "  --child NAME       play as this child (added with the next free picture when new)\n"
           "  --children         list the children of the data folder, then exit\n"
           "  --report [NAME]    print a child's progress (every child's without NAME), then exit\n"
           "  --window WxH       window size in pixels (default: the largest 4:3 to 16:9 window the\n"
           "                     screen holds; 1280x720 headless); at most the screen's usable area\n"
           "                     (headless: 8192 pixels a side), a larger size shrunk to fit and told\n"
           "  --fullscreen       start full screen (F11 or Alt+Enter toggles)\n"
           "  --headless         run without a window or sound device\n"
           "  --run-ms MS        stop after MS milliseconds of game time\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --level N          start straight into level N (1-14) once the title is up\n"
           "  --autoplay         the bot plays: from the title through the menus and level after level, or only\n"
           "                     the --level N given (headless: to its close, then exits)\n"
           "  --mistakes P       the bot picks a wrong card with chance P (0 to 1; default 0)\n"
           "  --bot-input keys   the bot plays by keys alone (arrows and the pick key), as on the TV\n"
           "                     builds, also on a touch build; without it, as the build is played\n"
           "  --fast             with --autoplay in a window: frames are stepped and drawn as fast as the\n"
           "                     machine draws them (no vsync, no waiting for the clock), and the run ends\n"
           "                     once the bot has played every level (0) or is stuck (1)\n"
           "  --input FILE       play timed touches and keys from FILE (a regular file of at most 64 MiB),\n"
           "                     one event a line:\n"
           "                       MS tap X Y | press X Y | move X Y | release X Y   (canvas units, 512x384)\n"
           "                       MS tap-name NAME | key NAME | key-down NAME | key-up NAME\n"
           "                       MS text \"TEXT\"   (typed, as into a name field; \\\" and \\\\ inside)\n"
           "                     (keys as the keyboard or a controller name them; see \"script keys\")\n"
           "                     MS is game time; each event lands on the first frame at or after it;\n"
           "                     # starts a comment; a bad line stops with its line number (exit 2)\n"
           "  --trace FILE       write one JSON object a line with its game time \"t\" in ms: audio calls,\n"
           "                     screen changes, saved files, links, alerts and answers, named events,\n"
           "                     delivered input; the first line names the random seed\n"
           "  --frame-log FILE   write the monotonic clock in microseconds at every frame shown (headless:\n"
           "                     every frame run), one a line, for timing the start and the frames\n"
           "  --seed N           seed the random draws of the game and the bot (replays a trace's run)\n"
           "  --check-content    check the game's content records and files (every picture and font decoded),\n"
           "                     then exit\n"
           "  --verbose          write the diagnostic log to standard error; with --check-content,\n"
           "                     first a table of each level's kinds of game, numbers and forms\n"
           "  --version          show the version\n"
           "  --help             show this text\n"
           "keys (Ouya and Amazon FTV; on the touch builds too, from the first key until the mouse moves;\n"
           "a hand points at the cards and buttons):\n"
           "  keyboard           arrows move; Enter or Space picks; Escape or Backspace goes back;\n"
           "                     Y says the instruction again; M is the menu key\n"
           "  game controller    d-pad or left stick moves; A picks; B goes back; Y says the instruction\n"
           "                     again; Start is the menu key\n"
           "  touch builds       (Desktop and the others) Escape, Backspace or B is the back button; Enter\n"
           "                     held 3 s on \"For Parents\" opens the parents' menu\n"
           "  every build        F11 or Alt+Enter toggles full screen\n" +
           scriptKeysText();
}

// Ends in a line break, as usageText does, so either can be written out as it is.
std::string versionText() { return std::string("hayloft ") + HAYLOFT_VERSION + "\n"; }

}  // namespace app
