// The see-through pixels (shades, glows) of scenery drawn with Sprites/Scenery: blended in their turn,
// over what stands behind them.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
    if (color.a >= 0.99 || color.a <= 0.0) discard;
    fragColor = color;
}
