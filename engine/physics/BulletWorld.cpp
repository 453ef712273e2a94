/*
 * Keeps a Bullet dynamics world in step with a scene. Changed and joining objects are queued as
 * marks, and Flush turns each marked object into an Entry that owns its shapes, body and joints;
 * the accessors of a body flush first, so they read the current one. Step flushes, copies
 * transforms into Bullet, simulates, writes dynamic poses back, then collects trigger pairs from
 * contacts and sweeps and dispatches them last. entries_ owns the entries, including those kept
 * aside for reuse, while order_ lists just those in the world, in the order they joined it.
 */
#include "engine/physics/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Positions and quaternions pass straight through: Bullet's maths does not depend on the handedness.
btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    // GLM's constructor takes w first, Bullet's takes it last.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// userIndex of a body's own (compound) object; a collider's own object carries its part index.
constexpr int kBodyIndex = -1;
// A body goes to sleep only after its speed and its angular speed have both stayed below 0.1 (units and
// radians per second) for a while: Bullet's default thresholds (0.8 and 1.0) put a slowly tumbling ragdoll to
// sleep mid-drift.
constexpr btScalar kSleepingThreshold = 0.1f;

// Make puts this flag on the objects of trigger parts only, so it tells them from solids and
// bodies.
bool IsTrigger(const btCollisionObject& o) {
    return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Poses count as the same within about 1e-5 units and a few hundredths of a degree. The dot
// product is taken as absolute because q and -q are the same rotation.
bool SamePose(const Vector3& p, const Quaternion& q, const Vector3& p0, const Quaternion& q0) {
    const Vector3 d = p - p0;
    return glm::dot(d, d) < 1e-10f && std::abs(glm::dot(q, q0)) > 1.0f - 1e-7f;
}

// Bullet damps v *= (1 - d)^dt; drag means v *= 1 / (1 + drag * dt) per step.
btScalar DragToDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, perStep is 1 / 1.02
    // = 0.9804 and d is 1 - 0.9804^50, about 0.628; Bullet's 0.372^0.02 then gives 0.9804 again.
    // The result fits one dt only, so Step sets it anew when dt changes.
    const float perStep = 1.0f / (1.0f + drag * dt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

// Columns: `first`, then `hint` made perpendicular to it, then first × hint.
btMatrix3x3 FrameBasis(const Vector3& firstAxis, const Vector3& hintAxis) {
    btVector3 first = ToBt(firstAxis);
    // A zero axis cannot be normalised, so x stands in for it.
    if (first.length2() < 1e-12f) first = btVector3(1, 0, 0);
    first.normalize();
    btVector3 second = ToBt(hintAxis);
    second -= first * first.dot(second);
    btVector3 third;
    // A hint parallel to the first axis leaves nothing after the projection; any perpendicular
    // direction then serves. The third vector filled in here is computed again below.
    if (second.length2() < 1e-12f) btPlaneSpace1(first, second, third);
    second.normalize();
    third = first.cross(second);
    // The constructor reads row by row, so listing all x values first puts the three vectors into
    // the columns.
    return btMatrix3x3(first.x(), second.x(), third.x(), first.y(), second.y(), third.y(), first.z(),
                       second.z(), third.z());
}

// Scales read from a moved transform differ in the last bits: that is no change of the shapes.
bool SameScale(const Vector3& a, const Vector3& b) {
    // The tolerance grows with the scale: 2 and 2.00001 differ by 1e-5, under the bound of 4e-5.
    // The comparison includes equality so that two zero scales still match, where the bound is 0.
    return glm::all(glm::lessThanEqual(glm::abs(a - b), 1e-5f * (glm::abs(a) + glm::abs(b))));
}

// The number of ancestors, 0 for a root; WriteBack sorts by it.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

// One collider as Bullet sees it. A solid of a body is a child of the compound and has no object
// of its own; a trigger, or any collider without a body, has its own collision object, whose user
// index is the part's place in Entry::parts.
struct BulletWorld::Part {
    Collider* collider = nullptr;
    bool trigger = false;
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // null for a solid child of the body's compound
    btTransform local;  // in the owner's frame: the body frame (centre of mass), or the transform's
    // Half the shape's smallest thickness; SweepMovers casts the part only when the body moved
    // further than this.
    float minHalfExtent = 0.0f;
    // Weight of a solid in the centre of mass.
    float volume = 0.0f;
};

// A joint component and its constraint. The constraint is null until BuildJoints finds both ends
// in the world, and becomes null again when either end leaves.
struct BulletWorld::JointLink {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    Entry* connected = nullptr;  // null: tied to the world
};

// Everything Bullet holds for one game object. Without a body the parts are static colliders.
// Bullet's user pointers, order_ and JointLink::connected all hold the Entry's address, so it must
// stay where it was allocated.
struct BulletWorld::Entry {
    GameObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<std::unique_ptr<Part>> parts;  // solids first, in the compound's child order
    int solidCount = 0;
    Vector3 centerOfMass{0.0f};  // in the transform's frame
    std::vector<std::unique_ptr<JointLink>> joints;
    Vector3 scale{1.0f};         // the transform's scale the shapes were made for
    bool stale = false;          // a setting changed: rebuilt, never kept aside
    bool aside = false;          // out of the world, kept for the object's return
    Ref<GameObject> owner;       // while aside: tells a new object at the same address from this one
    btTransform previous;        // body pose at the start of the interval swept for triggers
    Vector3 lastPosition{0.0f};  // the transform pose last taken (static) or written (dynamic)
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Bullet puts a body's origin at its centre of mass, so the offset is turned by q and added.
    // With a centre of mass of (0, 1, 0) and no rotation, a transform at the origin gives a body
    // at (0, 1, 0). Position and WriteBack do the reverse.
    btTransform BodyPose(const Vector3& p, const Quaternion& q) const {
        return btTransform(ToBt(q), ToBt(p + q * centerOfMass));
    }
    bool dynamic() const { return body && !body->isStaticOrKinematicObject(); }
    // A kinematic body without colliders (a ragdoll's bone while it rides along) can touch nothing: Bullet
    // then leaves its bounds alone instead of moving it through the broadphase every step.
    int KinematicActivation() const { return parts.empty() ? DISABLE_SIMULATION : DISABLE_DEACTIVATION; }
    Part* PartOf(const btCollisionObject& o, int childIndex) const {
        // For a body the child index of the contact picks the solid, which works because solids
        // come first in parts in the compound's child order. A shape without children may report
        // -1, which the clamp turns into 0. The clamp needs at least one solid; ShouldPair keeps
        // bodies without any out of the contact pairs.
        const int index =
            o.getUserIndex() == kBodyIndex ? std::clamp(childIndex, 0, solidCount - 1) : o.getUserIndex();
        return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index].get() : nullptr;
    }
};

// Once this callback is set, Bullet asks it instead of comparing the filter groups and masks, so
// the groups passed when objects are added do not decide which pairs form.
struct BulletWorld::PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return ShouldPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                          *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

namespace {

// Bakes the scale into the dimensions, so another scale needs a new shape. The collider's centre
// is not part of the shape; it goes into Part::local. The absolute value lets mirrored scales give
// valid sizes.
std::unique_ptr<btConvexShape> MakeShape(const Collider::Shape& s, const Vector3& scale, float& minHalf,
                                         float& volume) {
    const Vector3 sc = glm::abs(scale);
    std::unique_ptr<btConvexShape> shape;
    switch (s.kind) {
        case Collider::Shape::Kind::Box: {
            const Vector3 half = glm::abs(s.halfExtents) * sc;
            minHalf = std::min({half.x, half.y, half.z});
            volume = 8.0f * half.x * half.y * half.z;
            shape = std::make_unique<btBoxShape>(ToBt(half));
            // The margin lies inside the box; keep it thinner than a thin trigger.
            shape->setMargin(std::min(shape->getMargin(), 0.25f * minHalf));
            break;
        }
        case Collider::Shape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest scale wins: radius 0.5 under scale (1,
            // 2, 3) becomes 1.5.
            const float r = std::abs(s.radius) * std::max({sc.x, sc.y, sc.z});
            minHalf = r;
            volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
            shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case Collider::Shape::Kind::Capsule: {
            const int axis = std::clamp(s.axis, 0, 2);
            // The larger scale of the two axes across the capsule sets its radius; for axis 1
            // these are axes 2 and 0.
            const float across = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
            const float r = std::abs(s.radius) * across;
            // The collider's height includes both round ends, Bullet's only the cylinder between
            // them. Height 2 with radius 0.5 leaves a cylinder of 1; height 0.5 would leave -0.5
            // and becomes 0, which is a sphere.
            const float cylinder = std::max(0.0f, std::abs(s.height) * sc[axis] - 2.0f * r);
            minHalf = r;
            volume = SIMD_PI * r * r * cylinder + 4.0f / 3.0f * SIMD_PI * r * r * r;
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 1) shape = std::make_unique<btCapsuleShape>(r, cylinder);
            if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
    }
    // A flat shape keeps a small positive thickness for the sweep's threshold.
    minHalf = std::max(minHalf, 1e-4f);
    return shape;
}

}  // namespace

BulletWorld::BulletWorld(Scene& scene)
    : scene_(scene),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>()) {
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Set before the first object joins, so that no pair forms without passing ShouldPair.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static parts never move by themselves; SyncFromScene refreshes the bounds of one that was moved.
    world_->setForceUpdateAllAabbs(false);
    // Room for a crowded sweep and for many objects joining at once from the start.
    sweepHits_.reserve(64);
    dirty_.reserve(256);
    flushing_.reserve(256);
    done_.reserve(256);
}

// The entries in the world have to be taken out while world_ still exists. RemoveEntry shortens
// order_ by one each time, which ends the loop. Entries kept aside are already out of the world
// and are freed with entries_.
BulletWorld::~BulletWorld() {
    while (!order_.empty()) RemoveEntry(*order_.back(), false);
}

Vector3 BulletWorld::gravity() const {
    return FromBt(world_->getGravity());
}

void BulletWorld::SetGravity(const Vector3& value) {
    world_->setGravity(ToBt(value));
    for (Entry* e : order_) {
        if (e->dynamic()) e->body->activate();
    }
}

// Decides which objects may form a broadphase pair, both for solid contacts and for trigger
// overlaps. Parts of the same entry do not meet.
bool BulletWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* ea = static_cast<const Entry*>(a.getUserPointer());
    const auto* eb = static_cast<const Entry*>(b.getUserPointer());
    if (!ea || !eb || ea == eb) return false;
    if (!ea->body && !eb->body) return false;  // two static colliders never meet
    // The body of an object that has only triggers, or no colliders, carries an empty compound and
    // so has nothing to touch with; its triggers pair through their own objects.
    const auto emptyBody = [](const btCollisionObject& o, const Entry& e) {
        return o.getUserIndex() == kBodyIndex && e.solidCount == 0;
    };
    if (emptyBody(a, *ea) || emptyBody(b, *eb)) return false;
    if (IsTrigger(a) || IsTrigger(b)) return true;
    // Two solids: only a dynamic body answers a contact.
    const auto dynamicBody = [](const btCollisionObject& o) {
        // Part objects fail this test by their index, so a kinematic body and a static solid form
        // no pair.
        return o.getUserIndex() == kBodyIndex && !o.isStaticOrKinematicObject();
    };
    return dynamicBody(a) || dynamicBody(b);
}

// Finds the entry in the world; one kept aside counts as absent here and is reached through
// FindParked.
BulletWorld::Entry* BulletWorld::Find(const GameObject& object) const {
    auto at = entries_.find(&object);
    return at == entries_.end() || at->second->aside ? nullptr : at->second.get();
}

// For a changed setting: shapes built before it must not come back. A copy kept aside is destroyed
// now, and an entry in the world is flagged so that RemoveEntry destroys it instead of keeping it.
// The rebuild itself waits for the next Flush.
void BulletWorld::MarkDirty(GameObject& object) {
    Discard(object);
    if (Entry* e = Find(object)) e->stale = true;
    dirty_.emplace_back(object);
}

// For an object that joins without a changed setting: unlike MarkDirty it leaves an entry kept
// aside alone, so Build can take it back.
void BulletWorld::MarkJoined(GameObject& object) {
    dirty_.emplace_back(object);
}

// An entry whose owner is gone is not found here; it stays until DropOrphans sweeps it or Make
// overwrites it.
void BulletWorld::Discard(const GameObject& object) {
    if (!FindParked(object)) return;
    entries_.erase(&object);
    --aside_;
}

void BulletWorld::Remove(GameObject& object) {
    if (Entry* e = Find(object)) RemoveEntry(*e, true);
}

// Walks the whole hierarchy with its own stack instead of recursion and marks each object that has
// a body, collider or joint. The last root and last child are visited first, which also sets the
// order of the builds. Inactive objects are marked too; Build turns them away.
void BulletWorld::AdoptScene() {
    std::vector<GameObject*> pending = scene_.roots();
    while (!pending.empty()) {
        GameObject* go = pending.back();
        pending.pop_back();
        if (go->GetComponent<Rigidbody>() || go->GetComponent<Collider>() || go->GetComponent<Joint>())
            MarkDirty(*go);
        for (Transform* child : go->transform().children()) pending.push_back(&child->gameObject());
    }
}

void BulletWorld::Flush() {
    if (!dirty_.empty()) {
        flushing_.swap(dirty_);  // marks made while building go to the next flush
        // Each object once, where it was first marked: the builds' order is the entries' order.
        done_.clear();
        // The list pairs each live object with a built flag and is sorted by address for the
        // binary search below. An object marked twice is in it twice, but lower_bound finds the
        // first copy both times. Marks A, B, A thus build A, then B, and skip the second A.
        for (const Ref<GameObject>& ref : flushing_) {
            if (const GameObject* go = ref.get()) done_.emplace_back(go, false);
        }
        std::sort(done_.begin(), done_.end());
        for (const Ref<GameObject>& ref : flushing_) {
            GameObject* go = ref.get();
            // The object may have been destroyed since it was marked, also by the builds before it
            // in this loop.
            if (!go) continue;
            auto at = std::lower_bound(done_.begin(), done_.end(), go,
                                       [](const auto& d, const GameObject* o) { return d.first < o; });
            if (at->second) continue;
            at->second = true;
            // Removing first gives Build a clean start: an unchanged static or kinematic entry is
            // put aside and can be taken straight back, while others are destroyed. For an
            // inactive object Build stops at once, so this step is what takes it out of the world.
            Remove(*go);
            Build(*go);
        }
        flushing_.clear();
    }
    // Joints come after all the builds, so a joint can connect to an object marked later than its
    // own.
    BuildJoints();
}

// Puts one object into the world according to its active components. The first active Rigidbody is
// used and further ones are ignored; a Rigidbody without colliders still gets a body. The caller
// must have removed the old entry.
void BulletWorld::Build(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    Rigidbody* rb = nullptr;
    go.GetComponents(bodies_);
    for (Rigidbody* r : bodies_) {
        if (r->isActiveAndEnabled()) {
            rb = r;
            break;
        }
    }
    std::vector<Collider*>& colliders = colliders_;
    go.GetComponents(colliders);
    std::erase_if(colliders, [](const Collider* c) { return !c->isActiveAndEnabled(); });
    // Static colliders that are all switched off are made now all the same and kept aside for when they
    // are switched on: an object that joins later (a level object far ahead) allocates nothing then.
    if (!rb && colliders.empty()) {
        go.GetComponents(colliders);
        if (!colliders.empty() && !FindParked(go)) RemoveEntry(Make(go, nullptr, colliders), true);
        return;
    }
    if (!TakeBack(go, rb, colliders)) Make(go, rb, colliders);
}

// Builds an entry ahead of time and puts it aside at once, so that the object's later Build finds
// its shapes ready. It tests enabled() rather than isActiveAndEnabled(), because the object may
// still be inactive.
void BulletWorld::Prepare(GameObject& go) {
    if (Find(go) || FindParked(go)) return;
    Rigidbody* rb = go.GetComponent<Rigidbody>();
    // Dynamic bodies, and objects with joints below, are turned away because RemoveEntry would
    // destroy their entry rather than keep it.
    if (rb && (!rb->enabled() || !rb->isKinematic())) return;
    std::vector<Collider*>& colliders = colliders_;
    go.GetComponents(colliders);
    std::erase_if(colliders, [](const Collider* c) { return !c->enabled(); });
    if (colliders.empty() || go.GetComponent<Joint>()) return;
    RemoveEntry(Make(go, rb, colliders), true);
}

// Creates the entry with its shapes and Bullet objects and adds it to the world. It expects no
// entry of this object in order_. Joints only get their links here.
BulletWorld::Entry& BulletWorld::Make(GameObject& go, Rigidbody* rb,
                                      const std::vector<Collider*>& colliders) {
    auto owned = std::make_unique<Entry>();
    Entry& e = *owned;
    e.object = &go;
    e.rigidbody = rb;
    Transform& t = go.transform();
    const Vector3 scale = t.lossyScale();
    e.scale = scale;
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    e.lastPosition = position;
    e.lastRotation = rotation;

    // Solids first: a body's solids are its compound's children, in this order.
    for (bool trigger : {false, true}) {
        for (Collider* c : colliders) {
            if (c->isTrigger() != trigger) continue;
            auto part = std::make_unique<Part>();
            part->collider = c;
            part->trigger = trigger;
            part->shape = MakeShape(c->shape(), scale, part->minHalfExtent, part->volume);
            e.parts.push_back(std::move(part));
        }
    }
    e.solidCount = static_cast<int>(
        std::count_if(e.parts.begin(), e.parts.end(), [](const auto& p) { return !p->trigger; }));
    const auto addOwnObject = [&](Part& part, int index, int flags, int activation, const btTransform& pose) {
        part.object = std::make_unique<btCollisionObject>();
        part.object->setCollisionShape(part.shape.get());
        part.object->setCollisionFlags(flags |
                                       (part.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        part.object->setActivationState(activation);
        // The pose, user pointer and index must be set before the object is added: adding it
        // computes its bounds and can run the pair filter at once, which reads both.
        part.object->setWorldTransform(pose);
        part.object->setUserPointer(&e);
        part.object->setUserIndex(index);
        world_->addCollisionObject(part.object.get(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
    };

    if (!rb) {
        const btTransform pose(ToBt(rotation), ToBt(position));
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            Part& part = *e.parts[i];
            // The centre is multiplied by the signed scale, so a mirrored object has its collider
            // on the mirrored side although the shape's size ignores the sign.
            part.local = btTransform(btQuaternion::getIdentity(), ToBt(part.collider->center() * scale));
            addOwnObject(part, static_cast<int>(i), btCollisionObject::CF_STATIC_OBJECT, ISLAND_SLEEPING,
                         pose * part.local);
        }
    } else {
        // Centre of mass: the solids' centres weighted by volume.
        float totalVolume = 0.0f;
        Vector3 weighted{0.0f};
        for (int i = 0; i < e.solidCount; ++i) {
            // The floor gives a solid without volume a small weight, so a body made only of such
            // solids still gets a centre among them.
            const float w = std::max(e.parts[i]->volume, 1e-6f);
            weighted += e.parts[i]->collider->center() * scale * w;
            totalVolume += w;
        }
        // Solids of volume 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. Without solids the centre of
        // mass stays at the transform's origin.
        if (totalVolume > 0.0f) e.centerOfMass = weighted / totalVolume;
        e.compound = std::make_unique<btCompoundShape>(true, std::max(e.solidCount, 1));
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            Part& part = *e.parts[i];
            // Relative to the centre of mass: in the example above the two solids end up at x = -3
            // and x = 1 of the body.
            part.local = btTransform(btQuaternion::getIdentity(),
                                     ToBt(part.collider->center() * scale - e.centerOfMass));
            if (!part.trigger) e.compound->addChildShape(part.local, part.shape.get());
        }
        const bool kinematic = rb->isKinematic();
        const float mass = kinematic ? 0.0f : rb->mass();
        btVector3 inertia(0, 0, 0);
        // Without solids there is no shape to take an inertia from; it stays zero, which Bullet
        // treats as a body that torque does not turn.
        if (!kinematic && e.solidCount > 0) e.compound->calculateLocalInertia(mass, inertia);
        e.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, e.compound.get(), inertia));
        btRigidBody& body = *e.body;
        const btTransform pose = e.BodyPose(position, rotation);
        body.setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the step between its interpolation pose
        // and its world pose; setting both alike makes the body start at rest.
        body.setInterpolationWorldTransform(pose);
        body.setUserPointer(&e);
        body.setUserIndex(kBodyIndex);
        if (kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(e.KinematicActivation());
        } else {
            body.setDamping(DragToDamping(rb->drag(), step_), DragToDamping(rb->angularDrag(), step_));
            body.setSleepingThresholds(kSleepingThreshold, kSleepingThreshold);
            if (!rb->useGravity()) {
                // This has to come before addRigidBody, which gives every dynamic body without the
                // flag the world's gravity.
                body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
                body.setGravity(btVector3(0, 0, 0));
            }
            // The velocities saved by the last removal, or set while the object had no body.
            body.setLinearVelocity(ToBt(rb->velocity_));
            body.setAngularVelocity(ToBt(rb->angularVelocity_));
        }
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        rb->world_ = this;
        rb->body_ = &body;
        rb->centerOfMass_ = e.centerOfMass;
        e.previous = pose;
        // A body's triggers are separate kinematic objects, even on a dynamic body, placed by
        // SyncFromScene before each step. They stay active because Bullet skips a pair when
        // neither object is active, and so a sleeping body's trigger still notices others.
        for (std::size_t i = static_cast<std::size_t>(e.solidCount); i < e.parts.size(); ++i) {
            Part& part = *e.parts[i];
            addOwnObject(part, static_cast<int>(i), btCollisionObject::CF_KINEMATIC_OBJECT,
                         DISABLE_DEACTIVATION, pose * part.local);
        }
    }

    for (Joint* j : go.GetComponents<Joint>()) {
        if (!j->isActiveAndEnabled()) continue;
        if (!rb) {
            Log::Warning("Joint on '{0}' does nothing: it needs a Rigidbody on the same object", go.name());
            continue;
        }
        auto link = std::make_unique<JointLink>();
        link->joint = j;
        e.joints.push_back(std::move(link));
        jointsPending_ = true;
    }
    // The raw pointer stays valid: moving the unique_ptr into entries_ does not move the Entry.
    order_.push_back(&e);
    entries_[&go] = std::move(owned);  // over an orphan's entry left at this address
    return e;
}

// Creates the constraints of links that have none yet. The flag lets the frequent calls of Flush
// return at once when nothing changed.
void BulletWorld::BuildJoints() {
    if (!jointsPending_) return;
    jointsPending_ = false;
    for (Entry* e : order_) {
        for (auto& link : e->joints) {
            if (link->constraint) continue;
            Joint& j = *link->joint;
            Entry* other = nullptr;
            if (Rigidbody* connected = j.connectedBody()) {
                other = Find(connected->gameObject());
                // The connected body is not in the world (yet): the joint waits for it.
                if (!other || other->rigidbody != connected) continue;
            }
            const Transform& ta = e->object->transform();
            const Vector3 scale = ta.lossyScale();
            auto* character = dynamic_cast<CharacterJoint*>(&j);
            btMatrix3x3 basis =
                character ? FrameBasis(j.axis(), character->swingAxis()) : FrameBasis(j.axis(), Vectors::up);
            if (!character) {
                // A hinge turns about its frame's z axis: reorder to (hint, third, axis).
                const btMatrix3x3 m = basis;
                // The columns are shifted in a cycle, which keeps the frame right-handed;
                // exchanging just two would mirror it.
                basis = btMatrix3x3(m[0][1], m[0][2], m[0][0], m[1][1], m[1][2], m[1][0], m[2][1], m[2][2],
                                    m[2][0]);
            }
            const btTransform frameLocal(basis, ToBt(j.anchor() * scale));
            // The connected side's frame is taken once, from the pose at the first build, and is
            // relative to the connected transform, or to the world without one. A later rebuild
            // reuses it, so a joint rebuilt while bent keeps its limits measured from the first
            // pose.
            if (!j.restPoseKnown_) {
                const btTransform world = btTransform(ToBt(ta.rotation()), ToBt(ta.position())) * frameLocal;
                btTransform connected = world;
                if (other) {
                    const Transform& tb = other->object->transform();
                    connected = btTransform(ToBt(tb.rotation()), ToBt(tb.position())).inverse() * world;
                }
                j.connectedFramePosition_ = FromBt(connected.getOrigin());
                j.connectedFrameRotation_ = FromBt(connected.getRotation());
                j.restPoseKnown_ = true;
            }
            // Anchors are kept relative to the transforms, but Bullet wants them relative to the
            // centres of mass, so each side subtracts its own.
            const btTransform frameA(frameLocal.getBasis(), frameLocal.getOrigin() - ToBt(e->centerOfMass));
            const Vector3 comB = other ? other->centerOfMass : Vector3(0.0f);
            const btTransform frameB(ToBt(j.connectedFrameRotation_), ToBt(j.connectedFramePosition_ - comB));
            // Bullet's shared fixed body stands for the world. Its frame is then the world frame,
            // which matches the rest pose stored for a joint without a connected body.
            btRigidBody& bodyB = other ? *other->body : btTypedConstraint::getFixedBody();
            if (character) {
                auto c = std::make_unique<btConeTwistConstraint>(*e->body, bodyB, frameA, frameB);
                // Bullet's swing span 1 turns about the frame's z axis, moving the twist axis towards y.
                c->setLimit(character->swing1Limit() * SIMD_RADS_PER_DEG,
                            character->swing2Limit() * SIMD_RADS_PER_DEG,
                            character->twistLimit() * SIMD_RADS_PER_DEG);
                link->constraint = std::move(c);
            } else {
                // Any joint that is not a CharacterJoint is taken for a HingeJoint without a
                // check; a third kind needs its own branch here and where the basis is chosen.
                auto& hinge = static_cast<HingeJoint&>(j);
                auto c = std::make_unique<btHingeConstraint>(*e->body, bodyB, frameA, frameB);
                if (hinge.useLimits())
                    c->setLimit(hinge.minAngle() * SIMD_RADS_PER_DEG, hinge.maxAngle() * SIMD_RADS_PER_DEG);
                link->constraint = std::move(c);
            }
            link->connected = other;
            // Bullet's flag means the opposite, to disable collisions between the linked bodies,
            // hence the negation.
            world_->addConstraint(link->constraint.get(), !j.enableCollision());
        }
    }
}

// Takes out the constraints on either side of the entry. It must run before the entry's body
// leaves, because a constraint refers to both bodies.
void BulletWorld::DropJointsTouching(const Entry& entry) {
    const auto drop = [this](JointLink& link) {
        if (!link.constraint) return;
        world_->removeConstraint(link.constraint.get());
        link.constraint.reset();
        link.connected = nullptr;
    };
    // The entry's own links need no pending flag: an entry with joints is destroyed on removal,
    // and its rebuild makes new links.
    for (auto& link : entry.joints) drop(*link);
    for (Entry* e : order_) {
        for (auto& link : e->joints) {
            if (link->connected != &entry) continue;
            drop(*link);
            jointsPending_ = true;  // rebuilt once the connected body is back
        }
    }
}

BulletWorld::Entry* BulletWorld::FindParked(const GameObject& go) const {
    auto at = entries_.find(&go);
    // An owner gone without a word (destroyed before it ever woke) left its entry to a new object there.
    return at == entries_.end() || !at->second->aside || !at->second->owner ? nullptr : at->second.get();
}

void BulletWorld::DropOrphans() {
    // The sweep runs only once enough entries are aside, and the next limit is at least twice what
    // is left: with 300 left, not before 600. So the cost of walking the whole map is spread over
    // many removals.
    if (aside_ < dropAt_) return;
    // Counted afresh rather than reduced, because Make can overwrite an orphan's entry without
    // changing the count.
    aside_ = 0;
    for (auto at = entries_.begin(); at != entries_.end();) {
        const Entry& e = *at->second;
        if (e.aside && !e.owner) {
            at = entries_.erase(at);
            continue;
        }
        aside_ += e.aside ? 1 : 0;
        ++at;
    }
    dropAt_ = std::max<std::size_t>(kFirstOrphanSweep, 2 * aside_);
}

// Puts an entry kept aside back into the world if it still fits the object, and destroys it
// otherwise so that Build makes a new one. Only the components, trigger flags and scale are
// compared; other changed settings are expected to come through MarkDirty, which discards the
// entry beforehand.
bool BulletWorld::TakeBack(GameObject& go, Rigidbody* rb, const std::vector<Collider*>& colliders) {
    Entry* found = FindParked(go);
    if (!found) return false;
    Entry& e = *found;
    // The same object with the same components, as they were built: solids first, then triggers.
    bool same = e.owner.get() == &go && e.rigidbody == rb &&
                SameScale(e.scale, go.transform().lossyScale()) && e.parts.size() == colliders.size();
    std::size_t next = 0;
    // Runs in the order Make used to fill parts. Each collider passes in just one of the two
    // rounds and the sizes are equal, so next stays within parts.
    for (bool trigger : {false, true}) {
        for (Collider* c : colliders) {
            if (!same || c->isTrigger() != trigger) continue;
            same = e.parts[next]->collider == c && e.parts[next]->trigger == trigger;
            ++next;
        }
    }
    // In either case the entry is no longer aside: it is erased or rejoins the world.
    --aside_;
    if (!same) {
        entries_.erase(&go);
        return false;
    }
    Rejoin(e);
    return true;
}

// Repeats the placing half of Make with the existing shapes and objects. Flags, user pointers and
// indices are still set from the first build; the poses are taken anew, since the object may have
// moved while it was out.
void BulletWorld::Rejoin(Entry& e) {
    const Transform& t = e.object->transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    e.lastPosition = position;
    e.lastRotation = rotation;
    const auto addOwnObject = [this](Part& part, int activation, const btTransform& pose) {
        part.object->setActivationState(activation);
        part.object->setWorldTransform(pose);
        world_->addCollisionObject(part.object.get(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
    };
    if (!e.body) {
        const btTransform pose(ToBt(rotation), ToBt(position));
        for (auto& part : e.parts) addOwnObject(*part, ISLAND_SLEEPING, pose * part->local);
    } else {
        // Kinematic (a dynamic body is never kept aside): placed, at rest, as a new one starts.
        btRigidBody& body = *e.body;
        const btTransform pose = e.BodyPose(position, rotation);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
        // Bullet's setActivationState does not replace either of the two states
        // KinematicActivation returns, so the state is forced.
        body.forceActivationState(e.KinematicActivation());
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        e.rigidbody->world_ = this;
        e.rigidbody->body_ = &body;
        e.rigidbody->centerOfMass_ = e.centerOfMass;
        e.previous = pose;
        for (std::size_t i = static_cast<std::size_t>(e.solidCount); i < e.parts.size(); ++i)
            addOwnObject(*e.parts[i], DISABLE_DEACTIVATION, pose * e.parts[i]->local);
    }
    e.aside = false;
    e.owner = nullptr;
    // The entry joins at the end of the order, not at its former place.
    order_.push_back(&e);
}

// Takes an entry out of the world and either keeps it aside or destroys it, so callers must not
// use the reference afterwards. The entry's Rigidbody must still exist, as its velocity and body
// pointer are written here.
void BulletWorld::RemoveEntry(Entry& e, bool keepAside) {
    if (e.dynamic()) {
        // A rebuild (a changed setting) carries the motion over.
        e.rigidbody->velocity_ = FromBt(e.body->getLinearVelocity());
        e.rigidbody->angularVelocity_ = FromBt(e.body->getAngularVelocity());
    }
    DropJointsTouching(e);
    for (auto& part : e.parts) {
        if (part->object) world_->removeCollisionObject(part->object.get());
    }
    if (e.body) {
        world_->removeRigidBody(e.body.get());
        e.rigidbody->world_ = nullptr;
        e.rigidbody->body_ = nullptr;
    }
    order_.erase(std::find(order_.begin(), order_.end(), &e));
    // Kept only if it can return unchanged: no setting altered, no joints to tie again and no
    // simulated motion.
    if (keepAside && !e.stale && e.joints.empty() && !e.dynamic()) {
        e.aside = true;
        e.owner = Ref<GameObject>(*e.object);
        ++aside_;
        DropOrphans();
    } else {
        entries_.erase(e.object);
    }
}

// Returns the body after applying waiting marks, or null if the object has none. The pointer is
// read after Flush because a rebuild replaces the body, so even a plain getter can rebuild
// objects.
btRigidBody* BulletWorld::LiveBody(const Rigidbody& rb) {
    Flush();
    return rb.body_;
}

Vector3 BulletWorld::Position(const Rigidbody& rb) {
    btRigidBody* body = LiveBody(rb);
    if (!body) return rb.transform().position();
    const btTransform& pose = body->getWorldTransform();
    // Undoes BodyPose: the rotated centre of mass is taken off the body's origin to get the
    // transform's position.
    return FromBt(pose.getOrigin()) - FromBt(pose.getRotation()) * rb.centerOfMass_;
}

Quaternion BulletWorld::Rotation(const Rigidbody& rb) {
    btRigidBody* body = LiveBody(rb);
    return body ? FromBt(body->getWorldTransform().getRotation()) : rb.transform().rotation();
}

Vector3 BulletWorld::Velocity(const Rigidbody& rb) {
    btRigidBody* body = LiveBody(rb);
    return body ? FromBt(body->getLinearVelocity()) : rb.velocity_;
}

void BulletWorld::SetVelocity(Rigidbody& rb, const Vector3& value) {
    // Stored first, so that the value is there for Make if the body does not exist yet. A live
    // dynamic body then gets it directly, also when Flush has just rebuilt it with its old
    // velocity. A kinematic body does not receive it.
    rb.velocity_ = value;
    if (btRigidBody* body = LiveBody(rb); body && !body->isStaticOrKinematicObject()) {
        body->setLinearVelocity(ToBt(value));
        body->activate();
    }
}

Vector3 BulletWorld::AngularVelocity(const Rigidbody& rb) {
    btRigidBody* body = LiveBody(rb);
    return body ? FromBt(body->getAngularVelocity()) : rb.angularVelocity_;
}

void BulletWorld::SetAngularVelocity(Rigidbody& rb, const Vector3& value) {
    rb.angularVelocity_ = value;
    if (btRigidBody* body = LiveBody(rb); body && !body->isStaticOrKinematicObject()) {
        body->setAngularVelocity(ToBt(value));
        body->activate();
    }
}

// Unlike a velocity, a push on an object without a dynamic body is not stored and has no later
// effect. An impulse changes the velocity at once; a force is gathered until the next step applies
// it.
void BulletWorld::AddForce(Rigidbody& rb, const Vector3& force, bool impulse) {
    btRigidBody* body = LiveBody(rb);
    if (!body || body->isStaticOrKinematicObject()) return;
    if (impulse) {
        body->applyCentralImpulse(ToBt(force));
    } else {
        body->applyCentralForce(ToBt(force));
    }
    body->activate();
}

// Copies the scene's poses into Bullet before a step and records in previous where each body's
// sweep starts.
void BulletWorld::SyncFromScene() {
    for (Entry* e : order_) {
        const Transform& t = e->object->transform();
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        if (!e->body) {
            if (SamePose(p, q, e->lastPosition, e->lastRotation)) continue;
            const btTransform pose(ToBt(q), ToBt(p));
            for (auto& part : e->parts) {
                part->object->setWorldTransform(pose * part->local);
                // Needed after each move, since the world is told not to refresh the bounds of
                // inactive objects itself.
                HoldBounds(*part->object);
            }
            e->lastPosition = p;
            e->lastRotation = q;
            continue;
        }
        btRigidBody& body = *e->body;
        if (body.isKinematicObject()) {
            // Taken before the new pose is set, so the sweep covers the way the transform moved
            // since the last step.
            e->previous = body.getWorldTransform();
            const btTransform target = e->BodyPose(p, q);
            body.setWorldTransform(target);
            // A placement, not a motion: no velocity from it.
            if ((target.getOrigin() - e->previous.getOrigin()).length() > teleportDistance_)
                body.setInterpolationWorldTransform(target);
        } else if (!SamePose(p, q, e->lastPosition, e->lastRotation)) {
            // Code moved the transform of a dynamic body: teleport it there, keeping its velocity.
            const btTransform target = e->BodyPose(p, q);
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            body.activate();
            e->lastPosition = p;
            e->lastRotation = q;
        }
        // Taken after a possible teleport, so that the sweep covers the simulated motion and not
        // the jump.
        if (!body.isKinematicObject()) e->previous = body.getWorldTransform();
        for (std::size_t i = static_cast<std::size_t>(e->solidCount); i < e->parts.size(); ++i) {
            e->parts[i]->object->setWorldTransform(body.getWorldTransform() * e->parts[i]->local);
        }
    }
}

// A static part moved by code (a turning obstacle) moves most steps: its broadphase box is grown by a quarter
// of its size and set again only once the part leaves it, which spares Bullet a broadphase update and the
// search for new pairs that follows it most steps. Pairs come from these boxes, contacts from the shapes.
void BulletWorld::HoldBounds(btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    // Widened by the contact threshold, the distance at which Bullet already creates contact
    // points.
    lo -= threshold;
    hi += threshold;
    btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const bool inside = proxy.m_aabbMin.x() <= lo.x() && proxy.m_aabbMin.y() <= lo.y() &&
                        proxy.m_aabbMin.z() <= lo.z() && hi.x() <= proxy.m_aabbMax.x() &&
                        hi.y() <= proxy.m_aabbMax.y() && hi.z() <= proxy.m_aabbMax.z();
    if (inside) return;
    const btVector3 size = hi - lo;
    // The longest side sets the margin on all axes, so a long part has room to turn: a box of 1 by
    // 1 by 4 gets about 1 unit on every side.
    const btScalar grow = 0.25f * size[size.maxAxis()];
    const btVector3 margin(grow, grow, grow);
    broadphase_->setAabb(&proxy, lo - margin, hi + margin, dispatcher_.get());
}

void BulletWorld::WriteBack() {
    moving_.clear();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Entry* e = order_[i];
        // A sleeping body has not moved, so its transform is left alone.
        if (e->dynamic() && e->body->isActive()) moving_.push_back({Depth(e->object->transform()), i, e});
    }
    // Parents first: writing a parent moves its children's world poses. Equal depths keep the build order.
    std::sort(moving_.begin(), moving_.end(), [](const Moving& a, const Moving& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const Moving& m : moving_) {
        Entry* e = m.entry;
        const btTransform& pose = e->body->getWorldTransform();
        const Quaternion q = FromBt(pose.getRotation());
        Transform& t = e->object->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()) - q * e->centerOfMass, q);
        // Read back from the transform instead of copied from the pose: going through the parent
        // can round the values, and SyncFromScene would compare against numbers the transform
        // never returns.
        e->lastPosition = t.position();
        e->lastRotation = t.rotation();
    }
}

// Casts one part along its way through the step and adds a pair for each part it meets, so that a
// fast mover does not jump over a thin trigger.
void BulletWorld::SweepPart(const Entry& entry, const Part& part, const btTransform& from,
                            const btTransform& to) {
    struct Hits : btCollisionWorld::ConvexResultCallback {
        const Entry* self = nullptr;
        const Part* moving = nullptr;
        const TriggerPairs* pairsSoFar = nullptr;
        std::vector<std::pair<const btCollisionObject*, int>>* found = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* e = static_cast<const Entry*>(o->getUserPointer());
            // At least one of the two must be a trigger; solids meeting solids are left to the
            // simulation.
            if (!e || e == self || !(moving->trigger || IsTrigger(*o))) return false;
            // An object of one part that touches the moving part at the step's end already pairs with it:
            // the cast (the costly part of a sweep) could add nothing.
            const bool onePart = o->getUserIndex() != kBodyIndex || e->solidCount == 1;
            const Part* other = onePart ? e->PartOf(*o, 0) : nullptr;
            return !other || !pairsSoFar->Has(*moving->collider, *other->collider);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            // For a compound this index is the child that was hit, which PartOf turns into a part;
            // a single shape has no such info and uses 0.
            found->emplace_back(r.m_hitCollisionObject,
                                r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0);
            return m_closestHitFraction;  // every object on the way counts, not only the first
        }
    } hits;
    hits.self = &entry;
    hits.moving = &part;
    hits.pairsSoFar = &pairs_;
    // Hits are collected first and added after the cast, so pairs_ does not change while
    // needsCollision reads it.
    sweepHits_.clear();
    hits.found = &sweepHits_;
    world_->convexSweepTest(part.shape.get(), from, to, hits, 0.0f);
    for (const auto& [object, child] : sweepHits_) {
        const auto* other = static_cast<const Entry*>(object->getUserPointer());
        if (Part* hit = other->PartOf(*object, child)) pairs_.Add(*part.collider, *hit->collider);
    }
}

void BulletWorld::SweepMovers() {
    for (Entry* e : order_) {
        // Static colliders are not swept, even when code moved them.
        if (!e->body) continue;
        const btTransform& from = e->previous;
        const btTransform& to = e->body->getWorldTransform();
        // The distance between the body's two origins, so a body that only turned counts as not
        // moved. A longer way than the teleport distance is a jump, and what lies between is not
        // touched.
        const float distance = (to.getOrigin() - from.getOrigin()).length();
        if (distance <= 0.0f || distance > teleportDistance_) continue;
        for (const auto& part : e->parts) {
            // A move shorter than the shape's half thickness leaves no gap between the two poses.
            if (distance <= part->minHalfExtent) continue;
            SweepPart(*e, *part, from * part->local, to * part->local);
        }
    }
}

void BulletWorld::CollectManifoldPairs() {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        if (!IsTrigger(a) && !IsTrigger(b)) continue;
        const auto* ea = static_cast<const Entry*>(a.getUserPointer());
        const auto* eb = static_cast<const Entry*>(b.getUserPointer());
        if (!ea || !eb) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& point = m->getContactPoint(k);
            // Bullet keeps contact points for shapes that are near but still apart, with a
            // positive distance; only a real overlap counts.
            if (point.getDistance() >= 0.0f) continue;
            Part* pa = ea->PartOf(a, point.m_index0);
            Part* pb = eb->PartOf(b, point.m_index1);
            if (pa && pb) pairs_.Add(*pa->collider, *pb->collider);
        }
    }
}

// Runs one frame of physics. The teleport distance is stored first because both SyncFromScene and
// SweepMovers read it.
void BulletWorld::Step(float dt, float teleportDistance) {
    teleportDistance_ = teleportDistance;
    if (dt != step_) {
        // Drag is per step: bodies built for another step (before the first, or when it changed) follow.
        step_ = dt;
        for (Entry* e : order_) {
            if (e->dynamic()) {
                e->body->setDamping(DragToDamping(e->rigidbody->drag(), step_),
                                    DragToDamping(e->rigidbody->angularDrag(), step_));
            }
        }
    }
    Flush();
    SyncFromScene();
    // With 0 substeps allowed, Bullet takes a single step of exactly dt, without splitting it or
    // saving up time.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    pairs_.Begin();
    // Contacts come before the sweeps, which skip the costly cast for pairs already found.
    CollectManifoldPairs();
    SweepMovers();
    // Last, when the loops over order_ and the manifolds are done.
    TriggerPairs::Dispatch(pairs_.Finish());
}

int BulletWorld::bodyCount() const {
    return static_cast<int>(
        std::count_if(order_.begin(), order_.end(), [](const Entry* e) { return e->body != nullptr; }));
}

// Counts solids and triggers of the entries in the world, not those kept aside.
int BulletWorld::colliderCount() const {
    int n = 0;
    for (const Entry* e : order_) n += static_cast<int>(e->parts.size());
    return n;
}

// Counts built constraints only; a joint still waiting for its connected body is left out.
int BulletWorld::jointCount() const {
    int n = 0;
    for (const Entry* e : order_) {
        for (const auto& link : e->joints) n += link->constraint ? 1 : 0;
    }
    return n;
}

}  // namespace engine
