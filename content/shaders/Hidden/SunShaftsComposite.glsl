// Sun shafts in three passes, drawn by the sun-shafts camera effect on a reduced copy of the frame:
//   pass Mask:       the light of each pixel brighter than _SunThreshold (its excess, rescaled to 0..1),
//                    fading with the distance from the sun _SunPosition.xy (fractions of the frame); added
//                    onto a cleared buffer.
//   pass RadialBlur: twelve taps from each pixel towards the sun, reaching _BlurLength of the way there, so
//                    the light streaks away from the sun; each pass lengthens the streaks of the last.
//   pass Screen:     the streaks of _ShaftsTex, tinted by _SunColor and scaled by _Intensity, laid over the
//                    frame with a screen blend (lightens only; black streaks leave the frame as it is).
@state blend=off
@common
uniform sampler2D _MainTex;
uniform sampler2D _ShaftsTex;
uniform vec4 _SunPosition;
uniform vec4 _SunColor;
uniform float _SunThreshold;
uniform float _BlurLength;
uniform float _Intensity;
@pass Mask
@state blend=additive
@fragment
void main() {
    vec3 c = texture(_MainTex, v_uv).rgb;
    float luminance = dot(c, vec3(0.299, 0.587, 0.114));
    float excess = max(luminance - _SunThreshold, 0.0) / (1.0 - _SunThreshold);
    // Frame-height units, so the falloff is round.
    vec2 aspect = vec2(_MainTex_TexelSize.z / _MainTex_TexelSize.w, 1.0);
    float distance = length((v_uv - _SunPosition.xy) * aspect);
    float falloff = clamp(1.0 - distance * 0.8, 0.0, 1.0);
    // The frame's outer texels stay dark, so the streaks do not smear its edges inwards.
    vec2 inner = step(_MainTex_TexelSize.xy, v_uv) * step(v_uv, 1.0 - _MainTex_TexelSize.xy);
    fragColor = vec4(c * excess * falloff * inner.x * inner.y, 1.0);
}
@pass RadialBlur
@fragment
void main() {
    vec2 towardsSun = (_SunPosition.xy - v_uv) * _BlurLength / 12.0;
    vec2 uv = v_uv;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 12; ++i) {
        sum += texture(_MainTex, uv).rgb;
        uv += towardsSun;
    }
    fragColor = vec4(sum / 12.0, 1.0);
}
@pass Screen
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    vec3 shafts = clamp(texture(_ShaftsTex, v_uv).rgb * _SunColor.rgb * _Intensity, 0.0, 1.0);
    fragColor = vec4(1.0 - (1.0 - c.rgb) * (1.0 - shafts), c.a);
}
