#pragma once
// Stored form of the trades practised by companies
// (RELATIONENTREPRISEMETIER, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationEntrepriseMetier(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMetier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEntrepriseMetier, 12);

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
