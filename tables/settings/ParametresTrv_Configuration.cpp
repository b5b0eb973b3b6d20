#include "tables/settings/ParametresTrv_Configuration.h"

#include <algorithm>

#include "foundation/Calendrier.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/settings/OutilsParametresTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresConfiguration, TParametresBase, nullptr)

namespace {

constexpr TDateTime cMidi = 0.5;
constexpr TDateTime cQuatorzeHeures = 7.0 / 12.0;
constexpr TDateTime cDixHuitHeures = 0.75;

// The keys of the flags of a new teaching service, in the record's order.
const char16_t* const cClesServiceParDefaut[] = {u"ASS", u"AMSS", u"AMM",  u"APSS", u"PR",   u"APSSS",
                                                 u"APSME", u"TPLR", u"PSM", u"MSS",  u"MPSML"};

// The eleven flags of the record, in order.
std::array<Boolean*, 11> DrapeauxService(TypeParametresServiceParDefaut& AParametres) {
  return {&AParametres.AvecSousServices,
          &AParametres.AvecMoyennesSousServices,
          &AParametres.AvecMoyenneMatiere,
          &AParametres.AppreciationParSousService,
          &AParametres.ProfResponsable,
          &AParametres.AfficherProfServiceSansSousServices,
          &AParametres.AfficherProfServiceMonoEnseignant,
          &AParametres.ToutProfSurLigneResponsable,
          &AParametres.ProfSousMatiere,
          &AParametres.MatiereSousService,
          &AParametres.MatiereProfSurMemeLigne};
}

TypeGenreAffichageRessourceEleve GenreAffichageDepuisCardinal(uint32_t AValeur) {
  if (AValeur > greElevesDeNiveau)
    throw ERangeError(Format(LoadResString(rsConfigurationGenreAffichageIncorrect), {static_cast<long long>(AValeur)}));
  return static_cast<TypeGenreAffichageRessourceEleve>(AValeur);
}

Chaine CleCreneau(const char16_t* AFormat, int32_t ACreneau) { return Format(AFormat, {ACreneau}); }

}  // namespace

TParametresConfiguration::TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee) { Initialiser(); }

void TParametresConfiguration::Initialiser() {
  FGestionParEleves = false;
  FGenreAffichageRessourceEleve = greElevesDeClasse;
  FRangRessourceEleve = 0;
  FAfficherSequences = false;
  FDisciplineProfesseurAffichee = false;
  FCommentaireBase = LoadResString(rsCommentaireFichierParDefaut);
  FFichierRacineHTML.clear();
  FVerrouillageSemaines = TypeVerrouillageSemaines{};
  FNomFichierDOS = false;
  FCompresserFichierDeNotes = true;
  FGestionFilieres = true;
  FSuspensionImport.DateFinSuspensionImport = 0;
  FSuspensionImport.CreneauxSuspensionImport[0] = {false, cHuitHeures, cMidi};
  FSuspensionImport.CreneauxSuspensionImport[1] = {false, cQuatorzeHeures, cDixHuitHeures};
  FNumeroCourrier = 0;
  FGestionEntrepriseActive = true;
  FGestionENTActive = false;
  FGestionAppelsNonFaits = true;
  FActivationsParGenreRepas = {true, false};
  FParametresServiceParDefaut = {true, true, true, false, true, true, true, false, true, true, false};
  FDeconnexionAutomatique = {false, 3600};
  FTailleMaxDocJointEtablissement = 10240;
  FVerrouillerCDTVises = false;
  FSemainesCalendaires = false;
  FGestionB2I = false;
  FGestionECTS = false;
  FMiseAJourBrevet = false;
}

void TParametresConfiguration::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationGestionParEleves:
      SetGestionParEleves(AParametres.GetBoolean(u""));
      break;
    case cOperationGenreAffichageEtRangRessourceEleve: {
      TypeGenreAffichageRessourceEleve genre = FGenreAffichageRessourceEleve;
      int32_t rang = FRangRessourceEleve;
      uint32_t valeur = 0;
      if (AParametres.TryGetCardinal(u"GA", valeur)) genre = GenreAffichageDepuisCardinal(valeur);
      AParametres.TryGetInteger(u"RS", rang);
      SetGenreAffichageEtRangRessourceEleve(genre, rang);
      break;
    }
    case cOperationAffichageRessourceEleve:
      SetAffichageRessourceEleve(GenreAffichageDepuisCardinal(AParametres.GetCardinal(u"")));
      break;
    case cOperationRangRessourceEleve:
      SetRangRessourceEleve(AParametres.GetInteger(u""));
      break;
    case cOperationAfficherSequences:
      SetAfficherSequences(AParametres.GetBoolean(u""));
      break;
    case cOperationDisciplineProfesseurAffichee:
      SetDisciplineProfesseurAffichee(AParametres.GetBoolean(u""));
      break;
    case cOperationCommentaireBase:
      SetCommentaireBase(AParametres.GetChaine(u""));
      break;
    case cOperationFichierRacineHTML:
      SetFichierRacineHTML(AParametres.GetChaine(u""));
      break;
    case cOperationVerrouillageSemaines: {
      TypeVerrouillageSemaines verrouillage = FVerrouillageSemaines;
      AParametres.TryGetBoolean(u"ClotureAuto", verrouillage.ClotureAutomatiqueSemaines);
      AParametres.TryGetDomaine(u"DomaineVerrou", verrouillage.DomaineVerrouillageSemaines);
      SetVerrouillageSemaines(verrouillage);
      break;
    }
    case cOperationNomFichierDOS:
      SetNomFichierDOS(AParametres.GetBoolean(u""));
      break;
    case cOperationCompresserFichierDeNotes:
      SetCompresserFichierDeNotes(AParametres.GetBoolean(u""));
      break;
    case cOperationGestionFilieres:
      SetGestionFilieres(AParametres.GetBoolean(u""));
      break;
    case cOperationSuspensionImport: {
      TypeSuspensionImport suspension = FSuspensionImport;
      AParametres.TryGetDateTime(u"DFSI", suspension.DateFinSuspensionImport);
      for (int32_t n = 1; n <= 2; ++n) {
        TypeCreneauSuspensionImport& creneau = suspension.CreneauxSuspensionImport[n - 1];
        AParametres.TryGetBoolean(CleCreneau(u"SA%d", n), creneau.Active);
        AParametres.TryGetDateTime(CleCreneau(u"SD%d", n), creneau.HeureDebut);
        AParametres.TryGetDateTime(CleCreneau(u"SF%d", n), creneau.HeureFin);
      }
      SetSuspensionImport(suspension);
      break;
    }
    case cOperationNumeroCourrier:
      SetNumeroCourrier(AParametres.GetCardinal(u""));
      break;
    case cOperationGestionEntrepriseActive:
      SetGestionEntrepriseActive(AParametres.GetBoolean(u""));
      break;
    case cOperationGestionENTActive:
      SetGestionENTActive(AParametres.GetBoolean(u""));
      break;
    case cOperationGestionAppelsNonFaits:
      SetGestionAppelsNonFaits(AParametres.GetBoolean(u""));
      break;
    case cOperationActivationsParGenreRepas: {
      TypeActivationsParGenreRepas activations = FActivationsParGenreRepas;
      AParametres.TryGetBoolean(u"ADPM", activations[RepasMidi]);
      AParametres.TryGetBoolean(u"ADPS", activations[RepasSoir]);
      SetActivationsParGenreRepas(activations);
      break;
    }
    case cOperationParametresServiceParDefaut: {
      TypeParametresServiceParDefaut parametres = FParametresServiceParDefaut;
      const std::array<Boolean*, 11> drapeaux = DrapeauxService(parametres);
      for (size_t i = 0; i < drapeaux.size(); ++i) AParametres.TryGetBoolean(cClesServiceParDefaut[i], *drapeaux[i]);
      SetParametresServiceParDefaut(parametres);
      break;
    }
    case cOperationDeconnexionAutomatique: {
      TypeDeconnexionAutomatique deconnexion = FDeconnexionAutomatique;
      AParametres.TryGetBoolean(u"DECO", deconnexion.ActivationDeconnexionAutomatique);
      AParametres.TryGetCardinal(u"DELAI", deconnexion.DelaiDeconnexionAutomatique);
      SetDeconnexionAutomatique(deconnexion);
      break;
    }
    case cOperationTailleMaxDocJointEtablissement:
      SetTailleMaxDocJointEtablissement(AParametres.GetInteger(u""));
      break;
    case cOperationVerrouillerCDTVises:
      SetVerrouillerCDTVises(AParametres.GetBoolean(u""));
      break;
    case cOperationSemainesCalendaires:
      SetSemainesCalendaires(AParametres.GetBoolean(u""));
      break;
    case cOperationGestionB2I:
      SetGestionB2I(AParametres.GetBoolean(u""));
      break;
    case cOperationGestionECTS:
      SetGestionECTS(AParametres.GetBoolean(u""));
      break;
    case cOperationMiseAJourBrevet:
      SetMiseAJourBrevet(AParametres.GetBoolean(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresConfiguration::Notifier(const char16_t* ANom, void* AValeur) {
  if (FPublisher) FPublisher->NotifierParametreBase(this, cNotifApresModification, ANom, AValeur);
}

void TParametresConfiguration::SetGestionParEleves(Boolean AValeur) {
  ChangerBooleen(FGestionParEleves, AValeur, cOperationGestionParEleves);
}

void TParametresConfiguration::SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre,
                                                                     int32_t ARang) {
  TTableauParametres valeurs;
  int32_t nombre = 0;
  if (AGenre != FGenreAffichageRessourceEleve)
    AjouterParametre(valeurs, CreerParametreCardinal(AGenre, u"GA"), nombre);
  if (ARang != FRangRessourceEleve) AjouterParametre(valeurs, CreerParametreInteger(ARang, u"RS"), nombre);
  if (nombre == 0) return;
  AvantModification();
  FGenreAffichageRessourceEleve = AGenre;
  FRangRessourceEleve = ARang;
  EnregistrerParametres(cOperationGenreAffichageEtRangRessourceEleve, valeurs, nombre);
}

void TParametresConfiguration::SetAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenre) {
  if (AGenre == FGenreAffichageRessourceEleve) return;
  AvantModification();
  FGenreAffichageRessourceEleve = AGenre;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(AGenre, u""), nombre);
  EnregistrerParametres(cOperationAffichageRessourceEleve, valeurs, nombre);
}

void TParametresConfiguration::SetRangRessourceEleve(int32_t ARang) {
  if (ARang == FRangRessourceEleve) return;
  AvantModification();
  FRangRessourceEleve = ARang;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreInteger(ARang, u""), nombre);
  EnregistrerParametres(cOperationRangRessourceEleve, valeurs, nombre);
}

void TParametresConfiguration::SetAfficherSequences(Boolean AValeur) {
  ChangerBooleen(FAfficherSequences, AValeur, cOperationAfficherSequences);
}

void TParametresConfiguration::SetDisciplineProfesseurAffichee(Boolean AValeur) {
  ChangerBooleen(FDisciplineProfesseurAffichee, AValeur, cOperationDisciplineProfesseurAffichee);
}

void TParametresConfiguration::SetCommentaireBase(const Chaine& AValeur) {
  ChangerChaine(FCommentaireBase, AValeur, cOperationCommentaireBase);
}

void TParametresConfiguration::SetFichierRacineHTML(const Chaine& AValeur) {
  ChangerChaine(FFichierRacineHTML, AValeur, cOperationFichierRacineHTML);
}

void TParametresConfiguration::SetVerrouillageSemaines(const TypeVerrouillageSemaines& AValeur) {
  TTableauParametres valeurs;
  int32_t nombre = 0;
  if (bool(AValeur.ClotureAutomatiqueSemaines) != bool(FVerrouillageSemaines.ClotureAutomatiqueSemaines))
    AjouterParametre(valeurs, CreerParametreBooleen(AValeur.ClotureAutomatiqueSemaines, u"ClotureAuto"), nombre);
  // Week sets compare on the valid weeks only.
  if (!(AValeur.DomaineVerrouillageSemaines == FVerrouillageSemaines.DomaineVerrouillageSemaines))
    AjouterParametre(valeurs, CreerParametreDomaine(AValeur.DomaineVerrouillageSemaines, u"DomaineVerrou"), nombre);
  if (nombre == 0) return;
  AvantModification();
  FVerrouillageSemaines = AValeur;
  EnregistrerParametres(cOperationVerrouillageSemaines, valeurs, nombre);
}

void TParametresConfiguration::SetNomFichierDOS(Boolean AValeur) {
  ChangerBooleen(FNomFichierDOS, AValeur, cOperationNomFichierDOS);
}

void TParametresConfiguration::SetCompresserFichierDeNotes(Boolean AValeur) {
  ChangerBooleen(FCompresserFichierDeNotes, AValeur, cOperationCompresserFichierDeNotes);
}

void TParametresConfiguration::SetGestionFilieres(Boolean AValeur) {
  if (bool(AValeur) == bool(FGestionFilieres)) return;
  ChangerBooleen(FGestionFilieres, AValeur, cOperationGestionFilieres);
  Notifier(cNotificationFiliere, &FGestionFilieres);
}

void TParametresConfiguration::SetSuspensionImport(const TypeSuspensionImport& AValeur) {
  TTableauParametres valeurs;
  int32_t nombre = 0;
  if (AValeur.DateFinSuspensionImport != FSuspensionImport.DateFinSuspensionImport)
    AjouterParametre(valeurs, CreerParametreDateTime(AValeur.DateFinSuspensionImport, u"DFSI"), nombre);
  for (int32_t n = 1; n <= 2; ++n) {
    const TypeCreneauSuspensionImport& nouveau = AValeur.CreneauxSuspensionImport[n - 1];
    const TypeCreneauSuspensionImport& actuel = FSuspensionImport.CreneauxSuspensionImport[n - 1];
    if (bool(nouveau.Active) != bool(actuel.Active))
      AjouterParametre(valeurs, CreerParametreBooleen(nouveau.Active, CleCreneau(u"SA%d", n)), nombre);
    if (nouveau.HeureDebut != actuel.HeureDebut)
      AjouterParametre(valeurs, CreerParametreDateTime(nouveau.HeureDebut, CleCreneau(u"SD%d", n)), nombre);
    if (nouveau.HeureFin != actuel.HeureFin)
      AjouterParametre(valeurs, CreerParametreDateTime(nouveau.HeureFin, CleCreneau(u"SF%d", n)), nombre);
  }
  if (nombre == 0) return;
  AvantModification();
  FSuspensionImport = AValeur;
  EnregistrerParametres(cOperationSuspensionImport, valeurs, nombre);
}

void TParametresConfiguration::SetNumeroCourrier(uint32_t AValeur) {
  ChangerCardinal(FNumeroCourrier, AValeur, cOperationNumeroCourrier);
}

void TParametresConfiguration::SetGestionEntrepriseActive(Boolean AValeur) {
  ChangerBooleen(FGestionEntrepriseActive, AValeur, cOperationGestionEntrepriseActive);
}

void TParametresConfiguration::SetGestionENTActive(Boolean AValeur) {
  ChangerBooleen(FGestionENTActive, AValeur, cOperationGestionENTActive);
}

void TParametresConfiguration::SetGestionAppelsNonFaits(Boolean AValeur) {
  ChangerBooleen(FGestionAppelsNonFaits, AValeur, cOperationGestionAppelsNonFaits);
}

void TParametresConfiguration::SetActivationsParGenreRepas(const TypeActivationsParGenreRepas& AActivations) {
  TTableauParametres valeurs;
  int32_t nombre = 0;
  if (bool(AActivations[RepasMidi]) != bool(FActivationsParGenreRepas[RepasMidi]))
    AjouterParametre(valeurs, CreerParametreBooleen(AActivations[RepasMidi], u"ADPM"), nombre);
  if (bool(AActivations[RepasSoir]) != bool(FActivationsParGenreRepas[RepasSoir]))
    AjouterParametre(valeurs, CreerParametreBooleen(AActivations[RepasSoir], u"ADPS"), nombre);
  if (nombre == 0) return;
  AvantModification();
  FActivationsParGenreRepas = AActivations;
  EnregistrerParametres(cOperationActivationsParGenreRepas, valeurs, nombre);
}

bool TParametresConfiguration::GetActivationParGenreRepas(TypeGenreRepasEleve AGenre) const {
  return AGenre <= RepasSoir && bool(FActivationsParGenreRepas[AGenre]);
}

void TParametresConfiguration::SetActivationParGenreRepas(TypeGenreRepasEleve AGenre, Boolean AActivation) {
  if (AGenre > RepasSoir) return;
  TypeActivationsParGenreRepas activations = FActivationsParGenreRepas;
  activations[AGenre] = AActivation;
  SetActivationsParGenreRepas(activations);
}

void TParametresConfiguration::SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AParametres) {
  TypeParametresServiceParDefaut nouveaux = AParametres;
  const std::array<Boolean*, 11> nouveau = DrapeauxService(nouveaux);
  const std::array<Boolean*, 11> actuel = DrapeauxService(FParametresServiceParDefaut);
  TTableauParametres valeurs;
  int32_t nombre = 0;
  for (size_t i = 0; i < nouveau.size(); ++i)
    if (bool(*nouveau[i]) != bool(*actuel[i]))
      AjouterParametre(valeurs, CreerParametreBooleen(*nouveau[i], cClesServiceParDefaut[i]), nombre);
  if (nombre == 0) return;
  AvantModification();
  FParametresServiceParDefaut = AParametres;
  EnregistrerParametres(cOperationParametresServiceParDefaut, valeurs, nombre);
}

void TParametresConfiguration::SetDeconnexionAutomatique(const TypeDeconnexionAutomatique& AValeur) {
  TTableauParametres valeurs;
  int32_t nombre = 0;
  if (bool(AValeur.ActivationDeconnexionAutomatique) != bool(FDeconnexionAutomatique.ActivationDeconnexionAutomatique))
    AjouterParametre(valeurs, CreerParametreBooleen(AValeur.ActivationDeconnexionAutomatique, u"DECO"), nombre);
  if (AValeur.DelaiDeconnexionAutomatique != FDeconnexionAutomatique.DelaiDeconnexionAutomatique)
    AjouterParametre(valeurs, CreerParametreCardinal(AValeur.DelaiDeconnexionAutomatique, u"DELAI"), nombre);
  if (nombre == 0) return;
  AvantModification();
  FDeconnexionAutomatique = AValeur;
  EnregistrerParametres(cOperationDeconnexionAutomatique, valeurs, nombre);
  Notifier(cNotificationDeconnexion, &FDeconnexionAutomatique);
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(int32_t AValeur) {
  if (AValeur == FTailleMaxDocJointEtablissement) return;
  AvantModification();
  FTailleMaxDocJointEtablissement = AValeur;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreInteger(AValeur, u""), nombre);
  EnregistrerParametres(cOperationTailleMaxDocJointEtablissement, valeurs, nombre);
  Notifier(cNotificationTailleMaxDocJoint, &FTailleMaxDocJointEtablissement);
}

void TParametresConfiguration::SetVerrouillerCDTVises(Boolean AValeur) {
  ChangerBooleen(FVerrouillerCDTVises, AValeur, cOperationVerrouillerCDTVises);
}

void TParametresConfiguration::SetSemainesCalendaires(Boolean AValeur) {
  if (bool(AValeur) == bool(FSemainesCalendaires)) return;
  ChangerBooleen(FSemainesCalendaires, AValeur, cOperationSemainesCalendaires);
  Notifier(cNotificationSemainesCalendaires, &FSemainesCalendaires);
}

void TParametresConfiguration::SetGestionB2I(Boolean AValeur) {
  ChangerBooleen(FGestionB2I, AValeur, cOperationGestionB2I);
}

void TParametresConfiguration::SetGestionECTS(Boolean AValeur) {
  ChangerBooleen(FGestionECTS, AValeur, cOperationGestionECTS);
}

void TParametresConfiguration::SetMiseAJourBrevet(Boolean AValeur) {
  ChangerBooleen(FMiseAJourBrevet, AValeur, cOperationMiseAJourBrevet);
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  if (!FVerrouillageSemaines.ClotureAutomatiqueSemaines) return;
  TDateTime aujourdhui = Date();
  TypeDomaine ajoutees;
  if (aujourdhui >= FAnnee->GetPremiereDate()) {
    if (aujourdhui > FAnnee->GetDerniereDate()) aujourdhui = FAnnee->GetDerniereDate();
    // Week 1 begins on the first day of the week that holds the first date.
    const int32_t semaine = TMethodesCalendrier::NumeroSemaine(aujourdhui, FAnnee->GetDateDebutSemaine(1), false);
    if (semaine >= 2) ajoutees.InclurePlage(1, static_cast<uint8_t>(std::min(semaine - 1, 52)));
  }
  TypeVerrouillageSemaines verrouillage = FVerrouillageSemaines;
  verrouillage.DomaineVerrouillageSemaines = DomaineComplet * (FVerrouillageSemaines.DomaineVerrouillageSemaines + ajoutees);
  SetVerrouillageSemaines(verrouillage);
}
