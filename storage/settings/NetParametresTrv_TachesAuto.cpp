#include "storage/settings/NetParametresTrv_TachesAuto.h"

#include "datacore/NetBase.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/settings/Type_ParametresLectureAutoQeL.h"

namespace {

// Characters below 33 removed at both ends.
Chaine NetParametresTachesAutoRogner(const Chaine& ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && ATexte[debut] < 33) ++debut;
  while (fin > debut && ATexte[fin - 1] < 33) --fin;
  return ATexte.substr(debut, fin - debut);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresTachesAuto, TNetParametresBaseTarvik, nullptr)

TNetParametresTachesAuto::TNetParametresTachesAuto(TNetBase* ANetBase, TParametresTachesAuto* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresTachesAuto), FBloc(AParametres) {}

void TNetParametresTachesAuto::LireExport(IFormatter* AFormatter, TypeParametresExportationAuto& AExport) {
  AExport.Activer = LireB(AFormatter);
  AExport.TypeModif = TMethodesModificationsExportAutoJV::CardinalEnEnsemble(LireC(AFormatter));
  AExport.ExportOnSave = LireB(AFormatter);
  AExport.ExportPourTousEtabs = LireB(AFormatter);
  AExport.HeureExport = LireC(AFormatter);
  AExport.HeureFixe = LireB(AFormatter);
  AExport.PeriodeExport = LireF(AFormatter);
}

void TNetParametresTachesAuto::EcrireExport(IFormatter* AFormatter, const TypeParametresExportationAuto& AExport) {
  EcrireB(AFormatter, AExport.Activer);
  EcrireC(AFormatter, TMethodesModificationsExportAutoJV::EnsembleEnCardinal(AExport.TypeModif));
  EcrireB(AFormatter, AExport.ExportOnSave);
  EcrireB(AFormatter, AExport.ExportPourTousEtabs);
  EcrireC(AFormatter, AExport.HeureExport);
  EcrireB(AFormatter, AExport.HeureFixe);
  EcrireF(AFormatter, AExport.PeriodeExport);
}

Chaine TNetParametresTachesAuto::DossierAncien(const Chaine& ADossier, bool AArchives, int32_t AIndice,
                                               bool AEffacer) {
  if (!VersionAvant(22)) return ADossier;
  const TypeVersion version = GetNetBase()->GetVersionDonnees();
  const uint32_t majeure = version.Numeros.Length() > 0 ? version.Numeros[0] : 0;
  const bool serveur = AIndice == 1;
  const Chaine ancien = TParametresTachesAuto::RepertoireProduitQEL(AArchives, true, serveur, majeure);
  if (!ancien.empty() && AnsiSameText(ADossier, ancien))
    return TParametresTachesAuto::RepertoireProduitQEL(AArchives, false, serveur, majeure);
  return AEffacer && VersionAvant(16) ? Chaine() : ADossier;
}

void TNetParametresTachesAuto::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  const bool avant16 = VersionAvant(16);
  for (int32_t indice = 0; indice < 2; ++indice) {
    TypeParametresExportationAuto exportation;
    if (avant16) {
      uint8_t octets[24];
      LireR(AFormatter, octets, sizeof(octets));
      exportation.Activer = Boolean::DepuisOctet(octets[0]);
      exportation.TypeModif = TMethodesModificationsExportAutoJV::CardinalEnEnsemble(octets[1]);
      exportation.ExportOnSave = Boolean::DepuisOctet(octets[2]);
      exportation.ExportPourTousEtabs = Boolean::DepuisOctet(octets[3]);
      exportation.HeureExport = LireNonAligne<uint32_t>(octets + 4);
      exportation.HeureFixe = Boolean::DepuisOctet(octets[8]);
      exportation.PeriodeExport = LireNonAligne<double>(octets + 16);
    } else {
      LireExport(AFormatter, exportation);
    }
    VerifierCanary(AFormatter);
    FBloc->SetExportationViraMel(indice == 1, exportation);
  }
  for (int32_t indice = 0; indice < 2; ++indice) {
    TypeParametresSauvegarde sauvegarde;
    sauvegarde.SauvegardeActive = LireB(AFormatter);
    sauvegarde.FrequenceSauvegarde = LireI(AFormatter);
    sauvegarde.RepertoireSauvegarde = DossierAncien(LireT(AFormatter), false, indice, true);
    sauvegarde.CompteurDerniereSauvegarde = LireI(AFormatter);
    sauvegarde.DateDerniereSauvegarde = LireF(AFormatter);
    VerifierCanary(AFormatter);
    FBloc->SetSauvegardeQEL(indice == 1, sauvegarde);
  }
  for (int32_t indice = 0; indice < 2; ++indice) {
    TypeArchivageAutomatiqueQEL archivage;
    archivage.Activation = LireB(AFormatter);
    archivage.OptionsArchivage =
        TMethodesOptionsArchivage::CardinalEnEnsemble(avant16 ? LireOctet(AFormatter) : LireC(AFormatter));
    archivage.HeureArchivage = LireC(AFormatter);
    archivage.Repertoire = DossierAncien(LireT(AFormatter), true, indice, indice == 1 || !archivage.Activation);
    archivage.NombreMax = LireC(AFormatter);
    VerifierCanary(AFormatter);
    FBloc->SetArchivageQEL(indice == 1, archivage);
  }
  if (!VersionAvant(20)) {
    TypeParametresSauvegarde sauvegarde;
    sauvegarde.SauvegardeActive = LireB(AFormatter);
    sauvegarde.FrequenceSauvegarde = LireI(AFormatter);
    sauvegarde.RepertoireSauvegarde = NetParametresTachesAutoRogner(LireT(AFormatter));
    sauvegarde.CompteurDerniereSauvegarde = LireI(AFormatter);
    sauvegarde.DateDerniereSauvegarde = LireD(AFormatter);
    VerifierCanary(AFormatter);
    TypeParametresArchivageViramel archivage;
    archivage.ArchivageActif = LireB(AFormatter);
    archivage.HeureArchivage = LireD(AFormatter);
    archivage.NombreArchives = LireC(AFormatter);
    archivage.RepertoireArchivage = NetParametresTachesAutoRogner(LireT(AFormatter));
    archivage.DateProchainArchivage = LireD(AFormatter);
    archivage.AvecPhoto = LireB(AFormatter);
    archivage.AvecLettreType = LireB(AFormatter);
    archivage.AvecDocJoint = LireB(AFormatter);
    VerifierCanary(AFormatter);
    // Archives without a folder cannot run: they are switched off.
    if (archivage.RepertoireArchivage.empty()) archivage.ArchivageActif = false;
    FBloc->SetSauvegardeViramel(sauvegarde);
    FBloc->SetArchivageViramel(archivage);
  }
  for (int32_t indice = 0; indice < 2; ++indice) {
    // Bases below 16.0.2 have no such export: both copies take the defaults.
    TypeParametresExportationSocleEnt exportation = TParametresTachesAuto::ExportationSocleEntParDefaut();
    if (!VersionTroisInferieureA({16, 0, 2})) {
      LireExport(AFormatter, exportation);
      exportation.SocleEntPartenaire = static_cast<TypeSocleEntPartenaire>(LireC(AFormatter) & 0xFF);
      VerifierCanary(AFormatter);
    }
    FBloc->SetExportationSocleEnt(indice == 1, exportation);
  }
  if (VersionAvant(20)) return;
  const bool avant21 = VersionAvant(21);
  TypeParametresLectureAutoQeL lecture = FBloc->GetParametresLectureAutoQeL();
  VerifierCanary(AFormatter);
  lecture.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(LireC(AFormatter) & 0xFF);
  lecture.HeureImport = LireD(AFormatter);
  lecture.IntervalleDImport = LireC(AFormatter);
  lecture.RepertoireDeLecture = LireT(AFormatter);
  const int32_t dates = avant21 ? 7 : cNbDatesGenerationQeL;
  for (int32_t i = 0; i < dates; ++i) lecture.DateGenerationQeL[i] = LireD(AFormatter);
  lecture.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoQel::CardinalEnEnsemble(LireC(AFormatter));
  lecture.DateTimeProchainImportAutoQeL = LireD(AFormatter);
  lecture.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(LireC(AFormatter) & 0xFF);
  if (!avant21) lecture.IgnorerGAEV = LireB(AFormatter);
  VerifierCanary(AFormatter);
  VerifierCanary(AFormatter);
  FBloc->SetParametresLectureAutoQeL(lecture);
  if (avant21) return;
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = LireB(AFormatter);
  info.Destinataire = static_cast<TypeDestExportCasIdProduit>(LireOctet(AFormatter));
  info.CodeRapprochement = LireT(AFormatter);
  info.UrlExport = LireT(AFormatter);
  info.ExportAutoActif = LireB(AFormatter);
  VerifierCanary(AFormatter);
  FBloc->SetInfoExportCasIdProduit(info);
}

void TNetParametresTachesAuto::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  for (const bool serveur : {false, true}) {
    EcrireExport(AFormatter, FBloc->GetExportationViraMel(serveur));
    EcrireCanary(AFormatter);
  }
  for (const bool serveur : {false, true}) {
    const TypeParametresSauvegarde& sauvegarde = FBloc->GetSauvegardeQEL(serveur);
    EcrireB(AFormatter, sauvegarde.SauvegardeActive);
    EcrireI(AFormatter, sauvegarde.FrequenceSauvegarde);
    EcrireT(AFormatter, sauvegarde.RepertoireSauvegarde);
    EcrireI(AFormatter, sauvegarde.CompteurDerniereSauvegarde);
    EcrireF(AFormatter, sauvegarde.DateDerniereSauvegarde);
    EcrireCanary(AFormatter);
  }
  for (const bool serveur : {false, true}) {
    const TypeArchivageAutomatiqueQEL& archivage = FBloc->GetArchivageQEL(serveur);
    EcrireB(AFormatter, archivage.Activation);
    EcrireC(AFormatter, TMethodesOptionsArchivage::EnsembleEnCardinal(archivage.OptionsArchivage));
    EcrireC(AFormatter, archivage.HeureArchivage);
    EcrireT(AFormatter, archivage.Repertoire);
    EcrireC(AFormatter, archivage.NombreMax);
    EcrireCanary(AFormatter);
  }
  const TypeParametresSauvegarde& sauvegarde = FBloc->GetSauvegardeViramel();
  EcrireB(AFormatter, sauvegarde.SauvegardeActive);
  EcrireI(AFormatter, sauvegarde.FrequenceSauvegarde);
  EcrireT(AFormatter, sauvegarde.RepertoireSauvegarde);
  EcrireI(AFormatter, sauvegarde.CompteurDerniereSauvegarde);
  EcrireD(AFormatter, sauvegarde.DateDerniereSauvegarde);
  EcrireCanary(AFormatter);
  const TypeParametresArchivageViramel& archivage = FBloc->GetArchivageViramel();
  EcrireB(AFormatter, archivage.ArchivageActif);
  EcrireD(AFormatter, archivage.HeureArchivage);
  EcrireC(AFormatter, archivage.NombreArchives);
  EcrireT(AFormatter, archivage.RepertoireArchivage);
  EcrireD(AFormatter, archivage.DateProchainArchivage);
  EcrireB(AFormatter, archivage.AvecPhoto);
  EcrireB(AFormatter, archivage.AvecLettreType);
  EcrireB(AFormatter, archivage.AvecDocJoint);
  EcrireCanary(AFormatter);
  for (const bool serveur : {false, true}) {
    const TypeParametresExportationSocleEnt& exportation = FBloc->GetExportationSocleEnt(serveur);
    EcrireExport(AFormatter, exportation);
    EcrireC(AFormatter, exportation.SocleEntPartenaire);
    EcrireCanary(AFormatter);
  }
  const TypeParametresLectureAutoQeL& lecture = FBloc->GetParametresLectureAutoQeL();
  EcrireCanary(AFormatter);
  EcrireC(AFormatter, lecture.FrequenceDActivation);
  EcrireD(AFormatter, lecture.HeureImport);
  EcrireC(AFormatter, lecture.IntervalleDImport);
  EcrireT(AFormatter, lecture.RepertoireDeLecture);
  for (const TDateTime date : lecture.DateGenerationQeL) EcrireD(AFormatter, date);
  EcrireC(AFormatter, TMethodesEnsembleMessagesDAlerteImportAutoQel::EnsembleEnCardinal(lecture.MessagesDAlerte));
  EcrireD(AFormatter, lecture.DateTimeProchainImportAutoQeL);
  EcrireC(AFormatter, lecture.ImportAutomatiqueDe);
  EcrireB(AFormatter, lecture.IgnorerGAEV);
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  const TypeInfoExportCasIdProduit& info = FBloc->GetInfoExportCasIdProduit();
  EcrireB(AFormatter, info.RechercheParIdProduit);
  EcrireOctet(AFormatter, info.Destinataire);
  EcrireT(AFormatter, info.CodeRapprochement);
  EcrireT(AFormatter, info.UrlExport);
  EcrireB(AFormatter, info.ExportAutoActif);
  EcrireCanary(AFormatter);
}
