#include "domain/VlmPunition.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesVieScolaire.h"
#include "domain/ServiceTrv_Dossier.h"
#include "domain/ServiceTrv_ProgrammationPunition.h"
#include "domain/ServiceTrv_Punition.h"
#include "domain/VlmConfirmation.h"
#include "domain/VlmEleve.h"
#include "domain/VlmNaturePunition.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace {

TBaseXiTrv* BasePunitions() { return BaseXiVlm::BaseXiCourante(); }

TXiPunition* TablePunitions() { return BasePunitions() != nullptr ? BasePunitions()->XiPunition() : nullptr; }

bool LirePunition(uint32_t ANumero, TypePunition& APunition) {
  return TablePunitions() != nullptr && TablePunitions()->TryLireArticle(ANumero, APunition);
}

TypeGenrePunition GenreDePunition(const TypePunition& APunition) {
  TBaseXiTrv* base = BasePunitions();
  return base != nullptr && base->XiNaturePunition() != nullptr
             ? base->XiNaturePunition()->GenrePunitionDeNature(APunition.NumeroNaturePunition)
             : GP_Autre;
}

void InitialiserCriteres(TypeCriteresExtractionPunition& ACriteres, bool ASurDateDemande) {
  VlmPunition::ViderCriteresExtraction(ACriteres);
  TBaseXiTrv* base = BasePunitions();
  if (base == nullptr) return;
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime aujourdhui = Date();
  int64_t semaines = 0;
  if (aujourdhui >= premiere && aujourdhui <= base->ParametresAnnee()->GetDerniereDate())
    semaines = Trunc(aujourdhui - premiere) / 7;
  TypeDatePeriode periode;
  periode.Debut = premiere + 7 * semaines;
  periode.Fin =
      base->ParametresGrille()->AjouterJoursOuvres(base->ParametresGrille()->GetNombreJoursOuvres() - 1, periode.Debut);
  ACriteres.DatesDemande = periode;
  ACriteres.DatesProgrammation = periode;
  ACriteres.SurCritereDateDemande = ASurDateDemande;
  ACriteres.CritereEtape = Punitions_Toutes;
  for (const uint32_t numero : *base->XiNaturePunition()) ACriteres.TabNaturePunition.Ajouter(numero);
  ACriteres.TabObjetDossier.Ajouter(0);
  ACriteres.TabObjetDossier.AjouterTableau(base->XiObjetDossier()->NumerosObjetsDeCategorie(CD_Comportement));
  for (const uint32_t numero : *base->XiClasse()) ACriteres.TabClasses.Ajouter(numero);
  TypeListeCardinal& aucun = ACriteres.ListeDemandeur[u"aucun"];
  TypeListeCardinal& professeurs = ACriteres.ListeDemandeur[u"professeur"];
  TypeListeCardinal& personnels = ACriteres.ListeDemandeur[u"personnel"];
  if (!VlmEleve::ExisteProfesseurCourant()) {
    aucun.Ajouter(0);
    for (const uint32_t numero : *base->XiProfesseur()) professeurs.Ajouter(numero);
    for (const uint32_t numero : *base->XiPersonnel()) personnels.Ajouter(numero);
  } else {
    professeurs.Ajouter(VlmEleve::GetNumeroProfesseurCourant());
  }
}

void JournaliserPunition(uint32_t AIdent, const TResourceString& ACorrection) {
  VlmConfirmation::JournaliserCorrection(rsDomaineJournalPunition, AIdent, LoadResString(ACorrection));
}

}  // namespace

TypeListeCardinal TPunition::ListePunitionsDEleve(uint32_t ANumeroEleve) {
  TypeListeCardinal punitions;
  TXiPunition* table = TablePunitions();
  if (table == nullptr) return punitions;
  TGardeCurseur garde(table);
  TypePunition cle{};
  cle.NumeroEleve = ANumeroEleve;
  OutilsCurseur::ParcourirIndexDepuisCle<TypePunition>(
      table->GestionCourant(), table->FIndexEleveDate, cle,
      [&](const TypePunition& P) { return P.NumeroEleve == ANumeroEleve; },
      [&](const TypePunition&) {
        punitions.Ajouter(table->GestionCourant()->NumeroArticleCourant());
        return false;
      });
  return punitions;
}

int32_t TPunition::NombrePunitionsDEleve(uint32_t ANumeroEleve) { return ListePunitionsDEleve(ANumeroEleve).Count(); }

TypeListeCardinal TPunition::ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(uint32_t ANumeroEleve,
                                                                                         uint32_t ANumeroProfesseur,
                                                                                         TDateTime ADate) {
  TypeListeCardinal retenues;
  const uint32_t exclusion = VlmNaturePunition::NumeroNaturePunitionDeGenre(GP_ExclusionCours);
  const TypeListeCardinal punitions = ListePunitionsDEleve(ANumeroEleve);
  for (int32_t i = 0; i < punitions.Count(); ++i) {
    TypePunition punition;
    if (LirePunition(punitions.Element(i), punition) && punition.NumeroProfesseurDemandeur == ANumeroProfesseur &&
        punition.DateDemande == ADate && punition.NumeroNaturePunition != exclusion)
      retenues.Ajouter(punitions.Element(i));
  }
  return retenues;
}

bool TPunition::EstUneExclusion(const TypePunition& AArticle) { return GenreDePunition(AArticle) == GP_ExclusionCours; }

bool TPunition::EstUneExclusion(uint32_t ANumero) {
  TypePunition punition;
  return LirePunition(ANumero, punition) && EstUneExclusion(punition);
}

bool TPunition::AUneLettreEnvoyee(uint32_t ANumero) {
  TypePunition punition;
  return LirePunition(ANumero, punition) && punition.LettreEnvoyee;
}

bool TPunition::AUnSMSEnvoye(uint32_t ANumero) {
  TypePunition punition;
  return LirePunition(ANumero, punition) && punition.SMSEnvoye;
}

TypeListeCardinal TPunition::ListeExclusionCoursDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                       uint32_t APlaceFin) {
  TypeListeCardinal exclusions;
  const TypeListeCardinal punitions = ListePunitionsDEleve(ANumeroEleve);
  for (int32_t i = 0; i < punitions.Count(); ++i) {
    TypePunition punition;
    if (LirePunition(punitions.Element(i), punition) && EstUneExclusion(punition) &&
        punition.PlaceExclusion >= APlaceDebut && punition.PlaceExclusion <= APlaceFin)
      exclusions.Ajouter(punitions.Element(i));
  }
  return exclusions;
}

int32_t TPunition::NombreExclusionCoursDEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                          TDateTime ADateFin) {
  TRequetesPlaces* places = BasePunitions() != nullptr ? BasePunitions()->RequetesPlaces() : nullptr;
  if (places == nullptr) return 0;
  return ListeExclusionCoursDEleve(ANumeroEleve, places->PlaceDeDateHeure(ADateDebut),
                                   places->PlaceDeDateHeure(ADateFin))
      .Count();
}

namespace VlmPunition {

bool PourChaquePunition(const TypeFonctionParcours& ARoutine) {
  return OutilsCurseur::VisiterTable(TablePunitions(), ARoutine);
}

int32_t NombreExclusionsDeLEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BasePunitions();
  if (base == nullptr || TablePunitions() == nullptr) return 0;
  const uint32_t exclusion = base->XiNaturePunition()->NumeroNatureExclusionCours();
  const TypeListeCardinal punitions = TPunition::ListePunitionsDEleve(OutilsCurseur::NumeroCourant(base->XiEleve()));
  int32_t nombre = 0;
  for (int32_t i = 0; i < punitions.Count(); ++i) {
    TypePunition punition;
    if (!LirePunition(punitions.Element(i), punition) || punition.NumeroNaturePunition != exclusion) continue;
    const TDateTime jour = base->RequetesPlaces()->DateDePlace(punition.PlaceExclusion);
    if (jour >= ADateDebut && jour <= ADateFin) ++nombre;
  }
  return nombre;
}

TypeCriteresExtractionPunition& CriteresSurDateDemande() {
  static TypeCriteresExtractionPunition criteres;
  return criteres;
}

TypeCriteresExtractionPunition& CriteresSurProgrammation() {
  static TypeCriteresExtractionPunition criteres;
  return criteres;
}

void InitialiserCriteresExtraction() {
  InitialiserCriteres(CriteresSurDateDemande(), true);
  InitialiserCriteres(CriteresSurProgrammation(), false);
}

void ViderCriteresExtraction(TypeCriteresExtractionPunition& ACriteres) {
  ACriteres = TypeCriteresExtractionPunition{};
}

void ReinitialiserCriteres() {
  ViderCriteresExtraction(CriteresSurDateDemande());
  ViderCriteresExtraction(CriteresSurProgrammation());
}

void CorrigerPunitionsApresChargement(const TypeVersion& AVersion, TNetBase* ANetBase) {
  TBaseXiTrv* base = BasePunitions();
  TXiPunition* table = TablePunitions();
  if (base == nullptr || table == nullptr) return;
  TGardeCurseur garde(table);
  if (Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({9, 0, 0, 8}))) {
    for (const uint32_t numero : *table) {
      TypePunition punition;
      if (!table->TryLireArticle(numero, punition) || punition.NumeroObjetDossier == 0 ||
          !base->XiObjetDossier()->EstDossierObligatoire(punition.NumeroObjetDossier))
        continue;
      if (ServiceTrv_Dossier::CreerPourElementDeGenreEtAcceder(numero, GE_Punition, punition.NumeroObjetDossier,
                                                               VlmEleve::GetNumeroProfesseurCourant()))
        JournaliserPunition(punition.Ident, rsDomaineCorrectionDossierPunition);
    }
  }
  if (ANetBase == nullptr || !ANetBase->EstOperationEnCours(3)) return;
  const uint32_t exclusion = base->XiNaturePunition()->NumeroNatureExclusionCours();
  const Chaine libelleExclusion = LoadResString(rsDomaineExclusionDeCours);
  for (const uint32_t numero : *table) {
    TypePunition punition;
    TypeNaturePunition nature;
    if (!table->TryLireArticle(numero, punition) ||
        !base->XiNaturePunition()->TryLireArticle(punition.NumeroNaturePunition, nature))
      continue;
    if (nature.GenrePunition != GP_ExclusionCours || nature.Libelle == libelleExclusion) continue;
    if (punition.PlaceExclusion == 0 && punition.NumeroMatiere == 0) continue;
    table->GestionCourant()->Acceder(numero);
    if (ServiceTrv_Punition::ModifierNatureCourante(exclusion))
      JournaliserPunition(punition.Ident, rsDomaineCorrectionNaturePunition);
  }
  TXiProgrammationPunition* programmations = base->XiProgrammationPunition();
  for (const uint32_t numero : *table) {
    bool plusieurs = false;
    if (programmations->NumeroProgrammationUniqueDePunition(numero, plusieurs) != 0 || plusieurs) continue;
    TypeProgrammationPunition programmation;
    programmations->InitialiserArticle(programmation);
    programmation.NumeroPunition = numero;
    if (ServiceTrv_ProgrammationPunition::CreerSurModeleEtAcceder(programmation))
      JournaliserPunition(table->GetIdentDeNumero(numero), rsDomaineCorrectionProgrammationPunition);
  }
}

void ProposerDepersonnalisationDesPunitionsDePlusDUnAn() {
  TBaseXiTrv* base = BasePunitions();
  TXiPunition* table = TablePunitions();
  if (base == nullptr || table == nullptr) return;
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime maintenant = Now();
  TypeEnsembleCardinal anciennes;
  {
    TGardeCurseur garde(table);
    for (const uint32_t numero : *table) {
      TypePunition punition;
      if (!table->TryLireArticle(numero, punition)) continue;
      if (punition.DateDemande == 0) {
        // A punishment without request date could never grow old: it gets
        // the year's first day, whatever the answer to the question below.
        table->GestionCourant()->Acceder(numero);
        if (ServiceTrv_Punition::ModifierDateDemandeCourante(premiere))
          JournaliserPunition(punition.Ident, rsDomaineCorrectionDateDemandePunition);
        punition.DateDemande = premiere;
      }
      if (punition.NumeroEleve != 0 && punition.DateDemande + 364 < maintenant) anciennes.Ajouter(numero);
    }
  }
  if (anciennes.Count() == 0) return;
  if (!VlmConfirmation::Confirmer(LoadResString(rsDomaineQuestionDepersonnaliserPunitions), anciennes.Count())) return;
  const TDynArray<uint32_t> tableau = anciennes.VersTableau();
  ServiceTrv_Punition::DepersonnaliserTableau(tableau);
  VlmConfirmation::Informer(IntToStr(anciennes.Count()) + u" " + LoadResString(rsDomainePunitionsDepersonnalisees));
}

}  // namespace VlmPunition
