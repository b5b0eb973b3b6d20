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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

class TNetBase;

// The year kinds of the grades product below 20 (the reverse of today's).
enum class TypeGenreAnneeJVAvantTarvik : uint8_t { IA_Precedente, IA_EnCours };
MK_TYPEINFO_ENUMERATION(TypeGenreAnneeJVAvantTarvik, u"IA_Precedente", u"IA_EnCours");

// Current record, 18 bytes; the two enumerations are their bytes.
#define MK_CHAMPS_TypeNetRelationMatiereEleve(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint8_t, GenreAnnee, &TypeInfo_Byte, Main)        \
  CHAMP(uint8_t, ModaliteDElection, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereEleve, 18);
// Grades product 11 to below 20, 17 bytes.
#define MK_CHAMPS_TypeNetRelationMatiereEleveVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint8_t, GenreAnnee, &TypeInfo_Byte, Main)                 \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereEleveVLMAvantTarvik, 17);
// Grades product below 11, an aligned record of 20 bytes read raw.
#define MK_CHAMPS_TypeNetRelationMatiereEleveVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint8_t, GenreAnnee, &TypeInfo_Byte, Main)                 \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                \
  CHAMP(uint8_t, Bourrage2, &TypeInfo_Byte, Aucune)                \
  CHAMP(uint8_t, Bourrage3, &TypeInfo_Byte, Aucune)                \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereEleveVLMAvant11_0_0, 20);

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
