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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

class TNetBase;

// Current record, 42 bytes as stored (each text counts 4). The two flags,
// and the company and the function, are stored in the other order than in
// memory.
#define MK_CHAMPS_TypeNetMaitreDeStage(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                      \
  CHAMP(Chaine, Prenoms, &TypeInfo_String, Copie)                  \
  CHAMP(Boolean, DestinataireLettre, &TypeInfo_Boolean, Copie)     \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Copie)   \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentFonctionEntreprise, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMaitreDeStage, 42);

// Grades product below 20 (from 12), 213 bytes as stored. The mobile is
// its two texts, dialling code then number.
#define MK_CHAMPS_TypeNetMaitreDeStageVLMAvantTarvik(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                             \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                   \
  CHAMP(Chaine, Prenoms, &TypeInfo_String, Copie)                               \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentFonctionEntreprise, &TypeInfo_Cardinal, Main)            \
  CHAMP(Chaine, EMail, &TypeInfo_String, Main)                                  \
  CHAMP(Chaine, TelephoneFixe, &TypeInfo_String, Main)                          \
  CHAMP(Chaine, TelephonePortableIndicatif, &TypeInfo_String, Main)             \
  CHAMP(Chaine, TelephonePortableNumero, &TypeInfo_String, Main)                \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                          \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Boolean, DestinataireCourrier, &TypeInfo_Boolean, Main)                 \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                        \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main) \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                           \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Main)             \
  CHAMP(Chaine, NumeroFax, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMaitreDeStageVLMAvantTarvik, 213);

// Grades product below 12, 579 bytes.
#define MK_CHAMPS_TypeNetMaitreDeStageVLMAvant12_0_0(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(TypeChaineCourte25, Nom, &TypeInfo_TypeChaineCourte25, Main)                        \
  CHAMP(TypeChaineCourte25, Prenoms, &TypeInfo_TypeChaineCourte25, Main)                    \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TypeChaineCourte60, EMail, &TypeInfo_TypeChaineCourte60, Main)                      \
  CHAMP(TypeChaineCourte20, TelephoneFixe, &TypeInfo_TypeChaineCourte20, Main)              \
  CHAMP(TypeChaineCourte20, TelephonePortableIndicatif, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(TypeChaineCourte20, TelephonePortableNumero, &TypeInfo_TypeChaineCourte20, Main)    \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                      \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)                                \
  CHAMP(Boolean, DestinataireCourrier, &TypeInfo_Boolean, Main)                             \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Main)                             \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                                    \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main)             \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                       \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                            \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Main)                         \
  CHAMP(TypeChaineCourte20, NumeroFax, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMaitreDeStageVLMAvant12_0_0, 579);
// Grades product below 11 (read raw), 260 bytes. The single-byte strings
// hold a length byte and the characters; the old scrambled password and
// login are single-byte fields of 16 and 36 bytes.
#define MK_CHAMPS_TypeNetMaitreDeStageVLMAvant11_0_0(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint8_t[21], Nom, &TypeInfo_Octets21, Main)                        \
  CHAMP(uint8_t[27], Prenoms, &TypeInfo_Octets27, Main)                    \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint8_t[51], EMail, &TypeInfo_Octets51, Main)                      \
  CHAMP(uint8_t[21], TelephoneFixe, &TypeInfo_Octets21, Main)              \
  CHAMP(uint8_t[21], TelephonePortableIndicatif, &TypeInfo_Octets21, Main) \
  CHAMP(uint8_t[21], TelephonePortableNumero, &TypeInfo_Octets21, Main)    \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                     \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)                         \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)               \
  CHAMP(Boolean, DestinataireCourrier, &TypeInfo_Boolean, Main)            \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Main)            \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                   \
  CHAMP(uint8_t[16], MotDePasse, &TypeInfo_Octets16, Main)                 \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                      \
  CHAMP(uint8_t[36], Login, &TypeInfo_Octets36, Main)                      \
  CHAMP(uint8_t[24], NumeroFax, &TypeInfo_Octets24, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMaitreDeStageVLMAvant11_0_0, 260);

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
