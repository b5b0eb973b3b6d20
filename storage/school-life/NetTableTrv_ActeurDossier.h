#pragma once
// Stored form of the actors of incident files (ACTEURDOSSIER, file ".ADO").
// The current record is written field by field, the origin as a 32-bit
// value; the grades product below 12 (wide short string) and below 11
// (single-byte short string) stored the name only, and the origin of a
// built-in actor is then recognised from its name. A base whose table is
// still empty once read receives the three built-in actors.
// Layouts and examples: storage/school-life/format-infirmerie-personnel-previsionnel.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetActeurDossier(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetActeurDossier, 12);

// Grades product from 11 to below 12, 86 bytes.
#define MK_CHAMPS_TypeNetActeurDossierVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(TypeChaineCourte40, Nom, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetActeurDossierVLMAvant12_0_0, 86);
// Grades product below 11, 48 bytes.
#define MK_CHAMPS_TypeNetActeurDossierVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(TypeChaineCourteNAnsi<43>, Nom, &TypeInfo_ChaineCourteAnsiStockee43, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetActeurDossierVLMAvant11_0_0, 48);

namespace NetTableTrv_ActeurDossier {
// The origin of an actor stored without one: its name, trimmed of blanks
// and control characters, compared without regard to case with "L'élève",
// "Un professeur" and "Un autre élève" (the French texts, whatever the
// translation); OCAD_Utilisateur when none matches.
TypeOrigineCreationActeurDossier OrigineCreationDeNom(const Chaine& ANom);
}  // namespace NetTableTrv_ActeurDossier

// An origin beyond the known ones is reported and read as OCAD_Utilisateur.
class TNetActeurDossier
    : public TNetXiTrvType<TypeActeurDossier, TypeNetActeurDossier, &TypeInfo_TypeNetActeurDossier> {
  MK_CLASSE(TNetActeurDossier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetActeurDossier& ANet, TypeActeurDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeActeurDossier& AArticle, TypeNetActeurDossier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetActeurDossierVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeActeurDossier, TypeNetActeurDossierVLMAvant12_0_0,
                                 &TypeInfo_TypeNetActeurDossierVLMAvant12_0_0> {
  MK_CLASSE(TNetActeurDossierVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActeurDossierVLMAvant12_0_0& ANet, TypeActeurDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetActeurDossierVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeActeurDossier, TypeNetActeurDossierVLMAvant11_0_0,
                                 &TypeInfo_TypeNetActeurDossierVLMAvant11_0_0> {
  MK_CLASSE(TNetActeurDossierVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActeurDossierVLMAvant11_0_0& ANet, TypeActeurDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The three built-in actors (the pupil, a teacher, another pupil, as
// translated), put in place through the actors' service when the table
// holds no row at all once read: a row of that origin is kept, a row of
// that name is given the origin, else the actor is created. Service
// failures are swallowed per actor.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxActeurDossier);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurActeurDossier {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, in every version of the others; the grades product below 11
  // and below 12 reads its older records. Declares the default-row manager
  // whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
