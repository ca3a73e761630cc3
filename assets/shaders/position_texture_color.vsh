// Vertices moved by the node's own matrix before u_transform maps the design units to clip space.
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_transform;
uniform mat3 u_modelView;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    vec3 position = u_modelView * vec3(a_position, 1.0);
    gl_Position = vec4(position.xy * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
