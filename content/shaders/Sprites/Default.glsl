// Sprites, transparent meshes and tinted quads: texture x vertex colour x _Color, alpha blended.
// Depth is tested (scenery hides sprites) but not written (sprites behind stay visible through).
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
