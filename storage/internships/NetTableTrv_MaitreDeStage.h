#pragma once
// Stored form of the internship masters (MAITREDESTAGE, file ".MDS"). The
// current record is written field by field. The grades product's older
// records (below 20, 12 and 11, read only) kept the contact details and the
// logins inside the row: reading them creates the contact row and the
// authenticators (own login, digital workspace, CAS) through the services.
// Layouts: storage/internships/format-entreprises.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

class TNetBase;

// Current record, 42 bytes as stored (each text counts 4). The two flags,
// and the company and the function, are stored in the other order than in
// memory.
struct TypeNetMaitreDeStage {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  Boolean DestinataireLettre;
  Boolean DestinataireBulletin;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCivilite;
  uint32_t IdentCoordonnees;
  uint32_t IdentEntreprise;
  uint32_t IdentFonctionEntreprise;
};
MK_TYPEINFO_RECORD(TypeNetMaitreDeStage, MK_CHAMP(TypeNetMaitreDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStage, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStage, DestinataireLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStage, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStage, IdentFonctionEntreprise, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaitreDeStage) == 42);

// Grades product below 20 (from 12), 213 bytes as stored. The mobile is
// its two texts, dialling code then number.
struct TypeNetMaitreDeStageVLMAvantTarvik {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  uint32_t IdentCivilite;
  uint32_t IdentFonctionEntreprise;
  Chaine EMail;
  Chaine TelephoneFixe;
  Chaine TelephonePortableIndicatif;
  Chaine TelephonePortableNumero;
  Boolean SMSAutorise;
  uint32_t IdentEntreprise;
  Boolean DestinataireCourrier;
  Boolean DestinataireBulletin;
  Boolean EmailAutorise;
  TypeMotDePasseCrypte MotDePasse;
  Boolean MasquerMDP;
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginCAS;
  Chaine NumeroFax;
};
MK_TYPEINFO_RECORD(TypeNetMaitreDeStageVLMAvantTarvik,
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, IdentFonctionEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, EMail, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, TelephoneFixe, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, TelephonePortableIndicatif, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, TelephonePortableNumero, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, IdentEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, DestinataireCourrier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, EmailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, LoginCAS, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvantTarvik, NumeroFax, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaitreDeStageVLMAvantTarvik) == 213);

#pragma pack(push, 1)
// Grades product below 12, 579 bytes.
struct TypeNetMaitreDeStageVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenoms;
  uint32_t IdentCivilite;
  uint32_t IdentFonction;
  TypeChaineCourte60 EMail;
  TypeChaineCourte20 TelephoneFixe;
  TypeChaineCourte20 TelephonePortableIndicatif;
  TypeChaineCourte20 TelephonePortableNumero;
  Boolean SMSAutorise;
  uint32_t IdentEntreprise;
  Boolean DestinataireCourrier;
  Boolean DestinataireBulletin;
  Boolean EmailAutorise;
  TypeMotDePasseCrypte MotDePasse;
  Boolean MasquerMDP;
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginCAS;
  TypeChaineCourte20 NumeroFax;
};
// Grades product below 11 (read raw), 260 bytes. The single-byte strings
// hold a length byte and the characters; the old scrambled password and
// login are single-byte fields of 16 and 36 bytes.
struct TypeNetMaitreDeStageVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Nom[21];
  uint8_t Prenoms[27];
  uint32_t IdentCivilite;
  uint32_t IdentFonction;
  uint8_t EMail[51];
  uint8_t TelephoneFixe[21];
  uint8_t TelephonePortableIndicatif[21];
  uint8_t TelephonePortableNumero[21];
  Boolean SMSAutorise;
  uint8_t Bourrage;
  uint32_t IdentEntreprise;
  Boolean DestinataireCourrier;
  Boolean DestinataireBulletin;
  Boolean EmailAutorise;
  uint8_t MotDePasse[16];
  Boolean MasquerMDP;
  uint8_t Login[36];
  uint8_t NumeroFax[24];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMaitreDeStageVLMAvant12_0_0) == 579 &&
              offsetof(TypeNetMaitreDeStageVLMAvant12_0_0, EMail) == 116 &&
              offsetof(TypeNetMaitreDeStageVLMAvant12_0_0, SMSAutorise) == 364 &&
              offsetof(TypeNetMaitreDeStageVLMAvant12_0_0, MotDePasse) == 372 &&
              offsetof(TypeNetMaitreDeStageVLMAvant12_0_0, NumeroFax) == 537);
static_assert(sizeof(TypeNetMaitreDeStageVLMAvant11_0_0) == 260 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, Prenoms) == 25 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, IdentCivilite) == 52 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, EMail) == 60 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, TelephoneFixe) == 111 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, TelephonePortableIndicatif) == 132 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, TelephonePortableNumero) == 153 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, SMSAutorise) == 174 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, IdentEntreprise) == 176 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, MotDePasse) == 183 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, MasquerMDP) == 199 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, Login) == 200 &&
              offsetof(TypeNetMaitreDeStageVLMAvant11_0_0, NumeroFax) == 236);
MK_TYPEINFO_RECORD(TypeNetMaitreDeStageVLMAvant12_0_0,
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, Prenoms, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, EMail, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, TelephoneFixe, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, TelephonePortableIndicatif,
                            &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, TelephonePortableNumero, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, IdentEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, DestinataireCourrier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, EmailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, LoginCAS, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant12_0_0, NumeroFax, &TypeInfo_TypeChaineCourte20));
MK_TYPEINFO_RECORD(TypeNetMaitreDeStageVLMAvant11_0_0,
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, Nom, &TypeInfo_Octets21),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, Prenoms, &TypeInfo_Octets27),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, EMail, &TypeInfo_Octets51),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, TelephoneFixe,
                            &TypeInfo_Octets21),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, TelephonePortableIndicatif,
                            &TypeInfo_Octets21),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, TelephonePortableNumero,
                            &TypeInfo_Octets21),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, Bourrage, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, IdentEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, DestinataireCourrier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, EmailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, MotDePasse, &TypeInfo_Octets16),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, Login, &TypeInfo_Octets36),
                   MK_CHAMP(TypeNetMaitreDeStageVLMAvant11_0_0, NumeroFax, &TypeInfo_Octets24));

// Own and workspace authenticators and the company required; CAS login,
// civility, contact row and function optional. A row read or created is
// extracted; a modification keeps the flag the row had.
class TNetMaitreDeStage
    : public TNetXiTrvType<TypeMaitreDeStage, TypeNetMaitreDeStage, &TypeInfo_TypeNetMaitreDeStage> {
  MK_CLASSE(TNetMaitreDeStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMaitreDeStage& ANet, TypeMaitreDeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMaitreDeStage& AArticle, TypeNetMaitreDeStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The contact row and the three authenticators created from the row.
class TNetMaitreDeStageVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeMaitreDeStage, TypeNetMaitreDeStageVLMAvantTarvik,
                                 &TypeInfo_TypeNetMaitreDeStageVLMAvantTarvik> {
  MK_CLASSE(TNetMaitreDeStageVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaitreDeStageVLMAvantTarvik& ANet, TypeMaitreDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From short strings; a civility with an empty name is none; the function
// through "FonctionVlmAvantTarvik"; letters sent, SMS allowed.
class TNetMaitreDeStageVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeMaitreDeStage, TypeNetMaitreDeStageVLMAvant12_0_0,
                                 &TypeInfo_TypeNetMaitreDeStageVLMAvant12_0_0> {
  MK_CLASSE(TNetMaitreDeStageVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaitreDeStageVLMAvant12_0_0& ANet, TypeMaitreDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 12 from single-byte strings and the old scrambled fields; no
// CAS login.
class TNetMaitreDeStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMaitreDeStage, TypeNetMaitreDeStageVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMaitreDeStageVLMAvant11_0_0> {
  MK_CLASSE(TNetMaitreDeStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaitreDeStageVLMAvant11_0_0& ANet, TypeMaitreDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurMaitreDeStage {
 public:
  // ".MDS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
