#pragma once
// Stored form of the groups and classes taking part in an internship
// session (RELATIONSESSIONDESTAGERESSOURCE, file ".RSC"). Grades bases below
// 20 linked classes only. A stored resource of a kind other than a group or
// a class gives a row without resource and the error "Ressource
// inexistante". Layouts: storage/internships/format-relations-rencontres-stages-violations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"

class TNetBase;

// Current record, 13 bytes.
#define MK_CHAMPS_TypeNetRelationSessionDeStageRessource(CHAMP)                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(uint32_t, IdentSessionDeStage, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main) /* TypeGenreRessource, kept as the stored byte */ \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSessionDeStageRessource, 13);
// Grades bases below 20, 12 bytes: a class.
#define MK_CHAMPS_TypeNetRelationSessionDeStageRessourceVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentSessionDeStage, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik, 12);

// Session required; a group or a class required in the table of its kind.
// A kind beyond the last one (Salle) is read as Professeur and reported
// besides "Ressource inexistante".
class TNetRelationSessionDeStageRessource
    : public TNetXiTrvType<TypeRelationSessionDeStageRessource, TypeNetRelationSessionDeStageRessource,
                           &TypeInfo_TypeNetRelationSessionDeStageRessource> {
  MK_CLASSE(TNetRelationSessionDeStageRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationSessionDeStageRessource& ANet,
                          TypeRelationSessionDeStageRessource& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationSessionDeStageRessource& AArticle,
                        TypeNetRelationSessionDeStageRessource& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// Every row links a class (required).
class TNetRelationSessionDeStageRessourceVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationSessionDeStageRessource,
                                 TypeNetRelationSessionDeStageRessourceVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationSessionDeStageRessourceVLMAvantTarvik> {
  MK_CLASSE(TNetRelationSessionDeStageRessourceVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationSessionDeStageRessourceVLMAvantTarvik& ANet,
                          TypeRelationSessionDeStageRessource& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationSessionDeStageRessource {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
