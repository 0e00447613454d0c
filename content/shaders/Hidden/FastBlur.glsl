// A cheap wide blur in three passes, drawn by the blur camera effect:
//   pass Downsample: each pixel of the reduced copy averages four bilinear taps of the source, a quarter
//                    texel off its centre on each side.
//   pass Vertical / Horizontal: nine taps along one axis, _Spread source texels from the first to the last
//                    on each side, weighted by a bell curve; taps fall between texels so that bilinear
//                    filtering blends their neighbours in too.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _Spread;

// Bell-curve weights of the centre tap and the four taps on each side; they sum to 1.
const float kWeights[5] = float[5](0.2, 0.15, 0.12, 0.08, 0.05);

vec4 Blur(vec2 axis) {
    vec2 step = axis * _MainTex_TexelSize.xy * (_Spread / 4.0);
    vec4 sum = texture(_MainTex, v_uv) * kWeights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = step * float(i);
        sum += (texture(_MainTex, v_uv + offset) + texture(_MainTex, v_uv - offset)) * kWeights[i];
    }
    return sum;
}
@pass Downsample
@fragment
void main() {
    vec2 quarter = _MainTex_TexelSize.xy * 0.25;
    fragColor = 0.25 * (texture(_MainTex, v_uv + vec2(quarter.x, quarter.y)) +
                        texture(_MainTex, v_uv + vec2(-quarter.x, quarter.y)) +
                        texture(_MainTex, v_uv + vec2(quarter.x, -quarter.y)) +
                        texture(_MainTex, v_uv + vec2(-quarter.x, -quarter.y)));
}
@pass Vertical
@fragment
void main() {
    fragColor = Blur(vec2(0.0, 1.0));
}
@pass Horizontal
@fragment
void main() {
    fragColor = Blur(vec2(1.0, 0.0));
}
