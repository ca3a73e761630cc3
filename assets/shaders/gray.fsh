// Grey from weighted red, green, blue and alpha. On premultiplied colour the weighted sum is the premultiplied grey.
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_grayParam;

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    float gray = clamp(dot(color, u_grayParam), 0.0, 1.0);
    gl_FragColor = vec4(vec3(gray), color.a);
}
