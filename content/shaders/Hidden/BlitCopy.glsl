// A plain copy of _MainTex, for blits without a material.
@common
uniform sampler2D _MainTex;
@fragment
void main() {
    fragColor = texture(_MainTex, v_uv);
}
