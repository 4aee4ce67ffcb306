/*
 * Hands a behaviour's delayed calls and routines to the engine's scheduler on the scaled clock,
 * and runs its registered operations by name.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

Engine& Behaviour::engine() const { return object_->engine(); }
const std::string& Behaviour::className() const { return class_->name; }

void Behaviour::Invoke(std::string_view op, float seconds) {
  engine().scheduler().Invoke(*this, op, engine().time().time + seconds);
}

void Behaviour::CancelInvoke(std::string_view op) { engine().scheduler().CancelInvoke(*this, op); }

void Behaviour::StartRoutine(Routine r) { engine().scheduler().Start(*this, std::move(r), engine().time().time); }

bool Behaviour::Call(std::string_view op, const std::vector<Arg>& args) {
  const Operation* o = class_->FindOp(op);
  // The count and every kind are checked before the call, so a mismatch returns false with nothing
  // run; an int passes for a float.
  if (!o || o->params.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i)
    if (!ArgFits(args[i], o->params[i])) return false;
  o->call(*this, args);
  return true;
}

}  // namespace eng
