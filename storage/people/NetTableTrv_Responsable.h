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
#include "storage/common/ChampsStockes.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Responsable.h"

class TNetBase;

// Current record, 62 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetResponsable(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                    \
  CHAMP(Chaine, Nom, &TypeInfo_String, Ecriture)                          \
  CHAMP(Chaine, Prenoms, &TypeInfo_String, Ecriture)                      \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Ecriture)                    \
  CHAMP(Boolean, EstDelegue, &TypeInfo_Boolean, Ecriture)                 \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Ecriture) \
  CHAMP(uint32_t, NbEnfantsACharge, &TypeInfo_Cardinal, Ecriture)         \
  CHAMP(uint32_t, NbEnfantsSecondDegre, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(uint32_t, NbEnfantsEtablissement, &TypeInfo_Cardinal, Ecriture)   \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentLiveEdu, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetResponsable, 62);

// Every product below 21, 58 bytes: the current record without IdentLiveEdu.
#define MK_CHAMPS_TypeNetResponsableAvant21(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                          \
  CHAMP(Chaine, Prenoms, &TypeInfo_String, Main)                      \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Boolean, EstDelegue, &TypeInfo_Boolean, Main)                 \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Main) \
  CHAMP(uint32_t, NbEnfantsACharge, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, NbEnfantsSecondDegre, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, NbEnfantsEtablissement, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetResponsableAvant21, 58);

// Timetable product from 16 to below 20, 62 bytes: the record below 21
// with the product's own extraction flag after IdentCivilite (not read).
#define MK_CHAMPS_TypeNetResponsableQELAvant2000(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                          \
  CHAMP(Chaine, Prenoms, &TypeInfo_String, Main)                      \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, EstExtrait, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Boolean, EstDelegue, &TypeInfo_Boolean, Main)                 \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Main) \
  CHAMP(uint32_t, NbEnfantsACharge, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, NbEnfantsSecondDegre, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, NbEnfantsEtablissement, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetResponsableQELAvant2000, 62);

// The password field of the timetable product below 16: 28 bytes, never read.
inline constexpr TTypeInfo TypeInfo_TypeNetResponsableMotDePasseAvant1600 =
    TypeInfoTableauStatique<uint8_t[28]>(u"TypeMotDePasseCrypteAvant1600", &TypeInfo_Byte, nullptr);

// The mobile number of the grades product below 12 (Indicatif, Numero: two
// TypeChaineCourte20, 84 bytes) is the pupils' one (NetTableTrv_EleveAncien.h).

// Timetable product below 16, 667 bytes.
#define MK_CHAMPS_TypeNetResponsableQELAvant1600(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                     \
  CHAMP(TypeChaineCourte20, Nom, &TypeInfo_TypeChaineCourte20, Main)                    \
  CHAMP(TypeChaineCourte25, Prenoms, &TypeInfo_TypeChaineCourte25, Main)                \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte5, CodePostal, &TypeInfo_TypeChaineCourte5, Main)               \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TypeChaineCourte50, EMail, &TypeInfo_TypeChaineCourte50, Main)                  \
  CHAMP(Boolean, SeulResponsable, &TypeInfo_Boolean, Main)                              \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Main)                         \
  CHAMP(uint8_t[28], MotDePasse, &TypeInfo_TypeNetResponsableMotDePasseAvant1600, Main) \
  CHAMP(TypeChaineCourte20, Telephone, &TypeInfo_TypeChaineCourte20, Main)              \
  CHAMP(TypeChaineCourte20, TelephonePortable, &TypeInfo_TypeChaineCourte20, Main)      \
  CHAMP(TypeChaineCourte20, AutreTelephone, &TypeInfo_TypeChaineCourte20, Main)         \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)                            \
  CHAMP(Boolean, AvecSMS, &TypeInfo_Boolean, Main)                                      \
  CHAMP(int32_t, NbEnfantsACharge, &TypeInfo_Integer, Main)                             \
  CHAMP(int32_t, NbEnfantsACharge2ndDeg, &TypeInfo_Integer, Main)                       \
  CHAMP(Boolean, EstDelegue, &TypeInfo_Boolean, Copie)                                  \
  CHAMP(Boolean, AdressePrivee, &TypeInfo_Boolean, Main)                                \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetResponsableQELAvant1600, 667);
// Grades product below 12, 1021 bytes.
#define MK_CHAMPS_TypeNetResponsableVlmAvant12(CHAMP)                                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                          \
  CHAMP(TypeChaineCourte25, Nom, &TypeInfo_TypeChaineCourte25, Main)                                         \
  CHAMP(TypeChaineCourte25, Prenoms, &TypeInfo_TypeChaineCourte25, Main)                                     \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte10, CodePostal, &TypeInfo_TypeChaineCourte10, Main)                                  \
  CHAMP(TypeChaineCourte32, Ville, &TypeInfo_TypeChaineCourte32, Main)                                       \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(TypeChaineCourte60, Email, &TypeInfo_TypeChaineCourte60, Main)                                       \
  CHAMP(Boolean, EmailModifie, &TypeInfo_Boolean, Main)                                                      \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main)                              \
  CHAMP(TypeChaineCourte20, TelephoneFixe, &TypeInfo_TypeChaineCourte20, Main)                               \
  CHAMP(Boolean, PortableModifie, &TypeInfo_Boolean, Main)                                                   \
  CHAMP(TypeNetTelephonePortableAvant12, TelephonePortable, &TypeInfo_TypeNetTelephonePortableAvant12, Main) \
  CHAMP(TypeChaineCourte20, TelephoneBureau, &TypeInfo_TypeChaineCourte20, Main)                             \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(Boolean, EmailProfAutorise, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                                        \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                                             \
  CHAMP(TypeLoginCrypte, LoginENT, &TypeInfo_TypeLoginCrypte, Main)                                          \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Main)                                          \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentSconet, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Boolean, AdressePrivee, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(uint32_t, NbEnfantsACharge, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(uint32_t, NbEnfantsSecondDegre, &TypeInfo_Cardinal, Copie)                                           \
  CHAMP(uint32_t, NbEnfantsEtablissement, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetResponsableVlmAvant12, 1021);
static_assert(sizeof(TypeNetTelephonePortableAvant12) == 84 && offsetof(TypeNetTelephonePortableAvant12, Numero) == 42);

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
