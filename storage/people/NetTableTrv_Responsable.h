#pragma once
// Stored form of the pupils' guardians (RESPONSABLE, in the base's main
// file). The current record is written field by field; the older forms are
// read only: the integrated base below 21 (no LiveEdu account), the
// timetable product below 20 (an extraction flag of its own) and below 16,
// and the grades product below 12. The two oldest kept a guardian's
// address, telephones, e-mail and logins inside the guardian: reading them
// creates the guardian's contact row and credentials through the base's
// services, and records whether the guardian accepts teachers' e-mail in
// the translator "ResponsableAccepteEMailProf".
// Layouts: storage/people/format-responsables.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Responsable.h"

class TNetBase;

// Current record, 62 bytes as stored (each text counts 4).
struct TypeNetResponsable {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  uint32_t IdentProfession;
  uint32_t IdPrv;
  Boolean EstDelegue;
  Boolean DestinataireInfosGenerales;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCoordonnees;
  uint32_t IdentLiveEdu;
};
MK_TYPEINFO_RECORD(TypeNetResponsable, MK_CHAMP(TypeNetResponsable, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetResponsable, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeNetResponsable, IdentSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, EstDelegue, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsable, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsable, NbEnfantsACharge, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, NbEnfantsEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsable, IdentLiveEdu, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetResponsable) == 62);

// Every product below 21, 58 bytes: the current record without IdentLiveEdu.
struct TypeNetResponsableAvant21 {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  uint32_t IdentProfession;
  uint32_t IdPrv;
  Boolean EstDelegue;
  Boolean DestinataireInfosGenerales;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCoordonnees;
};
MK_TYPEINFO_RECORD(TypeNetResponsableAvant21, MK_CHAMP(TypeNetResponsableAvant21, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetResponsableAvant21, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, EstDelegue, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableAvant21, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableAvant21, NbEnfantsACharge, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, NbEnfantsEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableAvant21, IdentCoordonnees, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetResponsableAvant21) == 58);

// Timetable product from 16 to below 20, 62 bytes: the record below 21
// with the product's own extraction flag after IdentCivilite (not read).
struct TypeNetResponsableQELAvant2000 {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  uint32_t EstExtrait;
  uint32_t IdentProfession;
  uint32_t IdPrv;
  Boolean EstDelegue;
  Boolean DestinataireInfosGenerales;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCoordonnees;
};
MK_TYPEINFO_RECORD(TypeNetResponsableQELAvant2000, MK_CHAMP(TypeNetResponsableQELAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, EstExtrait, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, EstDelegue, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, NbEnfantsACharge, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, NbEnfantsEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant2000, IdentCoordonnees, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetResponsableQELAvant2000) == 62);

// The password field of the timetable product below 16: 28 bytes, never read.
inline constexpr TTypeInfo TypeInfo_TypeNetResponsableMotDePasseAvant1600 =
    TypeInfoTableauStatique<uint8_t[28]>(u"TypeMotDePasseCrypteAvant1600", &TypeInfo_Byte, nullptr);

// The mobile number of the grades product below 12 (Indicatif, Numero: two
// TypeChaineCourte20, 84 bytes) is the pupils' one (NetTableTrv_EleveAncien.h).

#pragma pack(push, 1)
// Timetable product below 16, 667 bytes.
struct TypeNetResponsableQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte20 Nom;
  TypeChaineCourte25 Prenoms;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte5 CodePostal;
  uint32_t IdentVille;
  uint32_t IdentPays;
  TypeChaineCourte50 EMail;
  Boolean SeulResponsable;
  Boolean DestinataireBulletin;
  uint8_t MotDePasse[28];
  TypeChaineCourte20 Telephone;
  TypeChaineCourte20 TelephonePortable;
  TypeChaineCourte20 AutreTelephone;
  uint32_t IdentCivilite;
  uint32_t IdentSituation;
  uint32_t IdentProfession;
  Boolean AvecSMS;
  int32_t NbEnfantsACharge;
  int32_t NbEnfantsACharge2ndDeg;
  Boolean EstDelegue;
  Boolean AdressePrivee;
  uint32_t IdPrv;
};
// Grades product below 12, 1021 bytes.
struct TypeNetResponsableVlmAvant12 {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenoms;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte10 CodePostal;
  TypeChaineCourte32 Ville;
  uint32_t IdentPays;
  TypeChaineCourte60 Email;
  Boolean EmailModifie;
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  TypeMotDePasseCrypte MotDePasse;
  TypeChaineCourte20 TelephoneFixe;
  Boolean PortableModifie;
  TypeNetTelephonePortableAvant12 TelephonePortable;
  TypeChaineCourte20 TelephoneBureau;
  Boolean SMSAutorise;
  Boolean EmailAutorise;
  Boolean EmailProfAutorise;
  Boolean MasquerMDP;
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginENT;
  TypeLoginCrypte LoginCAS;
  uint32_t IdentProfession;
  uint32_t IdentSconet;
  Boolean AdressePrivee;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetResponsableQELAvant1600) == 667 && offsetof(TypeNetResponsableQELAvant1600, Nom) == 4 &&
              offsetof(TypeNetResponsableQELAvant1600, Prenoms) == 46 &&
              offsetof(TypeNetResponsableQELAvant1600, Adresse1) == 98 &&
              offsetof(TypeNetResponsableQELAvant1600, Adresse4) == 296 &&
              offsetof(TypeNetResponsableQELAvant1600, CodePostal) == 362 &&
              offsetof(TypeNetResponsableQELAvant1600, IdentVille) == 374 &&
              offsetof(TypeNetResponsableQELAvant1600, IdentPays) == 378 &&
              offsetof(TypeNetResponsableQELAvant1600, EMail) == 382 &&
              offsetof(TypeNetResponsableQELAvant1600, SeulResponsable) == 484 &&
              offsetof(TypeNetResponsableQELAvant1600, MotDePasse) == 486 &&
              offsetof(TypeNetResponsableQELAvant1600, Telephone) == 514 &&
              offsetof(TypeNetResponsableQELAvant1600, TelephonePortable) == 556 &&
              offsetof(TypeNetResponsableQELAvant1600, AutreTelephone) == 598 &&
              offsetof(TypeNetResponsableQELAvant1600, IdentCivilite) == 640 &&
              offsetof(TypeNetResponsableQELAvant1600, IdentProfession) == 648 &&
              offsetof(TypeNetResponsableQELAvant1600, AvecSMS) == 652 &&
              offsetof(TypeNetResponsableQELAvant1600, NbEnfantsACharge) == 653 &&
              offsetof(TypeNetResponsableQELAvant1600, NbEnfantsACharge2ndDeg) == 657 &&
              offsetof(TypeNetResponsableQELAvant1600, EstDelegue) == 661 &&
              offsetof(TypeNetResponsableQELAvant1600, AdressePrivee) == 662 &&
              offsetof(TypeNetResponsableQELAvant1600, IdPrv) == 663);
static_assert(sizeof(TypeNetTelephonePortableAvant12) == 84 && offsetof(TypeNetTelephonePortableAvant12, Numero) == 42);
static_assert(
    sizeof(TypeNetResponsableVlmAvant12) == 1021 && offsetof(TypeNetResponsableVlmAvant12, Nom) == 4 &&
    offsetof(TypeNetResponsableVlmAvant12, Prenoms) == 56 && offsetof(TypeNetResponsableVlmAvant12, Adresse1) == 108 &&
    offsetof(TypeNetResponsableVlmAvant12, CodePostal) == 372 && offsetof(TypeNetResponsableVlmAvant12, Ville) == 394 &&
    offsetof(TypeNetResponsableVlmAvant12, IdentPays) == 460 && offsetof(TypeNetResponsableVlmAvant12, Email) == 464 &&
    offsetof(TypeNetResponsableVlmAvant12, EmailModifie) == 586 &&
    offsetof(TypeNetResponsableVlmAvant12, IdentSituation) == 587 &&
    offsetof(TypeNetResponsableVlmAvant12, IdentCivilite) == 591 &&
    offsetof(TypeNetResponsableVlmAvant12, MotDePasse) == 595 &&
    offsetof(TypeNetResponsableVlmAvant12, TelephoneFixe) == 623 &&
    offsetof(TypeNetResponsableVlmAvant12, PortableModifie) == 665 &&
    offsetof(TypeNetResponsableVlmAvant12, TelephonePortable) == 666 &&
    offsetof(TypeNetResponsableVlmAvant12, TelephoneBureau) == 750 &&
    offsetof(TypeNetResponsableVlmAvant12, SMSAutorise) == 792 &&
    offsetof(TypeNetResponsableVlmAvant12, MasquerMDP) == 795 && offsetof(TypeNetResponsableVlmAvant12, Login) == 796 &&
    offsetof(TypeNetResponsableVlmAvant12, LoginENT) == 864 &&
    offsetof(TypeNetResponsableVlmAvant12, LoginCAS) == 932 &&
    offsetof(TypeNetResponsableVlmAvant12, IdentProfession) == 1000 &&
    offsetof(TypeNetResponsableVlmAvant12, IdentSconet) == 1004 &&
    offsetof(TypeNetResponsableVlmAvant12, AdressePrivee) == 1008 &&
    offsetof(TypeNetResponsableVlmAvant12, NbEnfantsACharge) == 1009 &&
    offsetof(TypeNetResponsableVlmAvant12, NbEnfantsEtablissement) == 1017);
MK_TYPEINFO_RECORD(TypeNetResponsableQELAvant1600, MK_CHAMP(TypeNetResponsableQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Nom, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Prenoms, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, CodePostal, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, EMail, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, SeulResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, MotDePasse,
                            &TypeInfo_TypeNetResponsableMotDePasseAvant1600),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, TelephonePortable, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, AutreTelephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, IdentSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, AvecSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, NbEnfantsACharge, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, NbEnfantsACharge2ndDeg, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, EstDelegue, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, AdressePrivee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableQELAvant1600, IdPrv, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetResponsableVlmAvant12, MK_CHAMP(TypeNetResponsableVlmAvant12, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Nom, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Prenoms, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, CodePostal, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Ville, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Email, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, EmailModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, IdentSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, TelephoneFixe, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, PortableModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, TelephonePortable, &TypeInfo_TypeNetTelephonePortableAvant12),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, TelephoneBureau, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, EmailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, EmailProfAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, LoginENT, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, LoginCAS, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, IdentProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, IdentSconet, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, AdressePrivee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, NbEnfantsACharge, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsableVlmAvant12, NbEnfantsEtablissement, &TypeInfo_Cardinal));

// AGenre of the conversions is the command kind (TypeNetCommande): a
// guardian converted for a creation, which every row read from a base file
// or stream is, is marked as part of the extraction; for another kind the
// row keeps the EstExtrait it was initialised with.
class TNetResponsable : public TNetXiTrvType<TypeResponsable, TypeNetResponsable, &TypeInfo_TypeNetResponsable> {
  MK_CLASSE(TNetResponsable);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetResponsable& ANet, TypeResponsable& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeResponsable& AArticle, TypeNetResponsable& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetResponsableAvant21
    : public TNetXiTrvTypeAncien<TypeResponsable, TypeNetResponsableAvant21, &TypeInfo_TypeNetResponsableAvant21> {
  MK_CLASSE(TNetResponsableAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsableAvant21& ANet, TypeResponsable& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetResponsableQELAvant2000 : public TNetXiTrvTypeAncien<TypeResponsable, TypeNetResponsableQELAvant2000,
                                                               &TypeInfo_TypeNetResponsableQELAvant2000> {
  MK_CLASSE(TNetResponsableQELAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsableQELAvant2000& ANet, TypeResponsable& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Creates the guardian's own credential (new login and random password),
// a workspace credential and, when the record holds any contact datum, the
// contact row; records the guardian as not accepting teachers' e-mail.
class TNetResponsableQELAvant1600 : public TNetXiTrvTypeAncien<TypeResponsable, TypeNetResponsableQELAvant1600,
                                                               &TypeInfo_TypeNetResponsableQELAvant1600> {
  MK_CLASSE(TNetResponsableQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsableQELAvant1600& ANet, TypeResponsable& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Creates the guardian's credentials from the stored logins and password
// and, when the record holds any contact datum, the contact row (its town
// through "VilleDepartementAvantTarvik"); records the stored acceptance of
// teachers' e-mail.
class TNetResponsableVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeResponsable, TypeNetResponsableVlmAvant12,
                                                                 &TypeInfo_TypeNetResponsableVlmAvant12> {
  MK_CLASSE(TNetResponsableVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsableVlmAvant12& ANet, TypeResponsable& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurResponsable {
 public:
  // RESPONSABLE, in the main file, stored from 20.0.0.0 in the integrated
  // base, in every version of the timetable product and from 11.0.0.0 in
  // the grades product. When a mapping is registered and the base has a
  // converter dictionary, registers "VilleDepartementAvantTarvik" and
  // "ResponsableAccepteEMailProf" unless the dictionary holds them.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
