#pragma once
// The other participants of class councils of old timetable bases
// (AUTREPARTICIPANTCONSEIL, in the base's main file), below 20 only. The
// table has no in-memory table any more: each stored participant becomes a
// staff member through the converter "C_Cvt_AutreParticipantConseilQELAvantTarvik"
// (storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h), which the old
// formats of later tables read. Nothing is inserted and nothing is ever
// written. Layouts: storage/meetings/format-participants-conseils.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"

class TNetBase;

// What a participant's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeParticipantConseilQELLu {
  uint32_t Ident;
};

// Timetable product from 16 to below 20 (each text counts 4).
struct TypeNetAutreParticipantConseilQELAvantTarvik {
  uint32_t Ident;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine Prenom;
  Chaine Fonction;
  uint32_t IdentCoordonnees;
};
MK_TYPEINFO_RECORD(TypeNetAutreParticipantConseilQELAvantTarvik,
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvantTarvik, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvantTarvik, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvantTarvik, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvantTarvik, Fonction, &TypeInfo_String),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvantTarvik, IdentCoordonnees, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutreParticipantConseilQELAvantTarvik) == 24);

#pragma pack(push, 1)
// Timetable product below 16, 637 bytes.
struct TypeNetAutreParticipantConseilQELAvant16 {
  uint32_t Ident;
  uint32_t IdentCivilite;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Prenom;
  TypeChaineCourte16 Fonction;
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
static_assert(sizeof(TypeNetAutreParticipantConseilQELAvant16) == 637 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Nom) == 8 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Prenom) == 70 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Fonction) == 132 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Adresse1) == 166 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Adresse2) == 232 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Adresse3) == 298 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Adresse4) == 364 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, CodePostal) == 430 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, IdentVille) == 442 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, IdentPays) == 446 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, EMail) == 450 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, Telephone) == 552 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, TelephonePortable) == 594 &&
              offsetof(TypeNetAutreParticipantConseilQELAvant16, AvecSMS) == 636);
MK_TYPEINFO_RECORD(TypeNetAutreParticipantConseilQELAvant16,
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Prenom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Fonction, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, CodePostal, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, EMail, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, TelephonePortable, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetAutreParticipantConseilQELAvant16, AvecSMS, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAutreParticipantConseilQELAvant16) == 637);

// Below 16: the civility (kept only when named), the town and the country
// translated; a coordinates row created unless the address is empty (a
// refusal of the coordinates service is swallowed); then the participant
// converted.
class TNetAutreParticipantConseilQELAvant1600
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetAutreParticipantConseilQELAvant16,
                                 &TypeInfo_TypeNetAutreParticipantConseilQELAvant16> {
  MK_CLASSE(TNetAutreParticipantConseilQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutreParticipantConseilQELAvant16& ANet, TypeParticipantConseilQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From 16 to below 20: the civility and the coordinates translated (not
// required), then the participant converted.
class TNetAutreParticipantConseilQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetAutreParticipantConseilQELAvantTarvik,
                                 &TypeInfo_TypeNetAutreParticipantConseilQELAvantTarvik> {
  MK_CLASSE(TNetAutreParticipantConseilQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutreParticipantConseilQELAvantTarvik& ANet,
                          TypeParticipantConseilQELLu& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAutreParticipantConseilAvantTarvik {
 public:
  // Timetable bases below 20 only (below 16, below 20), in the base's main
  // file, with the converter registered unless the dictionary holds it.
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The address of a participant's or a president's record below 16: both
// records keep the same address fields.
template <class TNet>
ConvertisseurPersonnelConseilsQELAvantTarvik::TypeAdresseParticipant AdresseParticipantQELAvant16(
    TBaseXiTrv* ABaseXiTrv, const TNet& ANet, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire) {
  ConvertisseurPersonnelConseilsQELAvantTarvik::TypeAdresseParticipant adresse =
      ConvertisseurPersonnelConseilsQELAvantTarvik::AdresseVilleEtPays(ABaseXiTrv, ANet.IdentVille, ANet.IdentPays,
                                                                       AErreur, ATableProprietaire);
  adresse.Adresse1 = TypeChaineCourte32(ANet.Adresse1).EnChaine();
  adresse.Adresse2 = TypeChaineCourte32(ANet.Adresse2).EnChaine();
  adresse.Adresse3 = TypeChaineCourte32(ANet.Adresse3).EnChaine();
  adresse.Adresse4 = TypeChaineCourte32(ANet.Adresse4).EnChaine();
  adresse.CodePostal = TypeChaineCourte5(ANet.CodePostal).EnChaine();
  adresse.EMail = TypeChaineCourte50(ANet.EMail).EnChaine();
  adresse.Telephone = TypeChaineCourte20(ANet.Telephone).EnChaine();
  adresse.TelephonePortable = TypeChaineCourte20(ANet.TelephonePortable).EnChaine();
  adresse.AvecSMS = ANet.AvecSMS;
  return adresse;
}
