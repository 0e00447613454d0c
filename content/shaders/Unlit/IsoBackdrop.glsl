// The ground, water or void below the map slabs: a picture that repeats every 2 units along x and z of
// the world, anchored on the world origin, so it moves with the map. The texture may hold several frames
// side by side (_Frames of them); the texture offset's x picks the frame (frame / _Frames).
@state blend=off zwrite=off ztest=lequal cull=off queue=transparent
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Frames;
@vertex
out vec2 v_world;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    // One picture covers 192 by 96 art pixels: 4 units of (x - z) across and 4 units of (x + z) up.
    v_world = vec2(world.x - world.z, world.x + world.z) / 4.0;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * u_view * world;
}
@fragment
in vec2 v_world;
void main() {
    vec2 cell = fract(v_world);
    float frames = max(_Frames, 1.0);
    vec2 uv = vec2(cell.x / frames + _MainTex_ST.z, cell.y);
    fragColor = texture(_MainTex, uv) * v_color * _Color;
}
