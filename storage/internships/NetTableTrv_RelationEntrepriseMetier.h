#pragma once
// Stored form of the trades practised by companies
// (RELATIONENTREPRISEMETIER, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationEntrepriseMetier {
  uint32_t Ident;
  uint32_t IdentEntreprise;
  uint32_t IdentMetier;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationEntrepriseMetier) == 12 &&
              offsetof(TypeNetRelationEntrepriseMetier, IdentMetier) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationEntrepriseMetier,
                   MK_CHAMP(TypeNetRelationEntrepriseMetier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEntrepriseMetier, IdentEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEntrepriseMetier, IdentMetier, &TypeInfo_Cardinal));

// Entreprise required; Metier required.
class TNetRelationEntrepriseMetier : public TNetXiTrvType<TypeRelationEntrepriseMetier, TypeNetRelationEntrepriseMetier,
                                                          &TypeInfo_TypeNetRelationEntrepriseMetier> {
  MK_CLASSE(TNetRelationEntrepriseMetier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEntrepriseMetier& ANet, TypeRelationEntrepriseMetier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEntrepriseMetier& AArticle, TypeNetRelationEntrepriseMetier& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationEntrepriseMetier {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
