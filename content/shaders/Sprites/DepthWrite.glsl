// Sprites that hide what is behind them like scenery does: pixels under half opacity are dropped, the rest
// write depth.
@state blend=alpha zwrite=on ztest=lequal cull=off queue=transparent
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
    if (color.a < 0.5) discard;
    fragColor = color;
}
