#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

// The prize pictures the web server hands out at "/prizes/<name>.png": drawn once at start and encoded as PNG, each
// with the MD5 the item lists give for it. A fault set for tests spoils every answer from then on. The HTTP
// library's threads read it, so it locks.
class PrizeImages {
public:
    static constexpr std::string_view path = "/prizes/";
    enum class Fault {
        none,
        corrupt,  // the whole body, one byte changed: its digest no longer matches
        cut,      // half the body, then the connection ends
        missing,  // 404
    };
    struct Served {
        std::string body;
        Fault fault = Fault::none;
    };

    PrizeImages();

    // The MD5 of picture `name` in lowercase hex; empty for a name it lacks.
    std::string md5(std::string_view name) const;
    // The address of picture `name` below the server's base address `webBase`.
    static std::string url(std::string_view webBase, std::string_view name);

    void setFault(Fault fault);
    // What a GET of picture `name` is answered with; none for a picture it lacks or while the fault is `missing`.
    std::optional<Served> serve(std::string_view name);
    // How many GETs it has answered, good or not.
    int requests() const;

private:
    struct Picture {
        std::string png;
        std::string md5;
    };

    std::map<std::string, Picture, std::less<>> _pictures;
    mutable std::mutex _mutex;
    Fault _fault = Fault::none;
    int _requests = 0;
};

}  // namespace ondavel
