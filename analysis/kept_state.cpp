/*
 * Copies each variable listed in ZW_CALCULATION_STATE on construction and moves the copies back on
 * destruction; a variable outside that list is not restored.
 */
#include "analysis/kept_state.h"

#include "analysis/unt_struktury.h"

#include <type_traits>

namespace zw {

#define ZW_KEEP_MEMBER(name) std::remove_cvref_t<decltype(zw::name)> name = zw::name;
struct KeptState::Values {
    ZW_CALCULATION_STATE(ZW_KEEP_MEMBER)
};
#undef ZW_KEEP_MEMBER

KeptState::KeptState() : values_(std::make_unique<Values>())
{
}

KeptState::~KeptState()
{
#define ZW_RESTORE(name) zw::name = std::move(values_->name);
    ZW_CALCULATION_STATE(ZW_RESTORE)
#undef ZW_RESTORE
}

} // namespace zw
