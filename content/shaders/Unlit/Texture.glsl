// Opaque textured meshes (scenery), tinted by _Color; writes depth.
@state blend=off zwrite=on ztest=lequal cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@fragment
void main() {
    fragColor = vec4((texture(_MainTex, v_uv) * v_color * _Color).rgb, 1.0);
}
