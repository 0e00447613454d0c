// Monochrome film noise: the grain texture (its red channel, tiled by _GrainOffsetScale: offset xy, scale
// zw) brightens or darkens every channel alike by up to _Intensity.x / 4, mid grey leaving the pixel as it
// is; the scratch texture (tiled by _ScratchOffsetScale) adds its bright and dark streaks by _Intensity.y.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform sampler2D _GrainTex;
uniform sampler2D _ScratchTex;
uniform vec4 _GrainOffsetScale;
uniform vec4 _ScratchOffsetScale;
uniform vec4 _Intensity;
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    float grain = texture(_GrainTex, v_uv * _GrainOffsetScale.zw + _GrainOffsetScale.xy).r - 0.5;
    float scratch = texture(_ScratchTex, v_uv * _ScratchOffsetScale.zw + _ScratchOffsetScale.xy).r - 0.5;
    float shift = grain * _Intensity.x * 0.5 + scratch * _Intensity.y * 2.0;
    fragColor = vec4(clamp(c.rgb + shift, 0.0, 1.0), c.a);
}
