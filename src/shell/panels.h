#pragma once
// The list of every panel (AllPanelDefs, declared in common/controls.h) and the shell's own
// panels. Each analysis and the forecast declare their panel tables in their own headers.
#include "common/controls.h"

const PanelDef &MainPanelDef();     // PanelMain
const PanelDef &SettingsPanelDef(); // PanelSettings
