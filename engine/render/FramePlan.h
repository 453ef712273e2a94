#pragma once
// The draws of one camera in the order the device issues them: opaque batches first (front to back), then
// transparent ones (back to front). A batch draws one mesh part with one material for instanceCount
// instances taken from `instances`: each its model matrix and its main colour, which stands for the
// material's
// "_Color" (the batch's materials share every other property); a skinned batch is always a single draw with
// its own bone matrices.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Material;
class Mesh;

struct DrawInstance {
    DrawInstance() = default;
    // Made in place in the plan (a copy of a temporary one costs the frame builder a stall per instance).
    DrawInstance(const Matrix4& model_, const Color& color_) : model(model_), color(color_) {}

    Matrix4 model{1.0f};
    Color color = Color::White();
};

struct DrawBatch {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    const Matrix4* bones = nullptr;  // a skinned draw's bone matrices (see DrawItem)
    int boneCount = 0;
};

struct FramePlan {
    std::vector<DrawBatch> batches;
    std::vector<DrawInstance> instances;
    std::size_t opaqueBatchCount = 0;
    std::size_t culledItems = 0;

    void Clear() {
        batches.clear();
        instances.clear();
        opaqueBatchCount = 0;
        culledItems = 0;
    }
};

}  // namespace engine
