#pragma once
// The import of the competence reference of the common base: the file
// "competences.xml" beside the program lists the levels, the competence
// pillars, their links to the levels, the elements of a pillar at a level,
// the competences of an element and their sub-items. The importer creates or
// updates the matching rows of a school base, always through the base's
// services (never the tables directly), so that a user's rules apply.
//
// One importer serves the whole process (TImportateurCompetenceFactrory):
// the default-row managers of a new base, the post-read pass of a base of
// another version (registered as "XMLCompetences"), the old grades formats of
// the pillars, and the service layer's reload of one pillar.
//
// Ownership: the factory owns its importer until a converter dictionary takes
// it (ConfierAuDictionnaire); an importer that goes tells the factory, which
// then forgets it. Main thread only; nothing is locked.
#include <cstdint>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/TypeEnsemble.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"

class TBaseXiTrv;
class TImportateurCompetences;

namespace ImportateurCompetences {
// The name of the reference file, in the program's folder.
inline constexpr char16_t cFichierCompetences[] = u"competences.xml";
// The origin of a pillar from its code (exact): "LVE-A2", "LANGFRANC",
// "MATH", "INFCOM" (and the two former computer-skills pillars "B2I Collège"
// and "B2I Lycée"), "HUMAN", "CIVIQ", "AUTOINI", "CSCT"; any other code is a
// user's pillar.
TypeOrigineCreationPilier OrigineCreationDeCode(const Chaine& ACode);
// The code is none of the common base's pillars (the seven of today and the
// two former computer-skills ones).
bool EstHorsSocle(const Chaine& ACode);
}  // namespace ImportateurCompetences

// Told when an importer goes, with the importer.
using TNotificationDestructionImportateur = void (*)(TImportateurCompetences* ASender);

class TImportateurCompetences : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TImportateurCompetences);

 public:
  // Loads the whole document of AFichier: EFileNotFoundException (the path)
  // when there is no such file, the XML layer's errors when it does not
  // parse. An owned object (freed by its owner).
  TImportateurCompetences(TBaseXiTrv* ABaseXiTrv, bool AOlderOrdreWins, const Chaine& AFichier, bool ASupprimer);
  ~TImportateurCompetences() override;

  // Full import to the depth (0 pillars and level links, 1 elements too,
  // 2 competences too, 3 sub-items too); with ASupprimer, ends with the purge.
  // The number of pillar elements of the document.
  int32_t Importer(int32_t AProfondeur, bool ASupprimer);
  // Only the pillar elements of that code (exact), with their levels' links.
  void ImporterPilier(const Chaine& ACode, int32_t AProfondeur);
  void ImporterPaliers();
  // Deletes what the last import did not meet (see the unit's algorithms).
  void SupprimerNonImportes();
  // Importer(3, purge flag) once the base of another version is read.
  void TraiterPostLecture() override;

  TBaseXiTrv* GetBaseXiTrv() const { return FBaseXiTrv; }
  void SetAncienOrdreGagne(bool AValeur) { FAncienOrdreGagne = AValeur; }
  void SetImportSocleComm(bool AValeur) { FImportSocleComm = AValeur; }
  bool GetImportSocleComm() const { return FImportSocleComm; }
  void SetSurDestruction(TNotificationDestructionImportateur AValeur) { FSurDestruction = AValeur; }
  // A converter dictionary now owns the importer: the factory will never
  // free it.
  void ConfierAuDictionnaire() { FConfieAuDictionnaire = true; }
  bool ConfieAuDictionnaire() const { return FConfieAuDictionnaire; }

  const TypeEnsembleCardinal& PaliersImportes() const { return FPaliersImportes; }
  const TypeEnsembleCardinal& PiliersImportes() const { return FPiliersImportes; }
  const TypeEnsembleCardinal& RelationsImportees() const { return FRelationsImportees; }
  const TypeEnsembleCardinal& ElementsImportes() const { return FElementsImportes; }
  const TypeEnsembleCardinal& CompetencesImportees() const { return FCompetencesImportees; }
  const TypeEnsembleCardinal& SousItemsImportes() const { return FSousItemsImportes; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void ImporterListePiliers(const std::vector<TNoeudXml>& ANoeuds, int32_t AProfondeur, const Chaine* AFiltre);
  void ImporterElements(const TNoeudXml& ANoeudRelation, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                        uint32_t ANumeroRelation, int32_t AProfondeur, bool AReference);
  void ImporterCompetences(const TNoeudXml& ANoeudElement, uint32_t ANumeroElement, uint32_t ANumeroRelation,
                           int32_t AProfondeur, bool AReference);
  void ImporterSousItems(const TNoeudXml& ANoeudCompetence, uint32_t ANumeroCompetence, bool AReference);

  TNotificationDestructionImportateur FSurDestruction = nullptr;
  bool FAncienOrdreGagne;
  bool FSupprimer;
  bool FImportSocleComm = false;
  TBaseXiTrv* FBaseXiTrv;  // not owned
  TDocumentXml FDocument;
  TypeEnsembleCardinal FPaliersImportes;
  TypeEnsembleCardinal FPiliersImportes;
  TypeEnsembleCardinal FRelationsImportees;
  TypeEnsembleCardinal FElementsImportes;
  TypeEnsembleCardinal FCompetencesImportees;
  TypeEnsembleCardinal FSousItemsImportes;
  bool FConfieAuDictionnaire = false;
};

// The process-wide importer.
class TImportateurCompetenceFactrory : public TClasseFinalisable {
  MK_CLASSE(TImportateurCompetenceFactrory);

 public:
  // The importer of ABaseXiTrv: the one already made for that base, else a
  // new one over "competences.xml" in the program's folder (purge flag set),
  // an importer of another base being let go first. Takes the two flags.
  // EFileNotFoundException when the file is missing.
  static TImportateurCompetences* GetImportateurCompetence(TBaseXiTrv* ABaseXiTrv, bool AOlderOrdreWins,
                                                           bool AImportSocleComm);
  // Forgets the importer when it is ASender.
  static void ResetFImportateur(TImportateurCompetences* ASender);
  // The importer of the moment, nil when none.
  static TImportateurCompetences* Importateur();
  // Frees the importer the factory still owns.
  static void Finaliser();
  // The folder where a new importer looks for "competences.xml"; empty (the
  // default): the program's folder. Lets test programs that run side by
  // side each read a file of their own.
  static void FixerDossierReferentiel(const Chaine& ADossier);
};

// A new base's competence reference: when the pillars table is empty, the
// levels and then the whole reference (to the sub-items, without purge).
// Failures are swallowed (a manager never raises).
class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxBaseCompetence);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

// A new base's levels: when the levels table is empty, the levels of the
// reference.
class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPalier);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};
