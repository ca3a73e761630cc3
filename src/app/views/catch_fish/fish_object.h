#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/views/component/animation_view.h"
#include "config/config_table.h"
#include "config/fish.h"
#include "config/path_curve.h"
#include "engine/core/types.h"
#include "lib/curves/bezier_chain.h"

namespace ondavel {

class CatchFishModel;
class FishBoard;

// What a fish is built from; the scene fills it from the fish's birth.
struct FishObjectParams {
    // The fishing scene, which the special fish ask for the fish their death takes along; none links nothing.
    FishBoard* view = nullptr;
    // The room model, whose chain store the fish of one path share; none gives the fish a chain of its own.
    CatchFishModel* model = nullptr;
    int objectId = 0;
    // A row of `fish`.
    int type = 0;
    // A row of `fish_path`; 0 or less when the path is `pathConf`.
    int pathId = 0;
    // The placement: a turn by `rotation` radians (counter-clockwise on the board, y up) about the path's first
    // point, then a shift in board units.
    double bornX = 0;
    double bornY = 0;
    double rotation = 0;
    // The starting alive time in seconds.
    double aliveTime = 0;
    // What a special fish carries.
    std::vector<int> children;
    // The path when `pathId` names no row: the path editor's preview.
    std::optional<PathCurve> pathConf;
};

// A fish sprite that follows its path's chain of curve segments by its alive time, so that every client draws it at
// the same place from its birth alone. Positions are on the board (1024 x 576, y down); the node stands at (x, 576 -
// y) in its layer. The heading is in radians counter-clockwise from +x with y up; the picture faces the bottom edge
// of its image. The scene adds it to the fish layer at `getZOrder()` before its first `update`, moves it every
// frame, and removes it once it has moved out; a dead fish removes itself when its death display has played.
class FishObject : public AnimationView {
public:
    // The board's height, by which board y turns into node y.
    static constexpr double BOARD_HEIGHT = 576;

    // Null when the type has no row, or the path id names no row and no `pathConf` is given (with a line in the log).
    static std::unique_ptr<FishObject> create(FishObjectParams params);

    int getObjectId() const { return _params.objectId; }
    int getType() const { return _params.type; }
    const Fish& getRow() const { return *_row; }
    const std::string& getIcon() const { return _row->icon; }
    int getAutoFirePrority() const { return _row->autoFirePrority; }
    int getZOrder() const { return _row->zorder; }
    int getGoldDrop() const { return _row->goldDrop; }
    // The hit box: across the heading and along it.
    double getWidth() const { return _row->width; }
    double getHeight() const { return _row->height; }
    // The board position; 0, 0 before the first placement.
    double getX() const { return _x; }
    double getY() const { return _y; }
    double getAngle() const { return _angle; }
    double getAliveTime() const { return _aliveTime; }
    bool isBorned() const { return _aliveTime > 0; }
    bool isMovedOut() const { return _isMovedOut; }
    bool isPaused() const { return _isPause; }
    bool canAim() const { return _row->aim > 0 && !_isDead; }
    // The factor of time on the fish's motion: 8 during a fish tide.
    void setSpeed(double value = 1) { _speed = value; }
    void setDead() { _isDead = true; }
    bool isDead() const { return _isDead; }

    // Whether the board point lies in the hit box, borders included.
    virtual bool checkCollison(double x, double y) const;
    // The node position the fish will have `after` seconds from now, none past its path's end. It takes neither the
    // speed factor nor a pause into account.
    std::optional<Vec2> getFuturePos(double after) const;

    // One frame of motion; right after creation once with the fish's age, to fast-forward it.
    void update(double dt) override;
    // The motion stops and goes on (a freeze); the swim animation keeps playing.
    void pause() override { _isPause = true; }
    void resume() override { _isPause = false; }

    // The swim display, at birth: the row's swim animation, fading in over a second.
    virtual void playMove();
    // The hit tint, for 0.4 s of alive time.
    void playBeHit();
    // The death display, then the fish removes itself.
    virtual void playDie();
    // The pulsing aim marker at the fish's anchor.
    void playAimEffect();
    void stopAimEffect();

    // The node's turning and colouring, through which `update` turns the fish and the hit tint colours it.
    virtual void setRotation(float degrees);
    void setColor(Color3 color) override;

protected:
    // What a fish stands on: its row, kept alive across a reload of the tables, and its path.
    struct Parts {
        ConfigTable<Fish> fishes;
        const Fish* row = nullptr;
        std::shared_ptr<BezierChain> chain;
        PathPoint firstPoint;
    };

    // The rows and the chain of a fish; none when a row is missing (with a line in the log).
    static std::optional<Parts> findParts(const FishObjectParams& params);

    FishObject(FishObjectParams params, Parts parts);

    const FishObjectParams& params() const { return _params; }
    // The table the row came from, for the rows of a special fish's children.
    const ConfigTable<Fish>& fishTable() const { return _fishes; }

    // Takes the shadow away (at death and when the path ends).
    virtual void removeShadow();
    // Turns and shifts a path point by the fish's placement.
    glm::dvec2 place(glm::dvec2 point) const;

private:
    void moveTo(const Bezier::Sample& sample);

    FishObjectParams _params;
    // Keeps the row alive across a reload of the tables.
    ConfigTable<Fish> _fishes;
    const Fish* _row;
    std::shared_ptr<BezierChain> _chain;
    size_t _segment = 0;
    // The alive time at which the current segment began.
    double _segmentStart = 0;
    double _speed = 1;
    double _aliveTime;
    double _x = 0;
    double _y = 0;
    double _angle = 0;
    // Of the heading, for the hit tests, which every bullet makes on every fish every frame.
    double _cos = 1;
    double _sin = 0;
    // The hit box lies within this distance of the position, squared.
    double _reachSquared = 0;
    // The centre of the placement turn, and the turn's cosine and sine.
    glm::dvec2 _start;
    double _turnCos = 1;
    double _turnSin = 0;
    bool _isPlaying = false;
    bool _isPause = false;
    bool _isDead = false;
    bool _isMovedOut = false;
    // The alive time at which the hit tint ends.
    std::optional<double> _endPlayBeHit;
    Ref<Sprite> _aim;
    Ref<Sprite> _dropShadow;
};

}  // namespace ondavel
