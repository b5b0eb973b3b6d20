#pragma once
// Stored form of the companies that take pupils on internships
// (ENTREPRISE, file ".ETR"). The current record is written field by field.
// The older records (below 20, 12 and 11; the thresholds 12 and 20 hold for
// every product) kept the address and telephones inside the row: reading
// them creates the contact row through the contact service, the town
// resolved by the "VilleDepartementAvantTarvik" converter. They are read
// only. Layouts: storage/internships/format-entreprises.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_Entreprise.h"

class TNetBase;

// Current record, 81 bytes as stored (each text counts 4).
struct TypeNetEntreprise {
  uint32_t Ident;
  uint32_t IdentCoordonnees;
  Chaine Raisonsociale;
  uint32_t IdentDomaineProfessionnel;
  uint32_t IdentCiviliteResponsable;
  Chaine NomResponsable;
  Chaine PrenomResponsable;
  uint32_t IdentFonctionResponsable;
  Chaine TelephoneFixeResponsable;
  Chaine FaxResponsable;
  Chaine EmailResponsable;
  Chaine Commentaire;
  Chaine NoSIRET;
  Chaine NoURSSAF;
  Chaine NoAPE;
  uint32_t IdentCompagnieAssurance;
  Chaine PoliceAssurance;
  Boolean Hebergement;
  Chaine NumeroMobileReponsable;
  Chaine IndicatifMobileResponsable;
  uint32_t IdentSiegeSocial;
};
MK_TYPEINFO_RECORD(TypeNetEntreprise, MK_CHAMP(TypeNetEntreprise, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntreprise, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntreprise, Raisonsociale, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, IdentDomaineProfessionnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntreprise, IdentCiviliteResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntreprise, NomResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, PrenomResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, IdentFonctionResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntreprise, TelephoneFixeResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, FaxResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, EmailResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, NoSIRET, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, NoURSSAF, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, NoAPE, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, IdentCompagnieAssurance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntreprise, PoliceAssurance, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, Hebergement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEntreprise, NumeroMobileReponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, IndicatifMobileResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntreprise, IdentSiegeSocial, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEntreprise) == 81);

// Every product below 20 (from 12), 88 bytes as stored.
struct TypeNetEntrepriseVLMAvantTarvik {
  uint32_t Ident;
  Chaine Raisonsociale;
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  Chaine Ville;
  uint32_t IdentPays;
  Chaine TelephoneFixe;
  Chaine NumeroFax;
  uint32_t IdentDomaineProfessionnel;
  uint32_t IdentCiviliteResponsable;
  Chaine NomResponsable;
  Chaine PrenomResponsable;
  uint32_t IdentFonctionResponsable;
  Chaine TelephoneFixeResponsable;
  Chaine NumeroFaxResponsable;
  Chaine EmailResponsable;
  Chaine Commentaire;
  Chaine NoSIRET;
  Chaine NoURSSAF;
};
MK_TYPEINFO_RECORD(TypeNetEntrepriseVLMAvantTarvik, MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Raisonsociale, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Adresse1, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Adresse2, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Adresse3, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Adresse4, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, CodePostal, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Ville, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, TelephoneFixe, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, NumeroFax, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, IdentDomaineProfessionnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, IdentCiviliteResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, NomResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, PrenomResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, IdentFonctionResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, TelephoneFixeResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, NumeroFaxResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, EmailResponsable, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, NoSIRET, &TypeInfo_String),
                   MK_CHAMP(TypeNetEntrepriseVLMAvantTarvik, NoURSSAF, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEntrepriseVLMAvantTarvik) == 88);

#pragma pack(push, 1)
// Every product below 12, 746 bytes.
struct TypeNetEntrepriseVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte50 Raisonsociale;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte10 CodePostal;
  TypeChaineCourte32 Ville;
  uint32_t IdentPays;
  TypeChaineCourte20 TelephoneFixe;
  TypeChaineCourte20 NumeroFax;
  uint32_t IdentDomaineProfessionnel;
  uint32_t IdentCiviliteResponsable;
  TypeChaineCourte25 NomResponsable;
  TypeChaineCourte25 PrenomResponsable;
  uint32_t IdentFonctionResponsable;
  TypeChaineCourte20 TelephoneFixeResponsable;
  TypeChaineCourte20 NumeroFaxResponsable;
};
// Grades product below 11 (read raw), 300 bytes. The single-byte strings
// hold a length byte and the characters; their widths include the padding
// up to the next field.
struct TypeNetEntrepriseVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Raisonsociale[51];
  uint8_t Adresse1[33];
  uint8_t Adresse2[33];
  uint8_t Adresse3[33];
  uint8_t Adresse4[33];
  uint8_t CodePostal[11];
  uint8_t Ville[34];
  uint32_t IdentPays;
  uint32_t IdentDomaineProfessionnel;
  uint32_t IdentCiviliteResponsable;
  uint8_t NomResponsable[26];
  uint8_t PrenomResponsable[26];
  uint32_t IdentFonctionResponsable;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEntrepriseVLMAvant12_0_0) == 746 &&
              offsetof(TypeNetEntrepriseVLMAvant12_0_0, IdentPays) == 458 &&
              offsetof(TypeNetEntrepriseVLMAvant12_0_0, NomResponsable) == 554 &&
              offsetof(TypeNetEntrepriseVLMAvant12_0_0, IdentFonctionResponsable) == 658);
static_assert(sizeof(TypeNetEntrepriseVLMAvant11_0_0) == 300 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, Adresse1) == 55 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, Adresse4) == 154 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, CodePostal) == 187 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, Ville) == 198 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, IdentPays) == 232 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, NomResponsable) == 244 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, PrenomResponsable) == 270 &&
              offsetof(TypeNetEntrepriseVLMAvant11_0_0, IdentFonctionResponsable) == 296);
MK_TYPEINFO_RECORD(TypeNetEntrepriseVLMAvant12_0_0, MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Raisonsociale, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, CodePostal, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, Ville, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, TelephoneFixe, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, NumeroFax, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, IdentDomaineProfessionnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, IdentCiviliteResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, NomResponsable, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, PrenomResponsable, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, IdentFonctionResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, TelephoneFixeResponsable, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant12_0_0, NumeroFaxResponsable, &TypeInfo_TypeChaineCourte20));
MK_TYPEINFO_RECORD(TypeNetEntrepriseVLMAvant11_0_0, MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Raisonsociale, &TypeInfo_Octets51),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Adresse1, &TypeInfo_Octets33),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Adresse2, &TypeInfo_Octets33),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Adresse3, &TypeInfo_Octets33),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Adresse4, &TypeInfo_Octets33),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, CodePostal, &TypeInfo_Octets11),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, Ville, &TypeInfo_Octets34),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, IdentDomaineProfessionnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, IdentCiviliteResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, NomResponsable, &TypeInfo_Octets26),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, PrenomResponsable, &TypeInfo_Octets26),
                   MK_CHAMP(TypeNetEntrepriseVLMAvant11_0_0, IdentFonctionResponsable, &TypeInfo_Cardinal));

namespace NetTableTrv_Entreprise {
// The contact row of an old company or internship master, through the
// contact service: 0 (nothing created) when every text is empty and there
// is no country; any error of the creation gives 0. The town text goes
// through the base's "VilleDepartementAvantTarvik" converter, whose absence
// from a converter dictionary raises EListError "Elément introuvable".
uint32_t CreerCoordonnees(TNetXi* ANetXi, const Chaine& AAdresse1, const Chaine& AAdresse2, const Chaine& AAdresse3,
                          const Chaine& AAdresse4, const Chaine& ACodePostal, const Chaine& AVille,
                          uint32_t ANumeroPays, const Chaine& ATelephone, const Chaine& AFax);
}  // namespace NetTableTrv_Entreprise

// Every reference optional. A row read or created is extracted; a
// modification keeps the flag the row had. The flag is not stored.
class TNetEntreprise : public TNetXiTrvType<TypeEntreprise, TypeNetEntreprise, &TypeInfo_TypeNetEntreprise> {
  MK_CLASSE(TNetEntreprise);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEntreprise& ANet, TypeEntreprise& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEntreprise& AArticle, TypeNetEntreprise& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The address and telephones become a contact row.
class TNetEntrepriseVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEntreprise, TypeNetEntrepriseVLMAvantTarvik,
                                 &TypeInfo_TypeNetEntrepriseVLMAvantTarvik> {
  MK_CLASSE(TNetEntrepriseVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEntrepriseVLMAvantTarvik& ANet, TypeEntreprise& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 20 from short strings; a civility with an empty name is none;
// the function through the "FonctionVlmAvantTarvik" translator; always
// extracted.
class TNetEntrepriseVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeEntreprise, TypeNetEntrepriseVLMAvant12_0_0,
                                 &TypeInfo_TypeNetEntrepriseVLMAvant12_0_0> {
  MK_CLASSE(TNetEntrepriseVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEntrepriseVLMAvant12_0_0& ANet, TypeEntreprise& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 12 from single-byte strings, with no telephone or fax.
class TNetEntrepriseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEntreprise, TypeNetEntrepriseVLMAvant11_0_0,
                                 &TypeInfo_TypeNetEntrepriseVLMAvant11_0_0> {
  MK_CLASSE(TNetEntrepriseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEntrepriseVLMAvant11_0_0& ANet, TypeEntreprise& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurEntreprise {
 public:
  // ".ETR", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
