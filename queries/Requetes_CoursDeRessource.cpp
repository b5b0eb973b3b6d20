#include "queries/Requetes_CoursDeRessource.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_Ressource.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TRequetesCoursDeRessource, TRequetesXi, nullptr)

namespace {

bool Requetes_CoursDeRessource_EstExclue(const TypeListeCardinal& AExclues, uint32_t ARelation) {
  return AExclues.Count() > 0 && AExclues.Contient(ARelation);
}

}  // namespace

TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TXiRelationCoursRessource* ARelationsCoursRessource, TXiRelationRessourceEleve* ARelationsRessourceEleve,
    TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiCours* ACours, TXiMatiere* AMatieres,
    TXiAlternance* AAlternances, TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles,
    TXiPartieDeClasse* APartiesDeClasse, TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
    TRequetesRessource* ARequetesRessource, TRequetesCours* ARequetesCours, TRequetesAlternance* ARequetesAlternance,
    TRequetesDomaines* ARequetesDomaines)
    : FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsRessourceEleve(ARelationsRessourceEleve),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FCours(ACours),
      FMatieres(AMatieres),
      FAlternances(AAlternances),
      FSalles(ASalles),
      FRelationsSalles(ARelationsSalles),
      FPartiesDeClasse(APartiesDeClasse),
      FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesRessource(ARequetesRessource),
      FRequetesCours(ARequetesCours),
      FRequetesAlternance(ARequetesAlternance),
      FRequetesDomaines(ARequetesDomaines) {}

bool TRequetesCoursDeRessource::RelationDeRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                                             uint32_t ACours, const TypeDomaine& ADomaine,
                                                             const TypeListeCardinal& AExclues, uint32_t& ARelation) {
  ARelation = 0;
  const TypeListeCardinal relations = FRelationsCoursRessource->NumerosRelationsCoursRessource(ACours, AGenre, ANumero);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t numero = relations.Element(i);
    const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, numero);
    if (relation == nullptr || !SeRencontrent(relation->DomaineRelation, ADomaine)) continue;
    if (Requetes_CoursDeRessource_EstExclue(AExclues, numero)) continue;
    ARelation = numero;
    return true;
  }
  return false;
}

bool TRequetesCoursDeRessource::RessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                                   const TypeDomaine& ADomaine, bool AParLiees,
                                                   const TypeListeCardinal& AExclues) {
  uint32_t relation = 0;
  if (RelationDeRessourceDansCours(AGenre, ANumero, ACours, ADomaine, AExclues, relation)) return true;
  if (!AParLiees) return false;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->RessourcesLiees(AGenre, ANumero, AGenre == TypeGenreRessource::Classe,
                                      AGenre == TypeGenreRessource::PartieDivision, false, false, liees);
  for (const uint32_t fils : NumerosTousCoursFils(FCours, ACours))
    for (int32_t i = 0; i < liees.Count(); ++i) {
      const TypeGenreRessourceEtNumero liee = liees.Element(i);
      if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, fils, ADomaine, AExclues, relation)) return true;
    }
  return false;
}

bool TRequetesCoursDeRessource::RessourceOuLieeDansCours(uint32_t& ARelation, TypeGenreRessource AGenre,
                                                         uint32_t ANumero, uint32_t ACours, const TypeDomaine& ADomaine,
                                                         bool AEtendu, bool ALarge, bool AAvecFils,
                                                         const TypeListeCardinal& AExclues) {
  ARelation = 0;
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return false;
  std::vector<uint32_t> coursVus;
  if (AAvecFils && cours->Parente == CoursPere) {
    for (const uint32_t fils : NumerosTousCoursFils(FCours, ACours)) coursVus.push_back(fils);
  } else {
    coursVus.push_back(ACours);
  }
  bool avecContenants;
  bool avecComposants;
  if (AEtendu) {
    avecContenants = AGenre != TypeGenreRessource::Salle;
    avecComposants = !(AGenre == TypeGenreRessource::Salle || (AGenre != TypeGenreRessource::Classe && ALarge));
  } else {
    avecContenants = AGenre == TypeGenreRessource::PartieDivision;
    avecComposants = AGenre == TypeGenreRessource::Classe;
  }
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->RessourcesLiees(AGenre, ANumero, avecComposants, avecContenants, false, false, liees);
  for (const uint32_t numeroCours : coursVus)
    for (int32_t i = 0; i < liees.Count(); ++i) {
      const TypeGenreRessourceEtNumero liee = liees.Element(i);
      if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, numeroCours, ADomaine, AExclues, ARelation))
        return true;
    }
  return false;
}

bool TRequetesCoursDeRessource::RessourceDansCoursSelonLiens(uint32_t& ARelation, uint32_t ACours, uint32_t ANumero,
                                                             TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                                             bool AAvecComposants, bool AAvecContenants,
                                                             bool AAvecGroupesContenants, bool AFamilleSalles,
                                                             TypeEnsembleGenresRessource AGenresExclus,
                                                             const TypeListeCardinal& AExclues) {
  ARelation = 0;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->RessourcesLiees(AGenre, ANumero, AAvecComposants, AAvecContenants, AAvecGroupesContenants,
                                      AFamilleSalles, liees);
  for (int32_t i = 0; i < liees.Count(); ++i) {
    const TypeGenreRessourceEtNumero liee = liees.Element(i);
    if (AGenresExclus.Contient(liee.Genre)) continue;
    if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ACours, ADomaine, AExclues, ARelation)) return true;
  }
  return false;
}

void TRequetesCoursDeRessource::RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                                     bool AFamilleSalles, TypeEnsembleCardinal& ARelations) {
  ARelations.Vider();
  TypeListeGenreRessourceEtNumero ressources;
  if (AFamilleSalles && AGenre == TypeGenreRessource::Salle)
    FRequetesRessource->RessourcesLiees(AGenre, ANumero, false, false, false, true, ressources);
  else
    FRequetesRessource->RessourcesLiees(AGenre, ANumero, true, AGenre != TypeGenreRessource::Salle, false, false,
                                        ressources);
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    // A group's courses are those of its components.
    if (ressource.Genre == TypeGenreRessource::Groupe) continue;
    const TypeListeCardinal relations =
        FRelationsCoursRessource->NumerosRelationsDeRessource(ressource.Numero, ressource.Genre);
    for (int32_t j = 0; j < relations.Count(); ++j) {
      const uint32_t numero = relations.Element(j);
      const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, numero);
      if (relation == nullptr || !SeRencontrent(relation->DomaineRelation, ADomaine)) continue;
      const TypeCours* cours = RecordSiExiste(*FCours, relation->NumeroCours);
      if (cours == nullptr || !AStatuts.Contient(cours->StatutCours)) continue;
      ARelations.Ajouter(numero);
    }
  }
}

void TRequetesCoursDeRessource::CoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                                 bool AFamilleSalles, TypeEnsembleCardinal& ACours) {
  TypeEnsembleCardinal relations;
  RelationsDeRessource(AGenre, ANumero, AStatuts, ADomaine, AFamilleSalles, relations);
  ACours.Vider();
  for (int32_t i = 0; i < relations.Count(); ++i)
    ACours.Ajouter(RecordSiExiste(*FRelationsCoursRessource, relations.Element(i))->NumeroCours);
}

int32_t TRequetesCoursDeRessource::NombreMaxCoursParSemaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                            uint32_t ACours, const TypeDomaine& ADomaine,
                                                            bool AParLiees) {
  if (ADomaine == DomaineVide) return 0;
  std::vector<TypeDomaine> domaines;
  const TypeListeCardinal relations = FRelationsCoursRessource->NumerosRelationsDeCoursEtGenre(ACours, AGenre);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, relations.Element(i));
    if (relation == nullptr) continue;
    if (relation->NumeroRessource == ANumero ||
        (AParLiees && FRequetesRessource->SontRessourcesLiees(AGenre, ANumero, relation->NumeroRessource)))
      domaines.push_back(relation->DomaineRelation);
  }
  int32_t maximum = 0;
  for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const auto nombre = static_cast<int32_t>(
        std::count_if(domaines.begin(), domaines.end(),
                      [semaine](const TypeDomaine& ADomaineRelation) { return ADomaineRelation.Contient(semaine); }));
    maximum = std::max(maximum, nombre);
  }
  return maximum;
}

bool TRequetesCoursDeRessource::CoursAvecGroupeChevauchant(uint32_t AGroupe, uint32_t ACours,
                                                           const TypeDomaine& ADomaine) {
  const TypeEnsembleCardinal groupes =
      FRelationsCoursRessource->NumerosRessourcesDeCoursDansDomaine(ACours, TypeGenreRessource::Groupe, ADomaine);
  for (int32_t i = 0; i < groupes.Count(); ++i) {
    const uint32_t autre = groupes.Element(i);
    if (autre != AGroupe && FRelationsGroupeComposante->GroupesOntComposanteCommune(AGroupe, autre)) return true;
  }
  return false;
}

bool TRequetesCoursDeRessource::PrendPartSelonLiens(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeDomaine& ADomaine, bool AAvecComposants,
                                                    bool AAvecContenants) {
  uint32_t relation = 0;
  return RessourceDansCoursSelonLiens(relation, ACours, ANumero, AGenre, ADomaine, AAvecComposants, AAvecContenants,
                                      false, false, TypeEnsembleGenresRessource{}, TypeListeCardinal{});
}

void TRequetesCoursDeRessource::Collecter(Collecte AQuoi, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                          bool AAvecDuCours, const TypeDomaine& ADomaine,
                                          TypeEnsembleCardinal& AValeurs) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return;
  const bool matieres = AQuoi == Collecte::Matieres;
  auto valeurDeCours = [matieres](const TypeCours& ARecord) {
    return matieres ? ARecord.NumeroMatiere : ARecord.NumeroAlternance;
  };
  switch (cours->Parente) {
    case CoursPere:
      for (const uint32_t fils : NumerosTousCoursFils(FCours, ACours))
        Collecter(AQuoi, fils, AGenre, ANumero, false, ADomaine, AValeurs);
      if (AAvecDuCours) AValeurs.Ajouter(valeurDeCours(*cours));
      return;
    case CoursFils: {
      if (!PrendPartSelonLiens(ACours, AGenre, ANumero, ADomaine, true, true)) return;
      AValeurs.Ajouter(valeurDeCours(*cours));
      if (AAvecDuCours) {
        const TypeCours* pere = RecordSiExiste(*FCours, cours->NumeroCoursPere);
        if (pere != nullptr) AValeurs.Ajouter(valeurDeCours(*pere));
      }
      return;
    }
    default:
      break;
  }
  if (!PrendPartSelonLiens(ACours, AGenre, ANumero, ADomaine, true, true)) return;
  TypeListeCardinal relations;
  if (AGenre == TypeGenreRessource::Professeur)
    relations = FRelationsCoursRessource->NumerosRelationsCoursRessource(ACours, AGenre, ANumero);
  else if (AGenre != TypeGenreRessource::Salle)
    relations = FRelationsCoursRessource->NumerosRelationsDeCours(ACours);
  const uint32_t predefinie =
      matieres ? FMatieres->GetNumeroMatiereVide() : FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  bool ajout = false;
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, relations.Element(i));
    if (relation == nullptr || !SeRencontrent(relation->DomaineRelation, ADomaine)) continue;
    const uint32_t valeur = matieres ? relation->NumeroMatiere : relation->NumeroAlternance;
    if (valeur == predefinie) continue;
    AValeurs.Ajouter(valeur);
    ajout = true;
  }
  if (!ajout || AAvecDuCours) AValeurs.Ajouter(valeurDeCours(*cours));
}

void TRequetesCoursDeRessource::MatieresDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                             uint32_t ANumero, bool AAvecMatiereDuCours,
                                                             const TypeDomaine& ADomaine,
                                                             TypeEnsembleCardinal& AMatieres) {
  AMatieres.Vider();
  Collecter(Collecte::Matieres, ACours, AGenre, ANumero, AAvecMatiereDuCours, ADomaine, AMatieres);
}

uint32_t TRequetesCoursDeRessource::MatiereDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return 0;
  if (AGenre == TypeGenreRessource::Professeur) {
    TypeEnsembleCardinal matieres;
    Collecter(Collecte::Matieres, ACours, AGenre, ANumero, false, ADomaine, matieres);
    if (matieres.Count() == 0) return 0;
    return matieres.Count() == 1 ? matieres.Element(0) : cours->NumeroMatiere;
  }
  const bool classeOuPartie = AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
  const bool prendPart = PrendPartSelonLiens(ACours, AGenre, ANumero, ADomaine, classeOuPartie,
                                             AGenre == TypeGenreRessource::PartieDivision);
  return prendPart ? cours->NumeroMatiere : 0;
}

void TRequetesCoursDeRessource::AlternancesDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                uint32_t ANumero, bool AAvecAlternanceDuCours,
                                                                const TypeDomaine& ADomaine,
                                                                TypeEnsembleCardinal& AAlternances) {
  AAlternances.Vider();
  Collecter(Collecte::Alternances, ACours, AGenre, ANumero, AAvecAlternanceDuCours, ADomaine, AAlternances);
}

uint32_t TRequetesCoursDeRessource::AlternanceDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                   uint32_t ANumero, const TypeDomaine& ADomaine,
                                                                   bool ASansEvidente) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return 0;
  uint32_t alternance = 0;
  if (AGenre == TypeGenreRessource::Professeur) {
    TypeEnsembleCardinal alternances;
    Collecter(Collecte::Alternances, ACours, AGenre, ANumero, false, ADomaine, alternances);
    if (alternances.Count() == 1)
      alternance = alternances.Element(0);
    else if (alternances.Count() > 1)
      alternance = cours->NumeroAlternance;
  } else if (PrendPartSelonLiens(ACours, AGenre, ANumero, ADomaine, AGenre == TypeGenreRessource::Classe,
                                 AGenre == TypeGenreRessource::PartieDivision)) {
    alternance = cours->NumeroAlternance;
  }
  if (ASansEvidente && alternance != 0 && cours->DomainePotentiel == DomaineComplet) {
    // An alternation that only repeats the course's period says nothing.
    auto est = [this, alternance](TypeOrigineCreationAlternance AOrigine) {
      return FAlternances->NumeroAlternancePredefinie(AOrigine) == alternance;
    };
    const TypeGenrePeriode periode = cours->Periode;
    if ((periode == SemaineAB && est(OCA_Pre_H)) || (periode != SemaineAB && est(OCA_Pre_Q)) ||
        (periode == SemaineA && est(OCA_Pre_Q1)) || (periode == SemaineB && est(OCA_Pre_Q2)))
      alternance = 0;
  }
  return alternance;
}

TypeDuree TRequetesCoursDeRessource::DureeHebdomadaireDeCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                              uint32_t ANumero, TypeDuree ADureeCours,
                                                              const TypeDomaine& ADomainePeriode,
                                                              const TypeDomaine& ADomaineAnnee, int64_t AAlternance,
                                                              TypeDuree& ADuree) {
  ADuree = TypeDuree{};
  const TypeCours* trouve = RecordSiExiste(*FCours, ACours);
  if (trouve == nullptr) return ADuree;
  const TypeCours cours = *trouve;
  uint32_t alternance;
  if (AAlternance == -1) {
    if (AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe ||
        AGenre == TypeGenreRessource::PartieDivision)
      alternance = AlternanceDeCoursPourRessource(ACours, AGenre, ANumero, DomaineComplet, false);
    else
      alternance = cours.NumeroAlternance;
  } else {
    alternance = AAlternance < 0 || AAlternance > UINT32_MAX ? 0 : static_cast<uint32_t>(AAlternance);
  }
  const TypeAlternance* ligne = RecordSiExiste(*FAlternances, alternance);
  int64_t numerateur = ligne != nullptr ? ligne->Numerateur : 0;
  const TypeDomaine semaines =
      FRelationsCoursRessource->DomaineDeRessourceDansCours(AGenre, ANumero, ACours, ADomainePeriode);
  int64_t total = 0;
  int64_t ressource = 0;
  int64_t periode = 0;
  if (numerateur > 0) {
    total = FRequetesAlternance->NumerateurHebdomadaire(cours.DomainePotentiel, cours.NumeroCalendrier);
    ressource = FRequetesAlternance->NumerateurHebdomadaire(semaines * ADomaineAnnee, cours.NumeroCalendrier);
    periode = FRequetesAlternance->NumerateurHebdomadaire(ADomainePeriode, cours.NumeroCalendrier);
  }
  if (numerateur > 0 && periode > 0 && total == ressource) {
    total = 1;
    ressource = 1;
  } else if (numerateur == 0 || total == 0 || ressource == 0 || periode == 0) {
    // Without numerators, count the open weeks.
    numerateur = FRequetesCours->NombreSemainesDeCours(ACours, DomaineComplet);
    total = FRequetesDomaines->NombreSemainesOuvrees(cours.DomainePotentiel);
    ressource = FRequetesDomaines->NombreSemainesOuvrees(semaines * ADomaineAnnee);
    periode = FRequetesDomaines->NombreSemainesOuvrees(ADomainePeriode);
  }
  if (total != 0 && periode != 0)
    ADuree = ADureeCours * static_cast<double>(numerateur) / static_cast<double>(total) *
             static_cast<double>(ressource) / static_cast<double>(periode);
  return ADuree;
}

void TRequetesCoursDeRessource::RessourcesDeCoursVuesDeRessource(
    TypeGenreRessource AGenreVoulu, bool AAvecComposants, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
    bool AAvecLiesComposants, bool AAvecContenants, bool AAvecGroupesContenants, bool AFamilleSalles,
    const TypeDomaine& ADomaine, bool ACumuler, TypeEnsemblesParGenreRessource& ARessources) {
  if (!ACumuler) ViderEnsemblesParGenre(ARessources);
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->RessourcesLiees(AGenre, ANumero, AAvecLiesComposants, AAvecContenants, AAvecGroupesContenants,
                                      AFamilleSalles, liees);
  auto composantesDesGroupes = [this, &ARessources](bool AAjouter) {
    const TypeEnsembleCardinal groupes = ARessources[TypeGenreRessource::Groupe];
    for (int32_t g = 0; g < groupes.Count(); ++g) {
      TypeListeGenreRessourceEtNumero composantes;
      FRelationsGroupeComposante->GetComposantesDeGroupe(groupes.Element(g), composantes);
      for (int32_t c = 0; c < composantes.Count(); ++c) {
        const TypeGenreRessourceEtNumero composante = composantes.Element(c);
        if (AAjouter)
          ARessources[composante.Genre].Ajouter(composante.Numero);
        else
          ARessources[composante.Genre].Enlever(composante.Numero);
      }
    }
  };
  for (int32_t i = 0; i < liees.Count(); ++i) {
    const TypeGenreRessourceEtNumero liee = liees.Element(i);
    const TypeDomaine semaines =
        FRelationsCoursRessource->DomaineDeRessourceDansCours(liee.Genre, liee.Numero, ACours, ADomaine);
    auto joindre = [&](TypeGenreRessource AGenreJoint) {
      ARessources[AGenreJoint].Union(
          FRelationsCoursRessource->NumerosRessourcesDeCoursDansDomaine(ACours, AGenreJoint, semaines));
    };
    switch (AGenreVoulu) {
      case TypeGenreRessource::Professeur:
      case TypeGenreRessource::Salle:
        joindre(AGenreVoulu);
        break;
      case TypeGenreRessource::Groupe:
        joindre(TypeGenreRessource::Groupe);
        if (AAvecComposants) composantesDesGroupes(true);
        break;
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::PartieDivision:
        joindre(TypeGenreRessource::Groupe);
        joindre(TypeGenreRessource::Classe);
        joindre(TypeGenreRessource::PartieDivision);
        composantesDesGroupes(AAvecComposants);
        break;
    }
  }
}
