// The pixel-font texts of the hub's screens. The glyph atlas gives coverage in alpha, cut at one half so
// the glyphs keep hard pixel edges; colour comes from the vertices and _Color.
//
// _ShadowColor (and _ShadowOffset, in font pixels) are read by the text layout, which draws the shadow as a
// copy of the glyphs under them in that colour: a screen recolours every shadow of its texts at once by
// setting _ShadowColor on their shared material.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ShadowColor;
@fragment
void main() {
    float coverage = step(0.5, texture(_MainTex, v_uv).a);
    fragColor = vec4(1.0, 1.0, 1.0, coverage) * v_color * _Color;
}
