// The solid pixels of scenery that stands in front of the characters: drawn before everything that
// blends, writing depth, so what stands behind it is hidden (or drawn through it as a silhouette).
@state blend=off zwrite=on ztest=lequal cull=off queue=opaque
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
    if (color.a < 0.99) discard;
    fragColor = vec4(color.rgb, 1.0);
}
