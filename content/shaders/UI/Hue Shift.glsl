// UI images with their hues turned: _HueShift is the fraction of a turn of the colour wheel (0 leaves the
// image as drawn, 0.5 turns every hue to its opposite: the challenge mode's look of the world previews).
// Saturation and brightness stay, so greys and the ink outline are untouched.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _HueShift;

vec3 RgbToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 HsvToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}
@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv);
    vec3 hsv = RgbToHsv(color.rgb);
    hsv.x = fract(hsv.x + _HueShift);
    fragColor = vec4(HsvToRgb(hsv), color.a) * v_color * _Color;
}
