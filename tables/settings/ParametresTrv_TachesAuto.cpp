#include "tables/settings/ParametresTrv_TachesAuto.h"

#include "datacore/NetParametresBase.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Duree.h"
#include "foundation/ObjRegistre.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "tables/common/I_RegistreRepertoires.h"
#include "tables/settings/OutilsParametresTrv.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresTachesAuto, TParametresBase, nullptr)

namespace {

using MethodesModif = TMethodesModificationsExportAutoJV;
using MethodesArchivage = TMethodesOptionsArchivage;
using MethodesAlertes = TMethodesEnsembleMessagesDAlerteImportAutoQel;

constexpr char16_t cSujetExportJV[] = u"PEXPORTJV";
constexpr char16_t cSujetExportSocleEnt[] = u"PSEEXPORT";
constexpr char16_t cSujetSauvegardeQEL[] = u"PSAUVEGARDEQEL";
constexpr char16_t cSujetCompteurSauvegardeQEL[] = u"PCPTRSAUVEGARDEQEL";
constexpr char16_t cSujetArchivageQEL[] = u"PARCHIVAGEQEL";
constexpr char16_t cSujetArchivageJV[] = u"PARCHIVAGEJV";
constexpr char16_t cSujetSauvegardeJV[] = u"PSAUVEGARDEJV";

// 08:00 as a fraction of a day.
// The key of one generation date of the timetable reading: one key per date,
// so that each date travels on its own.
Chaine CleDateGeneration(int32_t AIndice) { return u"DAT" + Chaine(1, char16_t(u'0' + AIndice)); }

size_t PositionDernierSeparateur(const Chaine& AChemin) { return AChemin.find_last_of(u"\\/"); }

// The name of the file without its folder and its extension.
Chaine NomSansExtension(const Chaine& AChemin) {
  const size_t separateur = PositionDernierSeparateur(AChemin);
  Chaine nom = separateur == Chaine::npos ? AChemin : AChemin.substr(separateur + 1);
  const size_t point = nom.find_last_of(u'.');
  if (point != Chaine::npos) nom.resize(point);
  return nom;
}

void AppliquerExport(TDictionnaireParametres& AParametres, TypeParametresExportationAuto& AExport) {
  AParametres.TryGetBoolean(u"AC", AExport.Activer);
  uint32_t image = 0;
  if (AParametres.TryGetCardinal(u"MO", image)) AExport.TypeModif = MethodesModif::CardinalEnEnsemble(image);
  AParametres.TryGetBoolean(u"ON", AExport.ExportOnSave);
  AParametres.TryGetBoolean(u"TE", AExport.ExportPourTousEtabs);
  AParametres.TryGetCardinal(u"HE", AExport.HeureExport);
  AParametres.TryGetBoolean(u"HF", AExport.HeureFixe);
  AParametres.TryGetReal(u"PE", AExport.PeriodeExport);
}

}  // namespace

TParametresTachesAuto::TParametresTachesAuto() { Initialiser(); }

TypeParametresExportationAuto TParametresTachesAuto::ExportationViraMelParDefaut() {
  TypeParametresExportationAuto exportation;
  exportation.Activer = false;
  exportation.TypeModif = TypeModificationsExportAutoJV{MEAJV_QEL, MEAJV_ABS, MEAJV_GAEV};
  exportation.ExportOnSave = false;
  exportation.ExportPourTousEtabs = false;
  exportation.HeureExport = 480;
  exportation.HeureFixe = true;
  exportation.PeriodeExport = 1.0;
  return exportation;
}

TypeParametresExportationSocleEnt TParametresTachesAuto::ExportationSocleEntParDefaut() {
  TypeParametresExportationSocleEnt socleEnt;
  static_cast<TypeParametresExportationAuto&>(socleEnt) = ExportationViraMelParDefaut();
  socleEnt.SocleEntPartenaire = TSEP_Aucun;
  return socleEnt;
}

void TParametresTachesAuto::InitialiserCopies() {
  const TypeParametresExportationAuto exportation = ExportationViraMelParDefaut();
  const TypeParametresExportationSocleEnt socleEnt = ExportationSocleEntParDefaut();
  TypeParametresSauvegarde sauvegarde;
  sauvegarde.SauvegardeActive = false;
  sauvegarde.FrequenceSauvegarde = 24;
  TypeArchivageAutomatiqueQEL archivage;
  archivage.Activation = false;
  archivage.OptionsArchivage = TypeOptionsArchivage{oaQuotidien};
  archivage.HeureArchivage = 780;
  archivage.NombreMax = 15;
  FExportationViraMel.fill(exportation);
  FExportationSocleEnt.fill(socleEnt);
  FSauvegardeQEL.fill(sauvegarde);
  FArchivageQEL.fill(archivage);
}

void TParametresTachesAuto::Initialiser() {
  InitialiserCopies();
  InitialiserArchivageViramel(false);
  TypeParametresSauvegarde sauvegarde;
  sauvegarde.SauvegardeActive = true;
  sauvegarde.FrequenceSauvegarde = 24;
  sauvegarde.RepertoireSauvegarde = RepertoireSauvegardeParDefaut();
  SetSauvegardeViramel(sauvegarde);
  FParametresLectureAutoQeL = TypeParametresLectureAutoQeL();
  FParametresLectureAutoQeL.IntervalleDImport = 2;
  FParametresLectureAutoQeL.RepertoireDeLecture = RepertoireFichierBase();
}

void TParametresTachesAuto::InitialiserArchivageViramel(bool ATenirCompteHeure) {
  TypeParametresArchivageViramel archivage;
  archivage.ArchivageActif = true;
  archivage.HeureArchivage = cHuitHeures;
  archivage.NombreArchives = 15;
  archivage.RepertoireArchivage = RepertoireArchivageParDefaut();
  archivage.DateProchainArchivage = Date() + cHuitHeures;
  if (ATenirCompteHeure && Now() > archivage.DateProchainArchivage) archivage.DateProchainArchivage += 1;
  archivage.AvecPhoto = false;
  archivage.AvecLettreType = false;
  archivage.AvecDocJoint = false;
  SetArchivageViramel(archivage);
}

void TParametresTachesAuto::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationExportationViraMel: {
      const bool cs = AParametres.GetBoolean(u"CS");
      TypeParametresExportationAuto exportation = FExportationViraMel[cs];
      AppliquerExport(AParametres, exportation);
      SetExportationViraMel(cs, exportation);
      break;
    }
    case cOperationExportationSocleEnt: {
      const bool cs = AParametres.GetBoolean(u"CS");
      TypeParametresExportationSocleEnt exportation = FExportationSocleEnt[cs];
      AppliquerExport(AParametres, exportation);
      uint32_t partenaire = 0;
      if (AParametres.TryGetCardinal(u"JV", partenaire))
        exportation.SocleEntPartenaire = static_cast<TypeSocleEntPartenaire>(partenaire);
      SetExportationSocleEnt(cs, exportation);
      break;
    }
    case cOperationSauvegardeQEL: {
      const bool cs = AParametres.GetBoolean(u"CS");
      TypeParametresSauvegarde sauvegarde = FSauvegardeQEL[cs];
      AParametres.TryGetBoolean(u"AC", sauvegarde.SauvegardeActive);
      AParametres.TryGetInteger(u"FR", sauvegarde.FrequenceSauvegarde);
      AParametres.TryGetChaine(u"RE", sauvegarde.RepertoireSauvegarde);
      AParametres.TryGetInteger(u"CD", sauvegarde.CompteurDerniereSauvegarde);
      AParametres.TryGetDateTime(u"DD", sauvegarde.DateDerniereSauvegarde);
      SetSauvegardeQEL(cs, sauvegarde);
      break;
    }
    case cOperationSauvegardeCompteur: {
      const int32_t compteur = AParametres.GetInteger(u"CD");
      const bool cs = AParametres.GetBoolean(u"CS");
      SetSauvegardeCompteur(cs, compteur);
      break;
    }
    case cOperationArchivageQEL: {
      const bool cs = AParametres.GetBoolean(u"CS");
      TypeArchivageAutomatiqueQEL archivage = FArchivageQEL[cs];
      AParametres.TryGetBoolean(u"AC", archivage.Activation);
      uint32_t image = 0;
      if (AParametres.TryGetCardinal(u"OA", image)) archivage.OptionsArchivage = MethodesArchivage::CardinalEnEnsemble(image);
      AParametres.TryGetCardinal(u"HA", archivage.HeureArchivage);
      AParametres.TryGetChaine(u"RE", archivage.Repertoire);
      AParametres.TryGetCardinal(u"MX", archivage.NombreMax);
      SetArchivageQEL(cs, archivage);
      break;
    }
    case cOperationArchivageViramel: {
      TypeParametresArchivageViramel archivage = FArchivageViramel;
      AParametres.TryGetBoolean(u"AAC", archivage.ArchivageActif);
      AParametres.TryGetDateTime(u"AH", archivage.HeureArchivage);
      AParametres.TryGetCardinal(u"AN", archivage.NombreArchives);
      AParametres.TryGetChaine(u"AR", archivage.RepertoireArchivage);
      AParametres.TryGetDateTime(u"ADP", archivage.DateProchainArchivage);
      AParametres.TryGetBoolean(u"AP", archivage.AvecPhoto);
      AParametres.TryGetBoolean(u"ALT", archivage.AvecLettreType);
      AParametres.TryGetBoolean(u"ADJ", archivage.AvecDocJoint);
      SetArchivageViramel(archivage);
      break;
    }
    case cOperationSauvegardeViramel: {
      TypeParametresSauvegarde sauvegarde = FSauvegardeViramel;
      AParametres.TryGetBoolean(u"SAC", sauvegarde.SauvegardeActive);
      AParametres.TryGetInteger(u"SF", sauvegarde.FrequenceSauvegarde);
      AParametres.TryGetChaine(u"SR", sauvegarde.RepertoireSauvegarde);
      AParametres.TryGetInteger(u"SDC", sauvegarde.CompteurDerniereSauvegarde);
      AParametres.TryGetDateTime(u"SDDS", sauvegarde.DateDerniereSauvegarde);
      SetSauvegardeViramel(sauvegarde);
      break;
    }
    case cOperationParametresLectureAutoQeL: {
      TypeParametresLectureAutoQeL lecture = FParametresLectureAutoQeL;
      uint32_t valeur = 0;
      if (AParametres.TryGetCardinal(u"FQA", valeur)) lecture.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(valeur);
      AParametres.TryGetDateTime(u"HIM", lecture.HeureImport);
      AParametres.TryGetCardinal(u"INT", lecture.IntervalleDImport);
      AParametres.TryGetChaine(u"REP", lecture.RepertoireDeLecture);
      for (int32_t i = 0; i < cNbDatesGenerationQeL; ++i)
        AParametres.TryGetDateTime(CleDateGeneration(i), lecture.DateGenerationQeL[i]);
      if (AParametres.TryGetCardinal(u"ALT", valeur)) lecture.MessagesDAlerte = MethodesAlertes::CardinalEnEnsemble(valeur);
      AParametres.TryGetDateTime(u"DPI", lecture.DateTimeProchainImportAutoQeL);
      if (AParametres.TryGetCardinal(u"IMP", valeur)) lecture.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(valeur);
      AParametres.TryGetBoolean(u"GAEV", lecture.IgnorerGAEV);
      SetParametresLectureAutoQeL(lecture);
      break;
    }
    case cOperationInfoExportCasIdProduit: {
      // Written in place: this operation keeps no rollback copy and is not
      // recorded again.
      TypeInfoExportCasIdProduit& info = FInfoExportCasIdProduit;
      AParametres.TryGetBoolean(u"IDPR", info.RechercheParIdProduit);
      uint32_t destinataire = 0;
      if (AParametres.TryGetCardinal(u"IDPD", destinataire))
        info.Destinataire = static_cast<TypeDestExportCasIdProduit>(destinataire);
      AParametres.TryGetChaine(u"IDPCR", info.CodeRapprochement);
      AParametres.TryGetChaine(u"IDPURL", info.UrlExport);
      AParametres.TryGetBoolean(u"IDPAUT", info.ExportAutoActif);
      break;
    }
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

// ------------------------------------------------------------ two-copy tasks

void TParametresTachesAuto::AjouterDifferencesExport(const TypeParametresExportationAuto& AAncien,
                                                     const TypeParametresExportationAuto& ANouveau,
                                                     TTableauParametres& AValeurs, int32_t& ANombre) {
  if (BooleensDifferents(AAncien.Activer, ANouveau.Activer))
    AjouterParametre(AValeurs, CreerParametreBooleen(ANouveau.Activer, u"AC"), ANombre);
  if (!(AAncien.TypeModif == ANouveau.TypeModif))
    AjouterParametre(AValeurs, CreerParametreCardinal(MethodesModif::EnsembleEnCardinal(ANouveau.TypeModif), u"MO"),
                     ANombre);
  if (BooleensDifferents(AAncien.ExportOnSave, ANouveau.ExportOnSave))
    AjouterParametre(AValeurs, CreerParametreBooleen(ANouveau.ExportOnSave, u"ON"), ANombre);
  if (BooleensDifferents(AAncien.ExportPourTousEtabs, ANouveau.ExportPourTousEtabs))
    AjouterParametre(AValeurs, CreerParametreBooleen(ANouveau.ExportPourTousEtabs, u"TE"), ANombre);
  if (AAncien.HeureExport != ANouveau.HeureExport)
    AjouterParametre(AValeurs, CreerParametreCardinal(ANouveau.HeureExport, u"HE"), ANombre);
  if (BooleensDifferents(AAncien.HeureFixe, ANouveau.HeureFixe))
    AjouterParametre(AValeurs, CreerParametreBooleen(ANouveau.HeureFixe, u"HF"), ANombre);
  // A period compares as a duration, within its tolerance.
  if (TypeDuree::EstDifferente(TypeDuree{AAncien.PeriodeExport}, TypeDuree{ANouveau.PeriodeExport}))
    AjouterParametre(AValeurs, CreerParametreReal(ANouveau.PeriodeExport, u"PE"), ANombre);
}

void TParametresTachesAuto::EnregistrerAvecCS(uint32_t AOperation, bool ASurParametresClientServeur,
                                              TTableauParametres& AValeurs, int32_t ANombre) {
  if (SansEnregistrement()) return;
  TTableauParametres valeurs;
  valeurs.SetLength(ANombre + 1);
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreBooleen(ASurParametresClientServeur, u"CS"), nombre);
  for (int32_t i = 0; i < ANombre; ++i) AjouterParametre(valeurs, AValeurs[i], nombre);
  valeurs.SetLength(nombre);
  EnregistrerOperation(AOperation, valeurs, false);
}

void TParametresTachesAuto::Publier(const Chaine& ASujet, void* AValeur) {
  if (FPublisher != nullptr) FPublisher->NotifierParametreBase(this, cNotifApresModification, ASujet, AValeur);
}

void TParametresTachesAuto::SetExportationViraMel(bool ASurParametresClientServeur,
                                                  const TypeParametresExportationAuto& AExport) {
  TypeParametresExportationAuto& copie = FExportationViraMel[ASurParametresClientServeur];
  TTableauParametres valeurs;
  valeurs.SetLength(7);
  int32_t nombre = 0;
  AjouterDifferencesExport(copie, AExport, valeurs, nombre);
  if (nombre == 0) return;
  AvantModification();
  copie = AExport;
  EnregistrerAvecCS(cOperationExportationViraMel, ASurParametresClientServeur, valeurs, nombre);
  FSurParametresClientServeurNotifie = ASurParametresClientServeur;
  Publier(cSujetExportJV, &FSurParametresClientServeurNotifie);
}

void TParametresTachesAuto::SetExportationSocleEnt(bool ASurParametresClientServeur,
                                                   const TypeParametresExportationSocleEnt& AExport) {
  TypeParametresExportationSocleEnt& copie = FExportationSocleEnt[ASurParametresClientServeur];
  TTableauParametres valeurs;
  valeurs.SetLength(8);
  int32_t nombre = 0;
  AjouterDifferencesExport(copie, AExport, valeurs, nombre);
  if (copie.SocleEntPartenaire != AExport.SocleEntPartenaire)
    AjouterParametre(valeurs, CreerParametreCardinal(AExport.SocleEntPartenaire, u"JV"), nombre);
  if (nombre == 0) return;
  AvantModification();
  copie = AExport;
  EnregistrerAvecCS(cOperationExportationSocleEnt, ASurParametresClientServeur, valeurs, nombre);
  FSurParametresClientServeurNotifie = ASurParametresClientServeur;
  Publier(cSujetExportSocleEnt, &FSurParametresClientServeurNotifie);
}

void TParametresTachesAuto::SetSauvegardeQEL(bool ASurParametresClientServeur,
                                             const TypeParametresSauvegarde& ASauvegarde) {
  TypeParametresSauvegarde& copie = FSauvegardeQEL[ASurParametresClientServeur];
  TTableauParametres valeurs;
  valeurs.SetLength(5);
  int32_t nombre = 0;
  if (BooleensDifferents(copie.SauvegardeActive, ASauvegarde.SauvegardeActive))
    AjouterParametre(valeurs, CreerParametreBooleen(ASauvegarde.SauvegardeActive, u"AC"), nombre);
  if (copie.FrequenceSauvegarde != ASauvegarde.FrequenceSauvegarde)
    AjouterParametre(valeurs, CreerParametreInteger(ASauvegarde.FrequenceSauvegarde, u"FR"), nombre);
  if (copie.RepertoireSauvegarde != ASauvegarde.RepertoireSauvegarde)
    AjouterParametre(valeurs, CreerParametreChaine(ASauvegarde.RepertoireSauvegarde, u"RE"), nombre);
  if (copie.CompteurDerniereSauvegarde != ASauvegarde.CompteurDerniereSauvegarde)
    AjouterParametre(valeurs, CreerParametreInteger(ASauvegarde.CompteurDerniereSauvegarde, u"CD"), nombre);
  if (copie.DateDerniereSauvegarde != ASauvegarde.DateDerniereSauvegarde)
    AjouterParametre(valeurs, CreerParametreDateTime(ASauvegarde.DateDerniereSauvegarde, u"DD"), nombre);
  if (nombre == 0) return;
  AvantModification();
  copie = ASauvegarde;
  EnregistrerAvecCS(cOperationSauvegardeQEL, ASurParametresClientServeur, valeurs, nombre);
  FSurParametresClientServeurNotifie = ASurParametresClientServeur;
  Publier(cSujetSauvegardeQEL, &FSurParametresClientServeurNotifie);
}

void TParametresTachesAuto::SetSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteur) {
  TypeParametresSauvegarde& copie = FSauvegardeQEL[ASurParametresClientServeur];
  if (copie.CompteurDerniereSauvegarde == ACompteur) return;
  AvantModification();
  copie.CompteurDerniereSauvegarde = ACompteur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationSauvegardeCompteur,
                         {CreerParametreBooleen(ASurParametresClientServeur, u"CS"),
                          CreerParametreInteger(ACompteur, u"CD")},
                         false);
  FSurParametresClientServeurNotifie = ASurParametresClientServeur;
  Publier(cSujetCompteurSauvegardeQEL, &FSurParametresClientServeurNotifie);
}

void TParametresTachesAuto::SetArchivageQEL(bool ASurParametresClientServeur,
                                            const TypeArchivageAutomatiqueQEL& AArchivage) {
  TypeArchivageAutomatiqueQEL& copie = FArchivageQEL[ASurParametresClientServeur];
  TTableauParametres valeurs;
  valeurs.SetLength(5);
  int32_t nombre = 0;
  if (BooleensDifferents(copie.Activation, AArchivage.Activation))
    AjouterParametre(valeurs, CreerParametreBooleen(AArchivage.Activation, u"AC"), nombre);
  if (!(copie.OptionsArchivage == AArchivage.OptionsArchivage))
    AjouterParametre(valeurs,
                     CreerParametreCardinal(MethodesArchivage::EnsembleEnCardinal(AArchivage.OptionsArchivage), u"OA"),
                     nombre);
  if (copie.HeureArchivage != AArchivage.HeureArchivage)
    AjouterParametre(valeurs, CreerParametreCardinal(AArchivage.HeureArchivage, u"HA"), nombre);
  if (copie.Repertoire != AArchivage.Repertoire)
    AjouterParametre(valeurs, CreerParametreChaine(AArchivage.Repertoire, u"RE"), nombre);
  if (copie.NombreMax != AArchivage.NombreMax)
    AjouterParametre(valeurs, CreerParametreCardinal(AArchivage.NombreMax, u"MX"), nombre);
  if (nombre == 0) return;
  AvantModification();
  copie = AArchivage;
  EnregistrerAvecCS(cOperationArchivageQEL, ASurParametresClientServeur, valeurs, nombre);
  FSurParametresClientServeurNotifie = ASurParametresClientServeur;
  Publier(cSujetArchivageQEL, &FSurParametresClientServeurNotifie);
}

// ------------------------------------------------- this product's own tasks

bool TParametresTachesAuto::EstBaseChargee() {
  auto* groupe = dynamic_cast<TNetParametresBase*>(FPersistance.get());
  return groupe != nullptr && groupe->EstBaseChargee();
}

bool TParametresTachesAuto::ChangementInterdit() {
  return GOptionsTarvik.sauvegardeserveur.changementinterdit && EstBaseChargee();
}

void TParametresTachesAuto::SetArchivageViramel(const TypeParametresArchivageViramel& AArchivage) {
  TypeParametresArchivageViramel& actuel = FArchivageViramel;
  TTableauParametres valeurs;
  valeurs.SetLength(8);
  int32_t nombre = 0;
  if (BooleensDifferents(actuel.ArchivageActif, AArchivage.ArchivageActif))
    AjouterParametre(valeurs, CreerParametreBooleen(AArchivage.ArchivageActif, u"AAC"), nombre);
  if (actuel.HeureArchivage != AArchivage.HeureArchivage)
    AjouterParametre(valeurs, CreerParametreDateTime(AArchivage.HeureArchivage, u"AH"), nombre);
  if (actuel.NombreArchives != AArchivage.NombreArchives)
    AjouterParametre(valeurs, CreerParametreCardinal(AArchivage.NombreArchives, u"AN"), nombre);
  if (actuel.RepertoireArchivage != AArchivage.RepertoireArchivage)
    AjouterParametre(valeurs, CreerParametreChaine(AArchivage.RepertoireArchivage, u"AR"), nombre);
  if (actuel.DateProchainArchivage != AArchivage.DateProchainArchivage)
    AjouterParametre(valeurs, CreerParametreDateTime(AArchivage.DateProchainArchivage, u"ADP"), nombre);
  if (BooleensDifferents(actuel.AvecPhoto, AArchivage.AvecPhoto))
    AjouterParametre(valeurs, CreerParametreBooleen(AArchivage.AvecPhoto, u"AP"), nombre);
  if (BooleensDifferents(actuel.AvecLettreType, AArchivage.AvecLettreType))
    AjouterParametre(valeurs, CreerParametreBooleen(AArchivage.AvecLettreType, u"ALT"), nombre);
  if (BooleensDifferents(actuel.AvecDocJoint, AArchivage.AvecDocJoint))
    AjouterParametre(valeurs, CreerParametreBooleen(AArchivage.AvecDocJoint, u"ADJ"), nombre);
  if (nombre == 0 || ChangementInterdit()) return;
  AvantModification();
  actuel = AArchivage;
  // Always recorded, flag set, whatever the recording switch says.
  valeurs.SetLength(nombre);
  EnregistrerOperation(cOperationArchivageViramel, valeurs, true);
  Publier(cSujetArchivageJV, &FArchivageViramel);
  if (!EstBaseChargee()) FArchivageViramelLocal = FArchivageViramel;
}

void TParametresTachesAuto::SetSauvegardeViramel(const TypeParametresSauvegarde& ASauvegarde) {
  TypeParametresSauvegarde& actuel = FSauvegardeViramel;
  TTableauParametres valeurs;
  valeurs.SetLength(5);
  int32_t nombre = 0;
  if (BooleensDifferents(actuel.SauvegardeActive, ASauvegarde.SauvegardeActive))
    AjouterParametre(valeurs, CreerParametreBooleen(ASauvegarde.SauvegardeActive, u"SAC"), nombre);
  if (actuel.FrequenceSauvegarde != ASauvegarde.FrequenceSauvegarde)
    AjouterParametre(valeurs, CreerParametreInteger(ASauvegarde.FrequenceSauvegarde, u"SF"), nombre);
  if (actuel.RepertoireSauvegarde != ASauvegarde.RepertoireSauvegarde)
    AjouterParametre(valeurs, CreerParametreChaine(ASauvegarde.RepertoireSauvegarde, u"SR"), nombre);
  if (actuel.CompteurDerniereSauvegarde != ASauvegarde.CompteurDerniereSauvegarde)
    AjouterParametre(valeurs, CreerParametreInteger(ASauvegarde.CompteurDerniereSauvegarde, u"SDC"), nombre);
  if (actuel.DateDerniereSauvegarde != ASauvegarde.DateDerniereSauvegarde)
    AjouterParametre(valeurs, CreerParametreDateTime(ASauvegarde.DateDerniereSauvegarde, u"SDDS"), nombre);
  if (nombre == 0 || ChangementInterdit()) return;
  AvantModification();
  actuel = ASauvegarde;
  valeurs.SetLength(nombre);
  EnregistrerOperation(cOperationSauvegardeViramel, valeurs, true);
  Publier(cSujetSauvegardeJV, &FSauvegardeViramel);
  if (!EstBaseChargee()) FSauvegardeViramelLocal = FSauvegardeViramel;
}

// ------------------------------------------------------- single-copy tasks

void TParametresTachesAuto::SetParametresLectureAutoQeL(const TypeParametresLectureAutoQeL& AParametres) {
  TypeParametresLectureAutoQeL& actuel = FParametresLectureAutoQeL;
  TTableauParametres valeurs;
  valeurs.SetLength(16);
  int32_t nombre = 0;
  if (actuel.FrequenceDActivation != AParametres.FrequenceDActivation)
    AjouterParametre(valeurs, CreerParametreCardinal(AParametres.FrequenceDActivation, u"FQA"), nombre);
  if (actuel.HeureImport != AParametres.HeureImport)
    AjouterParametre(valeurs, CreerParametreDateTime(AParametres.HeureImport, u"HIM"), nombre);
  if (actuel.IntervalleDImport != AParametres.IntervalleDImport)
    AjouterParametre(valeurs, CreerParametreCardinal(AParametres.IntervalleDImport, u"INT"), nombre);
  if (actuel.RepertoireDeLecture != AParametres.RepertoireDeLecture)
    AjouterParametre(valeurs, CreerParametreChaine(AParametres.RepertoireDeLecture, u"REP"), nombre);
  for (int32_t i = 0; i < cNbDatesGenerationQeL; ++i)
    if (actuel.DateGenerationQeL[i] != AParametres.DateGenerationQeL[i])
      AjouterParametre(valeurs, CreerParametreDateTime(AParametres.DateGenerationQeL[i], CleDateGeneration(i)), nombre);
  if (!(actuel.MessagesDAlerte == AParametres.MessagesDAlerte))
    AjouterParametre(valeurs, CreerParametreCardinal(MethodesAlertes::EnsembleEnCardinal(AParametres.MessagesDAlerte), u"ALT"),
                     nombre);
  if (actuel.DateTimeProchainImportAutoQeL != AParametres.DateTimeProchainImportAutoQeL)
    AjouterParametre(valeurs, CreerParametreDateTime(AParametres.DateTimeProchainImportAutoQeL, u"DPI"), nombre);
  if (actuel.ImportAutomatiqueDe != AParametres.ImportAutomatiqueDe)
    AjouterParametre(valeurs, CreerParametreCardinal(AParametres.ImportAutomatiqueDe, u"IMP"), nombre);
  if (BooleensDifferents(actuel.IgnorerGAEV, AParametres.IgnorerGAEV))
    AjouterParametre(valeurs, CreerParametreBooleen(AParametres.IgnorerGAEV, u"GAEV"), nombre);
  if (nombre == 0) return;
  AvantModification();
  actuel = AParametres;
  EnregistrerParametres(cOperationParametresLectureAutoQeL, valeurs, nombre);
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) {
  TypeInfoExportCasIdProduit& actuel = FInfoExportCasIdProduit;
  TTableauParametres valeurs;
  valeurs.SetLength(5);
  int32_t nombre = 0;
  if (BooleensDifferents(actuel.RechercheParIdProduit, AInfo.RechercheParIdProduit))
    AjouterParametre(valeurs, CreerParametreBooleen(AInfo.RechercheParIdProduit, u"IDPR"), nombre);
  if (actuel.Destinataire != AInfo.Destinataire)
    AjouterParametre(valeurs, CreerParametreCardinal(AInfo.Destinataire, u"IDPD"), nombre);
  if (actuel.CodeRapprochement != AInfo.CodeRapprochement)
    AjouterParametre(valeurs, CreerParametreChaine(AInfo.CodeRapprochement, u"IDPCR"), nombre);
  if (actuel.UrlExport != AInfo.UrlExport)
    AjouterParametre(valeurs, CreerParametreChaine(AInfo.UrlExport, u"IDPURL"), nombre);
  if (BooleensDifferents(actuel.ExportAutoActif, AInfo.ExportAutoActif))
    AjouterParametre(valeurs, CreerParametreBooleen(AInfo.ExportAutoActif, u"IDPAUT"), nombre);
  if (nombre == 0) return;
  AvantModification();
  actuel = AInfo;
  EnregistrerParametres(cOperationInfoExportCasIdProduit, valeurs, nombre);
}

// ------------------------------------------------------------- directories

Chaine TParametresTachesAuto::RepertoireFichierBase() {
  auto* groupe = dynamic_cast<TNetParametresBase*>(FPersistance.get());
  if (groupe == nullptr) return Chaine();
  const Chaine nom = groupe->GetNomBase();
  const size_t separateur = PositionDernierSeparateur(nom);
  return separateur == Chaine::npos ? Chaine() : nom.substr(0, separateur + 1);
}

namespace {

// ARepertoire joined with APrefixe and the base file's name without its
// extension.
Chaine JoindreRepertoire(Chaine ARepertoire, const Chaine& APrefixe, const Chaine& ANomBase) {
  if (ARepertoire.empty() && ANomBase.empty()) return Chaine();
  if (!ARepertoire.empty() && PositionDernierSeparateur(ARepertoire) != ARepertoire.size() - 1)
    ARepertoire += u'/';
  return ARepertoire + APrefixe + NomSansExtension(ANomBase);
}

}  // namespace

Chaine TParametresTachesAuto::RepertoireArchivageParDefaut() {
  auto* groupe = dynamic_cast<TNetParametresBase*>(FPersistance.get());
  const Chaine nomBase = groupe != nullptr ? groupe->GetNomBase() : Chaine();
  Chaine repertoire = I_RegistreRepertoires::Repertoire(u"ARCHIVAGE");
  if (repertoire.empty()) repertoire = RepertoireFichierBase();
  return JoindreRepertoire(repertoire, u"Archives_", nomBase);
}

Chaine TParametresTachesAuto::RepertoireSauvegardeParDefaut() {
  auto* groupe = dynamic_cast<TNetParametresBase*>(FPersistance.get());
  const Chaine nomBase = groupe != nullptr ? groupe->GetNomBase() : Chaine();
  Chaine repertoire = I_RegistreRepertoires::Repertoire(u"SAUVEGARDE");
  if (repertoire.empty()) repertoire = RepertoireFichierBase();
  return JoindreRepertoire(repertoire, u"Sauvegardes_", nomBase);
}

Chaine TParametresTachesAuto::RepertoireProduitQEL(bool AArchives, bool ADepuisRegistre, bool AServeur,
                                                   uint32_t ANumeroVersion) {
  const Chaine texte = LoadResString(AArchives ? rsRepertoireArchivesQEL : rsRepertoireSauvegardesQEL);
  if (!ADepuisRegistre) return DisqueVolumeInformations::RepertoireApplication() + texte;
  const Chaine clef = Chaine(u"Software\\Morvane Kelsa\\") + (AServeur ? u"QEL Serveur\\" : u"QEL\\") +
                      IntToStr(static_cast<int64_t>(ANumeroVersion)) + u".0\\Session";
  ObjRegistre::TRegistre registre;
  const Chaine chemin = registre.LireUserClef(clef, u"Chemin executable");
  if (registre.WasError() || chemin.empty()) return Chaine();
  return chemin + texte;
}
