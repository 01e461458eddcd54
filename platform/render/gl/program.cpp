/*
 * Compiles and links a vertex and fragment pair, then sets uniforms on the result. Build must
 * succeed before Use, and Use must come before Set, since glUniform calls act on the program in
 * use. Uniform locations are remembered per name pointer, so repeated Sets skip the driver's
 * lookup.
 */
#include "platform/render/gl/program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/core/log.h"

namespace vz::gl {
namespace {

GLuint Compile(const std::string& name, GLenum stage, const char* defines, const char* source) {
  GLuint shader = glCreateShader(stage);
  // GLSL wants #version ahead of everything but comments and blank space, so it goes first, and
  // the defines precede the source that tests them.
  const char* parts[] = {"#version 330 core\n", defines, source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length is 0 when there is no log; one zeroed char still makes an empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  LogError("shader \"" + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
           ") does not compile: " + text.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

bool Program::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                    const char* defines) {
  // Both stages are compiled before either is checked, so one run logs the errors of both.
  GLuint vs = Compile(name, GL_VERTEX_SHADER, defines, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char text[1024] = {};
  glGetProgramInfoLog(id_, sizeof text, nullptr, text);
  LogError("shader \"" + name + "\" does not link: " + text);
  glDeleteProgram(id_);
  // Zero keeps the destructor from deleting the program again.
  id_ = 0;
  return false;
}

GLint Program::Uniform(const char* name) const {
  for (const auto& [key, location] : uniforms_) {
    if (key == name) return location;
  }
  const GLint location = glGetUniformLocation(id_, name);
  // A name the program lacks gives -1, which is remembered too; glUniform calls ignore that
  // location.
  uniforms_.emplace_back(name, location);
  return location;
}

void Program::Set(const char* name, const Matrix4x4& m) const {
  // No transpose: glm stores matrices by column, as GLSL expects.
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Program::Set(const char* name, const Color& c) const { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
void Program::Set(const char* name, const Vector3& v) const { glUniform3f(Uniform(name), v.x, v.y, v.z); }
void Program::Set(const char* name, float v) const { glUniform1f(Uniform(name), v); }
void Program::Set(const char* name, int v) const { glUniform1i(Uniform(name), v); }

}  // namespace vz::gl
