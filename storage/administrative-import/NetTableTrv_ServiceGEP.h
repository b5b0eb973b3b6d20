#pragma once
// Stored form of the services of the administrative import (SERVICEGEP, in
// the base's main file). The current record is written field by field; the
// timetable product below 20 kept the two texts in short strings, and below
// 16 referred to establishments that have since been merged (their idents
// go through the translator filled while the old establishments are read).
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

class TNetBase;

// Current record, 55 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetServiceGEP(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                   \
  CHAMP(Boolean, TypeGroupe, &TypeInfo_Boolean, Main)                    \
  CHAMP(Chaine, Matricule, &TypeInfo_String, Copie)                      \
  CHAMP(Chaine, NumeroAgent, &TypeInfo_String, Copie)                    \
  CHAMP(uint32_t, IdentModalite, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, DureeEnseignee, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, DureeEnseignementGroupe, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(uint32_t, DureeCoursPlaces, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, DureePonderee, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint8_t, ModaliteDElection, &TypeInfo_Byte, Main)                \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Ecriture)                    \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetServiceGEP, 55);

// Timetable product below 20, 81 bytes (the same layout below 16).
#define MK_CHAMPS_TypeNetServiceGEPQELAvantTarvik(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                           \
  CHAMP(Boolean, TypeGroupe, &TypeInfo_Boolean, Main)                        \
  CHAMP(TypeChaineCourte5, Matricule, &TypeInfo_TypeChaineCourte5, Main)     \
  CHAMP(TypeChaineCourte10, NumeroAgent, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(uint32_t, IdentModalite, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, DureeEnseignee, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, DureeEnseignementGroupe, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, DureeCoursPlaces, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, DureePonderee, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint8_t, ModaliteDElection, &TypeInfo_Byte, Main)                    \
  CHAMP(Boolean, Traite, &TypeInfo_Boolean, Main)                            \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceGEPQELAvantTarvik, 81);
using TypeNetServiceGEPQELAvant1600 = TypeNetServiceGEPQELAvantTarvik;

// References: modality, subject and base establishment required, teacher
// and discipline optional, the group (required) among the groups or the
// divisions by TypeGroupe. An unknown election modality is reported and
// read as SansModalite.
class TNetServiceGEP : public TNetXiTrvType<TypeServiceGEP, TypeNetServiceGEP, &TypeInfo_TypeNetServiceGEP> {
  MK_CLASSE(TNetServiceGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetServiceGEP& ANet, TypeServiceGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeServiceGEP& AArticle, TypeNetServiceGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetServiceGEPQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeServiceGEP, TypeNetServiceGEPQELAvantTarvik,
                                 &TypeInfo_TypeNetServiceGEPQELAvantTarvik> {
  MK_CLASSE(TNetServiceGEPQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetServiceGEPQELAvantTarvik& ANet, TypeServiceGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;

 protected:
  // The stored establishment ident as the current base knows it.
  virtual uint32_t IdentEtablissementActuel(uint32_t AIdentStocke);
};

// The establishment ident goes through "SuppressionEtablissementQELAvantTarvik"
// (0 for one the translator does not hold, then reported as missing).
class TNetServiceGEPQELAvant1600 : public TNetServiceGEPQELAvantTarvik {
  MK_CLASSE(TNetServiceGEPQELAvant1600);

 public:
  using TNetServiceGEPQELAvantTarvik::TNetServiceGEPQELAvantTarvik;

 protected:
  uint32_t IdentEtablissementActuel(uint32_t AIdentStocke) override;
};

class TInstanciateurServiceGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
