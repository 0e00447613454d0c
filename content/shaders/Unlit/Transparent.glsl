// Transparent textured meshes that keep their place in the depth buffer order but write no depth.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
