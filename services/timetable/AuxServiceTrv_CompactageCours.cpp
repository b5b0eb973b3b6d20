#include "services/timetable/AuxServiceTrv_CompactageCours.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_Cours.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

// A namespace of their own: the sources of a layer are compiled in batches.
namespace AuxCompactageCours {

// The counter of one base. The base owns it and finds it under this class:
// it lives and dies with the base, so a later base, even one made at the
// same address, starts without it (unlocked).
class TVerrouCompactageBase : public TObject {
  MK_CLASSE(TVerrouCompactageBase);

 public:
  int32_t FCompteur = 0;
};

MK_DEFINIR_CLASSE(TVerrouCompactageBase, TObject, nullptr)

TVerrouCompactageBase* VerrouDe(const TBaseXi& ABase) {
  return static_cast<TVerrouCompactageBase*>(ABase.GetObjetAttache(TVerrouCompactageBase::StaticClass()));
}

struct TRelationLue {
  uint32_t Numero;
  TypeRelationCoursRessource Record;
};

// The links of a course, read once, in the table's order.
std::vector<TRelationLue> RelationsDe(TXiRelationCoursRessource& ARelations, uint32_t ACours) {
  std::vector<TRelationLue> resultat;
  const TypeListeCardinal numeros = ARelations.NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TRelationLue relation{numeros.Element(i), {}};
    if (ARelations.TryLireArticle(relation.Numero, relation.Record)) resultat.push_back(relation);
  }
  return resultat;
}

bool MemeRessource(const TypeRelationCoursRessource& A, const TypeRelationCoursRessource& B) {
  return A.GenreRessource == B.GenreRessource && A.NumeroRessource == B.NumeroRessource;
}

bool MemesPrecisions(const TypeRelationCoursRessource& A, const TypeRelationCoursRessource& B) {
  return A.NumeroAlternance == B.NumeroAlternance && A.NumeroPonderation == B.NumeroPonderation &&
         A.NumeroMatiere == B.NumeroMatiere && A.NomGroupe == B.NomGroupe;
}

bool EstNonPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser; }

}  // namespace AuxCompactageCours

// ---------------------------------------------------------------- the lock

void VerrouCompactage::Ajouter(TBaseXi& ABase, int32_t ASens) {
  using AuxCompactageCours::TVerrouCompactageBase;
  TVerrouCompactageBase* verrou = AuxCompactageCours::VerrouDe(ABase);
  if (verrou == nullptr) {
    // Nothing to record for a base that stays unlocked.
    if (ASens <= 0) return;
    verrou = new TVerrouCompactageBase;
    ABase.AjouterObjetPossede(verrou);
    ABase.AttacherObjet(TVerrouCompactageBase::StaticClass(), verrou);
  }
  const int64_t compteur = int64_t(verrou->FCompteur) + ASens;
  verrou->FCompteur = static_cast<int32_t>(std::clamp<int64_t>(compteur, 0, INT32_MAX));
}

int32_t VerrouCompactage::Compteur(const TBaseXi& ABase) {
  const AuxCompactageCours::TVerrouCompactageBase* verrou = AuxCompactageCours::VerrouDe(ABase);
  return verrou == nullptr ? 0 : verrou->FCompteur;
}

bool VerrouCompactage::EstVerrouille(const TBaseXi& ABase) { return Compteur(ABase) > 0; }

TGardeVerrouCompactage::TGardeVerrouCompactage(TBaseXi& ABase) : FBase(ABase) { VerrouCompactage::Ajouter(FBase, 1); }

TGardeVerrouCompactage::~TGardeVerrouCompactage() { VerrouCompactage::Ajouter(FBase, -1); }

// ---------------------------------------------------------------- compaction

namespace AuxServiceTrv_CompactageCours {

using namespace AuxCompactageCours;

TypeDomaine SemainesDesFrequences(const TBaseXiTrv& ABase) {
  const TParametresAnnee& annee = *ABase.ParametresAnnee();
  return annee.GetDomaineFrequence(TypeFrequencePlace::H) + annee.GetDomaineFrequence(TypeFrequencePlace::QZ1) +
         annee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
}

TypeDomaine DomaineComplete(const TBaseXiTrv& ABase, const TypeDomaine& ADomaine) {
  const TypeDomaine semaines = ADomaine * DomaineComplet;
  const TypeDomaine frequences = SemainesDesFrequences(ABase);
  // Without frequencies every set would cover them: the weeks are kept as
  // they are rather than widened to the whole year.
  if (!(frequences == DomaineVide) && frequences - semaines == DomaineVide) return DomaineComplet;
  return semaines;
}

TypeEnsembleCardinal CoursARecompacter(TBaseXiTrv& ABase, TOpenArray<uint32_t> ACours) {
  TXiCours& cours = *ABase.XiCours();
  TypeEnsembleCardinal racines;
  if (ACours.Length() > 0 && ACours[0] == 0) {
    TDynArray<uint32_t> tous;
    cours.GetNumerosArticles(tous);
    for (const uint32_t numero : tous) {
      const uint32_t racine = NumeroCoursRacine(&cours, numero);
      TypeCours record;
      if (racine == 0 || !cours.TryLireArticle(racine, record)) continue;
      if (record.StatutCours != EnseignementNormal || record.Etat == TypeEtatCours::EnEchec) continue;
      racines.Ajouter(racine);
    }
    return racines;
  }
  for (const uint32_t numero : ACours) {
    if (!cours.ArticleExiste(numero)) continue;
    const uint32_t racine = NumeroCoursRacine(&cours, numero);
    if (racine != 0) racines.Ajouter(racine);
  }
  return racines;
}

TCompactageCours::TCompactageCours(TServiceLocal& AService) : FService(AService), FBase(AService.BaseTrv()) {}

bool TCompactageCours::SontCompatibles(const TypeCours& AC, uint32_t ANumeroC, const TypeCours& AF,
                                       uint32_t ANumeroF) const {
  if (AC.Parente != AF.Parente) return false;
  if (AC.Parente == CoursPere && AC.CoursFilsVolatiles != AF.CoursFilsVolatiles) return false;
  if (AC.NumeroMatiere != AF.NumeroMatiere || AC.NumeroSite != AF.NumeroSite ||
      AC.NumeroPonderation != AF.NumeroPonderation || AC.NumeroModalite != AF.NumeroModalite ||
      AC.CoEnseignement != AF.CoEnseignement || AC.ModaliteDElection != AF.ModaliteDElection ||
      AC.AvecInterClasse != AF.AvecInterClasse || !(AC.InfosCours == AF.InfosCours) ||
      AC.NumeroLibelle != AF.NumeroLibelle)
    return false;
  if (AC.Etat != AF.Etat && !(EstNonPlace(AC.Etat) && EstNonPlace(AF.Etat))) return false;
  if (AC.Place != AF.Place || AC.Duree != AF.Duree || AC.Periode != AF.Periode || !(AC.ChoixSemaine == AF.ChoixSemaine))
    return false;
  if (SeRencontrent(AC.DomaineCours, AF.DomaineCours) || SeRencontrent(AC.DomainePotentiel, AF.DomainePotentiel))
    return false;
  if (!AC.AlternanceAutomatique || !AF.AlternanceAutomatique) return false;
  if (AC.StatutExportationSTSWEB != AF.StatutExportationSTSWEB) return false;
  return RelationsCompatibles(AC, ANumeroC, AF, ANumeroF);
}

bool TCompactageCours::RelationsCompatibles(const TypeCours& AC, uint32_t ANumeroC, const TypeCours& AF,
                                            uint32_t ANumeroF) const {
  TXiRelationCoursRessource& table = *FBase.XiRelationCoursRessource();
  const std::vector<TRelationLue> relationsC = RelationsDe(table, ANumeroC);
  const std::vector<TRelationLue> relationsF = RelationsDe(table, ANumeroF);
  const uint32_t alternanceVide = FBase.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
  const uint32_t matiereVide = FBase.XiMatiere()->GetNumeroMatiereVide();
  // A precision of its own: what the link says beyond its course.
  const auto avecPrecision = [&](const TypeRelationCoursRessource& ARelation, const TypeCours& ACours) {
    const bool alternancePropre =
        ARelation.NumeroAlternance != alternanceVide &&
        !(ACours.AlternanceAutomatique && ARelation.NumeroAlternance == ACours.NumeroAlternance);
    const bool matierePropre =
        ARelation.NumeroMatiere != matiereVide && ARelation.NumeroMatiere != ACours.NumeroMatiere;
    return alternancePropre || ARelation.NumeroPonderation != 0 || matierePropre || !ARelation.NomGroupe.empty();
  };
  bool precision = false;
  for (const TRelationLue& relation : relationsC) {
    if (avecPrecision(relation.Record, AC)) precision = true;
    for (const TRelationLue& homologue : relationsF)
      if (MemeRessource(relation.Record, homologue.Record) && avecPrecision(homologue.Record, AF)) precision = true;
  }
  if (!precision) return true;
  for (const TRelationLue& relation : relationsC)
    for (const TRelationLue& homologue : relationsF)
      if (MemeRessource(relation.Record, homologue.Record) && !MemesPrecisions(relation.Record, homologue.Record))
        return false;
  return true;
}

uint32_t TCompactageCours::FractionDeFils(uint32_t AFils, const TypeCours& AEnfant, uint32_t AFraction) const {
  TXiCours& cours = *FBase.XiCours();
  for (const uint32_t candidat : cours.NumerosCoursDIdentifiant(AEnfant.IdentifiantCours)) {
    if (candidat == AFils) continue;
    TypeCours record;
    if (!cours.TryLireArticle(candidat, record)) continue;
    if (record.Parente != CoursFils || record.NumeroCoursPere != AFraction) continue;
    if (SontCompatibles(AEnfant, AFils, record, candidat)) return candidat;
  }
  return 0;
}

uint32_t TCompactageCours::ChercherFraction(uint32_t ACours, const TypeCours& AC) const {
  TXiCours& cours = *FBase.XiCours();
  for (const uint32_t candidat : cours.NumerosCoursDIdentifiant(AC.IdentifiantCours)) {
    if (candidat == ACours) continue;
    TypeCours record;
    if (!cours.TryLireArticle(candidat, record) || !SontCompatibles(AC, ACours, record, candidat)) continue;
    bool filsCompatibles = true;
    if (AC.Parente == CoursPere) {
      for (const uint32_t fils : cours.NumerosCoursFils(ACours)) {
        TypeCours enfant;
        if (!cours.TryLireArticle(fils, enfant) || FractionDeFils(fils, enfant, candidat) == 0) {
          filsCompatibles = false;
          break;
        }
      }
    }
    if (filsCompatibles) return candidat;
  }
  return 0;
}

void TCompactageCours::Fusionner(uint32_t AC, uint32_t AF) {
  const IPtr<IServiceCours_DirectBasNiveau> basNiveau = FService.Service<IServiceCours_DirectBasNiveau>();
  TXiRelationCoursRessource& table = *FBase.XiRelationCoursRessource();
  // C's links as they were: each of F's links joins the first of them to
  // its resource, or comes over as a copy.
  const std::vector<TRelationLue> relationsC = RelationsDe(table, AC);
  for (const TRelationLue& lueF : RelationsDe(table, AF)) {
    const auto memeRessource = std::find_if(relationsC.begin(), relationsC.end(), [&](const TRelationLue& ALue) {
      return MemeRessource(ALue.Record, lueF.Record);
    });
    if (memeRessource != relationsC.end()) {
      // Read again: an earlier link of F may have widened it already.
      TypeRelationCoursRessource relation;
      table.LireArticle(memeRessource->Numero, relation);
      relation.DomaineRelation = DomaineComplete(FBase, relation.DomaineRelation + lueF.Record.DomaineRelation);
      basNiveau->DoModifierRelationCoursRessource(memeRessource->Numero, relation);
    } else {
      TypeRelationCoursRessource copie = lueF.Record;
      copie.Ident = 0;
      copie.NumeroCours = AC;
      basNiveau->DoCreerRelationCoursRessource(copie);
    }
  }

  TXiCours& cours = *FBase.XiCours();
  TypeCours c;
  TypeCours f;
  cours.LireArticle(AC, c);
  cours.LireArticle(AF, f);
  c.DomainePotentiel = DomaineComplete(FBase, c.DomainePotentiel + f.DomainePotentiel);
  c.DomaineCours = c.DomaineCours + f.DomaineCours;
  if (c.Etat == TypeEtatCours::APoser) c.Etat = f.Etat;
  if (c.Etat == TypeEtatCours::EnEchec && c.RaisonEchec == TypeRaisonEchec::Indetermine) c.RaisonEchec = f.RaisonEchec;
  if (f.EstExtrait) c.EstExtrait = true;
  c.NumeroAlternance = FBase.RequetesAlternance()->AlternanceDeCours(c);
  c.AlternanceAutomatique = true;
  if (c.ModeRepartitionReel == TypeModeRepartition::Personnalise) c.ModeRepartitionReel = f.ModeRepartitionReel;
  if (f.ModeRepartition == TypeModeRepartition::Personnalise) c.ModeRepartition = TypeModeRepartition::Personnalise;
  basNiveau->DoModifierCours(AC, c);
}

bool TCompactageCours::FusionnerEtSupprimer(uint32_t AC, const TypeCours& ACours, uint32_t AF) {
  TXiCours& cours = *FBase.XiCours();
  const IPtr<ITransactionBase> transaction = FService.CommencerTransaction(false);
  TypeRefus refus;
  try {
    Fusionner(AC, AF);
    if (ACours.Parente == CoursPere) {
      for (const uint32_t fils : cours.NumerosCoursFils(AC)) {
        TypeCours enfant;
        cours.LireArticle(fils, enfant);
        for (const uint32_t fraction : cours.NumerosCoursDIdentifiant(enfant.IdentifiantCours)) {
          if (fraction == fils) continue;
          TypeCours record;
          if (cours.TryLireArticle(fraction, record) && record.Parente == CoursFils && record.NumeroCoursPere == AF)
            Fusionner(fils, fraction);
        }
      }
    }
    refus = FService.Service<IServiceCours>()->Supprimer(
        AF, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
  } catch (...) {
    transaction->Annuler();
    throw;
  }
  // A fraction that stays would cover its weeks twice, and be found again
  // at once: the merge is undone.
  if (!refus.EstVide()) {
    transaction->Annuler();
    return false;
  }
  transaction->Valider();
  return true;
}

void TCompactageCours::Compacter(uint32_t ACours) {
  TXiCours& cours = *FBase.XiCours();
  for (;;) {
    TypeCours c;
    if (!cours.TryLireArticle(ACours, c)) return;
    const uint32_t fraction = ChercherFraction(ACours, c);
    if (fraction == 0 || !FusionnerEtSupprimer(ACours, c, fraction)) return;
  }
}

}  // namespace AuxServiceTrv_CompactageCours
