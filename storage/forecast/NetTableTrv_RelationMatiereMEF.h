#pragma once
// Stored form of the subjects taught in each training code (MEF), with their
// hours and head counts (RELATIONMATIEREMEF, in the main file of the base).
// Subject, MEF and weighting are required references, the discipline an
// optional one. The mother row is not stored reliably: a row read from a
// file arrives without mother, a row stored as a mother then refers to
// itself, and the mother-daughter links (RELATIONRELATIONSMATIEREMEF, read
// after) give the daughters their mother; a change from the main server
// translates the stored mother directly. Timetable bases below 16 named "no
// discipline" by the unnamed discipline. Layouts:
// storage/forecast/format-relations-previsions.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Duree.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"

class TNetBase;

// Current record, 85 bytes.
#define MK_CHAMPS_TypeNetRelationMatiereMEF(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentRelationMere, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(uint32_t, EffectifParGroupe, &TypeInfo_Cardinal, Copie)             \
  CHAMP(TypeDuree, DureeMinimum, &TypeInfo_TypeDuree, Copie)                \
  CHAMP(TypeDuree, DureeMaximum, &TypeInfo_TypeDuree, Copie)                \
  CHAMP(TypeDuree, DureeDedoublee, &TypeInfo_TypeDuree, Copie)              \
  CHAMP(TypeDuree, DureeClasseEtablissement, &TypeInfo_TypeDuree, Copie)    \
  CHAMP(TypeDuree, DureeDedoubleeEtablissement, &TypeInfo_TypeDuree, Copie) \
  CHAMP(TypeDuree, DureeReduiteEtablissement, &TypeInfo_TypeDuree, Copie)   \
  CHAMP(uint8_t, ModaliteDElection, &TypeInfo_Byte, Main)                   \
  CHAMP(Boolean, EstMere, &TypeInfo_Boolean, Main)                          \
  CHAMP(Boolean, DepuisGEP, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, Desactivee, &TypeInfo_Boolean, Copie)                      \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereMEF, 85);
// Timetable bases below 16: the same layout.
#define MK_CHAMPS_TypeNetRelationMatiereMEFQELAvant1600(CHAMP) MK_CHAMPS_TypeNetRelationMatiereMEF(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereMEFQELAvant1600, 85);

namespace NetTableTrv_RelationMatiereMEF {
// A row stored as a mother refers to itself once inserted (through the
// table's Modifier; a refusal is reported in AErreur, the row stays).
void MarquerMere(TNetXiTrv* ANetXi, uint32_t ANumero, bool AEstMere, IPtr<IResultat>& AErreur);
}  // namespace NetTableTrv_RelationMatiereMEF

// What both stored forms share: the row stored as a mother is made its own
// mother after it is inserted.
template <class TStocke, const TTypeInfo* ATypeStocke>
class TNetRelationMatiereMEF_Base : public TNetXiTrvType<TypeRelationMatiereMEF, TStocke, ATypeStocke> {
 public:
  using TNetXiTrvType<TypeRelationMatiereMEF, TStocke, ATypeStocke>::TNetXiTrvType;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void*) override {
    AErreur.reset();
    NetTableTrv_RelationMatiereMEF::MarquerMere(this, ANumero, static_cast<const TStocke*>(AAdresseStocke)->EstMere,
                                                AErreur);
  }
};

class TNetRelationMatiereMEF
    : public TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEF, &TypeInfo_TypeNetRelationMatiereMEF> {
  MK_CLASSE(TNetRelationMatiereMEF);

 public:
  using TNetRelationMatiereMEF_Base::TNetRelationMatiereMEF_Base;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMEF& ANet, TypeRelationMatiereMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereMEF& AArticle, TypeNetRelationMatiereMEF& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: writing raises the abstract-operation error.
class TNetRelationMatiereMEFQELAvant1600
    : public TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEFQELAvant1600,
                                         &TypeInfo_TypeNetRelationMatiereMEFQELAvant1600> {
  MK_CLASSE(TNetRelationMatiereMEFQELAvant1600);

 public:
  using TNetRelationMatiereMEF_Base::TNetRelationMatiereMEF_Base;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMEFQELAvant1600& ANet, TypeRelationMatiereMEF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereMEF& AArticle, TypeNetRelationMatiereMEFQELAvant1600& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationMatiereMEF {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the others (timetable bases below
  // 16: their old form).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
