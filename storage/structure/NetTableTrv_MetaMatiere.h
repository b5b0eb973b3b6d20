#pragma once
// Stored form of the meta-subjects (METAMATIERE, file ".MTM"). The current
// record is written field by field; the timetable product below 20 and the
// grades product below 20 kept older records, read only: the grades
// product below 12 had no origin and marked its built-in rows "Supprimable",
// the origin then being found from the label. The default-row manager adopts
// or creates the 29 built-in meta-subjects. Layouts and examples:
// storage/structure/format-matieres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_MetaMatiere.h"

class TNetBase;

// Current record, 21 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMetaMatiere(CHAMP)                                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                          \
  CHAMP(TypeOrigineCreationMetaMatiere, OrigineCreation, &TypeInfo_TypeOrigineCreationMetaMatiere, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                            \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)                                                        \
  CHAMP(int32_t, CouleurMeta, &TypeInfo_Integer, Copie) /* colour value, red in the low byte */              \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMetaMatiere, 21);

#pragma pack(push, 1)
// Grades product from 12 to below 20, 177 bytes.
#define MK_CHAMPS_TypeNetMetaMatiereVlmAvant2000(CHAMP)                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(TypeOrigineCreationMetaMatiere, OrigineCreation, &TypeInfo_TypeOrigineCreationMetaMatiere, Main) \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Copie)                                 \
  CHAMP(TypeChaineCourte50, LibelleLong, &TypeInfo_TypeChaineCourte50, Copie)                             \
  CHAMP(int32_t, CouleurMeta, &TypeInfo_Integer, Copie)                                                  \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMetaMatiereVlmAvant2000, 177);
// Timetable product below 20, 173 bytes: no pillar.
#define MK_CHAMPS_TypeNetMetaMatiereQELAvant20_0_0(CHAMP)                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(TypeOrigineCreationMetaMatiere, OrigineCreation, &TypeInfo_TypeOrigineCreationMetaMatiere, Main) \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Copie)                                 \
  CHAMP(TypeChaineCourte50, LibelleLong, &TypeInfo_TypeChaineCourte50, Copie)                             \
  CHAMP(int32_t, CouleurMeta, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMetaMatiereQELAvant20_0_0, 173);
// Grades product from 11 to below 12, 173 bytes: no origin, no pillar.
#define MK_CHAMPS_TypeNetMetaMatiereVLMAvant12_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Copie)     \
  CHAMP(TypeChaineCourte50, LibelleLong, &TypeInfo_TypeChaineCourte50, Copie) \
  CHAMP(Boolean, Supprimable, &TypeInfo_Boolean, Main)                       \
  CHAMP(int32_t, CouleurMeta, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMetaMatiereVLMAvant12_0_0, 173);
#pragma pack(pop)
// Grades product below 11 (aligned record read raw), 92 bytes: an
// alignment byte before the colour.
#define MK_CHAMPS_TypeNetMetaMatiereVLMAvant11_0_0(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(TypeChaineCourte30Ansi, Libelle, &TypeInfo_TypeChaineCourte30Ansi, Copie)     \
  CHAMP(TypeChaineCourte50Ansi, LibelleLong, &TypeInfo_TypeChaineCourte50Ansi, Copie) \
  CHAMP(Boolean, Supprimable, &TypeInfo_Boolean, Main)                                \
  CHAMP(int32_t, CouleurMeta, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetMetaMatiereVLMAvant11_0_0, 92);
// The teachers' grade book below 11 (aligned record read raw), 100 bytes:
// the same, then the display order and flag, and three alignment bytes.
#define MK_CHAMPS_TypeNetMetaMatiereTessarinVLMAvant11_0_0(CHAMP) \
  MK_CHAMPS_TypeNetMetaMatiereVLMAvant11_0_0(CHAMP)               \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Copie)               \
  CHAMP(Boolean, EstAffichee, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetMetaMatiereTessarinVLMAvant11_0_0, 100);

// The built-in meta-subjects, in the order the default-row manager walks
// them; the older records recognise them by these fixed labels.
struct TypeMetaMatierePredefinie {
  TypeOrigineCreationMetaMatiere Origine;
  const char16_t* LibelleFixe;
  const TResourceString* Libelle;
  const TResourceString* LibelleLong;
  const char16_t* CodePilier;
};
namespace NetTableTrv_MetaMatiere {
inline constexpr int32_t cNbMetaMatieresPredefinies = 29;
extern const TypeMetaMatierePredefinie cMetaMatieresPredefinies[cNbMetaMatieresPredefinies];
// The origin of a record of the grades product below 12: OCMM_Utilisateur
// when it was not ASupprimable, else the first built-in meta-subject whose
// label equals ALibelle ignoring case (French rules), OCMM_Utilisateur when
// none does.
TypeOrigineCreationMetaMatiere OrigineDeLibelle(const Chaine& ALibelle, bool ASupprimable);
}  // namespace NetTableTrv_MetaMatiere

// Ordre and EstAffichee are not stored: an article keeps its own.
class TNetMetaMatiere : public TNetXiTrvType<TypeMetaMatiere, TypeNetMetaMatiere, &TypeInfo_TypeNetMetaMatiere> {
  MK_CLASSE(TNetMetaMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A stored origin beyond the enumeration is reported and read as
  // OCMM_Utilisateur; the pillar is optional.
  void ConvertirDepuisNet(const TypeNetMetaMatiere& ANet, TypeMetaMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMetaMatiere& AArticle, TypeNetMetaMatiere& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMetaMatiereVlmAvant2000
    : public TNetXiTrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereVlmAvant2000,
                                 &TypeInfo_TypeNetMetaMatiereVlmAvant2000> {
  MK_CLASSE(TNetMetaMatiereVlmAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMetaMatiereVlmAvant2000& ANet, TypeMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// NumeroPilierDeCompetence is left at 0.
class TNetMetaMatiereQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereQELAvant20_0_0,
                                 &TypeInfo_TypeNetMetaMatiereQELAvant20_0_0> {
  MK_CLASSE(TNetMetaMatiereQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMetaMatiereQELAvant20_0_0& ANet, TypeMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin from the label (NetTableTrv_MetaMatiere::OrigineDeLibelle);
// NumeroPilierDeCompetence is left at 0.
class TNetMetaMatiereVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereVLMAvant12_0_0,
                                 &TypeInfo_TypeNetMetaMatiereVLMAvant12_0_0> {
  MK_CLASSE(TNetMetaMatiereVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMetaMatiereVLMAvant12_0_0& ANet, TypeMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMetaMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMetaMatiereVLMAvant11_0_0> {
  MK_CLASSE(TNetMetaMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMetaMatiereVLMAvant11_0_0& ANet, TypeMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Also copies Ordre and EstAffichee.
class TNetMetaMatiereTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMetaMatiereTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetMetaMatiereTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMetaMatiereTessarinVLMAvant11_0_0& ANet, TypeMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Adopts each built-in meta-subject, in the order of the list: the row of
// its origin is kept as it is; otherwise the row of its label (translated)
// is given the origin, even while the server's copy is read; otherwise,
// outside that mode, the meta-subject is created through the service with
// its labels and the pillar of its code. Failures leave the row out.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMetaMatiere);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  uint32_t AdopterMetaMatiere(bool AServeur, const TypeMetaMatierePredefinie& APredefinie);
};

class TInstanciateurMetaMatiere {
 public:
  // METAMATIERE, stored from 20.0.0.0 in the integrated base, from 16.0.0.0
  // in the timetable product and in every version of the grades product.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
