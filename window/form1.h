// The game's one window: builds the board, draws it from the game state and forwards the
// player's clicks to the rules.
#pragma once

#include "board.h"
#include "controls.h"
#include "dice.h"
#include "game.h"

#include <QEventLoop>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

namespace dorvane {

class Form1 : public QWidget, public Board {
    Q_OBJECT

public:
    // `draws` is the game's one generator, seeded by Load; it must outlive the window.
    explicit Form1(UniformSource& draws, QWidget* parent = nullptr);

    // The start-up of a new game with the catalogue in `programFolder`. Throws FatalError
    // when it fails; the window must not be shown then.
    void Load(const QString& programFolder);
    void BuildBoard();

    void ShowAll(const GameState& state) override;
    void DebugTXT(const std::string& mess) override;
    void replaceLog(const std::string& text) override;
    void showDice(int first, std::optional<int> second) override;
    void ChangeCursorCard(bool BuyDone) override;
    void waitForPick() override;
    void announceWin(const std::string& message) override;
    void endProgram() override;

    // The game this window plays, for tests and benchmarks to set up a position and read it.
    Game& game() { return game_; }

    // The design's controls and picture strips, by their design names.
    PictureStrip PCCub;
    PictureStrip PCCards;
    ControlArray<ImageControl> iCn{"iCn", 0};
    ControlArray<ImageControl> LBCartBank{"LBCartBank", 0};
    ControlArray<ImageControl> LBCartPl{"LBCartPl", 0};
    ControlArray<ImageControl> LBAi1{"LBAi1", 0};
    ControlArray<ImageControl> LBAi2{"LBAi2", 0};
    ControlArray<ImageControl> LBAi3{"LBAi3", 0};
    ControlArray<ImageControl> iCubic{"iCubic", 1};
    ControlArray<LabelControl> LBCash{"LBCash", 1};
    ControlArray<LabelControl> Label1{"Label1", 0};
    ControlArray<ShapeControl> Shape1{"Shape1", 0};
    ControlArray<ScrollBarControl> HSc{"HSc", 1};
    LabelControl* LBDebug = nullptr;
    ShapeControl* Shape2 = nullptr;
    CommandButton* CMDAI = nullptr;
    CommandButton* CMDRoll1 = nullptr;
    CommandButton* CMDRoll2 = nullptr;

signals:
    // The program ends with `exitCode`: 0 after a win or a close during the pick,
    // otherwise a fault. Emitted once: the first end stands.
    void programEnded(int exitCode);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();

    // Runs a call into the rules; a fault or the program closing ends the program.
    template <typename Call>
    void guarded(Call&& call);
    void endProgramWith(int exitCode);

    ControlArray<ImageControl>& computerRow(int player);
    void placeMarkers(const ImageControl& picture, int count, int& markerNo);
    const QString& remainingTip(int count);

    Game game_;
    std::array<QString, 256> remainingTips_;  // "Осталось: n", made once per n
    QEventLoop* pickLoop_ = nullptr;          // the wait for the human's pick, while it runs
    bool ended_ = false;                      // programEnded was emitted
};

}  // namespace dorvane
