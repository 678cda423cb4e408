// The screen on which a match is played. Team selection allocates it, builds its parts over several frames
// and only then initialises it and puts it on screen.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "match/rules/data_listner.h"

class GamePlay : public engine::Layer, public DataListner {
public:
    // Made and initialised.
    static std::shared_ptr<GamePlay> create();
    bool init() override;

    // The building operations, in the order in which team selection calls them.
    void setGameEngineProperty();
    void CreateFildLayer();
    void CreateControlLayer();
    void CreateIngamePopup();
    void CreateHudLayer();
    void CreateInningChangeLayer();
    void addStadiumFlashAnimation();
    void createReactionBar();
    void addUmpireArmature();
    void addFielderArmature(bool tutorial);
    void addBowlerArmaure(bool tutorial);
    void addBoldArmature();
    void addNoballArmature();
    void addScoreArmature();
    void setBowlingBoundry();
    int getBowlerSide() const { return m_bowlerSide; }
    void setBowlerSide(int side) { m_bowlerSide = side; }
    void changeBowlerPos(int side);
    void addBatsmanArmature(bool tutorial);

private:
    int m_bowlerSide = 0; // 0 over the wicket, 1 around
};
