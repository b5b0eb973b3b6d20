#pragma once
// Stored form of the subjects that pupils take (RELATIONMATIEREELEVE, file
// ".RME"), from 20 in the integrated base. The grades product kept the
// same link without the election mode, with the year kinds in the other
// order, as a packed record from 11 and an aligned one below 11; both are
// read only. A row of those bases whose pupil went to the pupils' history is
// dropped silently; one whose pupil is unknown is kept without pupil.
// Layouts: storage/forecast/format-relations-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

class TNetBase;

// The year kinds of the grades product below 20 (the reverse of today's).
enum class TypeGenreAnneeJVAvantTarvik : uint8_t { IA_Precedente, IA_EnCours };
MK_TYPEINFO_ENUMERATION(TypeGenreAnneeJVAvantTarvik, u"IA_Precedente", u"IA_EnCours");

#pragma pack(push, 1)
// Current record, 18 bytes; the two enumerations are their bytes.
struct TypeNetRelationMatiereEleve {
  uint32_t Ident;
  uint32_t IdentMatiere;
  uint32_t IdentEleve;
  uint32_t Ordre;
  uint8_t GenreAnnee;
  uint8_t ModaliteDElection;
};
// Grades product 11 to below 20, 17 bytes.
struct TypeNetRelationMatiereEleveVLMAvantTarvik {
  uint32_t Ident;
  uint8_t GenreAnnee;
  uint32_t IdentMatiere;
  uint32_t IdentEleve;
  uint32_t Ordre;
};
// Grades product below 11, an aligned record of 20 bytes read raw.
struct TypeNetRelationMatiereEleveVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t GenreAnnee;
  uint8_t Bourrage1;
  uint8_t Bourrage2;
  uint8_t Bourrage3;
  uint32_t IdentMatiere;
  uint32_t IdentEleve;
  uint32_t Ordre;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationMatiereEleve) == 18 && offsetof(TypeNetRelationMatiereEleve, Ordre) == 12 &&
              offsetof(TypeNetRelationMatiereEleve, GenreAnnee) == 16 &&
              offsetof(TypeNetRelationMatiereEleve, ModaliteDElection) == 17);
static_assert(sizeof(TypeNetRelationMatiereEleveVLMAvantTarvik) == 17 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvantTarvik, GenreAnnee) == 4 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvantTarvik, IdentMatiere) == 5 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvantTarvik, IdentEleve) == 9 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvantTarvik, Ordre) == 13);
static_assert(sizeof(TypeNetRelationMatiereEleveVLMAvant11_0_0) == 20 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvant11_0_0, GenreAnnee) == 4 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvant11_0_0, IdentMatiere) == 8 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvant11_0_0, IdentEleve) == 12 &&
              offsetof(TypeNetRelationMatiereEleveVLMAvant11_0_0, Ordre) == 16);
MK_TYPEINFO_RECORD(TypeNetRelationMatiereEleve, MK_CHAMP(TypeNetRelationMatiereEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleve, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleve, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleve, GenreAnnee, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationMatiereEleve, ModaliteDElection, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetRelationMatiereEleveVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvantTarvik, GenreAnnee, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvantTarvik, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvantTarvik, Ordre, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationMatiereEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, GenreAnnee, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, Bourrage2, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, Bourrage3, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereEleveVLMAvant11_0_0, Ordre, &TypeInfo_Cardinal));

namespace NetTableTrv_RelationMatiereEleve {
// What the old forms of the pupils' links do when their pupil was not
// found (AErreur holds the failed translation): the error list is
// cleared; when the pupils' reader moved that old pupil to the history
// ("SeparationEleveHistoriqueVLM"), AErreur becomes an abandon of the row
// and the answer is False (the row is dropped); otherwise True (the row
// stays without pupil).
bool RegleHistoriqueEleve(TNetXi* ANetXi, uint32_t AIdentEleve, IPtr<IResultat>& AErreur);
}  // namespace NetTableTrv_RelationMatiereEleve

// Subject and pupil required; an unknown year kind or election mode is
// read as the first value and reported.
class TNetRelationMatiereEleve : public TNetXiTrvType<TypeRelationMatiereEleve, TypeNetRelationMatiereEleve,
                                                      &TypeInfo_TypeNetRelationMatiereEleve> {
  MK_CLASSE(TNetRelationMatiereEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationMatiereEleve& ANet, TypeRelationMatiereEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereEleve& AArticle, TypeNetRelationMatiereEleve& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Old year kind 0 is the previous year, any other the current one; the
// election mode keeps its new-row default.
class TNetRelationMatiereEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationMatiereEleve, TypeNetRelationMatiereEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationMatiereEleveVLMAvantTarvik> {
  MK_CLASSE(TNetRelationMatiereEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMatiereEleveVLMAvantTarvik& ANet, TypeRelationMatiereEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationMatiereEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationMatiereEleve, TypeNetRelationMatiereEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationMatiereEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationMatiereEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMatiereEleveVLMAvant11_0_0& ANet, TypeRelationMatiereEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationMatiereEleve {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
