#include "platform/render/gl/shaders.h"

namespace vz::gl {

const char* const kTexturedDefine = "#define TEXTURED\n";

// A software rasteriser shades far more pixels than vertices, so what can be worked out
// per vertex is: the diffuse light (exact for flat faces, smooth on round ones).
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vLight;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vLight = vec3(1.0);
  if (uLit == 1) {
    // The model matrix itself instead of its inverse transpose: exact for box faces under
    // any scale and much cheaper on a software rasteriser, only slightly off on squashed
    // round shapes.
    vec3 normal = mat3(aModel) * aNormal;
    float len = length(normal);
    vec3 n = len > 1e-6 ? normal / len : vec3(0.0, 1.0, 0.0);
    vLight = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
  }
  vUv = aUv;
  vColor = aColor;
}
)";

const char* const kMeshFragment = R"(
in vec3 vLight;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
  fragColor = vec4(base.rgb * vLight, base.a);
}
)";

// A grid over the screen at the far plane, its colour worked out at each corner: the
// gradient bends so little across a cell that the interpolated colour is the same picture,
// and the pixels cost no more than a plain fill.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExponent;
uniform int uColumns;
uniform int uRows;
out vec3 vColor;
const ivec2 kCorner[6] = ivec2[6](ivec2(0, 0), ivec2(0, 1), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(1, 0));
void main() {
  int cell = gl_VertexID / 6;
  ivec2 at = ivec2(cell % uColumns, cell / uColumns) + kCorner[gl_VertexID % 6];
  vec2 corner = vec2(at) / vec2(uColumns, uRows) * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  float y = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w).y;
  vec4 c = y >= 0.0 ? mix(uHorizon, uTop, pow(y, uExponent)) : mix(uHorizon, uBottom, pow(-y, uExponent));
  vColor = c.rgb;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";

const char* const kColoredVertex = R"(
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

const char* const kColoredFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  fragColor = vColor * uTint;
#ifdef TEXTURED
  fragColor *= texture(uTexture, vUv);
#endif
}
)";

}  // namespace vz::gl
