#pragma once
// The service interface of the pupils' sub-item evaluations, as the storage
// layer reaches it through the base's list of service proxies: the
// conversion of old grades bases creates the evaluations through it. The
// service itself lives in the domain layer, which completes this interface.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "tables/teaching/Type_GenreIndividu.h"

class IServiceRelationEleveSousItem : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}"_guid;
  // A new evaluation of ANumeroSousItem for ANumeroEleve under the pillar
  // validation ANumeroRelationElevePilier.
  virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem, uint32_t ANumeroRelationElevePilier,
                     uint32_t ANumeroNiveauDAcquisition, TDateTime ADate, TypeGenreIndividu AGenreIndividu,
                     uint32_t ANumeroIndividu, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationEleveSousItem() = default;
};
