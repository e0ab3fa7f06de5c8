#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node_ref.h"

namespace engine {

// A component describes its data fields once; the same list loads templates, copies components on
// instantiate (with node references remapped), lets the linter reject unknown fields and prints a
// node in the inspector.
using FieldPtr =
    std::variant<int*, float*, bool*, std::string*, std::vector<std::string>*, std::vector<float>*,
                 std::vector<int>*, NodeRef*, std::vector<NodeRef>*, Color*, Vec2*, Vec3*>;

// Names are the literals components pass to describe(), so views stay valid.
struct Field {
    std::string_view name;
    FieldPtr ptr;
};

class Fields {
  public:
    template <class T>
    Fields& operator()(std::string_view name, T& member) {
        list_.push_back({name, FieldPtr(&member)});
        return *this;
    }
    // The list keeps views of the names: a temporary string would dangle.
    template <class S, class T>
    requires std::is_same_v<S, std::string> Fields& operator()(S&& name, T& member) = delete;
    const std::vector<Field>& list() const { return list_; }
    const Field* find(std::string_view name) const;

  private:
    std::vector<Field> list_;
};

}  // namespace engine
