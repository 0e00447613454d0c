// Mirrors the image: left to right when _InvertX is 1, upside down when _InvertY is 1 (0: as it is).
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _InvertX;
uniform float _InvertY;
@fragment
void main() {
    vec2 flipped = vec2(1.0) - v_uv;
    vec2 uv = mix(v_uv, flipped, step(vec2(0.5), vec2(_InvertX, _InvertY)));
    fragColor = texture(_MainTex, uv);
}
