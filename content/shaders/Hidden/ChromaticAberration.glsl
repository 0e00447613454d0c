// Chromatic aberration: red and blue sampled on either side of green. _ChromaticAberration is the offset
// of each at the image's border, in ten-thousandths of the image.
//   pass Uniform: the same horizontal offset over the whole image (cheap).
//   pass Radial:  the offset grows with the distance from the centre along the radius, like a lens; the
//                 centre stays sharp.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _ChromaticAberration;

vec4 Separate(vec2 uv, vec2 offset) {
    vec4 c = texture(_MainTex, uv);
    c.r = texture(_MainTex, uv - offset).r;
    c.b = texture(_MainTex, uv + offset).b;
    return c;
}
@pass Uniform
@fragment
void main() {
    fragColor = Separate(v_uv, vec2(_ChromaticAberration * 0.0001, 0.0));
}
@pass Radial
@fragment
void main() {
    fragColor = Separate(v_uv, (v_uv - 0.5) * 2.0 * _ChromaticAberration * 0.0001);
}
