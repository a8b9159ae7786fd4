/*
 * Names the roles ButtonsController gives to the menu's two toggles.
 */
#pragma once

enum class EUiButtonType : int { Sound = 0, Music = 1 };
