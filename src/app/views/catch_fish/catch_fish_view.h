#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/models/boss/boss_kill_info.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "app/views/catch_fish/fish_board.h"
#include "app/views/view_base.h"
#include "engine/core/types.h"
#include "engine/platform/input.h"

namespace ondavel {

class AnimationView;
class BulletObject;
class CatchFishCtrl;
class CatchFishHud;
class FishObject;
class Sprite;
struct SpriteFrame;
class Text;
class Texture;

// The fishing scene: the board of one room under every window. It runs the room's frame loop, bears the fish that
// the room's pushes announce, takes the player's touches on the board, fires the own shots, flies every player's
// bullets, reports the own hits and shows the catches and the room's effects. The game flow builds it for every room
// with the room's controller and removes it at the room's end, which resets that controller.
//
// Board space is 1024 x 576 with y down; a board point (x, y) is the node position (x, 576 - y) in the layers, whose
// origin is the screen's lower-left corner. On a turned board (seats 1 and 2) the scene turns half a turn about the
// screen's centre, so the own cannon is at the bottom.
class CatchFishView : public ViewBase, public FishBoard {
public:
    static constexpr double BOARD_WIDTH = 1024;
    static constexpr double BOARD_HEIGHT = 576;
    // A catch of these summed odds or more is celebrated by the heads-up layer's win wheel.
    static constexpr int BIG_WIN_ODDS = 30;

    explicit CatchFishView(const CatchSceneParams& params);
    ~CatchFishView() override;

    void onCreate() override;

    // The heads-up layer it showed; null when it is not open.
    CatchFishHud* getUI() const;
    // The frame loop, every frame while on the stage.
    void update(double dt) override;

    // The born fish of a type; those within `radius` of `fish` (itself included when born); those whose position lies
    // on the screen, edges included. For the special fish's deaths.
    std::vector<FishObject*> getSameFishes(int type) const override;
    std::vector<FishObject*> getRangeFishes(const FishObject& fish, double radius) const override;
    std::vector<FishObject*> getViewPortFishes() const override;

    // What tests and tools look at.
    FishObject* fish(int32_t objectId) const;
    size_t fishCount() const;
    std::vector<BulletObject*> bullets() const;
    FishObject* aimedFish() const;
    bool isStopped() const { return _stopped; }
    Node& fishLayer() const { return *_fishLayer; }
    Node& bulletLayer() const { return *_bulletLayer; }
    Node& dropLayer() const { return *_dropLayer; }
    AnimationView* freezeOverlay() const;
    AnimationView* critOverlay() const;
    size_t coinPoolSize() const { return _coins.size(); }

protected:
    // The replaceable steps, in order (the arena's scene replaces some and chains them).
    void onExit() override;
    virtual void _initUI();
    // The frame loop's firing gate: without gold for a shot it prompts once in automatic fire, ends the own aim and
    // answers false.
    virtual bool _checkAutoFire();
    virtual bool canFire() const;
    // The gold-shortage prompt.
    virtual void _canNotTouchFire();
    virtual void _stopAim(int32_t roleId);
    // Shows one caught fish: coins to the catcher and the gold label.
    struct DropShow {
        int32_t roleId = 0;
        double x = 0;
        double y = 0;
        int64_t gold = 0;
        int goldDrop = 0;
        int crit = 1;
    };
    virtual void _addDrop(const DropShow& drop);
    // The catch's coins to the catcher and its gold label.
    void coinShower(const DropShow& drop);
    void goldLabel(const DropShow& drop);
    // Holds `ui` as the scene's heads-up layer, which the scene steps each frame and closes as it goes.
    void holdUI(ViewBase& ui) { _ui = &ui; }

    CatchFishCtrl& ctrl() const;
    CatchFishModel& model() const;
    // The room's controller is still there (the room's held pushes may end it while the scene is built).
    bool hasRoom() const { return _ctrl.get() != nullptr; }

private:
    struct AimBox {
        Ref<Sprite> box;
        Ref<FishObject> fish;
        TimerId ticker = 0;
        double angle = 0;
        Vec2 base;
    };
    struct Starfish {
        Ref<Sprite> view;
        std::vector<std::shared_ptr<SpriteFrame>> frames;
        double delay = 0;
    };
    // A pooled coin or label: parked while free, on the drop layer while in flight.
    struct Pooled {
        std::unique_ptr<Node> parked;
        Ref<Node> live;
    };

    void buildLayers();
    void buildSeaFloor();
    void listen();
    void enableTouch();

    // Births.
    void _addFishes(std::vector<FishInfo> fishes);
    void bear(const FishInfo& info);
    void _removeFish(FishObject& fish);

    // Touches, aim and fire.
    void _onTouch(TouchPhase phase, Vec2 point);
    FishObject* touchedFish(Vec2 screen) const;
    void _aim(FishObject& fish);
    void showAimBox(const AimInfo& aim);
    void _checkFire();
    FishObject* autoFireTarget() const;
    Vec2 _getFirePos(FishObject& fish) const;
    void _fire(double x, double y);
    void onFire(const FireInfo& fire);

    // Collision.
    std::vector<FishObject*> bornFishesByZ() const;
    // A bullet that struck a fish this frame.
    struct Hit {
        int32_t roleId;
        int number;
        Ref<BulletObject> bullet;
        Ref<FishObject> fish;
    };
    void _checkCollision();
    // Handles the frame's hits together: the bullets burst, the fish flash, and the own ones go to the server in one
    // request.
    void _doHit(std::vector<Hit>& hits);
    void onPlayerLeave(int32_t roleId);
    void onSessionClosed();

    // Catches and the room's effects.
    void onDrop(const DropInfo& drop);
    void onDropTreasure(const TreasureDropInfo& drop);
    void onHit(const HitResultInfo& hit);
    void onFishStrikes();
    void onEnterFrozen();
    void onCancelFrozen();
    void onEnterCrit();
    void onCancelCrit();
    void onKillBoss(const BossKillInfo& kill);
    Vec2 seatPoint(int32_t roleId) const;
    // A free member of the pool, put on `parent`; null when every member is in flight.
    Node* takePooled(std::vector<Pooled>& pool, Node& parent);
    // Puts a new member in flight on `parent`.
    Node& addPooled(std::vector<Pooled>& pool, Node& parent, std::unique_ptr<Node> node);
    void releasePooled(std::vector<Pooled>& pool, Node& node);
    // Puts the fish among those of its depth drawn from its atlas: a place for each atlas, in the order met.
    void placeByAtlas(FishObject& fish);

    Ref<CatchFishCtrl> _ctrl;
    Ref<ViewBase> _ui;
    Node* _seaLayer = nullptr;
    Node* _fishLayer = nullptr;
    Node* _bulletLayer = nullptr;
    Node* _dropLayer = nullptr;
    std::map<int32_t, Ref<FishObject>> _fishes;
    std::map<int32_t, std::map<int, Ref<BulletObject>>> _bullets;
    Ref<FishObject> _aimFish;
    std::map<int32_t, AimBox> _aimBoxes;
    std::set<int32_t> _removedBeforeBirth;
    // Only compared, never followed: the fish atlases met, in order.
    std::vector<const Texture*> _fishAtlases;
    // Monotonic seconds of the last own shot and of the previous frame.
    double _lastFireTime = 0;
    double _lastFrameTime = -1;
    bool _touchDown = false;
    Vec2 _touchPoint{0, 0};
    bool _stopped = false;
    bool _shortagePrompted = false;
    std::vector<Starfish> _starfish;
    // The tide's wave, preloaded with the backgrounds and shown only at a tide: kept through the purges.
    static constexpr const char* TIDE_WAVE = "fish/surf.png";
    std::shared_ptr<Texture> _tideWave;
    std::vector<Pooled> _coins;
    std::vector<Pooled> _labels;
    Ref<AnimationView> _freezeOverlay;
    Ref<AnimationView> _critOverlay;
    bool _musicPlaying = false;
};

}  // namespace ondavel
