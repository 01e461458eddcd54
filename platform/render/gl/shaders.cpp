/*
 * Holds the GLSL text of three vertex and fragment pairs: instanced meshes, the sky, and plain
 * coloured triangles. Within a pair the out variables of the vertex stage must match the in
 * variables of the fragment stage by name and type, or the link fails. Attribute locations are
 * fixed in the text, so vertex array setup has to use the same numbers.
 */
#include "platform/render/gl/shaders.h"

namespace vz::gl {

// A mat4 attribute takes four consecutive locations, one per column, so aModel fills 4 to 7.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
  // The model matrix itself (normalised in the fragment stage) instead of its inverse
  // transpose: exact for box faces under any scale and much cheaper on a software
  // rasteriser, only slightly off on squashed round shapes.
  vNormal = mat3(aModel) * aNormal;
  vUv = aUv;
  vColor = aColor;
}
)";

// Lighting scales rgb only and leaves alpha for blending. uLightDirection points the way the light
// travels, hence the minus sign, and must arrive with unit length because it is not normalised
// here. A normal of almost no length is replaced by straight up, which avoids dividing by zero.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor * texture(uTexture, vUv);
  if (uLit == 1) {
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    base.rgb *= uAmbient + uLightColor * diffuse;
  }
  fragColor = base;
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), one triangle
// that covers the screen. Depth 1 puts it on the far plane.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The exponent must stay above 0, since pow(0, 0) is undefined at the horizon. With exponent 2 and
// y = 0.5 the colour is a quarter of the way from horizon to top.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExponent;
out vec4 fragColor;
void main() {
  float y = normalize(vDirection).y;
  vec4 c = y >= 0.0 ? mix(uHorizon, uTop, pow(y, uExponent)) : mix(uHorizon, uBottom, pow(-y, uExponent));
  fragColor = vec4(c.rgb, 1.0);
}
)";

// Positions go through a single matrix, so uMatrix decides which space they are given in.
const char* const kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* const kColoredFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  fragColor = vColor * uTint * texture(uTexture, vUv);
}
)";

}  // namespace vz::gl
