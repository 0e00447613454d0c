// The image tiled _SplitFactorX times across and _SplitFactorY times up; 1 by 1 shows it once, and a factor
// below 1 counts as 1.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _SplitFactorX;
uniform float _SplitFactorY;
@fragment
void main() {
    vec2 factor = max(floor(vec2(_SplitFactorX, _SplitFactorY)), vec2(1.0));
    fragColor = texture(_MainTex, fract(v_uv * factor));
}
