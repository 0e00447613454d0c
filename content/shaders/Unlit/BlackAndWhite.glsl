// The image in greys: each pixel's luminance (Rec. 601 weights) in all three channels; alpha kept.
@state blend=off
@common
uniform sampler2D _MainTex;
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), c.a);
}
