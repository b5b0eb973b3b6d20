#include "services/structure/ImplServiceTrv_ParametresConfiguration.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/marks/TableTrv_Bulletin.h"

MK_DEFINIR_CADRE_SERVICE(TServiceParametresConfiguration, IServiceParametresConfiguration,
                         DescriptionServiceParametresConfiguration, cMasqueClientsTrvEtVlm)

TParametresConfiguration& TServiceParametresConfiguration::Bloc() const { return *BaseTrv().ParametresConfiguration(); }

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
  Bloc().SetGestionParEleves(AGestionParEleves);
}

void TServiceParametresConfiguration::ModifierGenreAffichageEtRangRessourceEleve(
    TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve, int32_t ARangRessourceEleve) {
  Bloc().SetGenreAffichageEtRangRessourceEleve(AGenreAffichageRessourceEleve, ARangRessourceEleve);
}

void TServiceParametresConfiguration::ModifierAffichageRessourceEleve(
    TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve) {
  Bloc().SetAffichageRessourceEleve(AGenreAffichageRessourceEleve);
}

void TServiceParametresConfiguration::ModifierRangRessourceEleve(int32_t ARangRessourceEleve) {
  Bloc().SetRangRessourceEleve(ARangRessourceEleve);
}

void TServiceParametresConfiguration::ModifierAfficherSequences(bool AAfficherSequences) {
  Bloc().SetAfficherSequences(AAfficherSequences);
}

void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) {
  Bloc().SetDisciplineProfesseurAffichee(ADisciplineProfesseurAffichee);
}

void TServiceParametresConfiguration::ModifierCommentaireBase(const Chaine& ACommentaireBase) {
  Bloc().SetCommentaireBase(ACommentaireBase);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const Chaine& AFichierRacineHTML) {
  Bloc().SetFichierRacineHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) {
  TypeVerrouillageSemaines verrouillage = Bloc().GetVerrouillageSemaines();
  verrouillage.ClotureAutomatiqueSemaines = AClotureAutomatique;
  Bloc().SetVerrouillageSemaines(verrouillage);
  MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(
    TypeDomaineHebdomadaire ADomaineVerrouillage) {
  TypeVerrouillageSemaines verrouillage = Bloc().GetVerrouillageSemaines();
  verrouillage.DomaineVerrouillageSemaines = TypeDomaine(ADomaineVerrouillage);
  Bloc().SetVerrouillageSemaines(verrouillage);
}

void TServiceParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  Bloc().MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool ANomFichierDOS) {
  Bloc().SetNomFichierDOS(ANomFichierDOS);
}

void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) {
  Bloc().SetCompresserFichierDeNotes(ACompresserFichierDeNotes);
}

void TServiceParametresConfiguration::ModifierGestionFilieres(bool AGestionFilieres) {
  Bloc().SetGestionFilieres(AGestionFilieres);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) {
  Bloc().SetTailleMaxDocJointEtablissement(ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::ModifierDateFinSuspensionImport(TDateTime ADateFin) {
  TypeSuspensionImport suspension = Bloc().GetSuspensionImport();
  suspension.DateFinSuspensionImport = ADateFin;
  Bloc().SetSuspensionImport(suspension);
}

void TServiceParametresConfiguration::ModifierCreneauxSuspensionImport(int32_t ANumeroCreneau, bool AActive,
                                                                       TDateTime AHeureDebut, TDateTime AHeureFin) {
  // The group has two slots: another number would write outside it.
  if (ANumeroCreneau < 1 || ANumeroCreneau > 2)
    throw EArgumentInvalide(u"Numéro de créneau de suspension des imports invalide : " + IntToStr(ANumeroCreneau) +
                            u" (1 ou 2 attendu)");
  TypeSuspensionImport suspension = Bloc().GetSuspensionImport();
  TypeCreneauSuspensionImport& creneau = suspension.CreneauxSuspensionImport[ANumeroCreneau - 1];
  creneau.Active = AActive;
  creneau.HeureDebut = AHeureDebut;
  creneau.HeureFin = AHeureFin;
  Bloc().SetSuspensionImport(suspension);
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
  Bloc().SetNumeroCourrier(Bloc().GetNumeroCourrier() + 1);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) {
  Bloc().SetGestionEntrepriseActive(AGestionEntrepriseActive);
}

void TServiceParametresConfiguration::ModifierGestionENTActive(bool AGestionENTActive) {
  Bloc().SetGestionENTActive(AGestionENTActive);
}

void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
  Bloc().SetGestionAppelsNonFaits(AGestionAppelsNonFaits);
}

void TServiceParametresConfiguration::ModifierActivationParGenreRepas(bool AActivation,
                                                                      TypeGenreRepasEleve AGenreRepasEleve) {
  // One flag per meal genre: a value from outside the enumeration would
  // write beside the pair.
  if (AGenreRepasEleve > RepasSoir)
    throw EArgumentInvalide(u"Genre de repas invalide : " + IntToStr(static_cast<int32_t>(AGenreRepasEleve)));
  TypeActivationsParGenreRepas activations = Bloc().GetActivationsParGenreRepas();
  activations[AGenreRepasEleve] = AActivation;
  Bloc().SetActivationsParGenreRepas(activations);
}

void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    bool AAvecSousServices, bool AAvecMoyennesSousServices, bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
    bool AProfResponsable, bool AAfficherProfServiceSansSousServices, bool AAfficherProfServiceMonoEnseignant,
    bool AToutProfSurLigneResponsable, bool AProfSousMatiere, bool AMatiereSousService, bool AMatiereProfSurMemeLigne) {
  TypeParametresServiceParDefaut parametres = Bloc().GetParametresServiceParDefaut();
  parametres.AvecSousServices = AAvecSousServices;
  parametres.AvecMoyennesSousServices = AAvecMoyennesSousServices;
  parametres.AvecMoyenneMatiere = AAvecMoyenneMatiere;
  parametres.AppreciationParSousService = AAppreciationParSousService;
  parametres.ProfResponsable = AProfResponsable;
  parametres.AfficherProfServiceSansSousServices = AAfficherProfServiceSansSousServices;
  parametres.AfficherProfServiceMonoEnseignant = AAfficherProfServiceMonoEnseignant;
  parametres.ToutProfSurLigneResponsable = AToutProfSurLigneResponsable;
  parametres.ProfSousMatiere = AProfSousMatiere;
  parametres.MatiereSousService = AMatiereSousService;
  parametres.MatiereProfSurMemeLigne = AMatiereProfSurMemeLigne;
  Bloc().SetParametresServiceParDefaut(parametres);
  ServiceListeBase<IServiceService>()->ModifierParametrageParDefautDesNonPersonnalises();
}

void TServiceParametresConfiguration::ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) {
  TypeDeconnexionAutomatique deconnexion = Bloc().GetDeconnexionAutomatique();
  deconnexion.ActivationDeconnexionAutomatique = AActivationDeconnexionAutomatique;
  Bloc().SetDeconnexionAutomatique(deconnexion);
}

void TServiceParametresConfiguration::ModifierDelaiDeconnexionAutomatique(uint32_t ADelaiDeconnexionAutomatique) {
  TypeDeconnexionAutomatique deconnexion = Bloc().GetDeconnexionAutomatique();
  deconnexion.DelaiDeconnexionAutomatique = ADelaiDeconnexionAutomatique;
  Bloc().SetDeconnexionAutomatique(deconnexion);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) {
  Bloc().SetVerrouillerCDTVises(AVerrouillerCDTVises);
}

void TServiceParametresConfiguration::ModifierSemainesCalendaires(bool ASemainesCalendaires) {
  Bloc().SetSemainesCalendaires(ASemainesCalendaires);
}

void TServiceParametresConfiguration::ModifierGestionB2I(bool AGestionB2I) { Bloc().SetGestionB2I(AGestionB2I); }

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
  Bloc().SetGestionECTS(AGestionECTS);
  if (AGestionECTS) return;
  TXiBulletin& bulletins = *BaseTrv().XiBulletin();
  // The numbers first: the report-card service rewrites rows of the table
  // being walked.
  TDynArray<uint32_t> numeros;
  bulletins.GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    TypeBulletin bulletin;
    if (!bulletins.TryLireArticle(numero, bulletin) || !bulletin.AfficherECTS) continue;
    bulletin.AfficherECTS = false;
    ServiceListeBase<IServiceBulletin>()->Modifier(numero, bulletin);
  }
}

void TServiceParametresConfiguration::ModifierMiseAJourBrevet(bool AMiseAJourBrevet) {
  Bloc().SetMiseAJourBrevet(AMiseAJourBrevet);
}
