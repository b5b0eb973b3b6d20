#pragma once
// TParametresTachesAuto: the automatic tasks of the suite (stored group
// "PTA"): exports to the grades product and to the digital workspace,
// backups and archives of the timetabling product and of this product, the
// automatic reading of generated timetables and the export of identifiers to
// a CAS partner. Most tasks exist twice: the copy of the client/server
// settings (ASurParametresClientServeur True) and the local copy.
//
// Every setter is an operation of the block; the operations of this
// product's own archives and backups (5 and 6) are recorded with the flag
// set whatever the recording switch says, and are refused silently when the
// program option sauvegardeserveur.changementinterdit is on and the base is
// loaded. ExecuterOperation replays what a peer recorded
// (format-operations-propriete-site-taches.md). Owned by the school base
// object; main thread only.
#include <array>
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "tables/settings/Type_ParametresLectureAutoQeL.h"
#include "tables/settings/Type_TachesAuto.h"

// An automatic export to the grades product.
struct TypeParametresExportationAuto {
  Boolean Activer;
  TypeModificationsExportAutoJV TypeModif;
  Boolean ExportOnSave;
  Boolean ExportPourTousEtabs;
  uint32_t HeureExport = 0;  // minutes after midnight
  Boolean HeureFixe;
  double PeriodeExport = 0;  // days
};

// An automatic export to the digital workspace: the same, and the partner.
struct TypeParametresExportationSocleEnt : TypeParametresExportationAuto {
  TypeSocleEntPartenaire SocleEntPartenaire = TSEP_Aucun;
};

class TParametresTachesAuto : public TParametresBase {
  MK_CLASSE(TParametresTachesAuto);

 public:
  static constexpr uint32_t cOperationExportationViraMel = 0;
  static constexpr uint32_t cOperationSauvegardeQEL = 1;
  static constexpr uint32_t cOperationSauvegardeCompteur = 3;
  static constexpr uint32_t cOperationArchivageQEL = 4;
  static constexpr uint32_t cOperationArchivageViramel = 5;
  static constexpr uint32_t cOperationSauvegardeViramel = 6;
  static constexpr uint32_t cOperationExportationSocleEnt = 7;
  static constexpr uint32_t cOperationParametresLectureAutoQeL = 8;
  static constexpr uint32_t cOperationInfoExportCasIdProduit = 9;

  // The defaults of the data model for every copy, the CAS export cleared;
  // the archives and backups of this product wait for the reset, which
  // needs the stored group.
  TParametresTachesAuto();

  // Every copy of the exports and of the timetabling product's tasks to its
  // defaults (no operation); this product's archives (active, 08:00, 15
  // archives, the archive directory, next at 08:00 today) and backups
  // (active, every 24, the backup directory) through their setters; the
  // timetable reading to its defaults, reading from the base file's folder.
  // The CAS export stays.
  void Initialiser() override;
  // Operations 0, 1, 3 to 9; other numbers are ignored. "CS" of 0, 1, 4
  // and 7 and the values of 3 are needed ("Nom de paramètres inconnu").
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Records "CS" and the changed members, when a member changed, unless
  // recording is off; publishes "PEXPORTJV" with the CS value.
  void SetExportationViraMel(bool ASurParametresClientServeur, const TypeParametresExportationAuto& AExport);
  // The same, with "JV" (the partner); publishes "PSEEXPORT".
  void SetExportationSocleEnt(bool ASurParametresClientServeur, const TypeParametresExportationSocleEnt& AExport);
  // Publishes "PSAUVEGARDEQEL".
  void SetSauvegardeQEL(bool ASurParametresClientServeur, const TypeParametresSauvegarde& ASauvegarde);
  // "CS" and "CD", when the counter of that copy changed; publishes
  // "PCPTRSAUVEGARDEQEL".
  void SetSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteur);
  // Publishes "PARCHIVAGEQEL".
  void SetArchivageQEL(bool ASurParametresClientServeur, const TypeArchivageAutomatiqueQEL& AArchivage);
  // Recorded with the flag set whenever a member changed; publishes
  // "PARCHIVAGEJV"; copied into the local copy unless the base is loaded.
  void SetArchivageViramel(const TypeParametresArchivageViramel& AArchivage);
  // The same for the backups; publishes "PSAUVEGARDEJV".
  void SetSauvegardeViramel(const TypeParametresSauvegarde& ASauvegarde);
  // Records the changed members unless recording is off; no publication.
  void SetParametresLectureAutoQeL(const TypeParametresLectureAutoQeL& AParametres);
  void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo);

  // The defaults of an export copy, as a new block and the reset give them:
  // inactive, the three kinds of change, at 08:00 fixed, every day; the
  // workspace export with no partner.
  static TypeParametresExportationAuto ExportationViraMelParDefaut();
  static TypeParametresExportationSocleEnt ExportationSocleEntParDefaut();

  // This product's archives as the reset sets them; with ATenirCompteHeure
  // and today's 08:00 already past, the next archiving is tomorrow 08:00.
  void InitialiserArchivageViramel(bool ATenirCompteHeure);

  // The default directories: the one the program's directory registry
  // keeps under "ARCHIVAGE" or "SAUVEGARDE", else the base file's folder,
  // joined with "Archives_" or "Sauvegardes_" and the base file's name
  // without extension; empty when neither is known.
  Chaine RepertoireArchivageParDefaut();
  Chaine RepertoireSauvegardeParDefaut();
  // The base file's folder, up to and including its last separator; empty
  // without a stored group.
  Chaine RepertoireFichierBase();

  // The backup (AArchives False) or archive folder of the timetabling
  // product, for the older stored forms: the running program's folder
  // followed by the folder's resource text; with ADepuisRegistre, the
  // current user's value "Chemin executable" of "Software\Morvane
  // Kelsa\QEL Serveur\" (AServeur) or "...\QEL\", then ANumeroVersion
  // ".0\Session", followed by the same text; empty when that value cannot
  // be read.
  static Chaine RepertoireProduitQEL(bool AArchives, bool ADepuisRegistre, bool AServeur, uint32_t ANumeroVersion);

  const TypeParametresExportationAuto& GetExportationViraMel(bool ASurParametresClientServeur) const {
    return FExportationViraMel[ASurParametresClientServeur];
  }
  const TypeParametresExportationSocleEnt& GetExportationSocleEnt(bool ASurParametresClientServeur) const {
    return FExportationSocleEnt[ASurParametresClientServeur];
  }
  const TypeParametresSauvegarde& GetSauvegardeQEL(bool ASurParametresClientServeur) const {
    return FSauvegardeQEL[ASurParametresClientServeur];
  }
  const TypeArchivageAutomatiqueQEL& GetArchivageQEL(bool ASurParametresClientServeur) const {
    return FArchivageQEL[ASurParametresClientServeur];
  }
  const TypeParametresArchivageViramel& GetArchivageViramel() const { return FArchivageViramel; }
  const TypeParametresArchivageViramel& GetArchivageViramelLocal() const { return FArchivageViramelLocal; }
  const TypeParametresSauvegarde& GetSauvegardeViramel() const { return FSauvegardeViramel; }
  const TypeParametresSauvegarde& GetSauvegardeViramelLocal() const { return FSauvegardeViramelLocal; }
  const TypeParametresLectureAutoQeL& GetParametresLectureAutoQeL() const { return FParametresLectureAutoQeL; }
  const TypeInfoExportCasIdProduit& GetInfoExportCasIdProduit() const { return FInfoExportCasIdProduit; }

 private:
  // The export members that differ, appended under their keys.
  void AjouterDifferencesExport(const TypeParametresExportationAuto& AAncien, const TypeParametresExportationAuto& ANouveau,
                                TTableauParametres& AValeurs, int32_t& ANombre);
  // "CS" first, then the members: recorded when at least one member
  // changed, unless recording is off.
  void EnregistrerAvecCS(uint32_t AOperation, bool ASurParametresClientServeur, TTableauParametres& AValeurs,
                         int32_t ANombre);
  // The base's stored group reports its base as loaded.
  bool EstBaseChargee();
  // Changes of this product's archives and backups are forbidden.
  bool ChangementInterdit();
  void Publier(const Chaine& ASujet, void* AValeur);
  // The defaults of the copies (no operation).
  void InitialiserCopies();

  std::array<TypeParametresExportationAuto, 2> FExportationViraMel;
  std::array<TypeParametresExportationSocleEnt, 2> FExportationSocleEnt;
  std::array<TypeParametresSauvegarde, 2> FSauvegardeQEL;
  std::array<TypeArchivageAutomatiqueQEL, 2> FArchivageQEL;
  TypeParametresArchivageViramel FArchivageViramel;
  TypeParametresArchivageViramel FArchivageViramelLocal;
  TypeParametresSauvegarde FSauvegardeViramel;
  TypeParametresSauvegarde FSauvegardeViramelLocal;
  TypeParametresLectureAutoQeL FParametresLectureAutoQeL;
  TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
  // The CS values published with the notifications of the two-copy tasks.
  Boolean FSurParametresClientServeurNotifie;
};
