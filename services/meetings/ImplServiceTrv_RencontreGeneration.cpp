#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "queries/Requetes_Rencontres.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/meetings/ImplServiceTrv_RencontreInternes.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace {

// The legal guardians (ranks 1 and 2) of the pupil, in the order of his
// pupil-guardian relations.
TypeListeCardinal ResponsablesLegauxPourGeneration(TBaseXiTrv& ABase, uint32_t ANumeroEleve) {
  return ABase.XiRelationEleveResponsable()->GetResponsablesDEleveParRang(ANumeroEleve, 3);
}

TCardinalDynArray RelationsMatierePourGeneration(TBaseXiTrv& ABase, uint32_t ANumeroRencontre) {
  TCardinalDynArray relations;
  ABase.XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontre, relations);
  return relations;
}

TypeRelationRencontreMatiere LireRelationMatierePourGeneration(TBaseXiTrv& ABase, uint32_t ANumeroRelation) {
  TypeRelationRencontreMatiere relation{};
  ABase.XiRelationRencontreMatiere()->LireArticle(ANumeroRelation, relation);
  return relation;
}

}  // namespace

TInternesServiceRencontre::TInternesServiceRencontre(TBaseXiTrv& ABase, TListeProxiesServicesInvocables* AListe)
    : FBaseXiTrv(ABase), FListe(AListe) {}

TInternesServiceRencontre::~TInternesServiceRencontre() = default;

// ---- Entry points

void TInternesServiceRencontre::CompleterRencontresDeClassePourSession(uint32_t ANumeroSession,
                                                                       uint32_t ANumeroClasse) {
  Initialiser(ANumeroSession, 3);
  CompleterRencontresDeClasse(ANumeroClasse);
}

void TInternesServiceRencontre::CompleterRencontresDeElevePourSession(uint32_t ANumeroSession,
                                                                      uint32_t AChoixResponsable,
                                                                      uint32_t ANumeroEleve) {
  Initialiser(ANumeroSession, AChoixResponsable);
  CompleterRencontresDeEleve(ANumeroEleve);
}

// ---- The session, the class, the pupil

void TInternesServiceRencontre::Initialiser(uint32_t ANumeroSession, uint32_t AChoixResponsable) {
  // The session first: an absent one must raise before anything is read
  // from its period.
  TypeSessionRencontre session{};
  FBaseXiTrv.XiSessionRencontre()->LireArticle(ANumeroSession, session);
  FNoMatiereVide = FBaseXiTrv.XiMatiere()->GetNumeroMatiereVide();
  FNoSession = ANumeroSession;
  FBaseXiTrv.RequetesRencontres()->DomaineSessionRencontre(ANumeroSession, FDomaineDeLaSession);
  FBaseXiTrv.ParametresAnnee()->GetDatesDeDomaine(FDomaineDeLaSession, FDateDebut, FDateFin);
  FDureeParDefaut = session.DureeRencontreParDefaut;
  FDoublerDureeParDefaut = session.DoublerDureeRencontreParDefaut;
  FChoixMatiereRencontre = session.ChoixMatiereRencontre;
  FChoixResponsable = AChoixResponsable;
}

void TInternesServiceRencontre::CompleterRencontresDeClasse(uint32_t ANumeroClasse) {
  FNoClasse = ANumeroClasse;
  TypeEnsembleCardinal eleves;
  FBaseXiTrv.RequetesEleve()->ElevesDeClasse(ANumeroClasse, eleves, FDateDebut, FDateFin);
  for (const uint32_t eleve : eleves.VersTableau())
    if (ResponsablesLegauxPourGeneration(FBaseXiTrv, eleve).Count() > 0) CompleterRencontresDEleve(eleve);
}

void TInternesServiceRencontre::CompleterRencontresDeEleve(uint32_t ANumeroEleve) {
  const uint32_t classe = FBaseXiTrv.RequetesEleve()->DerniereClasseDEleve(ANumeroEleve, FDateDebut, FDateDebut);
  if (classe == 0 || !FBaseXiTrv.XiRelationClasseSessionRencontre()->EstClasseDeSession(classe, FNoSession) ||
      ResponsablesLegauxPourGeneration(FBaseXiTrv, ANumeroEleve).Count() == 0)
    return;
  FNoClasse = classe;
  CompleterRencontresDEleve(ANumeroEleve);
}

void TInternesServiceRencontre::CompleterRencontresDEleve(uint32_t ANumeroEleve) {
  FNoEleve = ANumeroEleve;
  FRencontresSeparees = FBaseXiTrv.XiEleve()->EstRencontresSepareesDesResponsables(ANumeroEleve);
  FBaseXiTrv.RequetesEleve()->DomaineDansClasse(ANumeroEleve, FNoClasse, FDateDebut, FDateFin, true,
                                                FDomainePresence);
  FDomainePresence = FDomainePresence * FBaseXiTrv.ParametresAnnee()->GetDomaineAnnee();
  AjusterSeparationResponsables();
  FListeMatiereDureeParProf.Vider();
  TypeEnsembleCardinal professeurs;
  FBaseXiTrv.RequetesEquipePedagogique()->EquipeDEleve(ANumeroEleve, FDomainePresence, false, true, 0,
                                                       &FListeMatiereDureeParProf, professeurs);
  if (professeurs.Count() == 0) return;
  InitialiserResponsables();
  if (FResponsables.Count() == 0) return;
  for (const uint32_t professeur : FListeMatiereDureeParProf.NumerosRessource()) {
    PreparerProfesseur(professeur);
    if (FMatieresATraiter.Count() == 0)
      SupprimerToutesRencontresDuProfesseur();
    else
      AjusterNombreRencontres();
  }
}

void TInternesServiceRencontre::AjusterSeparationResponsables() {
  if (ResponsablesLegauxPourGeneration(FBaseXiTrv, FNoEleve).Count() == 0) return;
  TRequetesRencontres& requetes = *FBaseXiTrv.RequetesRencontres();
  const IPtr<IServiceRencontre> service = ServicesInvocables::Service<IServiceRencontre>(FListe);
  if (FRencontresSeparees) {
    if (requetes.RencontreCommuneDesResponsables(FNoEleve, FNoSession))
      service->SeparerResponsablesDElevePourSession(FNoEleve, FNoSession);
  } else if (requetes.RencontreSepareeDesResponsables(FNoEleve, FNoSession)) {
    service->ReunirResponsablesDElevePourSession(FNoEleve, FNoSession);
  }
}

void TInternesServiceRencontre::InitialiserResponsables() {
  TXiRelationEleveResponsable& relations = *FBaseXiTrv.XiRelationEleveResponsable();
  FResponsables.Vider();
  const uint32_t premier = relations.NumeroPremierResponsableLegal(FNoEleve);
  const uint32_t second = relations.NumeroSecondResponsableLegal(FNoEleve);
  if ((FChoixResponsable == 1 || FChoixResponsable == 3) && premier != 0) FResponsables.Ajouter(premier);
  if ((FChoixResponsable == 2 || FChoixResponsable == 3) && second != 0) FResponsables.Ajouter(second);
  FAutreResponsableEleveSepareParResponsable.clear();
  const TypeListeCardinal legaux = ResponsablesLegauxPourGeneration(FBaseXiTrv, FNoEleve);
  if (FRencontresSeparees && legaux.Count() >= 2) {
    FAutreResponsableEleveSepareParResponsable[legaux.Element(0)] = legaux.Element(1);
    FAutreResponsableEleveSepareParResponsable[legaux.Element(1)] = legaux.Element(0);
  }
}

// ---- One teacher

void TInternesServiceRencontre::PreparerProfesseur(uint32_t ANumeroProfesseur) {
  FNoProfesseur = ANumeroProfesseur;
  FRencontresTraitees.Vider();
  FRencontresParMatiereExistantes.clear();
  FRencontresExistantes.Vider();
  FAutreRencontreAutreResponsableParRencontre.clear();
  FMatieresModifieesParRencontreExistante.clear();
  FMatieresATraiter.Vider();

  TypeGenreChoixMatiereRencontre mode = FChoixMatiereRencontre;
  if (mode == GCMR_PreferentielleProf) {
    TypeProfesseur professeur{};
    FBaseXiTrv.XiProfesseur()->LireArticle(ANumeroProfesseur, professeur);
    if (professeur.NumeroMatierePref == 0 || professeur.NumeroMatierePref == FNoMatiereVide)
      mode = GCMR_LaPlusEnseignee;
    else
      FMatieresATraiter.Ajouter(professeur.NumeroMatierePref);
  }
  if (mode == GCMR_LaPlusEnseignee) {
    const uint32_t matiere = FListeMatiereDureeParProf.MatiereMaxDureeDeRessource(ANumeroProfesseur);
    if (matiere != 0 && matiere != FNoMatiereVide) FMatieresATraiter.Ajouter(matiere);
  } else if (mode == GCMR_Toutes || mode == GCMR_NMatieresNRencontres) {
    FMatieresATraiter.AjouterTableau(FListeMatiereDureeParProf.NumerosMatieresDeRessource(ANumeroProfesseur));
  }
  FChoixMatiereRencontreATraiter = mode;

  const bool parMatiere = mode == GCMR_NMatieresNRencontres;
  const TypeListeCardinal rencontres =
      FBaseXiTrv.XiRencontre()->NumerosRencontresDeSessionEtEleve(FNoSession, FNoEleve, ANumeroProfesseur);
  const IPtr<IServiceRencontre> service = ServicesInvocables::Service<IServiceRencontre>(FListe);
  for (int32_t i = 0; i < rencontres.Count(); ++i) {
    const uint32_t rencontre = rencontres.Element(i);
    FRencontresExistantes.Ajouter(rencontre);
    TypeRencontre ligne{};
    FBaseXiTrv.XiRencontre()->LireArticle(rencontre, ligne);
    if (ligne.NumeroClasse != FNoClasse) service->ModifierClasse(rencontre, FNoClasse);
    if (parMatiere) {
      TCardinalDynArray matieres;
      FBaseXiTrv.XiRelationRencontreMatiere()->NumerosMatieresDeRencontre(rencontre, matieres);
      for (const uint32_t matiere : matieres) FRencontresParMatiereExistantes[matiere].Ajouter(rencontre);
    }
  }

  if (parMatiere && !FAutreResponsableEleveSepareParResponsable.empty()) {
    for (const auto& [matiere, ensemble] : FRencontresParMatiereExistantes) {
      const TCardinalDynArray candidates = ensemble.VersTableau();
      for (const uint32_t rencontre : candidates) ChercherRencontreAppariee(rencontre, candidates);
    }
    if (static_cast<int32_t>(FAutreRencontreAutreResponsableParRencontre.size()) < FRencontresExistantes.Count()) {
      const TCardinalDynArray existantes = FRencontresExistantes.VersTableau();
      for (const uint32_t rencontre : existantes) ChercherRencontreAppariee(rencontre, existantes);
    }
  }

  FDoublerDureeParDefautATraiter = FDoublerDureeParDefaut && !parMatiere &&
                                   FListeMatiereDureeParProf.NumerosMatieresDeRessource(ANumeroProfesseur).Length() > 1;
}

void TInternesServiceRencontre::SupprimerToutesRencontresDuProfesseur() {
  // Under this option the failures stay in the result, which nobody reads:
  // one meeting that cannot go must not stop the completion of the others.
  ServicesInvocables::Service<IServiceRencontre>(FListe)->SupprimerTableau(FRencontresExistantes.VersTableau(),
                                                                          OOT_ContinuerSiErreurRetourSucces);
}

// ---- Twin meetings

bool TInternesServiceRencontre::EstAppariee(uint32_t ANumeroRencontre) const {
  return FAutreRencontreAutreResponsableParRencontre.count(ANumeroRencontre) != 0;
}

uint32_t TInternesServiceRencontre::Jumelle(uint32_t ANumeroRencontre) const {
  const auto trouve = FAutreRencontreAutreResponsableParRencontre.find(ANumeroRencontre);
  return trouve == FAutreRencontreAutreResponsableParRencontre.end() ? 0 : trouve->second;
}

void TInternesServiceRencontre::Appairer(uint32_t ARencontre1, uint32_t ARencontre2) {
  if (ARencontre1 == ARencontre2 || ARencontre1 == 0 || ARencontre2 == 0) return;
  FAutreRencontreAutreResponsableParRencontre[ARencontre1] = ARencontre2;
  FAutreRencontreAutreResponsableParRencontre[ARencontre2] = ARencontre1;
}

void TInternesServiceRencontre::AppairerPremieres(const TypeEnsembleCardinal& ARencontres) {
  if (ARencontres.Count() >= 2) Appairer(ARencontres.Element(0), ARencontres.Element(1));
}

uint32_t TInternesServiceRencontre::AutreResponsable(uint32_t ANumeroRencontre) const {
  const TypeListeCardinal siens =
      FBaseXiTrv.XiRelationRencontreResponsable()->NumerosResponsablesDeRencontre(ANumeroRencontre);
  if (siens.Count() == 0) return 0;
  const auto autre = FAutreResponsableEleveSepareParResponsable.find(siens.Element(0));
  return autre == FAutreResponsableEleveSepareParResponsable.end() ? 0 : autre->second;
}

void TInternesServiceRencontre::ChercherRencontreAppariee(uint32_t ANumeroRencontre,
                                                          TOpenArray<uint32_t> ACandidates) {
  if (EstAppariee(ANumeroRencontre)) return;
  const uint32_t autre = AutreResponsable(ANumeroRencontre);
  if (autre == 0) return;
  TXiRelationRencontreResponsable& responsables = *FBaseXiTrv.XiRelationRencontreResponsable();
  for (const uint32_t candidate : ACandidates) {
    if (candidate != ANumeroRencontre && !EstAppariee(candidate) &&
        responsables.EstResponsableDeRencontre(candidate, autre)) {
      Appairer(ANumeroRencontre, candidate);
      return;
    }
  }
}

// ---- Creations

void TInternesServiceRencontre::CreerRencontre(const TypeEnsembleCardinal& AMatieres, TypeEnsembleCardinal& ACreees,
                                               uint32_t ANumeroResponsable) {
  TypeRencontre ligne{};
  FBaseXiTrv.XiRencontre()->InitialiserArticle(ligne);
  ligne.NumeroSessionRencontre = FNoSession;
  ligne.NumeroEleve = FNoEleve;
  ligne.NumeroProfesseur = FNoProfesseur;
  ligne.NumeroClasse = FNoClasse;
  ligne.Duree = FDoublerDureeParDefautATraiter ? 2 * FDureeParDefaut : FDureeParDefaut;

  const IPtr<IServiceRencontre> service = ServicesInvocables::Service<IServiceRencontre>(FListe);
  ACreees.Vider();
  uint32_t courante = 0;
  service->CreerSurModele(ligne, courante);
  FRencontresExistantes.Ajouter(courante);
  ACreees.Ajouter(courante);

  if (AMatieres.Count() > 0) {
    const IPtr<IServiceRelationRencontreMatiere> matieres =
        ServicesInvocables::Service<IServiceRelationRencontreMatiere>(FListe);
    for (const uint32_t matiere : AMatieres.VersTableau()) {
      uint32_t relation = 0;
      matieres->Creer(courante, matiere, relation);
    }
  }

  const IPtr<IServiceRelationRencontreResponsable> responsables =
      ServicesInvocables::Service<IServiceRelationRencontreResponsable>(FListe);
  uint32_t relation = 0;
  if (ANumeroResponsable != 0) {
    responsables->Creer(courante, ANumeroResponsable, relation);
    return;
  }
  bool responsableCree = false;
  for (const uint32_t responsable : FResponsables.VersTableau()) {
    // Separate meetings: each further guardian gets his own copy of the
    // meeting, its subjects copied by the duplication.
    if (FRencontresSeparees && responsableCree) {
      uint32_t copie = 0;
      service->Dupliquer(courante, copie);
      courante = copie;
      FRencontresExistantes.Ajouter(courante);
      ACreees.Ajouter(courante);
    }
    responsables->Creer(courante, responsable, relation);
    responsableCree = true;
  }
}

uint32_t TInternesServiceRencontre::CreerRencontreAutreResponsable(uint32_t ANumeroRencontre) {
  const uint32_t autre = AutreResponsable(ANumeroRencontre);
  // A guardian who was not chosen gets no meeting: the meetings still
  // missing are then made for the chosen ones.
  if (autre == 0 || !FResponsables.Contient(autre)) return 0;
  TypeEnsembleCardinal creees;
  CreerRencontre(TypeEnsembleCardinal(), creees, autre);
  return creees.Element(0);
}

// ---- The number of meetings and their subjects

void TInternesServiceRencontre::AjusterNombreRencontres() {
  const bool parMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
  const int32_t existantes = FRencontresExistantes.Count();
  TypeEnsembleCardinal creees;
  if (existantes == 0) {
    if (parMatiere) {
      for (const uint32_t matiere : FMatieresATraiter.VersTableau()) {
        TypeEnsembleCardinal seule;
        seule.Ajouter(matiere);
        CreerRencontre(seule, creees, 0);
      }
    } else {
      CreerRencontre(FMatieresATraiter, creees, 0);
    }
    return;
  }

  int32_t voulues = parMatiere ? FMatieresATraiter.Count() : 1;
  if (FRencontresSeparees) voulues *= FResponsables.Count();
  int32_t surplus = 0;
  if (existantes < voulues) {
    const TypeEnsembleCardinal sansMatiere;
    if (FAutreResponsableEleveSepareParResponsable.empty()) {
      while (FRencontresExistantes.Count() < voulues) CreerRencontre(sansMatiere, creees, 0);
    } else {
      for (const uint32_t rencontre : FRencontresExistantes.VersTableau())
        if (!EstAppariee(rencontre)) Appairer(rencontre, CreerRencontreAutreResponsable(rencontre));
      while (FRencontresExistantes.Count() < voulues) {
        CreerRencontre(sansMatiere, creees, 0);
        AppairerPremieres(creees);
      }
    }
  } else {
    surplus = existantes - voulues;
  }

  RepartirMatieres(voulues);

  if (surplus <= 0) return;
  const IPtr<IServiceRencontre> service = ServicesInvocables::Service<IServiceRencontre>(FListe);
  for (const uint32_t rencontre : FRencontresExistantes.VersTableau()) {
    if (surplus == 0) break;
    if (FRencontresTraitees.Contient(rencontre)) continue;
    --surplus;
    TypeRencontre ligne{};
    FBaseXiTrv.XiRencontre()->LireArticle(rencontre, ligne);
    // A meeting made by hand counts against the surplus and stays.
    if (!ligne.CreationManuelle) service->Supprimer(rencontre);
  }
}

void TInternesServiceRencontre::RepartirMatieres(int32_t AQuota) {
  for (const uint32_t rencontre : FRencontresExistantes.VersTableau()) {
    TypeEnsembleCardinal utilisateur;
    for (const uint32_t numero : RelationsMatierePourGeneration(FBaseXiTrv, rencontre)) {
      const TypeRelationRencontreMatiere relation = LireRelationMatierePourGeneration(FBaseXiTrv, numero);
      if (relation.NumeroMatiereUtilisateur != 0 && relation.NumeroMatiereUtilisateur != FNoMatiereVide)
        utilisateur.Ajouter(relation.NumeroMatiereUtilisateur);
      if (!FMatieresATraiter.Contient(relation.NumeroMatiere)) SupprimerRelationMatiere(numero);
    }
    if (utilisateur.Count() > 0) FMatieresModifieesParRencontreExistante[rencontre] = utilisateur;
  }

  bool quotaEpuise = false;
  if (FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres)
    RepartirMatieresParRencontre();
  else
    quotaEpuise = RepartirMatieresSurQuota(AQuota);

  const IPtr<IServiceRencontre> service = ServicesInvocables::Service<IServiceRencontre>(FListe);
  for (const auto& [rencontre, matieres] : FMatieresModifieesParRencontreExistante) {
    // With the quota used up, the meetings left without subjects are the
    // surplus, which is deleted next unless made by hand: the user's
    // subjects go back on the meetings that stay.
    if (quotaEpuise && !FRencontresTraitees.Contient(rencontre)) {
      TypeRencontre ligne{};
      FBaseXiTrv.XiRencontre()->LireArticle(rencontre, ligne);
      if (!ligne.CreationManuelle) continue;
    }
    service->ModifierMatieresUtilisateur(rencontre, matieres.VersTableau(), TOpenArray<uint32_t>());
  }
}

void TInternesServiceRencontre::RepartirMatieresParRencontre() {
  TypeEnsembleCardinal prises;
  TypeEnsembleCardinal faites;
  const auto prendre = [&](uint32_t ARencontre, uint32_t AMatiere) {
    prises.Ajouter(ARencontre);
    FRencontresTraitees.Ajouter(ARencontre);
    const uint32_t jumelle = Jumelle(ARencontre);
    if (jumelle != 0) {
      RamenerAMatiere(jumelle, AMatiere);
      prises.Ajouter(jumelle);
      FRencontresTraitees.Ajouter(jumelle);
    }
  };

  for (const uint32_t matiere : FMatieresATraiter.VersTableau()) {
    const auto existantes = FRencontresParMatiereExistantes.find(matiere);
    if (existantes == FRencontresParMatiereExistantes.end()) continue;
    bool gardee = false;
    for (const uint32_t rencontre : existantes->second.VersTableau()) {
      if (prises.Contient(rencontre)) continue;
      for (const uint32_t numero : RelationsMatierePourGeneration(FBaseXiTrv, rencontre)) {
        if (!gardee && LireRelationMatierePourGeneration(FBaseXiTrv, numero).NumeroMatiere == matiere) {
          gardee = true;
          faites.Ajouter(matiere);
          prendre(rencontre, matiere);
        } else {
          SupprimerRelationMatiere(numero);
        }
      }
    }
  }

  for (const uint32_t rencontre : FRencontresExistantes.VersTableau()) {
    if (prises.Contient(rencontre)) continue;
    uint32_t matiere = 0;
    for (const uint32_t candidate : FMatieresATraiter.VersTableau()) {
      if (!faites.Contient(candidate)) {
        matiere = candidate;
        break;
      }
    }
    if (matiere == 0) continue;
    RamenerAMatiere(rencontre, matiere);
    faites.Ajouter(matiere);
    prendre(rencontre, matiere);
  }
}

bool TInternesServiceRencontre::RepartirMatieresSurQuota(int32_t AQuota) {
  for (const uint32_t rencontre : FRencontresExistantes.VersTableau()) {
    if (AQuota == 0) return true;
    --AQuota;
    FRencontresTraitees.Ajouter(rencontre);
    TCardinalDynArray tenues;
    FBaseXiTrv.XiRelationRencontreMatiere()->NumerosMatieresDeRencontre(rencontre, tenues);
    TypeEnsembleCardinal siennes;
    siennes.AjouterTableau(tenues);
    for (const uint32_t matiere : FMatieresATraiter.VersTableau())
      if (!siennes.Contient(matiere)) CreerRelationMatiereSansErreur(rencontre, matiere);
  }
  return false;
}

void TInternesServiceRencontre::RamenerAMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
  bool reste = false;
  for (const uint32_t numero : RelationsMatierePourGeneration(FBaseXiTrv, ANumeroRencontre)) {
    if (LireRelationMatierePourGeneration(FBaseXiTrv, numero).NumeroMatiere == ANumeroMatiere)
      reste = true;
    else
      SupprimerRelationMatiere(numero);
  }
  if (!reste) CreerRelationMatiereSansErreur(ANumeroRencontre, ANumeroMatiere);
}

void TInternesServiceRencontre::CreerRelationMatiereSansErreur(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
  uint32_t relation = 0;
  try {
    ServicesInvocables::Service<IServiceRelationRencontreMatiere>(FListe)->Creer(ANumeroRencontre, ANumeroMatiere,
                                                                                relation);
  } catch (const Exception&) {
    // A subject the relation service refuses is left off the meeting: the
    // completion goes on with the other meetings and subjects.
  }
}

void TInternesServiceRencontre::SupprimerRelationMatiere(uint32_t ANumeroRelation) {
  ServicesInvocables::Service<IServiceRelationRencontreMatiere>(FListe)->Supprimer(ANumeroRelation);
}
