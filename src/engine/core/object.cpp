/*
 * Keeps the block through which handles learn that an object is gone. It is made on first request,
 * emptied by the destructor or Expire, and freed by its last holder.
 */
#include "engine/core/object.hpp"

#include <boost/core/demangle.hpp>

#include "engine/core/errors.hpp"

namespace engine {

void detail::Lifeline::Release() {
    if (--m_Block->holders == 0) delete m_Block;
}

void detail::ThrowDeadRef(const std::type_info& type) {
    throw Error("followed an empty or expired {}", boost::core::demangle(type.name()));
}

Object::~Object() {
    if (m_Lifeline.IsTied()) m_Lifeline.Cut();
}

void Object::Expire() {
    // Cut needs a block to write to; tying one here also makes handles taken later start out
    // empty.
    GetLifeline();
    m_Lifeline.Cut();
}

const detail::Lifeline& Object::GetLifeline() const {
    if (!m_Lifeline.IsTied()) m_Lifeline = detail::Lifeline(const_cast<Object*>(this));
    return m_Lifeline;
}

// An absent owner is one that has already gone.
Owner::Owner(const Object* object) : m_Lifeline(object ? object->GetLifeline() : detail::Lifeline(nullptr)) {}

std::shared_ptr<Object> Owner::KeepAlive() const { return Get() ? Get()->weak_from_this().lock() : nullptr; }

} // namespace engine
