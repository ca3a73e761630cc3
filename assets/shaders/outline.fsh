// A golden rim where the picture meets transparency, inside the picture's own quad.
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;

const vec3 RIM = vec3(1.0, 0.84, 0.25);
// How far the rim reaches, in texture coordinates.
const float REACH = 0.004;

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    float around = 0.0;
    around = max(around, texture2D(u_texture, v_uv + vec2(REACH, 0.0)).a);
    around = max(around, texture2D(u_texture, v_uv - vec2(REACH, 0.0)).a);
    around = max(around, texture2D(u_texture, v_uv + vec2(0.0, REACH)).a);
    around = max(around, texture2D(u_texture, v_uv - vec2(0.0, REACH)).a);
    float rim = around * v_color.a * (1.0 - color.a);
    gl_FragColor = color + vec4(RIM * rim, rim);
}
