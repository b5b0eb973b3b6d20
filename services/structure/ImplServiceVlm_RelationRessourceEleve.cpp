#include "services/structure/ImplServiceVlm_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

// A date as the day that holds it: memberships run over whole days.
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }
// The last instant of a day: an assessment given in the afternoon of a
// period's last day is still in the period.
TDateTime FinDuJour(TDateTime AJour) { return std::nextafter(AJour + 1, AJour); }

struct TAppartenance {
  uint32_t Numero;
  TypeRelationRessourceEleve Ligne;
};

// The pupil's memberships of the genre (of the resource, unless 0) that
// overlap the period, by start date.
std::vector<TAppartenance> Appartenances(TXiRelationRessourceEleve& ATable, uint32_t AEleve,
                                         TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                         TDateTime AFin) {
  const TypeListeCardinal numeros = ARessource == 0
                                        ? ATable.GetRelationsDEleveSurPeriode(AEleve, AGenre, ADebut, AFin)
                                        : ATable.GetRelationsSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin);
  std::vector<TAppartenance> appartenances;
  for (const uint32_t numero : numeros.VersTableau()) {
    TAppartenance appartenance{numero, {}};
    if (ATable.TryLireArticle(numero, appartenance.Ligne)) appartenances.push_back(appartenance);
  }
  std::stable_sort(appartenances.begin(), appartenances.end(), [](const TAppartenance& A, const TAppartenance& B) {
    return A.Ligne.DateDebut < B.Ligne.DateDebut;
  });
  return appartenances;
}

// The groups of the pupil's group memberships over the period.
TypeEnsembleCardinal GroupesDeMemberships(TXiRelationRessourceEleve& ATable, uint32_t AEleve, TDateTime ADebut,
                                          TDateTime AFin) {
  TypeEnsembleCardinal groupes;
  for (const TAppartenance& a : Appartenances(ATable, AEleve, TypeGenreRessource::Groupe, 0, ADebut, AFin))
    groupes.Ajouter(a.Ligne.NumeroRessource);
  return groupes;
}

TypeEnsembleCardinal ClassesDEleve(TRequetesEleve& ARequetes, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal classes;
  ARequetes.ClassesDEleve(AEleve, classes, ADebut, AFin);
  return classes;
}

// What runs inside a cascade whose failure leaves the operation going on.
template <class TAppel>
void SansEchec(TAppel&& AAppel) {
  try {
    AAppel();
  } catch (const Exception&) {
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TServiceRelationRessourceEleve, TServiceRelationRessourceEleveTrv, nullptr)

TServiceRelationRessourceEleve::TServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                               TNetBase* ANetBase)
    : TServiceRelationRessourceEleveTrv(AListe, ABase, ANetBase) {}

void TServiceRelationRessourceEleve::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceRelationRessourceEleve, cMasqueClientsVlm);
}

bool TServiceRelationRessourceEleve::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceRelationRessourceEleve, IServiceRelationRessourceEleve>(this, AIID, AObj) ||
         TServiceRelationRessourceEleveTrv::ChercherInterface(AIID, AObj);
}

// ------------------------------------------------------------ classes

void TServiceRelationRessourceEleve::AffecterEleveALaClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                                            TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiClasse()->VerifierArticleExiste(ANumeroClasse, true);
  const TDateTime debut = Jour(ADateDebut);
  const TDateTime fin = Jour(ADateFin);
  if (debut > fin) return;
  DansTransaction([&] {
    if (ANumeroClasse != 0)
      ChangerDeClasse(ANumeroEleve, ANumeroClasse, debut, fin);
    else
      RetirerDesClasses(ANumeroEleve, debut, fin);
  });
}

IPtr<IResultat> TServiceRelationRessourceEleve::AffecterClasseTableauEleves(TOpenArray<uint32_t> ATableauEleves,
                                                                            uint32_t ANumeroClasse,
                                                                            TDateTime ADateDebut, TDateTime ADateFin,
                                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t AEleve) { AffecterEleveALaClasse(AEleve, ANumeroClasse, ADateDebut, ADateFin); });
}

void TServiceRelationRessourceEleve::ChangerDeClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                     TDateTime AFin) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesEleve& requetes = *base.RequetesEleve();
  const TypeEnsembleCardinal avant = ClassesDEleve(requetes, AEleve, ADebut, AFin);
  const uint32_t derniereAvant = requetes.DerniereClasseDEleveSurAnnee(AEleve);
  // The classes whose memberships changed, merged at the end.
  TypeEnsembleCardinal touchees;
  if (AClasse != 0) touchees.Ajouter(AClasse);

  TDateTime curseur = ADebut;
  for (TAppartenance& a : Appartenances(Xi(), AEleve, TypeGenreRessource::Classe, 0, ADebut, AFin)) {
    TypeRelationRessourceEleve& ligne = a.Ligne;
    const TDateTime debutInitial = Jour(ligne.DateDebut);
    const TDateTime finInitiale = Jour(ligne.DateFin);
    if (debutInitial > curseur && AClasse != 0)
      CreerLigne(TypeGenreRessource::Classe, AClasse, AEleve, curseur, debutInitial - 1);
    if (ligne.NumeroRessource == AClasse) {
      // Already the class: whatever of it lies beside the period would be
      // cut off only to be merged back.
      curseur = finInitiale + 1;
      continue;
    }
    const uint32_t ancienne = ligne.NumeroRessource;
    // The parts outside the period stay in the old class.
    const TDateTime h = std::max(debutInitial, curseur);
    const TDateTime l = std::min(finInitiale, AFin);
    // The leading part up to the pupil's last assessment in it stays there
    // too: his marks were given in that class.
    TDateTime m = Jour(base.XiNoteDEleve()->DateDernierDevoirDansIntervalle(AEleve, h, FinDuJour(l)));
    if (m < h) m = h - 1;
    const TDateTime nouveauDebut = m + 1;
    if (nouveauDebut > l) {
      // Marks up to the end of its part in the period: the membership stays
      // as it is (cut around the period, it would only be merged back).
      curseur = finInitiale + 1;
      continue;
    }
    touchees.Ajouter(ancienne);
    if (AClasse == 0) {
      Detruire(a.Numero);
    } else {
      ligne.NumeroRessource = AClasse;
      ligne.DateDebut = nouveauDebut;
      ligne.DateFin = l;
      Ecriture(Xi(), a.Numero, ligne);
    }
    // The parts kept in the old class, made once the membership no longer
    // holds their dates.
    if (debutInitial < h) CreerLigne(TypeGenreRessource::Classe, ancienne, AEleve, debutInitial, h - 1);
    if (m >= h) CreerLigne(TypeGenreRessource::Classe, ancienne, AEleve, h, m);
    if (finInitiale > l) CreerLigne(TypeGenreRessource::Classe, ancienne, AEleve, l + 1, finInitiale);
    curseur = finInitiale + 1;
  }
  if (curseur <= AFin && AClasse != 0) CreerLigne(TypeGenreRessource::Classe, AClasse, AEleve, curseur, AFin);
  for (const uint32_t classe : touchees.VersTableau())
    Fusionner(AEleve, TypeGenreRessource::Classe, classe, ADebut, AFin);

  const uint32_t derniereApres = requetes.DerniereClasseDEleveSurAnnee(AEleve);
  if (derniereApres != derniereAvant)
    Service<IServiceRelationElevePilierDeCompetence>()->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
        AEleve, derniereApres, derniereAvant);

  const TypeEnsembleCardinal apres = ClassesDEleve(requetes, AEleve, ADebut, AFin);
  TypeEnsembleCardinal entrees = apres;
  entrees.Difference(avant);
  TypeEnsembleCardinal sorties = avant;
  sorties.Difference(apres);
  if (entrees.Count() != 0 || sorties.Count() != 0) AjusterServicesDeGroupes(AEleve, ADebut, AFin, entrees, sorties);
}

void TServiceRelationRessourceEleve::RetirerDesClasses(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  for (const TAppartenance& a : Appartenances(Xi(), AEleve, TypeGenreRessource::Groupe, 0, ADebut, AFin)) {
    SupprimerRelationGroupeEleve(a.Numero, ADebut, AFin);
    Service<IServiceGroupe>()->ActualiserGenreNotation(a.Ligne.NumeroRessource);
  }
  ChangerDeClasse(AEleve, 0, ADebut, AFin);
}

void TServiceRelationRessourceEleve::Fusionner(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                               TDateTime ADebut, TDateTime AFin) {
  std::vector<TAppartenance> appartenances = Appartenances(Xi(), AEleve, AGenre, ARessource, ADebut - 1, AFin + 1);
  for (size_t i = 1; i < appartenances.size(); ++i) {
    const TAppartenance& premiere = appartenances[i - 1];
    TAppartenance& seconde = appartenances[i];
    if (Jour(premiere.Ligne.DateFin) + 1 != Jour(seconde.Ligne.DateDebut)) continue;
    Detruire(premiere.Numero);
    seconde.Ligne.DateDebut = premiere.Ligne.DateDebut;
    Ecriture(Xi(), seconde.Numero, seconde.Ligne);
  }
}

void TServiceRelationRessourceEleve::AjusterServicesDeGroupes(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                              const TypeEnsembleCardinal& AEntrees,
                                                              const TypeEnsembleCardinal& ASorties) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesEleve& requetes = *base.RequetesEleve();
  TXiService& services = *base.XiService();
  for (const uint32_t groupe : GroupesDeMemberships(Xi(), AEleve, ADebut, AFin).VersTableau()) {
    // A class that no pupil of the group is in any more needs none of the
    // group's services.
    for (const uint32_t classe : ASorties.VersTableau()) {
      if (requetes.NombreElevesDeClasseDansGroupeSurAnnee(classe, groupe) != 0) continue;
      for (const uint32_t service : services.NumerosServicesDeGroupeDeClasse(groupe, classe, true).VersTableau())
        if (services.ArticleExiste(service)) Service<IServiceService>()->Supprimer(service);
    }
    // The first pupil of the group in a class brings the group's services
    // into it.
    for (const uint32_t classe : AEntrees.VersTableau()) {
      if (requetes.NombreElevesDeClasseDansGroupeSurAnnee(classe, groupe) != 1) continue;
      for (const uint32_t service : services.NumerosServicesDeGroupe(groupe, false).VersTableau()) {
        TypeService ligne;
        if (!services.TryLireArticle(service, ligne)) continue;
        if (services.NumeroService(ligne.GenreService, ligne.NumeroMatiere, classe, groupe, ligne.NumeroProfesseur) !=
            0)
          continue;
        uint32_t cree = 0;
        Service<IServiceService>()->CreerServicePartieGroupePourClasse(service, classe, cree);
      }
    }
  }
}

// ------------------------------------------------------------ groups

void TServiceRelationRessourceEleve::AjouterEleveAuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                          TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    base.XiGroupe()->VerifierArticleExiste(ANumeroGroupe, false);
    base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
    const TDateTime debut = Jour(ADateDebut);
    const TDateTime fin = Jour(ADateFin);
    if (debut > fin) return;
    TDateTime curseur = debut;
    for (TAppartenance& a :
         Appartenances(Xi(), ANumeroEleve, TypeGenreRessource::Groupe, ANumeroGroupe, debut, fin)) {
      if (Jour(a.Ligne.DateFin) < curseur) continue;
      if (Jour(a.Ligne.DateDebut) > curseur) {
        a.Ligne.DateDebut = curseur;
        Ecriture(Xi(), a.Numero, a.Ligne);
      }
      curseur = Jour(a.Ligne.DateFin) + 1;
    }
    bool cree = false;
    if (curseur <= fin) {
      CreerLigne(TypeGenreRessource::Groupe, ANumeroGroupe, ANumeroEleve, curseur, fin);
      cree = true;
    }
    Fusionner(ANumeroEleve, TypeGenreRessource::Groupe, ANumeroGroupe, debut, fin);

    // The group's services in each of the pupil's classes.
    TXiService& services = *base.XiService();
    const TypeEnsembleCardinal classes = ClassesDEleve(*base.RequetesEleve(), ANumeroEleve, debut, fin);
    for (const uint32_t service : services.NumerosServicesDeGroupe(ANumeroGroupe, false).VersTableau()) {
      TypeService ligne;
      if (!services.TryLireArticle(service, ligne)) continue;
      for (const uint32_t classe : classes.VersTableau()) {
        if (services.NumeroService(ligne.GenreService, ligne.NumeroMatiere, classe, ANumeroGroupe,
                                   ligne.NumeroProfesseur) != 0)
          continue;
        SansEchec([&] {
          uint32_t creeService = 0;
          Service<IServiceService>()->CreerServicePartieGroupePourClasse(service, classe, creeService);
        });
      }
    }
    Service<IServiceGroupe>()->ModifierGenreNotation(
        ANumeroGroupe, base.RequetesGroupe()->GenreNotationDeGroupe(ANumeroGroupe, debut, fin));
    if (cree) {
      const uint32_t pilier = base.XiPilierDeCompetence()->GetPilierLVE();
      if (pilier != 0 && base.RequetesCompetence()->EleveAItemsDuPilier(ANumeroGroupe, pilier))
        SansEchec([&] { Service<IServiceRelationElevePilierDeCompetence>()->AjouterLVE(ANumeroEleve); });
    }
  });
}

IPtr<IResultat> TServiceRelationRessourceEleve::AjouterEleveAuTableauGroupes(TOpenArray<uint32_t> ATableauGroupe,
                                                                             uint32_t ANumeroEleve,
                                                                             TDateTime ADateDebut, TDateTime ADateFin,
                                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiGroupe(), ATableauGroupe, AOption,
                          [&](uint32_t AGroupe) { AjouterEleveAuGroupe(ANumeroEleve, AGroupe, ADateDebut, ADateFin); });
}

void TServiceRelationRessourceEleve::SupprimerRelationGroupeEleve(uint32_t ANumeroRelation, TDateTime ADateDebut,
                                                                  TDateTime ADateFin) {
  TypeRelationRessourceEleve relation;
  Xi().LireArticle(ANumeroRelation, relation);
  if (relation.GenreRessource != TypeGenreRessource::Groupe) return;
  const TDateTime debutRelation = Jour(relation.DateDebut);
  const TDateTime finRelation = Jour(relation.DateFin);
  const TDateTime debut = std::max(Jour(ADateDebut), debutRelation);
  const TDateTime fin = std::min(Jour(ADateFin), finRelation);
  if (debut > fin) return;
  TBaseXiTrv& base = BaseTrv();
  const uint32_t groupe = relation.NumeroRessource;
  const uint32_t eleve = relation.NumeroEleve;
  DansTransaction([&] {
    // The pupil's marks on the group's assessments of the period.
    TXiNoteDEleve& notes = *base.XiNoteDEleve();
    TXiDevoir& devoirs = *base.XiDevoir();
    TXiService& services = *base.XiService();
    for (const uint32_t numero : notes.NumerosNotesDEleve(eleve).VersTableau()) {
      TypeNoteDEleve note;
      TypeDevoir devoir;
      TypeService service;
      if (!notes.TryLireArticle(numero, note) || !devoirs.TryLireArticle(note.NumeroDevoir, devoir) ||
          !services.TryLireArticle(devoir.NumeroService, service))
        continue;
      const TDateTime date = Jour(devoir.DateDevoir);
      if (service.NumeroGroupe != groupe || date < debut || date > fin) continue;
      SansEchec([&] { Service<IServiceNoteDEleve>()->Supprimer(numero, true); });
    }

    if (debut == debutRelation && fin == finRelation) {
      Detruire(ANumeroRelation);
    } else if (debut > debutRelation) {
      relation.DateFin = debut - 1;
      Ecriture(Xi(), ANumeroRelation, relation);
      if (fin < finRelation) CreerLigne(TypeGenreRessource::Groupe, groupe, eleve, fin + 1, finRelation);
    } else {
      relation.DateDebut = fin + 1;
      Ecriture(Xi(), ANumeroRelation, relation);
    }

    // The group's services of the classes it has no pupil in any more.
    TRequetesEleve& requetes = *base.RequetesEleve();
    for (const uint32_t classe : ClassesDEleve(requetes, eleve, debut, fin).VersTableau()) {
      if (requetes.NombreElevesDeClasseDansGroupeSurAnnee(classe, groupe) != 0) continue;
      const TypeListeCardinal aSupprimer = services.NumerosServicesDeGroupeDeClasse(groupe, classe, true);
      if (aSupprimer.Count() == 0) continue;
      SansEchec([&] { Service<IServiceService>()->SupprimerTableau(aSupprimer.VersTableau(), OOT_AnnulerSiErreur); });
    }
    SansEchec([&] { Service<IServiceGroupe>()->ActualiserGenreNotation(groupe); });
  });
}

void TServiceRelationRessourceEleve::SupprimerEleveDuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                            TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiGroupe()->VerifierArticleExiste(ANumeroGroupe, false);
  const TDateTime debut = Jour(ADateDebut);
  const TDateTime fin = Jour(ADateFin);
  if (debut > fin) return;
  DansTransaction([&] {
    for (const TAppartenance& a :
         Appartenances(Xi(), ANumeroEleve, TypeGenreRessource::Groupe, ANumeroGroupe, debut, fin))
      SupprimerRelationGroupeEleve(a.Numero, debut, fin);
    Service<IServiceGroupe>()->ActualiserGenreNotation(ANumeroGroupe);
  });
}

// ------------------------------------------------------------ dates

void TServiceRelationRessourceEleve::ModifierDateDebut(uint32_t ANumeroRelation, TDateTime ADateDebut) {
  const TDateTime date = Jour(ADateDebut);
  DansTransaction([&] {
    TypeRelationRessourceEleve relation;
    Xi().LireArticle(ANumeroRelation, relation);
    if (relation.GenreRessource == TypeGenreRessource::Classe) {
      // The pupil's groups within the class membership start no earlier
      // than it; one that ends before the new start is left as it is, which
      // would otherwise end before it starts.
      for (TAppartenance& a : Appartenances(Xi(), relation.NumeroEleve, TypeGenreRessource::Groupe, 0,
                                            relation.DateDebut, relation.DateFin)) {
        if (Jour(a.Ligne.DateDebut) >= date || Jour(a.Ligne.DateFin) < date) continue;
        a.Ligne.DateDebut = date;
        Ecriture(Xi(), a.Numero, a.Ligne);
      }
    }
    relation.DateDebut = date;
    Ecriture(Xi(), ANumeroRelation, relation);
  });
}

void TServiceRelationRessourceEleve::ModifierDateFin(uint32_t ANumeroRelation, TDateTime ADateFin) {
  ModificationChamp(Xi(), ANumeroRelation, &TypeRelationRessourceEleve::DateFin, Jour(ADateFin));
}

IPtr<IResultat> TServiceRelationRessourceEleve::ModifierDateDebutTableau(
    TOpenArray<uint32_t> ATableauRelationRessourceEleve, TDateTime ADateDebut, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationRessourceEleve, AOption,
                          [&](uint32_t ANumero) { ModifierDateDebut(ANumero, ADateDebut); });
}

// ------------------------------------------------------------ deletion

void TServiceRelationRessourceEleve::Supprimer(uint32_t ANumeroRelationRessourceEleve, bool, bool, bool) {
  Verifier(&Xi(), ANumeroRelationRessourceEleve, Controle::Supprimable);
  DansTransaction([&] {
    TypeRelationRessourceEleve relation;
    Xi().LireArticle(ANumeroRelationRessourceEleve, relation);
    Suppression(Xi(), ANumeroRelationRessourceEleve, Controle::Aucun);
    if (relation.GenreRessource != TypeGenreRessource::Classe) return;
    const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
    TypeEnsembleCardinal sorties;
    sorties.Ajouter(relation.NumeroRessource);
    AjusterServicesDeGroupes(relation.NumeroEleve, annee.GetPremiereDate(), annee.GetDerniereDate(),
                             TypeEnsembleCardinal(), sorties);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceVlm_RelationRessourceEleve_Operations.inc"
