// Coloured film noise: as the monochrome noise, but in luma and chroma: the grain texture's red channel
// moves the luma by up to _Intensity.x / 4 and its green and blue move the two chroma axes by half as
// much, so the grain also shifts hue; scratches move the luma only.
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
    vec3 yuv = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)), dot(c.rgb, vec3(-0.147, -0.289, 0.436)),
                    dot(c.rgb, vec3(0.615, -0.515, -0.100)));
    vec3 grain = texture(_GrainTex, v_uv * _GrainOffsetScale.zw + _GrainOffsetScale.xy).rgb - 0.5;
    float scratch = texture(_ScratchTex, v_uv * _ScratchOffsetScale.zw + _ScratchOffsetScale.xy).r - 0.5;
    yuv += vec3(grain.r * 0.5, grain.g * 0.25, grain.b * 0.25) * _Intensity.x;
    yuv.x += scratch * _Intensity.y * 2.0;
    vec3 rgb = vec3(yuv.x + 1.140 * yuv.z, yuv.x - 0.395 * yuv.y - 0.581 * yuv.z, yuv.x + 2.032 * yuv.y);
    fragColor = vec4(clamp(rgb, 0.0, 1.0), c.a);
}
