// A colour laid over the texture with its alpha as strength: _ColorHover.a 0 leaves the texture as it is,
// 1 paints it flat in _ColorHover.rgb. Serves both as a full-screen effect and as a sprite material (hence
// the vertex colour, _Color and alpha blending; a full-screen frame is opaque, so there it simply replaces).
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ColorHover;
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    fragColor = vec4(mix(c.rgb, _ColorHover.rgb, clamp(_ColorHover.a, 0.0, 1.0)), c.a);
}
