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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
struct TypeNetActeurDossier {
  uint32_t Ident;
  uint32_t OrigineCreation;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeNetActeurDossier, MK_CHAMP(TypeNetActeurDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeurDossier, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeurDossier, Nom, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetActeurDossier) == 12);

#pragma pack(push, 1)
// Grades product from 11 to below 12, 86 bytes.
struct TypeNetActeurDossierVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte40 Nom;
};
// Grades product below 11, 48 bytes.
struct TypeNetActeurDossierVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<43> Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetActeurDossierVLMAvant12_0_0) == 86 &&
              offsetof(TypeNetActeurDossierVLMAvant12_0_0, Nom) == 4);
static_assert(sizeof(TypeNetActeurDossierVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetActeurDossierVLMAvant11_0_0, Nom) == 4);
MK_TYPEINFO_RECORD(TypeNetActeurDossierVLMAvant12_0_0,
                   MK_CHAMP(TypeNetActeurDossierVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeurDossierVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte40));
MK_TYPEINFO_RECORD(TypeNetActeurDossierVLMAvant11_0_0,
                   MK_CHAMP(TypeNetActeurDossierVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeurDossierVLMAvant11_0_0, Nom, &TypeInfo_ChaineCourteAnsiStockee43));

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
