#include "engine/world/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/world/BulletMath.h"
#include "engine/world/CharacterMover.h"
#include "engine/world/Collider.h"
#include "engine/world/PoseCache.h"
#include "engine/world/Rigidbody.h"

namespace eng {

namespace {

// Collision groups: scenery never meets scenery, triggers never push, and
// two triggers meet only when one of them is carried by a body or a mover
// (so a street of walkers' triggers makes no pairs among themselves).
enum Group : int { kStatic = 1, kBody = 2, kMover = 4, kTrigger = 8, kCarriedTrigger = 16 };
constexpr int kSolids = kStatic | kBody | kMover;
constexpr int MaskOf(int group) {
  if (group == kStatic) return kBody | kMover;
  if (group == kTrigger) return kBody | kMover | kCarriedTrigger;
  return kSolids | kTrigger | kCarriedTrigger;
}

Object* OwnerOf(const btCollisionObject* co) { return static_cast<Object*>(co->getUserPointer()); }

bool Moved(const glm::vec3& a, const glm::vec3& b, const glm::quat& qa, const glm::quat& qb) {
  constexpr float eps = 1e-5f;
  glm::vec3 d = glm::abs(a - b);
  glm::vec4 dq = glm::abs(glm::vec4(qa.x - qb.x, qa.y - qb.y, qa.z - qb.z, qa.w - qb.w));
  return d.x > eps || d.y > eps || d.z > eps || dq.x > eps || dq.y > eps || dq.z > eps || dq.w > eps;
}

// Contact points are made only for pairs that push each other: a trigger's
// contacts come from its ghost's overlaps and a touch test of their own, so
// the step need not work out the points of every overlap it has (a crowd of
// passers-by, each with a trigger, would pay for every pair of them).
class SolidPairsDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return a->hasContactResponse() && b->hasContactResponse() && btCollisionDispatcher::needsCollision(a, b);
  }
};

// Keeps the nearest hit of a sweep that is not the mover's own object and
// that the shape moves into (a surface it leaves does not stop it).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const Object& self)
      : ClosestConvexResultCallback(from, to), self(&self), dir(to - from) {
    m_collisionFilterGroup = kMover;
    m_collisionFilterMask = kSolids;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestConvexResultCallback::needsCollision(proxy) &&
           OwnerOf(static_cast<btCollisionObject*>(proxy->m_clientObject)) != self;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir) >= 0) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const Object* self;
  btVector3 dir;
};

// The deepest overlap of one object with solid things, as a push out of it.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const btCollisionObject& body, const Object& self) : body(&body), self(&self) {
    m_collisionFilterGroup = kMover;
    m_collisionFilterMask = kSolids;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ContactResultCallback::needsCollision(proxy) &&
           OwnerOf(static_cast<btCollisionObject*>(proxy->m_clientObject)) != self;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    float depth = -float(cp.getDistance());
    if (depth <= deepest) return 0;
    deepest = depth;
    // The normal points from the second object towards the first.
    push = (a->getCollisionObject() == body ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * depth;
    return 0;
  }
  const btCollisionObject* body;
  const Object* self;
  float deepest = 0;
  btVector3 push{0, 0, 0};
};

// The nearest static scenery a sphere meets, passing small pieces by.
struct ScenerySweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  ScenerySweepCallback(const btVector3& from, const btVector3& to, float skipSize)
      : ClosestConvexResultCallback(from, to), skipSize(skipSize) {
    m_collisionFilterGroup = kBody;  // static scenery meets bodies
    m_collisionFilterMask = kStatic;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    btVector3 size = proxy->m_aabbMax - proxy->m_aabbMin;
    float e[3] = {float(size.x()), float(size.y()), float(size.z())};
    std::sort(e, e + 3);
    return e[1] >= skipSize;
  }
  float skipSize;
};

// True when the two objects' shapes touch or overlap.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
  bool touching = false;
};

}  // namespace

struct PhysicsWorld::Entry {
  Behaviour* owner;
  Object* object;
  Role role = Role::Shape;
  bool entered = false;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> body;  // in the world while set
  glm::vec3 offset{0};                      // of the body from the object: turns with it, except a mover's
  glm::vec3 pos{0};                         // the object's world pose at the last sync
  glm::quat rot{1, 0, 0, 0};
  PoseCache pose;                           // the object's world pose as last worked out
};

struct PhysicsWorld::Contact {
  ObjectRef a, b;
};

namespace {

// Bullet's pools of contact manifolds and collision algorithms are made,
// and every element written, up front: 4096 of each by default, about
// 4.4 MiB, for a city that has a few dozen contacts at a time. Past a
// pool's end Bullet takes memory as it goes, so smaller pools only cost
// a little speed in a crowd.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<SolidPairsDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      ghostPairs_(std::make_unique<btGhostPairCallback>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Scenery that does not move keeps its bounds; moved objects refresh theirs.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& e : entries_)
    if (e->body) world_->removeCollisionObject(e->body.get());
}

void PhysicsWorld::SetGravity(const glm::vec3& g) { world_->setGravity(ToBt(g)); }

void PhysicsWorld::Add(Behaviour& b) {
  auto e = std::make_unique<Entry>();
  e->owner = &b;
  e->object = &b.object();
  entries_.push_back(std::move(e));
}

void PhysicsWorld::Remove(Behaviour& b) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e->owner == &b; });
  if (it == entries_.end()) return;
  Leave(**it);
  entries_.erase(it);
}

void PhysicsWorld::EnterShown() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.entered && e.object->shown()) e.entered = Enter(e);
  }
}

static const Collider* SolidColliderOf(const Object& o) {
  for (auto& b : o.behaviours())
    if (auto* c = dynamic_cast<const Collider*>(b.get()); c && !c->isTrigger) return c;
  return nullptr;
}

bool PhysicsWorld::Enter(Entry& e) {
  Object& o = *e.object;
  int group = 0;
  if (auto* c = dynamic_cast<Collider*>(e.owner)) {
    bool shapesOther = o.Get<Rigidbody>() || o.Get<CharacterMover>();
    if (!c->isTrigger && shapesOther) return true;  // the shape of a body, or beside a mover's capsule
    e.shape = c->MakeShape();
    if (!e.shape) return true;
    e.offset = c->Offset();
    if (c->isTrigger) {
      e.role = Role::Trigger;
      e.body = std::make_unique<btGhostObject>();
      e.body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      group = shapesOther ? kCarriedTrigger : kTrigger;
    } else {
      e.role = Role::Static;
      e.body = std::make_unique<btCollisionObject>();
      e.body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      group = kStatic;
    }
    // Never stepped by the world: its bounds change only when its object
    // moves (FollowObject), not again at every step.
    e.body->setActivationState(ISLAND_SLEEPING);
  } else if (auto* rb = dynamic_cast<Rigidbody*>(e.owner)) {
    const Collider* c = SolidColliderOf(o);
    if (!c) {
      o.engine().log().Warning(o.Path() + ": Rigidbody: no solid Collider on the object to give it a shape");
      return true;
    }
    e.shape = c->MakeShape();
    if (!e.shape) return true;
    e.offset = c->Offset();
    btVector3 inertia(0, 0, 0);
    if (rb->mass > 0) e.shape->calculateLocalInertia(rb->mass, inertia);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(rb->mass, nullptr, e.shape.get(), inertia));
    if (rb->freezeRotation) body->setAngularFactor(0);
    if (!rb->useGravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb->body_ = body.get();
    e.role = Role::Body;
    e.body = std::move(body);
  } else if (auto* m = dynamic_cast<CharacterMover*>(e.owner)) {
    float r = m->radius;
    e.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, m->height - 2 * r));
    e.offset = m->center;
    e.body = std::make_unique<btCollisionObject>();
    e.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    e.body->setActivationState(DISABLE_DEACTIVATION);
    m->world_ = this;
    m->shape_ = static_cast<btConvexShape*>(e.shape.get());
    m->body_ = e.body.get();
    e.role = Role::Mover;
    group = kMover;
  } else {
    return true;
  }
  e.body->setCollisionShape(e.shape.get());
  e.body->setUserPointer(&o);
  FollowObject(e, true);
  if (e.role == Role::Body) {
    world_->addRigidBody(static_cast<btRigidBody*>(e.body.get()), kBody, MaskOf(kBody));
    if (!static_cast<Rigidbody*>(e.owner)->useGravity) static_cast<btRigidBody*>(e.body.get())->setGravity({0, 0, 0});
  } else {
    world_->addCollisionObject(e.body.get(), group, MaskOf(group));
  }
  return true;
}

void PhysicsWorld::Leave(Entry& e) {
  e.entered = false;
  if (!e.body) return;
  if (e.role == Role::Body) {
    world_->removeRigidBody(static_cast<btRigidBody*>(e.body.get()));
    static_cast<Rigidbody*>(e.owner)->body_ = nullptr;
  } else {
    world_->removeCollisionObject(e.body.get());
  }
  if (e.role == Role::Mover) {
    auto* m = static_cast<CharacterMover*>(e.owner);
    m->world_ = nullptr;
    m->shape_ = nullptr;
    m->body_ = nullptr;
  }
  e.body.reset();
  e.shape.reset();
}

void PhysicsWorld::FollowObject(Entry& e, bool force) {
  const PoseCache::Pose& now = e.pose.Of(*e.object);
  glm::vec3 p = now.position;
  glm::quat q = now.rotation;
  if (!force && !Moved(p, e.pos, q, e.rot)) return;
  e.pos = p;
  e.rot = q;
  btTransform t;
  if (e.role == Role::Mover) {
    t = btTransform(btQuaternion::getIdentity(), ToBt(p + e.offset));  // upright whatever its facing
  } else {
    t = btTransform(ToBt(q), ToBt(p + q * e.offset));
  }
  e.body->setWorldTransform(t);
  if (e.role == Role::Body) {
    auto* body = static_cast<btRigidBody*>(e.body.get());
    body->setInterpolationWorldTransform(t);
    body->activate(true);
  }
  if (e.body->getBroadphaseHandle()) world_->updateSingleAabb(e.body.get());
}

void PhysicsWorld::BeforeUpdate(Engine& engine, float dt) {
  EnterShown();
  pending_ += dt;
  for (int steps = 0; pending_ >= kStep && steps < kMaxStepsPerFrame; ++steps) {
    Step(engine);
    pending_ -= kStep;
  }
  if (pending_ >= kStep) pending_ = 0;
}

void PhysicsWorld::Step(Engine& engine) {
  EnterShown();
  for (auto& e : entries_) {
    if (!e->body) continue;
    FollowObject(*e, false);
    if (e->role != Role::Body) continue;
    auto* rb = static_cast<Rigidbody*>(e->owner);
    if (rb->pendingForce_ != glm::vec3(0)) {
      auto* body = static_cast<btRigidBody*>(e->body.get());
      body->applyCentralForce(ToBt(rb->pendingForce_));
      body->activate(true);
      rb->pendingForce_ = glm::vec3(0);
    }
  }
  world_->stepSimulation(kStep, 0, kStep);
  for (auto& e : entries_) {
    if (e->role != Role::Body || !e->body) continue;
    const btTransform& t = e->body->getWorldTransform();
    glm::quat q = ToGlm(t.getRotation());
    glm::vec3 p = ToGlm(t.getOrigin()) - q * e->offset;
    e->object->SetWorldRotation(q);
    e->object->SetWorldPosition(p);
    e->pos = e->object->WorldPosition();
    e->rot = e->object->WorldRotation();
  }
  ReportContacts(engine);
}

void PhysicsWorld::ReportContacts(Engine& engine) {
  std::vector<Contact> now;
  auto seen = [&](const Object* a, const Object* b) {
    return std::any_of(now.begin(), now.end(), [&](const Contact& c) {
      return (c.a.get() == a && c.b.get() == b) || (c.a.get() == b && c.b.get() == a);
    });
  };
  for (auto& e : entries_) {
    if (e->role != Role::Trigger || !e->body) continue;
    auto* ghost = static_cast<btGhostObject*>(e->body.get());
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = ghost->getOverlappingObject(i);
      Object* o = OwnerOf(other);
      if (o == e->object || seen(e->object, o)) continue;
      TouchCallback touch;
      world_->contactPairTest(ghost, other, touch);
      if (touch.touching) now.push_back({e->object->ref(), o->ref()});
    }
  }
  std::vector<Contact> before = std::exchange(contacts_, {});
  auto in = [](const std::vector<Contact>& list, const Contact& c) {
    return std::any_of(list.begin(), list.end(), [&](const Contact& x) {
      return (x.a == c.a && x.b == c.b) || (x.a == c.b && x.b == c.a);
    });
  };
  // Ends first, so that leaving one trigger for another ends with the new one.
  for (auto& c : before)
    if (c.a && c.b && !in(now, c)) engine.EndContact(*c.a, *c.b);
  for (auto& c : now)
    if (c.a && c.b && !in(before, c)) engine.BeginContact(*c.a, *c.b);
  // Objects hidden by those calls have left; they begin again when seen again.
  std::erase_if(now, [](const Contact& c) { return !c.a || !c.b || !c.a->shown() || !c.b->shown(); });
  contacts_ = std::move(now);
}

void PhysicsWorld::ObjectHidden(Engine&, Object& o) {
  for (auto& e : entries_)
    if (e->object == &o) Leave(*e);
  std::erase_if(contacts_, [&](const Contact& c) { return c.a.get() == &o || c.b.get() == &o; });
}

void PhysicsWorld::ObjectPlaced(Engine&, Object& o) {
  for (auto& e : entries_) {
    if (!e->body || (e->object != &o && !e->object->IsDescendantOf(o))) continue;
    FollowObject(*e, true);
    if (e->role == Role::Body) {
      auto* body = static_cast<btRigidBody*>(e->body.get());
      body->setLinearVelocity({0, 0, 0});
      body->setAngularVelocity({0, 0, 0});
      body->clearForces();
    }
  }
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Sweep(const btConvexShape& shape, const glm::vec3& from,
                                                     const glm::vec3& to, const Object& self) const {
  btVector3 a = ToBt(from), b = ToBt(to);
  SweepCallback cb(a, b, self);
  world_->convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), a),
                          btTransform(btQuaternion::getIdentity(), b), cb);
  if (!cb.hasHit()) return std::nullopt;
  return Hit{float(cb.m_closestHitFraction), glm::normalize(ToGlm(cb.m_hitNormalWorld))};
}

std::optional<glm::vec3> PhysicsWorld::Penetration(btCollisionObject& body, const Object& self) const {
  PenetrationCallback cb(body, self);
  world_->contactTest(&body, cb);
  if (cb.deepest <= 0) return std::nullopt;
  return ToGlm(cb.push);
}

std::optional<float> PhysicsWorld::SweepScenery(const glm::vec3& from, const glm::vec3& to, float radius,
                                                float skipSize) const {
  btVector3 a = ToBt(from), b = ToBt(to);
  if ((b - a).length2() < 1e-10f) return std::nullopt;
  btSphereShape sphere(radius);
  ScenerySweepCallback cb(a, b, skipSize);
  world_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), a),
                          btTransform(btQuaternion::getIdentity(), b), cb);
  if (!cb.hasHit()) return std::nullopt;
  return float(cb.m_closestHitFraction);
}

void PhysicsWorld::Put(btCollisionObject& body, const glm::vec3& position) {
  body.getWorldTransform().setOrigin(ToBt(position));
  world_->updateSingleAabb(&body);
}

}  // namespace eng
