// Particles and trails: texture x vertex colour x _Color, alpha blended, no depth writes.
@state blend=alpha zwrite=off ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
