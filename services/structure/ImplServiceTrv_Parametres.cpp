#include "services/structure/ImplServiceTrv_Parametres.h"

#include <utility>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Calculateur.h"
#include "tables/settings/ParametresTrv_DEP.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_GEP.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/settings/ParametresTrv_Statistiques.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplParametres {

const TResourceString rsPatternNommageGroupeIncorrect{
    "services.PatternNommageGroupeIncorrect", u"Un modèle de nom de groupe a 4 composants (%d reçus)"};

// The bitmap of the stream, read from its start, handed to the block's
// setter; the block keeps a copy of it. Without a stream there is no bitmap
// to read: the same refusal as for a stream that holds none.
void ChargerImage(TFluxSerialisable* AValue, TParametresIdentite& ABloc,
                  void (TParametresIdentite::*ASetter)(const TBitmap&)) {
  if (AValue == nullptr) throw EReadError(LoadResString(rsImageBitmapInvalide));
  AValue->SetPosition(0);
  TBitmap image;
  image.LoadFromStream(*AValue);
  (ABloc.*ASetter)(image);
}

}  // namespace ImplParametres

// ---- exam certificate

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresBrevet, IServiceParametresBrevet, DescriptionServiceParametresBrevet,
                              cMasqueClientsTrvEtVlm, TParametresBrevet, ParametresBrevet)

void TServiceParametresBrevet::ModifierArrondiGeneral(Type_Arrondi::TypeArrondi AArrondiGeneral) {
  Bloc().SetArrondiGeneral(AArrondiGeneral);
}

void TServiceParametresBrevet::ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, uint32_t ASeuil) {
  Bloc().SetSeuilAffectationMaitrise(AGenre, ASeuil);
}

void TServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) {
  Bloc().SetMasquerMatiereHistoireDesArts(AMasquerMatiereHistoireDesArts);
}

// ---- timetable solver

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresCalculateur, IServiceParametresCalculateur,
                              DescriptionServiceParametresCalculateur, cMasqueClientsTrvEtVlm, TParametresCalculateur,
                              ParametresCalculateur)

void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
  Bloc().SetOptionCalcul(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin,
                                                              int32_t APas) {
  Bloc().SetOptionMultiCalcul(ACritere, ADebut, AFin, APas);
}

void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool ARegrouperAutourDemiPension) {
  Bloc().SetRegrouperAutourDemiPension(ARegrouperAutourDemiPension);
}

void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(
    TypeOptionsCalculQuinzaines AOptionsCalculQuinzaines) {
  Bloc().SetOptionsCalculQuinzaines(AOptionsCalculQuinzaines);
}

void TServiceParametresCalculateur::ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin,
                                                       uint32_t ALimiteJournee, uint32_t ALimiteApMidi) {
  TypeInfosPoids poids = Bloc().GetInfosPoids();
  poids.LimiteMax = ALimiteMax;
  poids.LimiteMatin = ALimiteMatin;
  poids.LimiteJournee = ALimiteJournee;
  poids.LimiteApMidi = ALimiteApMidi;
  Bloc().SetInfosPoids(poids);
}

void TServiceParametresCalculateur::ModifierJourneesAIgnorer(TypeJoursSemaine AJourneesAIgnorer) {
  Bloc().SetJourneesAIgnorer(AJourneesAIgnorer);
}

void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool ARepartitionServicesDP) {
  Bloc().SetRepartitionServicesDP(ARepartitionServicesDP);
}

void TServiceParametresCalculateur::ModifierRegroupementRencontres(
    TypeRegroupementRencontre ARegroupementRencontres) {
  Bloc().SetRegroupementRencontres(ARegroupementRencontres);
}

void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t AMaxContraintesParRessource) {
  Bloc().SetMaxContraintesParRessource(AMaxContraintesParRessource);
}

void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(TypeDiagnostics AIndispANePasAppliquer) {
  Bloc().SetIndispANePasAppliquer(AIndispANePasAppliquer);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AEtalerCoursSurSemaine_Optim) {
  Bloc().SetEtalerCoursSurSemaine_Optim(AEtalerCoursSurSemaine_Optim);
}

void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AAutoriserDepassementSeuils) {
  Bloc().SetAutoriserDepassementSeuils(AAutoriserDepassementSeuils);
}

template <class TChangement>
void TServiceParametresCalculateur::ChangerAssouplissement(TypeGenreAssouplissement AGenre,
                                                           TChangement&& AChangement) {
  // The block refuses a kind outside the eleven (ERangeError) on the read.
  TypeAssouplissement assouplissement = Bloc().GetAssouplissement(AGenre);
  std::forward<TChangement>(AChangement)(assouplissement);
  Bloc().SetAssouplissement(AGenre, assouplissement);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) {
  ChangerAssouplissement(AGenre, [&](TypeAssouplissement& A) {
    A.Actif = AActif;
    // An active kind tolerates at least one violation.
    if (AActif && A.NbViolations == 0) A.NbViolations = 1;
  });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                                           uint8_t ANbViolations) {
  ChangerAssouplissement(AGenre, [&](TypeAssouplissement& A) {
    A.NbViolations = ANbViolations;
    if (ANbViolations == 0) A.Actif = false;
  });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, ShortInt AVal) {
  ChangerAssouplissement(AGenre, [&](TypeAssouplissement& A) { A.Seuil1 = AVal; });
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1,
                                                                     ShortInt AVal2) {
  ChangerAssouplissement(AGenre, [&](TypeAssouplissement& A) {
    A.Seuil1 = AVal1;
    A.Seuil2 = AVal2;
  });
}

void TServiceParametresCalculateur::ModifierViolationsActives(bool AActives) { Bloc().SetViolationsActives(AActives); }

void TServiceParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre, TypeListePrioOptim AListe) {
  TypePrioritesOptimisation priorites;
  priorites.P1 = AListe[0];
  priorites.P2 = AListe[1];
  priorites.P3 = AListe[2];
  Bloc().SetPrioritesOptimisation(AGenre, priorites);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) {
  Bloc().SetEtalerCoursSurSemaine_Auto(APourProfs, APourClasses);
}

// ---- DEP

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresDEP, IServiceParametresDEP, DescriptionServiceParametresDEP,
                              cMasqueClientsTrvEtVlm, TParametresDEP, ParametresDEP)

void TServiceParametresDEP::ModifierSeuilDEP(double AValeurSeuilDEP) { Bloc().SetSeuilDEP(AValeurSeuilDEP); }

void TServiceParametresDEP::ModifierNbDemiJourneesOuvrees(int32_t AValeur) { Bloc().SetNbDemiJourneesOuvrees(AValeur); }

void TServiceParametresDEP::ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) {
  Bloc().SetJourFermeture(ADemiJournee, AJour, AOnAjoute);
}

// ---- national exam export

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresExportNotanet, IServiceParametresExportNotanet,
                              DescriptionServiceParametresExportNotanet, cMasqueClientsTrvEtVlm,
                              TParametresExportNotanet, ParametresExportNotanet)

void TServiceParametresExportNotanet::ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) {
  Bloc().SetOptionExportMMNonCalculees(AOption);
}

void TServiceParametresExportNotanet::ModifierOptionExportMMFacultative(bool AFacultative) {
  Bloc().SetOptionExportMMFacultative(AFacultative);
}

// ---- GEP exchange

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresGEP, IServiceParametresGEP, DescriptionServiceParametresGEP,
                              cMasqueClientsTrvEtVlm, TParametresGEP, ParametresGEP)

void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) {
  Bloc().SetConformiteMEFSDepuisGEP(AConformiteMEFSDepuisGEP);
}

void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) {
  Bloc().SetNumeroServiceGEPAGenerer(ANumeroServiceGEPAGenerer);
}

void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) {
  Bloc().SetBaseCreeeAPartirDePROECO(ABaseCreeeAPartirDePROECO);
}

void TServiceParametresGEP::ModifierVersionImportGEP(TypeVersionImportGEP AVersionImportGEP) {
  Bloc().SetVersionImportGEP(AVersionImportGEP);
}

// ---- identity pictures

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresIdentite, IServiceParametresIdentite,
                              DescriptionServiceParametresIdentite, cMasqueClientsTrvEtVlm, TParametresIdentite,
                              ParametresIdentite)

void TServiceParametresIdentite::ModifierBitmapSignature(TFluxSerialisable* AValue) {
  ImplParametres::ChargerImage(AValue, Bloc(), &TParametresIdentite::SetBitmapSignature);
}

void TServiceParametresIdentite::ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) {
  ImplParametres::ChargerImage(AValue, Bloc(), &TParametresIdentite::SetBitmapSignatureAdj);
}

void TServiceParametresIdentite::ModifierBitmapCachet(TFluxSerialisable* AValue) {
  ImplParametres::ChargerImage(AValue, Bloc(), &TParametresIdentite::SetBitmapCachet);
}

// ---- printing

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresImpression, IServiceParametresImpression,
                              DescriptionServiceParametresImpression, cMasqueClientsTrvEtVlm, TParametresImpression,
                              ParametresImpression)

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
  Bloc().SetImprimerMoyenneGenerale(AImprimerMoyenneGenerale);
}

void TServiceParametresImpression::ModifierImpressionAlarmeSurNombrePages(bool AAlarme) {
  Bloc().SetImpressionAlarmeSurNombrePages(AAlarme);
}

void TServiceParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) {
  // A threshold of 0 would raise the alarm on every print: it is ignored.
  if (ASeuilAlarme != 0) Bloc().SetImpressionSeuilAlarmeSurNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierParamImpServicesReleve(
    bool AImprimerAnnotation, TypeOptionsImpressionServiceReleve AOptionsService,
    TypeOptionsImpressionServiceReleve AOptionsSousService) {
  TypeParamImpServicesReleve param;
  param.OptionsServiceReleve = AOptionsService;
  param.OptionsSousServiceReleve = AOptionsSousService;
  param.ImprimerAnnotationReleve = AImprimerAnnotation;
  Bloc().SetParamImpServicesReleve(param);
}

void TServiceParametresImpression::ModifierParamImpBulletin(bool AImprimerAnnotation,
                                                            TypeOptionsImpressionServiceBulletin AOptionsService,
                                                            TypeOptionsImpressionServiceBulletin AOptionsSousService) {
  TypeParamImpBulletin param;
  param.OptionsServiceBulletin = AOptionsService;
  param.OptionsSousServiceBulletin = AOptionsSousService;
  param.ImprimerAnnotationBulletin = AImprimerAnnotation;
  Bloc().SetParamImpBulletin(param);
}

// ---- labels

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresLibelle, IServiceParametresLibelle, DescriptionServiceParametresLibelle,
                              cMasqueClientsTrvEtVlm, TParametresLibelle, ParametresLibelle)

void TServiceParametresLibelle::ModifierLibelleSemaineA(const Chaine& AValeur) { Bloc().SetLibelleSemaineA(AValeur); }

void TServiceParametresLibelle::ModifierLibelleSemaineB(const Chaine& AValeur) { Bloc().SetLibelleSemaineB(AValeur); }

void TServiceParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                            TDateTime AHoraire) {
  Bloc().SetHeureLibelleHoraire(APosition, APlace, AHoraire);
}

void TServiceParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                          const Chaine& AStrHeure) {
  Bloc().SetStrLibelleHoraire(APosition, APlace, AStrHeure);
}

void TServiceParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                                    TypeSortie ATypeSortie, bool AVisible) {
  Bloc().SetAfficherHeureLibelleHoraire(APosition, APlace, ATypeSortie, AVisible);
}

void TServiceParametresLibelle::RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage,
                                                     bool ARepercuter, bool ADepuisSaisie, TDateTime AHoraire) {
  Bloc().RemplirLibelleHeures(APlaceDebut, APositionPlage, ARepercuter, ADepuisSaisie, AHoraire);
}

void TServiceParametresLibelle::ModifierStrSequence(uint32_t APlace, const Chaine& AValeur) {
  Bloc().SetStrSequence(APlace, AValeur);
}

void TServiceParametresLibelle::ModifierAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur) {
  Bloc().SetAffichageSequence(APlace, ATypeSortie, AValeur);
}

void TServiceParametresLibelle::RemplirSequencesParDefaut() { Bloc().RemplirSequencesParDefaut(); }

// ---- forecast

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresPrevisionnel, IServiceParametresPrevisionnel,
                              DescriptionServiceParametresPrevisionnel, cMasqueClientsTrvEtVlm, TParametresPrevisionnel,
                              ParametresPrevisionnel)

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) {
  TypePreferencesPrev preferences = Bloc().GetPreferences();
  preferences.CalculParClassePrev = ACalculParClassePrev;
  Bloc().SetPreferences(preferences);
}

void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(TypeOptionsColService AColsMasquees) {
  TypePreferencesPrev preferences = Bloc().GetPreferences();
  preferences.ColsMasquees = AColsMasquees;
  Bloc().SetPreferences(preferences);
}

void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) {
  Bloc().SetAffecterServicesSansDiscipline(AAffecterServicesSansDiscipline);
}

void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) {
  Bloc().SetTenirCompteIndisposRepartition(ATenirCompteIndisposRepartition);
}

void TServiceParametresPrevisionnel::ModifierTotalDGH(double AValeurTotalDGH) { Bloc().SetTotalDGH(AValeurTotalDGH); }

void TServiceParametresPrevisionnel::ModifierTotalHS(double AValeurTotalHS) { Bloc().SetTotalHS(AValeurTotalHS); }

void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) {
  Bloc().SetNombreElevesParClasseParDefaut(ANombreElevesParClasseParDefaut);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) {
  Bloc().SetNombreElevesParGroupeParDefaut(ANombreElevesParGroupeParDefaut);
}

// ---- properties

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresPropriete, IServiceParametresPropriete,
                              DescriptionServiceParametresPropriete, cMasqueClientsTrvEtVlm, TParametresPropriete,
                              ParametresPropriete)

void TServiceParametresPropriete::ModifierNomBaseViramel(const Chaine& ANomBaseViramel) {
  Bloc().SetNomBaseViramel(ANomBaseViramel);
}

void TServiceParametresPropriete::ModifierDateDerniereModification(TDateTime ADateDerniereModification) {
  Bloc().SetDateDerniereModification(ADateDerniereModification);
}

void TServiceParametresPropriete::ModifierDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) {
  Bloc().SetDateDerniereMAJSMS(ADateDerniereMAJSMS);
}

void TServiceParametresPropriete::ModifierDateCNIL(TDateTime ADateCNIL) { Bloc().SetDateCNIL(ADateCNIL); }

void TServiceParametresPropriete::ModifierDateReceptCNIL(TDateTime ADateReceptCNIL) {
  Bloc().SetDateReceptCNIL(ADateReceptCNIL);
}

// ---- resources

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresRessources, IServiceParametresRessources,
                              DescriptionServiceParametresRessources, cMasqueClientsTrvEtVlm, TParametresRessources,
                              ParametresRessources)

void TServiceParametresRessources::ModifierNommageParties(
    bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const Chaine& APrefixeStd, const Chaine& ANomPartieFille,
    const Chaine& ANomPartieGarcon, const Chaine& ANomPartie1Tiers, const Chaine& ANomPartie2Tiers,
    const Chaine& APartitionDedoublement, const Chaine& APartitionUnTiersDeuxTiers,
    const Chaine& APartitionGarconsFilles, const Chaine& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse,
    const Chaine& ASuffixePartiesDbl) {
  TypeNommagePartie nommage;
  nommage.FPrefixerAvecClasse = APrefixerAvecClasse;
  nommage.FPrefixerAvecMatiere = APrefixerAvecMatiere;
  nommage.FPrefixeStd = APrefixeStd;
  nommage.FNomPartieFille = ANomPartieFille;
  nommage.FNomPartieGarcon = ANomPartieGarcon;
  nommage.FNomPartie1Tiers = ANomPartie1Tiers;
  nommage.FNomPartie2Tiers = ANomPartie2Tiers;
  nommage.FPartitionDedoublement = APartitionDedoublement;
  nommage.FPartitionUnTiersDeuxTiers = APartitionUnTiersDeuxTiers;
  nommage.FPartitionGarconsFilles = APartitionGarconsFilles;
  nommage.FPartitionArbitraire = APartitionArbitraire;
  nommage.FPrefixerPartiesDblAvecClasse = APrefixerPartiesDblAvecClasse;
  nommage.FSuffixePartiesDbl = ASuffixePartiesDbl;
  Bloc().SetNommageParties(nommage);
}

void TServiceParametresRessources::ModifierNommageGroupes(TDynTypePatternNommageGroupe APatternNommageGroupe,
                                                          const Chaine& ASuffixeNom) {
  TypeNommageGroupe nommage;
  if (APatternNommageGroupe.Length() != static_cast<int32_t>(nommage.PatternNom.size()))
    throw EArgumentInvalide(Format(LoadResString(ImplParametres::rsPatternNommageGroupeIncorrect),
                                   {static_cast<int64_t>(APatternNommageGroupe.Length())}));
  for (size_t i = 0; i < nommage.PatternNom.size(); ++i)
    nommage.PatternNom[i] = APatternNommageGroupe[static_cast<int32_t>(i)];
  nommage.SuffixeNom = ASuffixeNom;
  Bloc().SetNommageGroupes(nommage);
}

void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(double AQuotiteProfesseurParDefaut) {
  Bloc().SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(AQuotiteProfesseurParDefaut));
}

// ---- statistics

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresStatistiques, IServiceParametresStatistiques,
                              DescriptionServiceParametresStatistiques, cMasqueClientsTrvEtVlm, TParametresStatistiques,
                              ParametresStatistiques)

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(bool AValeur) {
  Bloc().SetCompterTrousAutourDPProf(AValeur);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool AValeur) {
  Bloc().SetCompterTrousAutourDPClasse(AValeur);
}
