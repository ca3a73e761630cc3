/*
 * Reads a sound written as lines of text and renders it to audio files with sox and ffmpeg. The
 * parser turns each statement into settings or voices, with beats already converted to seconds,
 * and checks them as it goes. The builder then renders one file per voice, mixes them over a
 * silent bed, cuts the mix to length, folds the overhang back for loops, sets the level and
 * encodes each output. Errors from either half are thrown as SourceError with the recipe's file
 * and, where one applies, its line.
 */
#include "assetc/sound_recipe.h"

#include <cctype>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "assetc/process.h"
#include "assetc/source_error.h"
#include "assetc/xml_source.h"

namespace ondavel::assetc {
namespace {

const std::set<std::string> kWaves = {"sine",      "triangle",   "square",    "sawtooth",
                                      "pinknoise", "whitenoise", "brownnoise"};
// The level, in dBFS, for a looping recipe that sets none itself.
constexpr double kMusicLevel = -6;
constexpr double kLongest = 600;      // seconds
constexpr double kBedOverhang = 0.5;  // seconds
constexpr const char* kMp3Quality = "128";
constexpr const char* kOggQuality = "4";

using Fields = std::map<std::string, std::string>;

// "C4" and friends to Hz; -1 when `name` is no note name.
double noteFrequency(const std::string& name) {
    static const std::regex note("([A-G])([#b]?)(-?[0-9])");
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    std::smatch m;
    if (!std::regex_match(name, m, note)) return -1;
    // An accidental shifts the semitone but leaves the octave number alone. Bb3 gives 12 * 4 + 10
    // = 58, about 233.08 Hz; A4 gives 69, exactly 440 Hz.
    int semitone = steps.at(m[1].str()[0]) + (m[2] == "#" ? 1 : m[2] == "b" ? -1 : 0);
    int midi = 12 * (std::stoi(m[3]) + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Holds the state that carries over from line to line, so one parser serves one recipe.
class Parser {
public:
    Parser(const std::filesystem::path& file) : _file(file) {}

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(_file, _line, message); }

    double number(const std::string& text, const char* what) const {
        std::vector<double> v;
        if (!parseNumbers(text, v) || v.size() != 1) fail(fmt::format("{} should be a number, not \"{}\"", what, text));
        return v[0];
    }

    std::string pitch(const std::string& text) const {
        std::string out;
        // A pitch may be a sweep in sox's form: "C4:C5" becomes "261.626:523.251". Without a colon
        // the second part is empty and is skipped. Each part may be a note name or a plain number
        // of Hz.
        size_t colon = text.find(':');
        for (const auto& part : {text.substr(0, colon), colon == std::string::npos ? "" : text.substr(colon + 1)}) {
            if (part.empty()) continue;
            double hz = noteFrequency(part);
            if (hz < 0) hz = number(part, "pitch");
            if (hz <= 0 || hz > 20000) fail(fmt::format("pitch {} is outside 1 to 20000 Hz", part));
            out += (out.empty() ? "" : ":") + fmt::format("{:.3f}", hz);
        }
        return out;
    }

    Fields fields(std::istringstream& words) const {
        Fields out;
        std::string word;
        while (words >> word) {
            // A lone ":" ends the settings and leaves the stream at the word after it, where
            // `notes` goes on reading.
            if (word == ":") break;
            size_t eq = word.find('=');
            if (eq == std::string::npos || eq == 0) fail(fmt::format("\"{}\" should read name=value", word));
            out[word.substr(0, eq)] = word.substr(eq + 1);
        }
        return out;
    }

    // `at` and `length` arrive in seconds. Attack and release are read here and are seconds too,
    // whatever the tempo.
    SoundRecipe::Voice voice(const Fields& given, double at, double length) const {
        static const std::set<std::string> known = {"at",    "length", "step",   "wave",
                                                    "pitch", "volume", "attack", "release"};
        for (const auto& [key, value] : given)
            if (!known.count(key)) fail(fmt::format("unknown setting \"{}\"", key));
        // Defaults go in first, so that the statement's own settings replace them.
        Fields f = _defaults;
        for (const auto& [key, value] : given) f[key] = value;
        SoundRecipe::Voice v;
        v.line = _line;
        v.at = at;
        v.length = length;
        v.wave = f.count("wave") ? f["wave"] : "sine";
        if (!kWaves.count(v.wave)) fail(fmt::format("unknown wave \"{}\"", v.wave));
        // Noise has no pitch, so one inherited from the defaults is ignored here.
        if (!v.wave.ends_with("noise")) {
            if (!f.count("pitch")) fail("a tone needs a pitch");
            v.pitch = pitch(f["pitch"]);
        }
        v.volume = f.count("volume") ? number(f["volume"], "volume") : -12;
        v.attack = f.count("attack") ? number(f["attack"], "attack") : 0.005;
        v.release = f.count("release") ? number(f["release"], "release") : length * 0.3;
        if (v.volume > 0) fail("a voice's volume is at most 0 dB");
        if (v.length <= 0 || v.at < 0) fail("a voice needs a length above 0 and a start at or after 0");
        // The small allowance absorbs rounding: 0.1 + 0.2 comes out slightly above 0.3, yet it
        // should fit a voice of 0.3 seconds.
        if (v.attack < 0 || v.release < 0 || v.attack + v.release > v.length + 1e-9)
            fail("attack and release must fit in the voice's length");
        return v;
    }

    SoundRecipe run(const std::string& text) {
        SoundRecipe recipe;
        recipe.file = _file;
        bool levelSet = false;
        std::istringstream lines(text);
        std::string lineText;
        while (std::getline(lines, lineText)) {
            ++_line;
            // A comment starts at a '#' that begins a word: the one in a sharp (F#5) is part of its note.
            for (size_t hash = lineText.find('#'); hash != std::string::npos; hash = lineText.find('#', hash + 1)) {
                if (hash == 0 || std::isspace(static_cast<unsigned char>(lineText[hash - 1]))) {
                    lineText.erase(hash);
                    break;
                }
            }
            std::istringstream words(lineText);
            std::string keyword;
            if (!(words >> keyword)) continue;
            std::string value;
            if (keyword == "tempo" || keyword == "length" || keyword == "level" || keyword == "reverb") {
                if (!(words >> value)) fail(keyword + " needs a value");
                double n = number(value, keyword.c_str());
                if (keyword == "tempo") {
                    // Voices are stored in seconds, so a later tempo could not reach those already
                    // made.
                    if (n <= 0 || !recipe.voices.empty()) fail("tempo comes before the voices, above 0");
                    _beat = 60.0 / n;
                } else if (keyword == "length") {
                    // Uses the beat in force at this line, so a tempo has to stand above the
                    // length it should govern.
                    recipe.length = n * _beat;
                } else if (keyword == "level") {
                    if (n > 0) fail("level is at most 0 dBFS");
                    recipe.level = n;
                    levelSet = true;
                } else {
                    if (n < 0 || n > 100) fail("reverb runs from 0 to 100");
                    recipe.reverb = n;
                }
            } else if (keyword == "loop") {
                recipe.loop = true;
            } else if (keyword == "defaults") {
                // Merges into the earlier defaults and affects only the voices that follow.
                for (const auto& [key, v] : fields(words)) _defaults[key] = v;
            } else if (keyword == "tone") {
                Fields f = fields(words);
                double at = f.count("at") ? number(f["at"], "at") * _beat : 0;
                if (!f.count("length")) fail("a tone needs a length");
                double length = number(f["length"], "length") * _beat;
                recipe.voices.push_back(voice(f, at, length));
            } else if (keyword == "notes") {
                Fields f = fields(words);
                if (!f.count("step")) fail("notes need a step");
                double step = number(f["step"], "step") * _beat;
                double at = f.count("at") ? number(f["at"], "at") * _beat : 0;
                // Without a length each note fills its step. At tempo 120, `notes step=0.5 : C4 -
                // E4` makes voices at 0 and 0.5 seconds, each 0.25 long.
                double length = f.count("length") ? number(f["length"], "length") * _beat : step;
                f.erase("step");
                std::string note;
                int count = 0;
                while (words >> note) {
                    // A "-" is a rest: it makes no voice, but time still moves on by a step.
                    if (note != "-") {
                        Fields one = f;
                        one["pitch"] = note;
                        recipe.voices.push_back(voice(one, at, length));
                    }
                    at += step;
                    ++count;
                }
                if (count == 0) fail("notes need a ':' and then the notes");
            } else {
                fail(fmt::format("unknown statement \"{}\"", keyword));
            }
        }
        // What follows concerns the recipe as a whole, so its errors must not name the last line
        // read.
        _line = 0;
        if (recipe.length <= 0 || recipe.length > kLongest) fail("a recipe needs a length, up to 10 minutes");
        if (recipe.voices.empty()) fail("a recipe needs at least one tone or note");
        // Checked only now because the length may be given after the voices. A voice may start
        // before the end and ring past it.
        for (const auto& v : recipe.voices)
            if (v.at >= recipe.length) throw SourceError(_file, v.line, "this voice starts after the end");
        // The flag tells a level that was written down from the one the recipe starts with.
        if (recipe.loop && !levelSet) recipe.level = kMusicLevel;
        return recipe;
    }

private:
    std::filesystem::path _file;
    int _line = 0;
    // Seconds per beat. It is 1 until a tempo is set, so times are then plain seconds; tempo 120
    // makes it 0.5.
    double _beat = 1;
    Fields _defaults;
};

std::string seconds(double value) {
    // Fixed notation, since the default format could write a tiny time with an exponent, such as
    // 1e-05.
    return fmt::format("{:.6f}", value);
}

void sox(const SoundRecipe& recipe, int line, std::vector<std::string> args) {
    // -R makes sox's random numbers repeatable, which the noise waves need to come out alike each
    // time; -V1 limits its messages to failures.
    args.insert(args.begin(), {"sox", "-R", "-V1"});
    auto result = runProgram(args);
    if (!result.ok) throw SourceError(recipe.file, line, "sox failed: " + result.errors);
}

}  // namespace

SoundRecipe SoundRecipe::parse(const std::filesystem::path& file, const std::string& text) {
    return Parser(file).run(text);
}

void buildSound(const SoundRecipe& recipe, const std::vector<std::filesystem::path>& outputs,
                const std::filesystem::path& work) {
    // The work directory is wiped here and again after success, so it must hold nothing worth
    // keeping. After a failure the intermediate files stay until the next build.
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const std::vector<std::string> format = {"-r", std::to_string(kSampleRate), "-c", "1", "-b", "16"};

    // A silent bed a little longer than the sound, so that the mix always reaches past its end.
    auto bed = (work / "bed.wav").string();
    std::vector<std::string> bedArgs = {"-n"};
    bedArgs.insert(bedArgs.end(), format.begin(), format.end());
    bedArgs.insert(bedArgs.end(), {bed, "trim", "0", seconds(recipe.length + kBedOverhang)});
    sox(recipe, 0, bedArgs);
    // Each input gets an explicit volume of 1, because sox would otherwise scale every input down
    // by the number of inputs, and adding a voice would make the others quieter.
    std::vector<std::string> mix = {"-m", "-v", "1", bed};
    for (size_t i = 0; i < recipe.voices.size(); ++i) {
        const auto& v = recipe.voices[i];
        auto path = (work / fmt::format("voice{:04}.wav", i)).string();
        // The effects run in order: the fade is timed from the voice's own start, and the padding
        // that moves the voice to its place comes last.
        std::vector<std::string> args = {"-n"};
        args.insert(args.end(), format.begin(), format.end());
        args.insert(args.end(), {path, "synth", seconds(v.length), v.wave});
        if (!v.pitch.empty()) args.push_back(v.pitch);
        // A half-sine fade in and out: no voice starts or stops with a click.
        args.insert(args.end(), {"fade", "h", seconds(v.attack), seconds(v.length), seconds(v.release), "gain",
                                 fmt::format("{:.2f}", v.volume), "pad", seconds(v.at)});
        sox(recipe, v.line, args);
        mix.insert(mix.end(), {"-v", "1", path});
    }
    auto mixed = (work / "mixed.wav").string();
    mix.push_back(mixed);
    if (recipe.reverb > 0) mix.insert(mix.end(), {"reverb", fmt::format("{}", recipe.reverb)});
    sox(recipe, 0, mix);

    // Counted in whole samples so that the cut and the tail meet exactly, with no gap or overlap.
    const auto samples = fmt::format("{}s", std::lround(recipe.length * kSampleRate));
    auto cut = (work / "cut.wav").string();
    sox(recipe, 0, {mixed, cut, "trim", "0", samples});
    if (recipe.loop) {
        // Whatever rings past the loop point is laid over the start, as it would sound when the music repeats.
        auto tail = (work / "tail.wav").string();
        sox(recipe, 0, {mixed, tail, "trim", samples});
        auto folded = (work / "folded.wav").string();
        // Trimmed again because the tail can outlast the cut. In a loop of 2 seconds, a voice at
        // 1.9 lasting 0.3 lays its last 0.2 seconds over the start.
        sox(recipe, 0, {"-m", "-v", "1", cut, "-v", "1", tail, folded, "trim", "0", samples});
        cut = folded;
    }
    auto level = (work / "level.wav").string();
    // Normalises the peak to the recipe's level. It comes after the fold, which can raise the
    // peak.
    sox(recipe, 0, {cut, level, "gain", "-n", fmt::format("{:.2f}", recipe.level)});

    for (const auto& output : outputs) {
        std::filesystem::create_directories(output.parent_path());
        // Written under a temporary name and then renamed, so an output appears only once
        // complete. The extension is kept because the encoders choose the format by it, and the
        // rename needs both paths on one filesystem.
        auto temporary = work / ("out" + output.extension().string());
        if (output.extension() == ".m4a") {
            // sox writes no AAC: ffmpeg's own encoder does, with everything that varies between runs left out.
            auto result = runProgram({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", level, "-c:a", "aac", "-b:a",
                                      "96k", "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact",
                                      temporary.string()});
            if (!result.ok) throw SourceError(recipe.file, 0, "ffmpeg failed: " + result.errors);
            std::filesystem::rename(temporary, output);
            continue;
        }
        std::vector<std::string> args = {level};
        // sox reads -C according to the format: a bit rate in kbps for MP3, a quality step for Ogg
        // Vorbis.
        if (output.extension() == ".mp3") args.insert(args.end(), {"-C", kMp3Quality});
        if (output.extension() == ".ogg") args.insert(args.end(), {"-C", kOggQuality});
        args.push_back(temporary.string());
        sox(recipe, 0, args);
        std::filesystem::rename(temporary, output);
    }
    std::filesystem::remove_all(work);
}

}  // namespace ondavel::assetc
