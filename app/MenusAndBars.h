#pragma once

#include "resources/Commands.h"

#include <map>

class QAction;
class QMenuBar;
class QToolBar;
class TipStatusBar;

// Where each command appears. A command has one action, wherever it stands.
using CommandActions = std::map<Command, QAction*>;

void FillMenuBar(QMenuBar& bar, const CommandActions& actions, TipStatusBar& hints);
// The least width at which every menu of the bar can be seen.
int MenuBarWidth(const QMenuBar& bar);
void FillToolBar(QToolBar& bar, const CommandActions& actions);
void FillDateBar(QToolBar& bar, const CommandActions& actions);
