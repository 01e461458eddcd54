#pragma once
// Base of every remotely tunable settings asset. Its fields (those of its field table)
// may be overwritten once per run from remote keys made of the asset's name, "_" and
// the field's name (RemoteConfig::Load). A group derives through VariableGroupOf, which
// implements the field access from the group's own table:
//
//   class BannerSettings : public Obrix::GameOps::VariableGroupOf<BannerSettings> {
//    public:
//     bool disabled = false;
//     static const vz::FieldTable<BannerSettings>& Fields();
//   };
#include <string_view>
#include <vector>

#include "platform/core/data_asset.h"
#include "platform/core/field_table.h"

namespace Obrix::GameOps {

class VariableGroup : public vz::DataAsset {
 public:
  enum class FieldWrite { Set, NoSuchField, DoesNotFit };

  VariableGroup();
  VariableGroup(const VariableGroup&);
  VariableGroup& operator=(const VariableGroup&) = default;
  ~VariableGroup() override;

  // The group as the field-based JSON writer gives it: one object, fields in order.
  virtual vz::Json ToJson() const = 0;
  // One field from one JSON value; a value that does not fit leaves the field alone.
  virtual FieldWrite SetField(std::string_view field, const vz::Json& value) = 0;

  // Field name -> value, in declaration order.
  vz::Json Defaults() const { return ToJson(); }

  // Every group object that exists, in creation order.
  static const std::vector<VariableGroup*>& Loaded();
};

// Settings groups hold single-precision numbers; each is written as the shortest
// decimal that reads back as the same float (0.6, not 0.60000002384185791).
vz::Json WithShortFloats(vz::Json json);

template <class Self>
class VariableGroupOf : public VariableGroup {
 public:
  vz::Json ToJson() const final {
    return WithShortFloats(vz::WriteFields(Self::Fields(), static_cast<const Self&>(*this)));
  }
  FieldWrite SetField(std::string_view field, const vz::Json& value) final {
    const vz::Field<Self>* f = Self::Fields().Find(field);
    if (!f) return FieldWrite::NoSuchField;
    return f->set(static_cast<Self&>(*this), value) ? FieldWrite::Set : FieldWrite::DoesNotFit;
  }
};

}  // namespace Obrix::GameOps
