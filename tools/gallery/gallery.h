#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ondavel {

class DevServer;
class GalleryPage;
class ManualClock;
class Renderer;
class ViewBase;
class Window;

// Opens every registered view on the built resources, each in a client of its own on the manual clock, with the sample
// data and parameters its registration gives and the local server in this process answering what it asks the web
// API; lets its opening animations and its web exchanges play out; checks it (see ViewInspector) and shoots it, and
// each of its tabs, into the output folder.
class Gallery {
public:
    // Each view gets at least this many frames to draw, and at most this long for its animations to end.
    static constexpr int MIN_FRAMES = 2;
    static constexpr double MAX_SETTLE_SECONDS = 3;
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    // The longest real time a frame waits for the local server to answer a web request, on a standing clock.
    static constexpr double MAX_EXCHANGE_SECONDS = 0.25;

    Gallery(std::filesystem::path packageRoot, std::filesystem::path dataDir, std::filesystem::path out);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // Every view name of the view table.
    std::vector<std::string> viewNames();
    // Shoots `name` and its tabs, adding them to `page`; the faults found, each starting with the shot's name.
    std::vector<std::string> shoot(const std::string& name, GalleryPage& page);
    // Every component sample's name.
    std::vector<std::string> componentNames() const;
    // Shoots the component sample `name` into components/<name>.png, adding it to the page's components; the faults
    // found, as for a view.
    std::vector<std::string> shootComponent(const std::string& name, GalleryPage& page);

private:
    void settle(ViewBase* view);
    void step();
    bool writeShot(const std::string& file);
    std::vector<std::string> takeErrors();

    std::filesystem::path _packageRoot;
    std::filesystem::path _dataDir;
    std::filesystem::path _out;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<ManualClock> _clock;
    DevServer* _server = nullptr;
    std::vector<std::string> _errors;
};

}  // namespace ondavel
