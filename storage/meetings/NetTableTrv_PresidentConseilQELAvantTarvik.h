#pragma once
// The class-council presidents of old timetable bases
// (PRESIDENTCONSEILQELAVANTTARVIK, in the base's main file), below 20 only.
// The table has no in-memory table any more: each stored president becomes
// a staff member through the converter "C_Cvt_PresidentConseilQELAvantTarvik"
// (storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h), which also
// convokes him, once the base is read, to the councils of the old courses
// that named him. Nothing is inserted and nothing is ever written.
// Layouts: storage/meetings/format-participants-conseils.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "storage/meetings/NetTableTrv_AutreParticipantConseil.h"

// Timetable product from 16 to below 20 (each text counts 4): the
// participants' layout.
struct TypeNetPresidentConseilQELAvantTARVIK {
  uint32_t Ident;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine Prenom;
  Chaine Fonction;
  uint32_t IdentCoordonnees;
};
MK_TYPEINFO_RECORD(TypeNetPresidentConseilQELAvantTARVIK,
                   MK_CHAMP(TypeNetPresidentConseilQELAvantTARVIK, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPresidentConseilQELAvantTARVIK, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPresidentConseilQELAvantTARVIK, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPresidentConseilQELAvantTARVIK, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPresidentConseilQELAvantTARVIK, Fonction, &TypeInfo_String),
                   MK_CHAMP(TypeNetPresidentConseilQELAvantTARVIK, IdentCoordonnees, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPresidentConseilQELAvantTARVIK) == 24);

#pragma pack(push, 1)
// Timetable product below 16, 603 bytes: the participants' record without
// the function.
struct TypeNetPresidentConseilQELAvant1600 {
  uint32_t Ident;
  uint32_t IdentCivilite;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Prenom;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte5 CodePostal;
  uint32_t IdentVille;
  uint32_t IdentPays;
  TypeChaineCourte50 EMail;
  TypeChaineCourte20 Telephone;
  TypeChaineCourte20 TelephonePortable;
  Boolean AvecSMS;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPresidentConseilQELAvant1600) == 603 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Nom) == 8 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Prenom) == 70 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Adresse1) == 132 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Adresse2) == 198 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Adresse3) == 264 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Adresse4) == 330 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, CodePostal) == 396 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, IdentVille) == 408 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, IdentPays) == 412 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, EMail) == 416 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, Telephone) == 518 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, TelephonePortable) == 560 &&
              offsetof(TypeNetPresidentConseilQELAvant1600, AvecSMS) == 602);
MK_TYPEINFO_RECORD(TypeNetPresidentConseilQELAvant1600,
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Prenom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, CodePostal, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, EMail, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, TelephonePortable, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetPresidentConseilQELAvant1600, AvecSMS, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPresidentConseilQELAvant1600) == 603);

// Below 16: as the participants' format, without function, and a refusal
// of the coordinates service propagates (the reading of the base stops).
class TNetPresidentConseilQELAvant1600
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetPresidentConseilQELAvant1600,
                                 &TypeInfo_TypeNetPresidentConseilQELAvant1600> {
  MK_CLASSE(TNetPresidentConseilQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPresidentConseilQELAvant1600& ANet, TypeParticipantConseilQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From 16 to below 20: the civility and the coordinates translated (not
// required), then the president converted with his stored function.
class TNetPresidentConseilQELAvantTARVIK
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetPresidentConseilQELAvantTARVIK,
                                 &TypeInfo_TypeNetPresidentConseilQELAvantTARVIK> {
  MK_CLASSE(TNetPresidentConseilQELAvantTARVIK);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPresidentConseilQELAvantTARVIK& ANet, TypeParticipantConseilQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurPresidentConseilQELAvantTarvik {
 public:
  // Timetable bases below 20 only (below 16, below 20), in the base's main
  // file, with the converter registered (post-read step included) unless
  // the dictionary holds it.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
