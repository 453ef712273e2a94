#pragma once
// Renderer: the base of everything drawn in the scene. It holds a list of materials, one per sub-mesh.
// sharedMaterials() are the assets as assigned, possibly shared with other renderers (and batched with
// them); material() / materials() give this renderer its own copies the first time they are asked for, so
// that changing them (a dissolve, a colour) affects this renderer only.
// An enabled renderer on an active object is listed in Renderer::all(scene) and drawn by its scene's cameras.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Material;

class Renderer : public Component {
  public:
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // The first shared material, or null.
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of its first material (a Standard material is made when it has none).
    Material& material();
    // Its own copy of material `index` (which must be below sharedMaterials().size()). `spare` is that copy
    // made beforehand (Instantiate() of the shared one), taken when the renderer has none yet, so that a
    // renderer can keep its shared, batched material until it changes and still allocate nothing then.
    Material& material(std::size_t index, std::shared_ptr<Material> spare = nullptr);
    // Its own copies of every material, in order.
    std::vector<Material*> materials();

    int sortingOrder = 0;
    // 0..31; a camera draws the renderer when bit `layer` of its cullingMask is set (a UI camera and the
    // world camera each see their own layers).
    int layer = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Adds this frame's draws.
    virtual void CollectDraws(std::vector<DrawItem>& out) const = 0;

    // The enabled renderers on active objects of `scene`, in the order they were enabled.
    static const std::vector<Renderer*>& all(const Scene& scene);

  protected:
    // One draw of `mesh` per set material (sub-mesh i with material i) at `model`, with this renderer's
    // sorting order and layer; `bones` as DrawItem::bones.
    void AddDraws(std::vector<DrawItem>& out, const Mesh& mesh, const Matrix4& model, bool cull,
                  const Matrix4* bones = nullptr, int boneCount = 0) const;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};

}  // namespace engine
