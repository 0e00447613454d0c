// Glowing particles and trails: added to what is behind them, scaled by their alpha.
@state blend=additive zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
