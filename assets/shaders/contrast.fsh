// Spreads the channels away from mid-grey by u_contrast (1 leaves them, 0 makes everything mid-grey).
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_contrast;

// The brightest a premultiplied channel may be: the alpha, or for additive colour (alpha 0) its own brightest.
float ceiling(vec4 color) {
    return max(color.a, max(color.r, max(color.g, color.b)));
}

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    vec3 middle = vec3(0.5 * color.a);
    gl_FragColor = vec4(clamp((color.rgb - middle) * u_contrast + middle, 0.0, ceiling(color)), color.a);
}
