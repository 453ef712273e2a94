#pragma once
// Turns a frame's draw items into a camera's plan: drops what the camera's culling mask excludes and what
// lies outside the view frustum, groups opaque items that share mesh part and look (materials of one batch
// key: they differ at most in their main colour, which goes with each instance) into instanced batches
// ordered front to back by their nearest member (those around the camera last), and orders transparent items
// back to front (sortingOrder first), merging only neighbours that share mesh part and look so the order
// holds. Opaque lit items wholly beyond the distance where the fog is complete are dropped too: the lit
// shader paints them in the flat fog colour, the colour of the fogged tube behind them. A mesh wholly farther
// than its stand-in's distance is drawn as the stand-in (Mesh::SetFarStandIn). Pure logic: no GL.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/FramePlan.h"

namespace engine {

class FrameBuilder {
  public:
    // With instancing off every item is a batch of its own (the same pixels, more draw calls).
    bool instancing = true;
    // Where the fog is complete (the fog's end; infinity with the fog off).
    float fullFogDistance = std::numeric_limits<float>::infinity();

    void Build(const CameraView& view, const std::vector<DrawItem>& items, FramePlan& plan);

  private:
    // An item as the sorts see it: what orders it is copied in, so that comparing two reads no item and no
    // material.
    struct Entry {
        Entry() = default;
        // Made in place in its list (a copy of a temporary entry stalls on reading back its narrow writes).
        Entry(const DrawItem& drawn, const Mesh* mesh_, std::uint32_t index, float depth_, bool encloses_);

        std::uint64_t look;    // the material's batch key
        std::uint64_t meshId;  // of the mesh drawn
        const Mesh* mesh;      // the item's mesh or its far stand-in
        const Matrix4* bones;  // the item's
        std::uint32_t item;
        int subMesh;
        int sortingOrder;
        float depth;
        std::uint8_t state;  // blend mode, face culling and light per vertex: the rest of the look
        bool encloses;       // its bounds hold the camera (a tube seen from inside)
        std::uint32_t kind;  // opaque: its index in kinds_
    };
    // What the opaque items are grouped by: look, mesh and part. A frame holds few of them, so the items
    // are counted into their kinds' places and only each kind's run is ordered by depth.
    struct Kind {
        std::uint64_t look;
        std::uint64_t meshId;
        int subMesh;
        std::uint8_t state;
        std::uint32_t count;
        std::uint32_t place;  // where its run starts once the kinds are ordered
    };
    std::uint32_t KindOf(const Entry& entry);
    void OrderOpaque();
    struct Group {
        std::size_t begin, end;
        float nearest;
        bool enclosing;  // one of its members encloses the camera
    };
    // Kept between frames so that building a plan allocates nothing once they have grown.
    std::vector<Entry> opaque_;
    std::vector<Entry> ordered_;  // opaque_ ordered; the two take turns
    std::vector<Entry> transparent_;
    std::vector<Kind> kinds_;
    std::vector<std::uint32_t> kindOrder_;
    std::uint32_t lastKind_ = 0;
    std::vector<Group> groups_;
};

}  // namespace engine
