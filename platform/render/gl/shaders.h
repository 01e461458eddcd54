#pragma once
// GLSL 3.30 sources of the renderer's programs, without their version line (the program
// puts it first, then its defines). With TEXTURED defined a program samples its texture;
// without, it skips the texture (the white texel) altogether.
namespace vz::gl {

extern const char* const kTexturedDefine;
// Instanced meshes: lit or unlit, coloured by material, texture and vertex colour.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky: a screen-filling grid shaded by view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Coloured, textured triangles: lines, trails, particles and the interface.
extern const char* const kColoredVertex;
extern const char* const kColoredFragment;

}  // namespace vz::gl
