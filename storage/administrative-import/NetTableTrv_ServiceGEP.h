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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

class TNetBase;

// Current record, 55 bytes as stored (each text counts 4).
struct TypeNetServiceGEP {
  uint32_t Ident;
  Boolean TypeGroupe;
  Chaine Matricule;
  Chaine NumeroAgent;
  uint32_t IdentModalite;
  uint32_t IdentMatiere;
  uint32_t IdentProfesseur;
  uint32_t IdentGroupe;
  uint32_t IdentDiscipline;
  uint32_t DureeEnseignee;
  uint32_t DureeEnseignementGroupe;
  uint32_t DureeCoursPlaces;
  uint32_t DureePonderee;
  uint8_t ModaliteDElection;
  Boolean Traite;
  uint32_t IdentEtablissement;
};
MK_TYPEINFO_RECORD(TypeNetServiceGEP, MK_CHAMP(TypeNetServiceGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, TypeGroupe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceGEP, Matricule, &TypeInfo_String),
                   MK_CHAMP(TypeNetServiceGEP, NumeroAgent, &TypeInfo_String),
                   MK_CHAMP(TypeNetServiceGEP, IdentModalite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, IdentGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, DureeEnseignee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, DureeEnseignementGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, DureeCoursPlaces, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, DureePonderee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEP, ModaliteDElection, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetServiceGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceGEP, IdentEtablissement, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetServiceGEP) == 55);

#pragma pack(push, 1)
// Timetable product below 20, 81 bytes (the same layout below 16).
struct TypeNetServiceGEPQELAvantTarvik {
  uint32_t Ident;
  Boolean TypeGroupe;
  TypeChaineCourte5 Matricule;
  TypeChaineCourte10 NumeroAgent;
  uint32_t IdentModalite;
  uint32_t IdentMatiere;
  uint32_t IdentProfesseur;
  uint32_t IdentGroupe;
  uint32_t IdentDiscipline;
  uint32_t DureeEnseignee;
  uint32_t DureeEnseignementGroupe;
  uint32_t DureeCoursPlaces;
  uint32_t DureePonderee;
  uint8_t ModaliteDElection;
  Boolean Traite;
  uint32_t IdentEtablissement;
};
#pragma pack(pop)
using TypeNetServiceGEPQELAvant1600 = TypeNetServiceGEPQELAvantTarvik;
static_assert(sizeof(TypeNetServiceGEPQELAvantTarvik) == 81 &&
              offsetof(TypeNetServiceGEPQELAvantTarvik, Matricule) == 5 &&
              offsetof(TypeNetServiceGEPQELAvantTarvik, NumeroAgent) == 17 &&
              offsetof(TypeNetServiceGEPQELAvantTarvik, IdentModalite) == 39 &&
              offsetof(TypeNetServiceGEPQELAvantTarvik, ModaliteDElection) == 75 &&
              offsetof(TypeNetServiceGEPQELAvantTarvik, IdentEtablissement) == 77);
MK_TYPEINFO_RECORD(TypeNetServiceGEPQELAvantTarvik,
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, TypeGroupe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, Matricule, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, NumeroAgent, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, IdentModalite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, IdentGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, DureeEnseignee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, DureeEnseignementGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, DureeCoursPlaces, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, DureePonderee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, ModaliteDElection, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceGEPQELAvantTarvik, IdentEtablissement, &TypeInfo_Cardinal));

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
