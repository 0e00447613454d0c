// A sprite that stays visible behind scenery: where scenery that wrote depth lies in front of it, it is
// drawn as a pale see-through silhouette; elsewhere as usual.
@state blend=alpha zwrite=off cull=off
@common
uniform sampler2D _MainTex;
uniform vec4 _Color;
@pass Hidden
@state ztest=greater
@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
    if (color.a < 0.5) discard;
    // Keeps a trace of the picture's shading so the pose still reads.
    float light = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    fragColor = vec4(mix(vec3(0.8, 0.88, 1.0), vec3(light), 0.2), 0.62);
}
@pass Visible
@state ztest=lequal
@fragment
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
