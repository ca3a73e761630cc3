// Scales red, green, blue and alpha, each by its factor from 0 to 1.
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_colorParam;

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    gl_FragColor = vec4(color.rgb * u_colorParam.rgb * u_colorParam.a, color.a * u_colorParam.a);
}
