// The picture as a soft, translucent dark silhouette: the caller places the shadow copy.
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;

const vec3 SHADE = vec3(0.0, 0.02, 0.08);
const float DARKNESS = 0.45;
// How far the softening reaches, in texture coordinates.
const float SOFTNESS = 0.003;

void main() {
    float cover = texture2D(u_texture, v_uv).a * 0.4;
    cover += texture2D(u_texture, v_uv + vec2(SOFTNESS, 0.0)).a * 0.15;
    cover += texture2D(u_texture, v_uv - vec2(SOFTNESS, 0.0)).a * 0.15;
    cover += texture2D(u_texture, v_uv + vec2(0.0, SOFTNESS)).a * 0.15;
    cover += texture2D(u_texture, v_uv - vec2(0.0, SOFTNESS)).a * 0.15;
    float alpha = cover * v_color.a * DARKNESS;
    gl_FragColor = vec4(SHADE * alpha, alpha);
}
