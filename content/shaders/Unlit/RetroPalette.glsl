// Each pixel becomes the nearest (in RGB) of the first _ColorCount colours of _Colors; alpha kept. Reads at
// most 16 colours; with none the image passes unchanged.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform int _ColorCount;
uniform vec4 _Colors[16];
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    int count = min(_ColorCount, 16);
    if (count <= 0) {
        fragColor = c;
        return;
    }
    vec3 best = _Colors[0].rgb;
    float bestDistance = dot(c.rgb - best, c.rgb - best);
    for (int i = 1; i < count; ++i) {
        vec3 candidate = _Colors[i].rgb;
        float d = dot(c.rgb - candidate, c.rgb - candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    fragColor = vec4(best, c.a);
}
