// The real window on a copy of the shipped catalogue (or a given one), with scripted
// draws and helpers that click and read it as a user would.
#pragma once

#include "crafted_catalogues.h"
#include "fake_board.h"
#include "form1.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace dorvane::testing {

// Puts `catalogue` into `folder` as its cards.csv, as beside the program.
inline void writeCatalogue(const QTemporaryDir& folder, const std::string& catalogue)
{
    std::ofstream(folder.filePath(QStringLiteral("cards.csv")).toStdString(), std::ios::binary) << catalogue;
}

struct Window {
    Window() : Window(shippedCatalogue()) {}
    explicit Window(const std::string& catalogue)
    {
        writeCatalogue(folder, catalogue);
        form.Load(folder.path());
    }

    // Shows the window, so that clicks reach the control under the pointer.
    void show()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // What the shown window has on the screen once the pending repaints are done: the
    // platform's copy of its pixels, painted only where a change asked for it. (grab()
    // would paint the whole window afresh and hide a place left unrepainted.)
    QImage onScreen()
    {
        QApplication::processEvents();
        return form.screen()->grabWindow(form.winId()).toImage();
    }
    // The whole window painted afresh from the controls as they are now.
    QImage repaintedAfresh() { return form.grab().toImage(); }
    static void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
    static void click(const WindowlessControl& control)
    {
        QTest::mouseClick(&control.canvas(), Qt::LeftButton, {}, control.geometry().center());
    }

    // `copies` of each card for `player`; every other card none.
    void own(int player, const std::map<int, int>& copies)
    {
        for (int c = 1; c <= CardCount; ++c) {
            const auto found = copies.find(c);
            state().Owned.set(player, c, found == copies.end() ? 0 : found->second);
        }
    }
    // The first `types` card numbers, `copies` each.
    void ownFirst(int player, int types, int copies = 1)
    {
        std::map<int, int> cards;
        for (int c = 1; c <= types; ++c)
            cards[c] = copies;
        own(player, cards);
    }
    // The human to roll, with the buttons showing it.
    void humanToRoll()
    {
        state().CurPlayer = HumanPlayer;
        redraw();
    }
    void openMarket()
    {
        state().BuyDone = false;
        form.ChangeCursorCard(state().BuyDone);
    }

    GameState& state() { return form.game().position(); }
    void redraw() { form.ShowAll(form.game().state()); }
    QStringList logLines() const { return form.LBDebug->caption().split(QStringLiteral("\r\n")); }
    int shownMarkers() const
    {
        int shown = 0;
        for (int m = 0; m <= form.iCn.lastIndex(); ++m)
            shown += !form.iCn[m].isHidden();
        return shown;
    }

    QTemporaryDir folder;
    ScriptedSource source;
    Form1 form{source};
};

struct WindowTest : ::testing::Test, Window {};

}  // namespace dorvane::testing
