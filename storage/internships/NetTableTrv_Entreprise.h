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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_Entreprise.h"

class TNetBase;

// Current record, 81 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEntreprise(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)          \
  CHAMP(Chaine, Raisonsociale, &TypeInfo_String, Main)                 \
  CHAMP(uint32_t, IdentDomaineProfessionnel, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCiviliteResponsable, &TypeInfo_Cardinal, Main)  \
  CHAMP(Chaine, NomResponsable, &TypeInfo_String, Copie)               \
  CHAMP(Chaine, PrenomResponsable, &TypeInfo_String, Copie)            \
  CHAMP(uint32_t, IdentFonctionResponsable, &TypeInfo_Cardinal, Main)  \
  CHAMP(Chaine, TelephoneFixeResponsable, &TypeInfo_String, Copie)     \
  CHAMP(Chaine, FaxResponsable, &TypeInfo_String, Copie)               \
  CHAMP(Chaine, EmailResponsable, &TypeInfo_String, Copie)             \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, NoSIRET, &TypeInfo_String, Copie)                      \
  CHAMP(Chaine, NoURSSAF, &TypeInfo_String, Copie)                     \
  CHAMP(Chaine, NoAPE, &TypeInfo_String, Copie)                        \
  CHAMP(uint32_t, IdentCompagnieAssurance, &TypeInfo_Cardinal, Main)   \
  CHAMP(Chaine, PoliceAssurance, &TypeInfo_String, Copie)              \
  CHAMP(Boolean, Hebergement, &TypeInfo_Boolean, Copie)                \
  CHAMP(Chaine, NumeroMobileReponsable, &TypeInfo_String, Main)        \
  CHAMP(Chaine, IndicatifMobileResponsable, &TypeInfo_String, Main)    \
  CHAMP(uint32_t, IdentSiegeSocial, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEntreprise, 81);

// Every product below 20 (from 12), 88 bytes as stored.
#define MK_CHAMPS_TypeNetEntrepriseVLMAvantTarvik(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(Chaine, Raisonsociale, &TypeInfo_String, Main)                 \
  CHAMP(Chaine, Adresse1, &TypeInfo_String, Main)                      \
  CHAMP(Chaine, Adresse2, &TypeInfo_String, Main)                      \
  CHAMP(Chaine, Adresse3, &TypeInfo_String, Main)                      \
  CHAMP(Chaine, Adresse4, &TypeInfo_String, Main)                      \
  CHAMP(Chaine, CodePostal, &TypeInfo_String, Main)                    \
  CHAMP(Chaine, Ville, &TypeInfo_String, Main)                         \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                 \
  CHAMP(Chaine, TelephoneFixe, &TypeInfo_String, Main)                 \
  CHAMP(Chaine, NumeroFax, &TypeInfo_String, Main)                     \
  CHAMP(uint32_t, IdentDomaineProfessionnel, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCiviliteResponsable, &TypeInfo_Cardinal, Main)  \
  CHAMP(Chaine, NomResponsable, &TypeInfo_String, Main)                \
  CHAMP(Chaine, PrenomResponsable, &TypeInfo_String, Main)             \
  CHAMP(uint32_t, IdentFonctionResponsable, &TypeInfo_Cardinal, Main)  \
  CHAMP(Chaine, TelephoneFixeResponsable, &TypeInfo_String, Main)      \
  CHAMP(Chaine, NumeroFaxResponsable, &TypeInfo_String, Main)          \
  CHAMP(Chaine, EmailResponsable, &TypeInfo_String, Copie)             \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, NoSIRET, &TypeInfo_String, Copie)                      \
  CHAMP(Chaine, NoURSSAF, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEntrepriseVLMAvantTarvik, 88);

// Every product below 12, 746 bytes.
#define MK_CHAMPS_TypeNetEntrepriseVLMAvant12_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(TypeChaineCourte50, Raisonsociale, &TypeInfo_TypeChaineCourte50, Main)            \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                 \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                 \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                 \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                 \
  CHAMP(TypeChaineCourte10, CodePostal, &TypeInfo_TypeChaineCourte10, Main)               \
  CHAMP(TypeChaineCourte32, Ville, &TypeInfo_TypeChaineCourte32, Main)                    \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeChaineCourte20, TelephoneFixe, &TypeInfo_TypeChaineCourte20, Main)            \
  CHAMP(TypeChaineCourte20, NumeroFax, &TypeInfo_TypeChaineCourte20, Main)                \
  CHAMP(uint32_t, IdentDomaineProfessionnel, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentCiviliteResponsable, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TypeChaineCourte25, NomResponsable, &TypeInfo_TypeChaineCourte25, Main)           \
  CHAMP(TypeChaineCourte25, PrenomResponsable, &TypeInfo_TypeChaineCourte25, Main)        \
  CHAMP(uint32_t, IdentFonctionResponsable, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TypeChaineCourte20, TelephoneFixeResponsable, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(TypeChaineCourte20, NumeroFaxResponsable, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEntrepriseVLMAvant12_0_0, 746);
// Grades product below 11 (read raw), 300 bytes. The single-byte strings
// hold a length byte and the characters; their widths include the padding
// up to the next field.
#define MK_CHAMPS_TypeNetEntrepriseVLMAvant11_0_0(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint8_t[51], Raisonsociale, &TypeInfo_Octets51, Main)          \
  CHAMP(uint8_t[33], Adresse1, &TypeInfo_Octets33, Main)               \
  CHAMP(uint8_t[33], Adresse2, &TypeInfo_Octets33, Main)               \
  CHAMP(uint8_t[33], Adresse3, &TypeInfo_Octets33, Main)               \
  CHAMP(uint8_t[33], Adresse4, &TypeInfo_Octets33, Main)               \
  CHAMP(uint8_t[11], CodePostal, &TypeInfo_Octets11, Main)             \
  CHAMP(uint8_t[34], Ville, &TypeInfo_Octets34, Main)                  \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentDomaineProfessionnel, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCiviliteResponsable, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint8_t[26], NomResponsable, &TypeInfo_Octets26, Main)         \
  CHAMP(uint8_t[26], PrenomResponsable, &TypeInfo_Octets26, Main)      \
  CHAMP(uint32_t, IdentFonctionResponsable, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEntrepriseVLMAvant11_0_0, 300);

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
