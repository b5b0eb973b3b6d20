#include "services/structure/ImplServiceTrv_ParametresTachesAuto.h"

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_EtablissementBase.h"
#include "services/framework/CadreService.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"

namespace {

// The program option that forbids changing this product's backups and
// archives from a client.
bool ChangementSauvegardesServeurInterdit() { return GOptionsTarvik.sauvegardeserveur.changementinterdit; }

// The backup settings of the arguments, over ASauvegarde's other members.
TypeParametresSauvegarde SauvegardeDesArguments(TypeParametresSauvegarde ASauvegarde, bool ASauvegardeActive,
                                                int32_t AFrequenceSauvegarde, const Chaine& ARepertoireSauvegarde,
                                                int32_t ACompteurDerniereSauvegarde,
                                                TDateTime ADateDerniereSauvegarde) {
  ASauvegarde.SauvegardeActive = ASauvegardeActive;
  ASauvegarde.FrequenceSauvegarde = AFrequenceSauvegarde;
  ASauvegarde.RepertoireSauvegarde = ARepertoireSauvegarde;
  ASauvegarde.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  ASauvegarde.DateDerniereSauvegarde = ADateDerniereSauvegarde;
  return ASauvegarde;
}

TypeParametresExportationAuto ExportationDesArguments(bool AActiver, TypeModificationsExportAutoJV ATypeModif,
                                                      bool AExportOnSave, bool AExportPourTousEtabs,
                                                      uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport) {
  TypeParametresExportationAuto exportation;
  exportation.Activer = AActiver;
  exportation.TypeModif = ATypeModif;
  exportation.ExportOnSave = AExportOnSave;
  exportation.ExportPourTousEtabs = AExportPourTousEtabs;
  exportation.HeureExport = AHeureExport;
  exportation.HeureFixe = AHeureFixe;
  exportation.PeriodeExport = APeriodeExport;
  return exportation;
}

}  // namespace

MK_DEFINIR_CADRE_SERVICE(TServiceParametresTachesAuto, IServiceParametresTachesAuto,
                         DescriptionServiceParametresTachesAuto, cMasqueClientsTrvEtVlm)

TParametresTachesAuto& TServiceParametresTachesAuto::Bloc() const { return *BaseTrv().ParametresTachesAuto(); }

void TServiceParametresTachesAuto::ModifierExportationViraMel(bool ASurParametresClientServeur, bool AActiver,
                                                              TypeModificationsExportAutoJV ATypeModif,
                                                              bool AExportOnSave, bool AExportPourTousEtabs,
                                                              uint32_t AHeureExport, bool AHeureFixe,
                                                              double APeriodeExport) {
  Bloc().SetExportationViraMel(ASurParametresClientServeur,
                               ExportationDesArguments(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                                                       AHeureExport, AHeureFixe, APeriodeExport));
}

void TServiceParametresTachesAuto::ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                                               TypeModificationsExportAutoJV ATypeModif,
                                                               bool AExportOnSave, bool AExportPourTousEtabs,
                                                               uint32_t AHeureExport, bool AHeureFixe,
                                                               double APeriodeExport,
                                                               TypeSocleEntPartenaire ASocleEntPartenaire) {
  TypeParametresExportationSocleEnt exportation;
  static_cast<TypeParametresExportationAuto&>(exportation) = ExportationDesArguments(
      AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe, APeriodeExport);
  exportation.SocleEntPartenaire = ASocleEntPartenaire;
  Bloc().SetExportationSocleEnt(ASurParametresClientServeur, exportation);
}

void TServiceParametresTachesAuto::ModifierSauvegardeQEL(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                                         int32_t AFrequenceSauvegarde,
                                                         const Chaine& ARepertoireSauvegarde,
                                                         int32_t ACompteurDerniereSauvegarde,
                                                         TDateTime ADateDerniereSauvegarde) {
  Bloc().SetSauvegardeQEL(ASurParametresClientServeur,
                          SauvegardeDesArguments({}, ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde,
                                                 ACompteurDerniereSauvegarde, ADateDerniereSauvegarde));
}

void TServiceParametresTachesAuto::ModifierSauvegardeViramel(bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                                             const Chaine& ARepertoireSauvegarde,
                                                             int32_t ACompteurDerniereSauvegarde,
                                                             TDateTime ADateDerniereSauvegarde) {
  if (ChangementSauvegardesServeurInterdit()) return;
  Bloc().SetSauvegardeViramel(SauvegardeDesArguments(Bloc().GetSauvegardeViramel(), ASauvegardeActive,
                                                     AFrequenceSauvegarde, ARepertoireSauvegarde,
                                                     ACompteurDerniereSauvegarde, ADateDerniereSauvegarde));
}

void TServiceParametresTachesAuto::ModifierSauvegardeCompteur(bool ASurParametresClientServeur,
                                                              int32_t ACompteurDerniereSauvegarde) {
  Bloc().SetSauvegardeCompteur(ASurParametresClientServeur, ACompteurDerniereSauvegarde);
}

void TServiceParametresTachesAuto::ModifierArchivageQEL(bool ASurParametresClientServeur, bool AActivation,
                                                        TypeOptionsArchivage AOptionsArchivage,
                                                        uint32_t AHeureArchivage, const Chaine& ARepertoire,
                                                        uint32_t ANombreMax) {
  TypeArchivageAutomatiqueQEL archivage;
  archivage.Activation = AActivation;
  archivage.OptionsArchivage = AOptionsArchivage;
  archivage.HeureArchivage = AHeureArchivage;
  archivage.Repertoire = ARepertoire;
  archivage.NombreMax = ANombreMax;
  Bloc().SetArchivageQEL(ASurParametresClientServeur, archivage);
}

void TServiceParametresTachesAuto::ModifierArchivageViramel(bool AArchivageActif, TDateTime AHeureArchivage,
                                                            uint32_t ANombreArchives,
                                                            const Chaine& ARepertoireArchivage,
                                                            TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                                            bool AAvecLettreType, bool AAvecDocJoint) {
  if (ChangementSauvegardesServeurInterdit()) return;
  TypeParametresArchivageViramel archivage = Bloc().GetArchivageViramel();
  archivage.ArchivageActif = AArchivageActif;
  archivage.HeureArchivage = AHeureArchivage;
  archivage.NombreArchives = ANombreArchives;
  archivage.RepertoireArchivage = ARepertoireArchivage;
  archivage.DateProchainArchivage = ADateProchainArchivage;
  archivage.AvecPhoto = AAvecPhoto;
  archivage.AvecLettreType = AAvecLettreType;
  archivage.AvecDocJoint = AAvecDocJoint;
  Bloc().SetArchivageViramel(archivage);
}

void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) {
  Chaine rne;
  BaseTrv().RequetesEtablissementBase()->NumeroRNEPrincipal(rne);
  const Chaine refus = ControlerInfoExportCasIdProduit(AInfo, rne);
  if (!refus.empty()) throw Exception(refus);
  Bloc().SetInfoExportCasIdProduit(AInfo);
}
