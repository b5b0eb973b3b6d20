// The meeting rows themselves: creation, copy, one-field changes, wishes,
// subjects and deletion. The session-wide operations are in
// ImplServiceTrv_RencontreSessions.cpp.
#include "services/meetings/ImplServiceTrv_Rencontre.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Eleve.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/meetings/I_CalculateurRencontres.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRencontre, IServiceRencontre, DescriptionServiceRencontre, cMasqueClientsTrvEtVlm)

namespace {

// Subject numbers ascending, without duplicates.
std::vector<uint32_t> EnsembleDeMatieres(TOpenArray<uint32_t> AMatieres) {
  std::vector<uint32_t> ensemble(AMatieres.begin(), AMatieres.end());
  std::sort(ensemble.begin(), ensemble.end());
  ensemble.erase(std::unique(ensemble.begin(), ensemble.end()), ensemble.end());
  return ensemble;
}

bool ContientMatiere(const std::vector<uint32_t>& AEnsemble, uint32_t AMatiere) {
  return std::binary_search(AEnsemble.begin(), AEnsemble.end(), AMatiere);
}

}  // namespace

TXiRencontre& TServiceRencontre::Xi() const { return *BaseTrv().XiRencontre(); }

IPtr<IServiceRelationRencontreMatiere> TServiceRencontre::ServiceMatieres() const {
  return Service<IServiceRelationRencontreMatiere>();
}

IPtr<IServiceRelationRencontreResponsable> TServiceRencontre::ServiceResponsables() const {
  return Service<IServiceRelationRencontreResponsable>();
}

void TServiceRencontre::Depositionner(uint32_t ANumeroRencontre) {
  const IPtr<ICalculateurRencontres> calculateur = I_CalculateurRencontres::CalculateurRencontres();
  if (calculateur) calculateur->DepositionnerRencontre(BaseTrv(), ANumeroRencontre, true);
}

void TServiceRencontre::DepositionnerSiResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  const IPtr<ICalculateurRencontres> calculateur = I_CalculateurRencontres::CalculateurRencontres();
  if (calculateur && calculateur->DoitDepositionnerPourResponsable(BaseTrv(), ANumeroRencontre, ANumeroResponsable))
    Depositionner(ANumeroRencontre);
}

// ---- Creation

void TServiceRencontre::CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARencontre);
}

void TServiceRencontre::Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
                              uint32_t& ANumeroCree) {
  const uint32_t classe = BaseTrv().RequetesEleve()->PremiereClasseDEleveSurAnnee(ANumeroEleve);
  TypeSessionRencontre session;
  BaseTrv().XiSessionRencontre()->LireArticle(ANumeroSessionRencontre, session);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRencontre& ARencontre) {
    ARencontre.NumeroSessionRencontre = ANumeroSessionRencontre;
    ARencontre.NumeroEleve = ANumeroEleve;
    ARencontre.NumeroProfesseur = ANumeroProfesseur;
    // The table's default is the empty class.
    if (classe != 0) ARencontre.NumeroClasse = classe;
    ARencontre.Duree = session.DureeRencontreParDefaut;
  });
}

void TServiceRencontre::Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) {
  TypeRencontre copie;
  Xi().LireArticle(ANumeroRencontreSrc, copie);
  DansTransaction([&] {
    copie.Place = TXiRencontre::cPlaceAucune;
    copie.MeilleurePlace = TXiRencontre::cPlaceAucune;
    copie.Etat = TypeEtatCours::APoser;
    ANumeroCree = Creation(Xi(), copie);
    TCardinalDynArray relations;
    BaseTrv().XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontreSrc, relations);
    UnParUn<IServiceRelationRencontreMatiere>(relations, [&](IServiceRelationRencontreMatiere& AService,
                                                             uint32_t ARelation) {
      AService.Dupliquer(ARelation, ANumeroCree);
    });
  });
}

// ---- Subjects

void TServiceRencontre::ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
  Xi().VerifierArticleExiste(ANumeroRencontre, false);
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, true);
  DansTransaction([&] {
    const IPtr<IServiceRelationRencontreMatiere> matieres = ServiceMatieres();
    TCardinalDynArray relations;
    BaseTrv().XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontre, relations);
    matieres->SupprimerTableau(relations, OOT_AnnulerSiErreur);
    if (ANumeroMatiere != 0) {
      uint32_t relation = 0;
      matieres->Creer(ANumeroRencontre, ANumeroMatiere, relation);
    }
  });
}

void TServiceRencontre::ModifierMatiereUtilisateur(uint32_t ANumeroRencontre, uint32_t ANumeroMatiereUtilisateur) {
  Xi().VerifierArticleExiste(ANumeroRencontre, false);
  DansTransaction([&] {
    TXiRelationRencontreMatiere& relationsMatiere = *BaseTrv().XiRelationRencontreMatiere();
    const IPtr<IServiceRelationRencontreMatiere> matieres = ServiceMatieres();
    const uint32_t matiere =
        ANumeroMatiereUtilisateur == BaseTrv().XiMatiere()->GetNumeroMatiereVide() ? 0 : ANumeroMatiereUtilisateur;
    TCardinalDynArray relations;
    relationsMatiere.NumerosRelationsDeRencontre(ANumeroRencontre, relations);
    if (matiere != 0 && relations.Length() == 0) {
      uint32_t relation = 0;
      matieres->Creer(ANumeroRencontre, 0, relation);
      relationsMatiere.NumerosRelationsDeRencontre(ANumeroRencontre, relations);
    }
    matieres->ModifierMatiereUtilisateurTableau(relations, matiere, OOT_AnnulerSiErreur);
    if (matiere == 0) {
      TCardinalDynArray vides;
      relationsMatiere.NumerosRelationsSansMatiereDeRencontre(ANumeroRencontre, vides);
      if (vides.Length() > 0) matieres->SupprimerTableau(vides, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceRencontre::ModifierMatieresUtilisateur(uint32_t ANumeroRencontre,
                                                    TOpenArray<uint32_t> AMatieresUtilisateurs,
                                                    TOpenArray<uint32_t> AMatieresUtilisateursAConserver) {
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRencontre);
  TXiRelationRencontreMatiere& relationsMatiere = *BaseTrv().XiRelationRencontreMatiere();
  const uint32_t vide = BaseTrv().XiMatiere()->GetNumeroMatiereVide();
  std::vector<uint32_t> voulues = EnsembleDeMatieres(AMatieresUtilisateurs);
  if (ContientMatiere(voulues, vide)) {
    if (voulues.size() == 1) {
      ModifierMatiereUtilisateur(ANumeroRencontre, 0);
      return;
    }
    voulues.erase(std::find(voulues.begin(), voulues.end(), vide));
  }
  if (AMatieresUtilisateursAConserver.Length() > 0) {
    const std::vector<uint32_t> aConserver = EnsembleDeMatieres(AMatieresUtilisateursAConserver);
    TCardinalDynArray actuelles;
    relationsMatiere.NumerosMatieresEffectivesDeRencontre(ANumeroRencontre, false, actuelles);
    for (const uint32_t matiere : actuelles)
      if (ContientMatiere(aConserver, matiere)) voulues.push_back(matiere);
    voulues = EnsembleDeMatieres(voulues);
  }
  TCardinalDynArray matieresDeRencontre;
  relationsMatiere.NumerosMatieresDeRencontre(ANumeroRencontre, matieresDeRencontre);
  if (voulues == EnsembleDeMatieres(matieresDeRencontre)) {
    ModifierMatiereUtilisateur(ANumeroRencontre, 0);
    return;
  }
  DansTransaction([&] {
    const IPtr<IServiceRelationRencontreMatiere> matieres = ServiceMatieres();
    const size_t voulu = voulues.size();
    TCardinalDynArray relations;
    relationsMatiere.NumerosRelationsDeRencontre(ANumeroRencontre, relations);
    if (static_cast<size_t>(relations.Length()) < voulu) {
      for (size_t i = static_cast<size_t>(relations.Length()); i < voulu; ++i) {
        uint32_t relation = 0;
        matieres->Creer(ANumeroRencontre, 0, relation);
      }
      relationsMatiere.NumerosRelationsDeRencontre(ANumeroRencontre, relations);
    } else if (static_cast<size_t>(relations.Length()) > voulu) {
      size_t enTrop = static_cast<size_t>(relations.Length()) - voulu;
      for (const uint32_t relation : relations) {
        if (enTrop == 0) break;
        TypeRelationRencontreMatiere ligne;
        relationsMatiere.LireArticle(relation, ligne);
        if (ligne.NumeroMatiere != 0) continue;
        matieres->Supprimer(relation);
        --enTrop;
      }
      relationsMatiere.NumerosRelationsDeRencontre(ANumeroRencontre, relations);
    }
    for (int32_t i = 0; i < relations.Length(); ++i)
      matieres->ModifierMatiereUtilisateur(relations[i], static_cast<size_t>(i) < voulu ? voulues[i] : vide);
  });
}

IPtr<IResultat> TServiceRencontre::ModifierMatieresUtilisateurTableau(
    TOpenArray<uint32_t> ATableauRencontres, TOpenArray<uint32_t> AMatieresUtilisateur,
    TOpenArray<uint32_t> AMatieresUtilisateursAConserver, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRencontres, AOption,
                          [&](uint32_t ANumero) {
                            ModifierMatieresUtilisateur(ANumero, AMatieresUtilisateur,
                                                        AMatieresUtilisateursAConserver);
                          });
}

// ---- One field each

void TServiceRencontre::ModifierClasse(uint32_t ANumeroRencontre, uint32_t ANumeroClasse) {
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  ModificationChampSansControle(Xi(), ANumeroRencontre, &TypeRencontre::NumeroClasse, ANumeroClasse);
}

void TServiceRencontre::ModifierDuree(uint32_t ANumeroRencontre, uint32_t ADuree) {
  // The screens send lengths outside the range they offer; they are meant
  // to change nothing.
  if (ADuree < 3 || ADuree > 30) return;
  ModificationChampSansControle(Xi(), ANumeroRencontre, &TypeRencontre::Duree, ADuree);
}

void TServiceRencontre::ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) {
  ModificationSansControle(Xi(), ANumeroRencontre,
                           [&](TypeRencontre& ARencontre) { ARencontre.EstIndispensable = AEstIndispensable; });
}

void TServiceRencontre::ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) {
  ModificationSansControle(Xi(), ANumeroRencontre,
                           [&](TypeRencontre& ARencontre) { ARencontre.CreationManuelle = ACreationManuelle; });
}

// ---- Wishes

void TServiceRencontre::ModifierVoeu(uint32_t ANumeroRencontre, TypeVoeuRencontre TypeRencontre::*AChamp,
                                     TypeVoeuRencontre AVoeu) {
  TypeRencontre rencontre;
  Xi().LireArticle(ANumeroRencontre, rencontre);
  DansTransaction([&] {
    rencontre.*AChamp = AVoeu;
    Ecriture(Xi(), ANumeroRencontre, rencontre);
    ActualiserEstIndispensable(ANumeroRencontre);
  });
}

void TServiceRencontre::ActualiserEstIndispensable(uint32_t ANumeroRencontre) {
  using V = TypeVoeuRencontre;
  TypeRencontre rencontre;
  Xi().LireArticle(ANumeroRencontre, rencontre);
  const bool indispensable = !(rencontre.VoeuEleve == V::PasRencontre || rencontre.VoeuProfesseur == V::PasRencontre ||
                               (rencontre.VoeuEleve == V::Facultatif && rencontre.VoeuProfesseur == V::Facultatif));
  // Written even when unchanged: its modification hooks run each time.
  ModifierEstIndispensable(ANumeroRencontre, indispensable);
  Xi().LireArticle(ANumeroRencontre, rencontre);
  const bool placee = rencontre.Etat == TypeEtatCours::Impose || rencontre.Etat == TypeEtatCours::Pose;
  if (!rencontre.EstIndispensable && placee) Depositionner(ANumeroRencontre);
}

void TServiceRencontre::ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) {
  ModifierVoeu(ANumeroRencontre, &TypeRencontre::VoeuEleve, AVoeuEleve);
}

void TServiceRencontre::ModifierVoeuProfesseur(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
  ModifierVoeu(ANumeroRencontre, &TypeRencontre::VoeuProfesseur, AVoeuProfesseur);
}

// ---- Deletion

void TServiceRencontre::Supprimer(uint32_t ANumeroRencontre) {
  SuppressionEnCascade(Xi(), ANumeroRencontre, Controle::Existence, [&] {
    ServiceResponsables()->SupprimerTableau(
        BaseTrv().XiRelationRencontreResponsable()->NumerosRelationsDeRencontre(ANumeroRencontre).VersTableau(),
        OOT_AnnulerSiErreur);
    TCardinalDynArray matieres;
    BaseTrv().XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontre, matieres);
    ServiceMatieres()->SupprimerTableau(matieres, OOT_AnnulerSiErreur);
  });
}

void TServiceRencontre::SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  BaseTrv().XiResponsable()->VerifierArticleExiste(ANumeroResponsable, true);
  Xi().VerifierArticleExiste(ANumeroRencontre, false);
  DansTransaction([&] {
    TXiRelationRencontreResponsable& relations = *BaseTrv().XiRelationRencontreResponsable();
    if (relations.NumerosRelationsDeRencontre(ANumeroRencontre).Count() == 1) {
      Supprimer(ANumeroRencontre);
      return;
    }
    const uint32_t relation = relations.NumeroRelation(ANumeroRencontre, ANumeroResponsable);
    if (relation != 0) ServiceResponsables()->Supprimer(relation);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Rencontre_Operations.inc"
