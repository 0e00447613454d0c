// UI images recoloured through a palette: a world's skin of the hub's boxes and frames.
//
// The palette (_SwapTexture) is a sprite two pixels high: each column pairs a colour of the shared palette
// (top row) with the colour that replaces it (bottom row); a pixel of the image whose colour is in the top
// row takes the colour under it, alpha multiplied, and every other pixel stays as drawn. _SwapTexture_ST is
// the palette sprite's rectangle in its texture (scale xy, offset zw, in texture coordinates); without one
// the whole texture is the palette, so the default white texture changes nothing. At most 64 columns.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform sampler2D _SwapTexture;
uniform vec4 _SwapTexture_ST;
@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv);
    vec4 rect = _SwapTexture_ST.x > 0.0 ? _SwapTexture_ST : vec4(1.0, 1.0, 0.0, 0.0);
    int columns = min(64, int(floor(rect.x * float(textureSize(_SwapTexture, 0).x) + 0.5)));
    // Texture coordinates count from the bottom: the top row is the upper half of the rectangle.
    float fromRow = rect.w + rect.y * 0.75;
    float toRow = rect.w + rect.y * 0.25;
    for (int i = 0; i < columns; ++i) {
        float u = rect.z + rect.x * (float(i) + 0.5) / float(columns);
        vec4 from = texture(_SwapTexture, vec2(u, fromRow));
        if (from.a > 0.5 && all(lessThan(abs(from.rgb - color.rgb), vec3(0.01)))) {
            vec4 to = texture(_SwapTexture, vec2(u, toRow));
            color = vec4(to.rgb, color.a * to.a);
            break;
        }
    }
    fragColor = color * v_color * _Color;
}
