// A twist: inside the ellipse of half-axes _CenterRadius.zw round _CenterRadius.xy (fractions of the
// frame), the frame is turned counter-clockwise by _Angle radians at the centre, the turn easing off to
// nothing at the rim (by the square of the distance left to it). The turn is made in pixel proportions, so
// a circle stays a circle. Outside the ellipse the frame is unchanged.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform vec4 _CenterRadius;
uniform float _Angle;
@fragment
void main() {
    vec2 centre = _CenterRadius.xy;
    vec2 radius = max(abs(_CenterRadius.zw), vec2(1e-4));
    vec2 offset = v_uv - centre;
    float d = length(offset / radius);
    if (d >= 1.0) {
        fragColor = texture(_MainTex, v_uv);
        return;
    }
    float aspect = _MainTex_TexelSize.z / _MainTex_TexelSize.w;
    float turn = _Angle * (1.0 - d) * (1.0 - d);
    // The pixel shows the point turned back by the angle, which turns the picture forwards.
    float s = sin(-turn), co = cos(-turn);
    vec2 p = vec2(offset.x * aspect, offset.y);
    p = vec2(p.x * co - p.y * s, p.x * s + p.y * co);
    fragColor = texture(_MainTex, clamp(centre + vec2(p.x / aspect, p.y), 0.0, 1.0));
}
