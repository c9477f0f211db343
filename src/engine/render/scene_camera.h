// The camera as the scene program sees it: the picture sends it before it
// draws the scene. The camera itself is numbers only (camera.h).
#pragma once

struct Camera;
struct Shader;

// Sends "CameraPos" and "ViewProjMatrix" to `shader`'s program, current or
// not: the picture, before it draws the scene.
void sendCamera(const Camera& camera, const Shader& shader);
