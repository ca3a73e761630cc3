// Moves the colour towards its grey (u_saturation below 1) or away from it (above 1).
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_saturation;

// The brightest a premultiplied channel may be: the alpha, or for additive colour (alpha 0) its own brightest.
float ceiling(vec4 color) {
    return max(color.a, max(color.r, max(color.g, color.b)));
}

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    vec3 gray = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    gl_FragColor = vec4(clamp(mix(gray, color.rgb, u_saturation), 0.0, ceiling(color)), color.a);
}
