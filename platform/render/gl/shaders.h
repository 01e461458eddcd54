#pragma once
// GLSL 3.30 sources of the renderer's programs.
namespace vz::gl {

// Instanced meshes: lit or unlit, coloured by material, texture and vertex colour.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky: a full-screen triangle shaded by view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Coloured, textured triangles: lines, trails, particles and the interface.
extern const char* const kColoredVertex;
extern const char* const kColoredFragment;

}  // namespace vz::gl
