#pragma once
// Stored form of the subjects of the parent meetings, and the subject a user chose instead
// (RELATIONRENCONTREMATIERE, in the base's main file), from 20. The record
// holds the references only, by IDENT.
// Layouts: storage/internships/format-relations-rencontres-stages-violations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 16 bytes.
struct TypeNetRelationRencontreMatiere {
  uint32_t Ident;
  uint32_t IdentRencontre;
  uint32_t IdentMatiere;
  uint32_t IdentMatiereUtilisateur;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationRencontreMatiere) == 16 &&
              offsetof(TypeNetRelationRencontreMatiere, IdentMatiereUtilisateur) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationRencontreMatiere,
                   MK_CHAMP(TypeNetRelationRencontreMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRencontreMatiere, IdentRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRencontreMatiere, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRencontreMatiere, IdentMatiereUtilisateur, &TypeInfo_Cardinal));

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
