// The scene's lights, sent once to the scene program, and the shadow inputs
// that every shadowed draw reads.
#pragma once

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <vector>

struct Shader;

enum LightType : int { kDirectionalLight = 1, kPointLight = 2 };

struct Light {
    glm::vec3 color{0.0f};
    glm::vec3 position{0.0f};
    int type = kPointLight;          // carried along, never sent
    glm::vec3 attenuation{0.0f};     // point light: coefficients; directional light: its direction
};

// Written by the shadow pass each frame, read by Model::drawShadowed.
extern glm::mat4 shadowViewProj;
extern GLuint depthMap;

// The four blue corner lights and the white sun of the arena.
std::vector<Light> arenaPointLights();
Light arenaDirectionalLight();

// Sends "size", "pointL[i].*" and "dirL.*"; the caller made `shader` current.
void uploadLights(std::vector<Light> pointLights, const Light& directionalLight, const Shader* shader);

// Start-up lighting: makes `gameShader` current, sends the arena's lights and
// sets "brightness" (warning if the program lacks it). Never repeated.
void setupSceneLighting(const Shader& gameShader, float brightness);
// Another brightness while the game runs (the options menu).
void setSceneBrightness(const Shader& gameShader, float brightness);
