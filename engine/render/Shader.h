#pragma once
// The shaders materials can use. Each reads the material properties named here (a missing property reads as
// the default the material gives it).
//   Standard  lit: "_Color", "_MainTex", key light, hemispheric ambient, rim ("_RimColor", "_RimPower"),
//             distance fog, "_EmissionColor", and dissolve ("_DissolveAmount" 0 visible .. 1 gone, with an
//             edge of "_DissolveEdgeColor" that is "_DissolveEdgeWidth" wide in noise units, noise scaled by
//             "_DissolveScale").
//   Unlit     "_Color" × "_MainTex" × vertex colour; no light, no fog (UI, sprites, flat props).
//   Neon      emissive: "_Color" × "_EmissionStrength", lightly fogged, glows with bloom; also dissolves.
//   Particle  camera-facing soft discs (or streaks along their velocity), "_Color" × particle colour; blend
//             mode from the material.
//   Trail     camera-facing ribbon, "_Color" × ribbon colour.

namespace engine {

enum class ShaderKind { Standard, Unlit, Neon, Particle, Trail, Count };

// How a material's colour meets what is already drawn. Opaque writes depth and draws front to back; the
// others are transparent: drawn after every opaque object, back to front, without writing depth.
enum class BlendMode { Opaque, Alpha, Additive };

}  // namespace engine
