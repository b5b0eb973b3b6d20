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
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 13 bytes.
struct TypeNetRelationSessionDeStageRessource {
  uint32_t Ident;
  uint32_t IdentSessionDeStage;
  uint8_t GenreRessource;  // TypeGenreRessource, kept as the stored byte
  uint32_t IdentRessource;
};
// Grades bases below 20, 12 bytes: a class.
struct TypeNetRelationSessionDeStageRessourceVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentSessionDeStage;
  uint32_t IdentClasse;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationSessionDeStageRessource) == 13 &&
              offsetof(TypeNetRelationSessionDeStageRessource, GenreRessource) == 8 &&
              offsetof(TypeNetRelationSessionDeStageRessource, IdentRessource) == 9);
static_assert(sizeof(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik) == 12 &&
              offsetof(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik, IdentClasse) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationSessionDeStageRessource,
                   MK_CHAMP(TypeNetRelationSessionDeStageRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionDeStageRessource, IdentSessionDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionDeStageRessource, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationSessionDeStageRessource, IdentRessource, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik, IdentSessionDeStage,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationSessionDeStageRessourceVLMAvantTarvik, IdentClasse, &TypeInfo_Cardinal));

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
