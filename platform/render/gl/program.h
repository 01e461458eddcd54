#pragma once
// A linked GLSL program and its uniforms by name. Internal to platform/render.
#include <epoxy/gl.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace vz::gl {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // False (logged with the compiler's message) when a stage does not compile or link.
  // The sources have no version line; `defines` go after it, before each source.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource, const char* defines = "");
  void Use() const { glUseProgram(id_); }
  // Looked up once per name: names are string literals, so their address is the key.
  GLint Uniform(const char* name) const;

  void Set(const char* name, const Matrix4x4& m) const;
  void Set(const char* name, const Color& c) const;
  void Set(const char* name, const Vector3& v) const;
  void Set(const char* name, float v) const;
  void Set(const char* name, int v) const;

 private:
  GLuint id_ = 0;
  mutable std::vector<std::pair<const char*, GLint>> uniforms_;
};

}  // namespace vz::gl
