// Turns the hue by u_hue degrees: a rotation of the colour about the grey axis.
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_hue;

// The brightest a premultiplied channel may be: the alpha, or for additive colour (alpha 0) its own brightest.
float ceiling(vec4 color) {
    return max(color.a, max(color.r, max(color.g, color.b)));
}

void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    float angle = radians(u_hue);
    float c = cos(angle);
    vec3 axis = vec3(0.57735027);
    vec3 turned = color.rgb * c + cross(axis, color.rgb) * sin(angle) + axis * dot(axis, color.rgb) * (1.0 - c);
    gl_FragColor = vec4(clamp(turned, 0.0, ceiling(color)), color.a);
}
