// A zoom on the centre: _CropRatio is the fraction of the image cut away (0 shows it whole, 0.5 its middle
// half on each axis, 1 the centre pixel alone).
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _CropRatio;
@fragment
void main() {
    float kept = clamp(1.0 - _CropRatio, 0.0, 1.0);
    fragColor = texture(_MainTex, 0.5 + (v_uv - 0.5) * kept);
}
