// The frame in the colours of a ramp: each pixel's luminance (Rec. 601 weights) plus _RampOffset reads
// _RampTex along its width (left black, right white); alpha kept. With _HasRamp 0 the luminance itself is
// shown in greys.
@state blend=off
@common
uniform sampler2D _MainTex;
uniform sampler2D _RampTex;
uniform float _HasRamp;
uniform float _RampOffset;
@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    float grey = clamp(dot(c.rgb, vec3(0.299, 0.587, 0.114)) + _RampOffset, 0.0, 1.0);
    vec3 colour = _HasRamp > 0.5 ? texture(_RampTex, vec2(clamp(grey, 0.001, 0.999), 0.5)).rgb : vec3(grey);
    fragColor = vec4(colour, c.a);
}
