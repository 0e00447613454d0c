// Digital glitch. Every _GlitchInterval seconds of game time the image is cut anew into 8 to 32
// horizontal bands; each band jumps sideways (wrapping around) with probability _DispProbability, by up to
// _DispIntensity of the image's width either way, and splits its red and blue apart with probability
// _ColorProbability, by up to _ColorIntensity of the width. Probabilities 0 leave the image unchanged.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform float _GlitchInterval;
uniform float _DispProbability;
uniform float _DispIntensity;
uniform float _ColorProbability;
uniform float _ColorIntensity;

// A well-mixed integer hash of three integers, as a float in [0, 1).
float Random(float a, float b, float salt) {
    uvec3 v = uvec3(ivec3(int(a), int(b), int(salt)));
    v = v * 1664525u + 1013904223u;
    v.x += v.y * v.z;
    v.y += v.z * v.x;
    v.z += v.x * v.y;
    v ^= v >> 16u;
    v.x += v.y * v.z;
    v.y += v.z * v.x;
    v.z += v.x * v.y;
    return float(v.x >> 8u) / 16777216.0;
}
@fragment
void main() {
    float slot = floor(_Time.y / max(_GlitchInterval, 0.001));
    float bands = floor(mix(8.0, 33.0, Random(slot, 0.0, 1.0)));
    float band = floor(v_uv.y * bands);
    vec2 uv = v_uv;
    if (Random(slot, band, 2.0) < _DispProbability)
        uv.x = fract(uv.x + (Random(slot, band, 3.0) * 2.0 - 1.0) * _DispIntensity);
    vec4 c = texture(_MainTex, uv);
    if (Random(slot, band, 4.0) < _ColorProbability) {
        float split = (Random(slot, band, 5.0) * 2.0 - 1.0) * _ColorIntensity;
        c.r = texture(_MainTex, vec2(fract(uv.x + split), uv.y)).r;
        c.b = texture(_MainTex, vec2(fract(uv.x - split), uv.y)).b;
    }
    fragColor = c;
}
