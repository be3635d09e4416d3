#pragma once

#include "tests/app/random/Dice.h"
#include "tests/app/random/InputQueue.h"

class TdlApp;

// What a restless user does with the mouse and the keyboard. Each gesture is one that the window in front allows.
class Gestures {
public:
    Gestures(TdlApp& app, InputQueue& input, Dice& dice);

    // Queues a gesture and names it.
    const char* AddAny();
    // Queues the next move on the shortest way out of the program.
    void AddLeaving();

private:
    void Click();
    void DoubleClick();
    void RightClick();
    void Drag();
    void Hover();
    void TurnWheel();
    void PressKey();
    void PressMnemonic();
    void TypeText();
    void FillField();
    void PushButton();
    void OpenDropDown();
    void ClickOutside();
    void RunCommand();
    void Resize();
    void SwitchWindow();
    void CloseWindow();

    QWidget& Front() const { return Input.FrontWindow(); }
    // A point of the front window where something is likely to happen.
    QPoint Aim();
    template<class Widget>
    Widget* AnyShown();
    template<class Widget>
    void ClickAny();

    TdlApp& App;
    InputQueue& Input;
    Dice& Random;
};
