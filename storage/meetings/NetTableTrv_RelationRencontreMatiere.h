#pragma once
// Stored form of the subjects of the parent meetings, and the subject a user chose instead
// (RELATIONRENCONTREMATIERE, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"

class TNetBase;

// Current record, 16 bytes.
#define MK_CHAMPS_TypeNetRelationRencontreMatiere(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)      \
  CHAMP(uint32_t, IdentRencontre, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentMatiereUtilisateur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationRencontreMatiere, 16);

// Rencontre required; Matiere optional (ident 0 reads as 0 without error); MatiereUtilisateur optional (ident 0 reads
// as 0 without error).
class TNetRelationRencontreMatiere : public TNetXiTrvType<TypeRelationRencontreMatiere, TypeNetRelationRencontreMatiere,
                                                          &TypeInfo_TypeNetRelationRencontreMatiere> {
  MK_CLASSE(TNetRelationRencontreMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationRencontreMatiere& ANet, TypeRelationRencontreMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationRencontreMatiere& AArticle, TypeNetRelationRencontreMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationRencontreMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
