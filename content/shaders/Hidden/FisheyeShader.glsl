// A fisheye lens. With c the pixel's place from the centre (-1..1 on each axis) and r2 half its squared
// length, the pixel shows the point c * (1 - k * (1 - r2)) per axis, k being _Strength / 4 (capped below
// 1): the middle swells by up to 1 / (1 - k), the corners stay put and straight lines bow outwards.
// Strengths are per axis in fractions of that axis, so (1, 16/9) bends a 16:9 frame evenly. Negative
// strengths pinch; what falls outside the frame repeats its edge.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Strength;
@fragment
void main() {
    vec2 c = v_uv * 2.0 - 1.0;
    float r2 = clamp(dot(c, c) * 0.5, 0.0, 1.0);
    vec2 k = min(_Strength.xy * 0.25, vec2(0.9));
    vec2 from = c * (1.0 - k * (1.0 - r2));
    fragColor = texture(_MainTex, clamp(from * 0.5 + 0.5, 0.0, 1.0));
}
