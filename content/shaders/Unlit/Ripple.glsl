// Rings running out from (_CenterX, _CenterY) (fractions of the image, origin bottom left) that push the
// image along their radius and back. Distances are measured in image heights so the rings stay round:
// _WaveAmount rings per image height, _WaveSpeed radians of phase per second, and _Amount the strength, 1
// moving the image by 0.2 % of its height (0 leaves it unchanged).
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _Amount;
uniform float _WaveAmount;
uniform float _WaveSpeed;
uniform float _CenterX;
uniform float _CenterY;
@fragment
void main() {
    vec2 aspect = vec2(_MainTex_TexelSize.z / _MainTex_TexelSize.w, 1.0);
    vec2 offset = (v_uv - vec2(_CenterX, _CenterY)) * aspect;
    float radius = length(offset);
    vec2 direction = radius > 1e-5 ? offset / radius : vec2(0.0);
    float wave = sin(radius * _WaveAmount * 6.2831853 - _Time.y * _WaveSpeed);
    vec2 shift = direction * wave * _Amount * 0.002 / aspect;
    fragColor = texture(_MainTex, v_uv + shift);
}
