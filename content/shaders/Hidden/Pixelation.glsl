// Fills each block of _PixWidth by _PixHeight source pixels (counted from the bottom-left corner) with the
// colour of the source pixel at its centre. Blocks smaller than a pixel count as one pixel.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _PixWidth;
uniform float _PixHeight;
@fragment
void main() {
    vec2 size = _MainTex_TexelSize.zw;
    vec2 block = max(vec2(_PixWidth, _PixHeight), vec2(1.0));
    vec2 centre = (floor(v_uv * size / block) + 0.5) * block;
    // The texel under the centre (a partial block at the top or right samples inside the image).
    vec2 texel = min(floor(centre), size - 1.0) + 0.5;
    fragColor = texture(_MainTex, texel / size);
}
