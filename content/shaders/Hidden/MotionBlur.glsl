// Motion blur by accumulation: the new frame mixed with the accumulation of the frames before it,
// _AccumOrig being the share the past keeps (0 shows the new frame alone). With _ExtraBlur 1 the past is
// read through four spread taps, so old trails soften as they fade.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform sampler2D _AccumTex;
uniform float _AccumOrig;
uniform float _ExtraBlur;
@fragment
void main() {
    vec4 current = texture(_MainTex, v_uv);
    vec4 past = texture(_AccumTex, v_uv);
    if (_ExtraBlur > 0.5) {
        vec2 d = _MainTex_TexelSize.xy;
        past = 0.25 * (texture(_AccumTex, v_uv + vec2(d.x, d.y)) + texture(_AccumTex, v_uv + vec2(-d.x, d.y)) +
                       texture(_AccumTex, v_uv + vec2(d.x, -d.y)) + texture(_AccumTex, v_uv + vec2(-d.x, -d.y)));
    }
    fragColor = vec4(mix(current.rgb, past.rgb, clamp(_AccumOrig, 0.0, 1.0)), current.a);
}
