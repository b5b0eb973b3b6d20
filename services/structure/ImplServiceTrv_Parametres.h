#pragma once
// The settings services whose methods only forward to their parameter block:
// exam certificate, timetable solver, DEP, national exam export, GEP
// exchange, identity pictures, printing, labels, forecast, properties,
// resources and statistics. Each serves one block of the school base that it
// was created over and holds nothing of its own: a method calls the block's
// setter with its arguments (a group the block stores whole is copied, its
// named members changed, and passed back whole), and the setter compares,
// records the operation and notifies. No transaction, no check: what a
// setter raises goes to the caller.
//
// The frame every settings service shares (the services that rework tables
// too are in ImplServiceTrv_ParametresCascades.h): plain registration under
// the interface's GUID with its mask (10 for all of them but the marking
// settings, 8), and the lookup of the interface. Main thread only.
#include "services/framework/CadreService.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "services/interfaces/ServiceTrv_ParametresDEP.h"
#include "services/interfaces/ServiceTrv_ParametresExportNotanet.h"
#include "services/interfaces/ServiceTrv_ParametresGEP.h"
#include "services/interfaces/ServiceTrv_ParametresIdentite.h"
#include "services/interfaces/ServiceTrv_ParametresImpression.h"
#include "services/interfaces/ServiceTrv_ParametresLibelle.h"
#include "services/interfaces/ServiceTrv_ParametresPrevisionnels.h"
#include "services/interfaces/ServiceTrv_ParametresPropriete.h"
#include "services/interfaces/ServiceTrv_ParametresRessources.h"
#include "services/interfaces/ServiceTrv_ParametresStatistiques.h"

class TParametresBrevet;
class TParametresCalculateur;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresIdentite;
class TParametresImpression;
class TParametresLibelle;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresStatistiques;

// The declarations every settings service has alike: construction,
// registration, the lookup of its interface and its block.
#define MK_DECLARER_SERVICE_PARAMETRES(AClasse, ABloc)                                  \
  MK_CLASSE(AClasse);                                                                   \
                                                                                        \
 public:                                                                                \
  AClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase); \
  void EnregistrerProxies() override;                                                   \
                                                                                        \
 protected:                                                                             \
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;                      \
                                                                                        \
 private:                                                                               \
  ABloc& Bloc() const;                                                                  \
                                                                                        \
 public:

// Their definitions: the interface's proxy registered with AMasque, the
// block read from the school base by AAcces at each call.
#define MK_DEFINIR_SERVICE_PARAMETRES(AClasse, AInterface, ADescription, AMasque, ABloc, AAcces) \
  MK_DEFINIR_CADRE_SERVICE(AClasse, AInterface, ADescription, AMasque)                           \
  ABloc& AClasse::Bloc() const { return *BaseTrv().AAcces(); }

class TServiceParametresBrevet final : public TServiceLocal, public IServiceParametresBrevet {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresBrevet, TParametresBrevet)
  void ModifierArrondiGeneral(Type_Arrondi::TypeArrondi AArrondiGeneral) override;
  void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, uint32_t ASeuil) override;
  void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) override;
};

// The four relaxation methods change one member of the kind's record and
// write the whole record back.
class TServiceParametresCalculateur final : public TServiceLocal, public IServiceParametresCalculateur {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresCalculateur, TParametresCalculateur)
  void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override;
  void ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas) override;
  void ModifierRegrouperAutourDemiPension(bool ARegrouperAutourDemiPension) override;
  void ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AOptionsCalculQuinzaines) override;
  void ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin, uint32_t ALimiteJournee,
                          uint32_t ALimiteApMidi) override;
  void ModifierJourneesAIgnorer(TypeJoursSemaine AJourneesAIgnorer) override;
  void ModifierRepartitionServicesDP(bool ARepartitionServicesDP) override;
  void ModifierRegroupementRencontres(TypeRegroupementRencontre ARegroupementRencontres) override;
  void ModifierMaxContraintesParRessource(uint32_t AMaxContraintesParRessource) override;
  void ModifierIndispANePasAppliquer(TypeDiagnostics AIndispANePasAppliquer) override;
  void ModifierEtalerCoursSurSemaine_Optim(bool AEtalerCoursSurSemaine_Optim) override;
  void ModifierAutoriserDepassementSeuils(bool AAutoriserDepassementSeuils) override;
  // Activating a kind whose violation count is 0 also sets the count to 1.
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override;
  // A count of 0 also clears the active flag; another count keeps it.
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, uint8_t ANbViolations) override;
  void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, ShortInt AVal) override;
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1, ShortInt AVal2) override;
  void ModifierViolationsActives(bool AActives) override;
  // The three choices in priority order become the kind's priorities.
  void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, TypeListePrioOptim AListe) override;
  void ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) override;

 private:
  // The kind's record changed by AChangement, then written whole.
  template <class TChangement>
  void ChangerAssouplissement(TypeGenreAssouplissement AGenre, TChangement&& AChangement);
};

class TServiceParametresDEP final : public TServiceLocal, public IServiceParametresDEP {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresDEP, TParametresDEP)
  void ModifierSeuilDEP(double AValeurSeuilDEP) override;
  void ModifierNbDemiJourneesOuvrees(int32_t AValeur) override;
  // Adds the closed half-day when AOnAjoute, removes it otherwise.
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) override;
};

class TServiceParametresExportNotanet final : public TServiceLocal, public IServiceParametresExportNotanet {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresExportNotanet, TParametresExportNotanet)
  void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) override;
  void ModifierOptionExportMMFacultative(bool AFacultative) override;
};

class TServiceParametresGEP final : public TServiceLocal, public IServiceParametresGEP {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresGEP, TParametresGEP)
  void ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) override;
  void ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) override;
  void ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) override;
  void ModifierVersionImportGEP(TypeVersionImportGEP AVersionImportGEP) override;
};

// Each picture is loaded as a bitmap from the start of the stream and handed
// to the block, which keeps its own copy. A stream that holds no bitmap (or
// no stream) raises EReadError "Image bitmap invalide" and the block keeps
// its picture; an empty stream clears it.
class TServiceParametresIdentite final : public TServiceLocal, public IServiceParametresIdentite {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresIdentite, TParametresIdentite)
  void ModifierBitmapSignature(TFluxSerialisable* AValue) override;
  void ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) override;
  void ModifierBitmapCachet(TFluxSerialisable* AValue) override;
};

class TServiceParametresImpression final : public TServiceLocal, public IServiceParametresImpression {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresImpression, TParametresImpression)
  void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
  void ModifierImpressionAlarmeSurNombrePages(bool AAlarme) override;
  // A threshold of 0 is ignored.
  void ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) override;
  void ModifierParamImpServicesReleve(bool AImprimerAnnotation, TypeOptionsImpressionServiceReleve AOptionsService,
                                      TypeOptionsImpressionServiceReleve AOptionsSousService) override;
  void ModifierParamImpBulletin(bool AImprimerAnnotation, TypeOptionsImpressionServiceBulletin AOptionsService,
                                TypeOptionsImpressionServiceBulletin AOptionsSousService) override;
};

class TServiceParametresLibelle final : public TServiceLocal, public IServiceParametresLibelle {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresLibelle, TParametresLibelle)
  void ModifierLibelleSemaineA(const Chaine& AValeur) override;
  void ModifierLibelleSemaineB(const Chaine& AValeur) override;
  void ModifierHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire) override;
  void ModifierStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& AStrHeure) override;
  void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ATypeSortie,
                                           bool AVisible) override;
  void RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter,
                            bool ADepuisSaisie, TDateTime AHoraire) override;
  void ModifierStrSequence(uint32_t APlace, const Chaine& AValeur) override;
  void ModifierAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur) override;
  void RemplirSequencesParDefaut() override;
};

// The two preference methods change one member of the preferences group
// (the date of the last fetch kept) and write the group back whole.
class TServiceParametresPrevisionnel final : public TServiceLocal, public IServiceParametresPrevisionnel {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresPrevisionnel, TParametresPrevisionnel)
  void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) override;
  void ModifierColsMasqueesDesPreferences(TypeOptionsColService AColsMasquees) override;
  void ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) override;
  void ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) override;
  void ModifierTotalDGH(double AValeurTotalDGH) override;
  void ModifierTotalHS(double AValeurTotalHS) override;
  void ModifierNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) override;
  void ModifierNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) override;
};

class TServiceParametresPropriete final : public TServiceLocal, public IServiceParametresPropriete {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresPropriete, TParametresPropriete)
  void ModifierNomBaseViramel(const Chaine& ANomBaseViramel) override;
  void ModifierDateDerniereModification(TDateTime ADateDerniereModification) override;
  void ModifierDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) override;
  void ModifierDateCNIL(TDateTime ADateCNIL) override;
  void ModifierDateReceptCNIL(TDateTime ADateReceptCNIL) override;
};

// The group-naming pattern arrives as a dynamic array: one of any length
// but four raises EArgumentInvalide and changes nothing.
class TServiceParametresRessources final : public TServiceLocal, public IServiceParametresRessources {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresRessources, TParametresRessources)
  void ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const Chaine& APrefixeStd,
                              const Chaine& ANomPartieFille, const Chaine& ANomPartieGarcon,
                              const Chaine& ANomPartie1Tiers, const Chaine& ANomPartie2Tiers,
                              const Chaine& APartitionDedoublement, const Chaine& APartitionUnTiersDeuxTiers,
                              const Chaine& APartitionGarconsFilles, const Chaine& APartitionArbitraire,
                              bool APrefixerPartiesDblAvecClasse, const Chaine& ASuffixePartiesDbl) override;
  void ModifierNommageGroupes(TDynTypePatternNommageGroupe APatternNommageGroupe, const Chaine& ASuffixeNom) override;
  // The quota in days, as the block keeps a duration.
  void ModifierQuotiteProfesseurParDefaut(double AQuotiteProfesseurParDefaut) override;
};

class TServiceParametresStatistiques final : public TServiceLocal, public IServiceParametresStatistiques {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresStatistiques, TParametresStatistiques)
  void ModifierCompterTrousAutourDPProf(bool AValeur) override;
  void ModifierCompterTrousAutourDPClasse(bool AValeur) override;
};
