// Opaque meshes of one colour (_Color times the vertex colour); writes depth.
@state blend=off zwrite=on ztest=lequal cull=off
@common
uniform vec4 _Color;
@fragment
void main() {
    fragColor = vec4((v_color * _Color).rgb, 1.0);
}
