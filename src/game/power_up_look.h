// The power-up's look in the picture: the scene program's "buff" on while a
// power-up runs (power_up.h holds the rule), softer with "Reduce flashes".
#pragma once

struct Shader;

void showPowerUpLook(const Shader& shader);
