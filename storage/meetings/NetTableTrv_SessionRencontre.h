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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

class TNetBase;

// Current record, 42 bytes as stored (the text counts 4).
struct TypeNetSessionRencontre {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime Jour;
  uint32_t DebutSession;
  uint32_t Duree;
  uint32_t IdentPeriode;
  uint32_t DureeRencontreParDefaut;
  uint32_t DureeInterRencontresProfesseurs;
  uint32_t DureeInterRencontresResponsables;
  Boolean DoublerDureeRencontreParDefaut;
  uint8_t ChoixMatiereRencontre;  // TypeGenreChoixMatiereRencontre
};
MK_TYPEINFO_RECORD(TypeNetSessionRencontre, MK_CHAMP(TypeNetSessionRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetSessionRencontre, Jour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSessionRencontre, DebutSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, DureeRencontreParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, DureeInterRencontresProfesseurs, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, DureeInterRencontresResponsables, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontre, DoublerDureeRencontreParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSessionRencontre, ChoixMatiereRencontre, &TypeInfo_Byte));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSessionRencontre) == 42);

#pragma pack(push, 1)
// Timetable product below 20, 89 bytes.
struct TypeNetSessionRencontreQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte25 Libelle;
  TDateTime Jour;
  uint32_t DebutSession;
  uint32_t Duree;
  uint32_t IdentPeriode;
  uint32_t DureeRencontreParDefaut;
  uint32_t DureeInterRencontresProfesseurs;
  uint32_t DureeInterRencontresResponsables;
  Boolean DoublerDureeRencontreParDefaut;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSessionRencontreQELAvantTarvik) == 89 &&
              offsetof(TypeNetSessionRencontreQELAvantTarvik, Jour) == 56 &&
              offsetof(TypeNetSessionRencontreQELAvantTarvik, DoublerDureeRencontreParDefaut) == 88);
MK_TYPEINFO_RECORD(TypeNetSessionRencontreQELAvantTarvik,
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, Jour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, DebutSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, DureeRencontreParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, DureeInterRencontresProfesseurs,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, DureeInterRencontresResponsables,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionRencontreQELAvantTarvik, DoublerDureeRencontreParDefaut,
                            &TypeInfo_Boolean));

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
