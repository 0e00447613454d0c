// Text in the world: the glyph atlas gives coverage in alpha; colour comes from the vertices and _Color.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    fragColor = vec4(1.0, 1.0, 1.0, texture(_MainTex, v_uv).a) * v_color * _Color;
}
