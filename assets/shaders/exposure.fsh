// Brightens or darkens by u_exposure stops: each stop doubles or halves the light.
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_exposure;

// The brightest a premultiplied channel may be: the alpha, or for additive colour (alpha 0) its own brightest.
float ceiling(vec4 color) {
    return max(color.a, max(color.r, max(color.g, color.b)));
}

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    gl_FragColor = vec4(clamp(color.rgb * exp2(u_exposure), 0.0, ceiling(color)), color.a);
}
