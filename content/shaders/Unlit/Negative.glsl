// The image's colours inverted; alpha kept.
@state blend=off
@common
uniform sampler2D _MainTex;
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    fragColor = vec4(1.0 - c.rgb, c.a);
}
