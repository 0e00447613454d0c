// Darkens the image towards its border: each pixel is scaled by 1 / (1 + _Intensity * r^4), with r the
// distance from the centre in half-images (1 in the middle of each edge), so the centre keeps its colour,
// _Intensity 1 halves the middle of the edges and 10 leaves little more than the centre. 0: unchanged.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _Intensity;
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    vec2 fromCentre = (v_uv - 0.5) * 2.0;
    float r2 = dot(fromCentre, fromCentre);
    float keep = 1.0 / (1.0 + max(_Intensity, 0.0) * r2 * r2);
    fragColor = vec4(c.rgb * keep, c.a);
}
