#version 430 core
// The cues over the finished frame, blended into the window: the red of a
// hit at the screen's edges, the marks around the crosshair towards where
// hits came from, the short mark of a plate shot down, and the marks at the
// screen's edge of plates heard outside the view. A direction is an angle
// from straight up the screen (ahead), positive to the right. Sizes are
// fractions of the window's height, so every window size shows the same.
const int kMaxMarks = 8;

uniform vec2 windowSize;
uniform vec4 edgeTint;  // left, right, top, bottom: 0 to 1
uniform vec2 hitMarks[kMaxMarks];  // direction, strength
uniform int hitMarkCount;
uniform float killMark;
uniform float ringScale;
uniform vec2 edgeMarks[kMaxMarks];
uniform int edgeMarkCount;

const vec3 kHitRed = vec3(0.85, 0.05, 0.03);
const float kTintDepth = 0.22;     // how far in from an edge the red reaches
const float kTintOpacity = 0.7;
const float kRingInner = 0.06, kRingOuter = 0.085;
const float kRingHalfWidth = 0.4;  // radians either side of the direction
const vec3 kKillWhite = vec3(1.0, 0.95, 0.85);
const float kKillInner = 0.018, kKillOuter = 0.038, kKillThickness = 0.0035;
const vec3 kHeardColour = vec3(1.0, 0.85, 0.35);
const float kHeardSize = 0.03, kHeardMargin = 0.045;
const float kPi = 3.14159265;

layout(location = 0) out vec4 FragColor;

// 1 at an edge, fading to 0 kTintDepth of the height in.
float edgeFade(float distanceIn) { return 1.0 - smoothstep(0.0, kTintDepth, distanceIn); }

float tintAt(vec2 p, float h)
{
    vec2 far = windowSize - p;
    float a = edgeTint.x * edgeFade(p.x / h);
    a = max(a, edgeTint.y * edgeFade(far.x / h));
    a = max(a, edgeTint.z * edgeFade(far.y / h));
    a = max(a, edgeTint.w * edgeFade(p.y / h));
    return a * kTintOpacity;
}

float angleBetween(float a, float b) { return abs(mod(a - b + kPi, 2.0 * kPi) - kPi); }

float hitMarksAt(vec2 fromCentre, float h)
{
    float r = length(fromCentre) / (h * ringScale);
    if (r < kRingInner || r > kRingOuter) return 0.0;
    float angle = atan(fromCentre.x, fromCentre.y);
    float a = 0.0;
    for (int i = 0; i < hitMarkCount; ++i) {
        float off = angleBetween(angle, hitMarks[i].x);
        a = max(a, hitMarks[i].y * (1.0 - smoothstep(kRingHalfWidth * 0.6, kRingHalfWidth, off)));
    }
    return a;
}

// Four short strokes on the diagonals around the crosshair.
float killMarkAt(vec2 fromCentre, float h)
{
    vec2 q = abs(fromCentre) / (h * ringScale);
    float along = (q.x + q.y) * 0.70710678;
    float across = abs(q.x - q.y) * 0.70710678;
    if (along < kKillInner || along > kKillOuter) return 0.0;
    return killMark * (1.0 - smoothstep(kKillThickness * 0.5, kKillThickness, across));
}

// A triangle at the screen's edge pointing out towards each heard plate.
float heardMarksAt(vec2 fromCentre, float h)
{
    vec2 halfSize = windowSize * 0.5 - vec2(kHeardMargin * h);
    float a = 0.0;
    for (int i = 0; i < edgeMarkCount; ++i) {
        vec2 d = vec2(sin(edgeMarks[i].x), cos(edgeMarks[i].x));
        float reach = min(halfSize.x / max(abs(d.x), 1e-4), halfSize.y / max(abs(d.y), 1e-4));
        vec2 q = fromCentre - d * reach;
        float u = dot(q, d) / (kHeardSize * h);
        float v = abs(dot(q, vec2(d.y, -d.x))) / (kHeardSize * h);
        if (u > -1.0 && u < 1.0 && v < (1.0 - u) * 0.6) a = max(a, edgeMarks[i].y);
    }
    return a;
}

void main()
{
    vec2 p = gl_FragCoord.xy;
    float h = windowSize.y;
    vec2 fromCentre = p - windowSize * 0.5;
    vec4 colour = vec4(kHitRed, tintAt(p, h));
    float ring = hitMarksAt(fromCentre, h);
    if (ring > 0.0) colour = vec4(kHitRed, max(colour.a, ring * 0.9));
    float kill = killMarkAt(fromCentre, h);
    if (kill > 0.0) colour = vec4(kKillWhite, max(colour.a, kill));
    float heard = heardMarksAt(fromCentre, h);
    if (heard > 0.0) colour = vec4(kHeardColour, max(colour.a, heard * 0.85));
    if (colour.a <= 0.0) discard;
    FragColor = colour;
}
