// Fills the whole target with _Color, whatever the source.
@state blend=off
@common
uniform vec4 _Color;
@fragment
void main() {
    fragColor = _Color;
}
