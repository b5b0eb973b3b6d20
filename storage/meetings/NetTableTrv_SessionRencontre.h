#pragma once
// Stored form of the sessions of parent-teacher meetings (SESSIONRENCONTRE,
// in the base's single file). The current record is written field by
// field; the timetable product below 20 kept a record with a short-string
// label and no choice of the meetings' subject, read only. A session refers
// to its calendar period (required) by IDENT.
// Layouts: storage/meetings/format-conseils-rencontres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

class TNetBase;

// Current record, 42 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSessionRencontre(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                              \
  CHAMP(TDateTime, Jour, &TypeInfo_TDateTime, Copie)                           \
  CHAMP(uint32_t, DebutSession, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, DureeRencontreParDefaut, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, DureeInterRencontresProfesseurs, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, DureeInterRencontresResponsables, &TypeInfo_Cardinal, Copie) \
  CHAMP(Boolean, DoublerDureeRencontreParDefaut, &TypeInfo_Boolean, Copie)     \
  CHAMP(uint8_t, ChoixMatiereRencontre, &TypeInfo_Byte, Main) /* TypeGenreChoixMatiereRencontre */
MK_ENREGISTREMENT_STOCKE(TypeNetSessionRencontre, 42);

// Timetable product below 20, 89 bytes.
#define MK_CHAMPS_TypeNetSessionRencontreQELAvantTarvik(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)       \
  CHAMP(TDateTime, Jour, &TypeInfo_TDateTime, Copie)                           \
  CHAMP(uint32_t, DebutSession, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, DureeRencontreParDefaut, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, DureeInterRencontresProfesseurs, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, DureeInterRencontresResponsables, &TypeInfo_Cardinal, Copie) \
  CHAMP(Boolean, DoublerDureeRencontreParDefaut, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSessionRencontreQELAvantTarvik, 89);

// An unknown stored choice of subject is read as the first one and reported.
class TNetSessionRencontre
    : public TNetXiTrvType<TypeSessionRencontre, TypeNetSessionRencontre, &TypeInfo_TypeNetSessionRencontre> {
  MK_CLASSE(TNetSessionRencontre);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSessionRencontre& ANet, TypeSessionRencontre& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSessionRencontre& AArticle, TypeNetSessionRencontre& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSessionRencontreQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSessionRencontre, TypeNetSessionRencontreQELAvantTarvik,
                                 &TypeInfo_TypeNetSessionRencontreQELAvantTarvik> {
  MK_CLASSE(TNetSessionRencontreQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSessionRencontreQELAvantTarvik& ANet, TypeSessionRencontre& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSessionRencontre {
 public:
  // SESSIONRENCONTRE in the single file, stored from 20.0.0.0 in the
  // integrated base and the grades product, in every version of the others;
  // the timetable product below 20 reads its older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
