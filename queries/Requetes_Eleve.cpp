#include "queries/Requetes_Eleve.h"

#include <algorithm>

#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

MK_DEFINIR_CLASSE(TRequetesEleve, TRequetesXi, nullptr)

namespace {

// The school week of a date as a week-set index: weeks beyond what a set can
// hold are kept out of the byte range.
uint8_t RequetesEleveSemaineDeDate(const TParametresAnnee& AAnnee, TDateTime ADate) {
  bool dansAnnee = false;
  return static_cast<uint8_t>(std::clamp(AAnnee.GetNumeroSemaine(ADate, dansAnnee), 0, 255));
}

// The pupil's membership periods in the resource that meet the period, each
// cut to the period with ABorner, one a link, not merged.
TypeListeIntervalDatetime RequetesElevePeriodesDeRessource(TXiRelationRessourceEleve& ARelations, uint32_t AEleve,
                                                           TypeGenreRessource AGenre, uint32_t ANumero,
                                                           TDateTime ADebut, TDateTime AFin, bool ABorner) {
  TypeListeIntervalDatetime periodes;
  const TypeListeCardinal relations = ARelations.GetRelationsSurPeriode(AEleve, AGenre, ANumero, ADebut, AFin);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationRessourceEleve& relation = RecordDe(ARelations, relations.Element(i));
    TDateTime debut = relation.DateDebut;
    TDateTime fin = relation.DateFin;
    if (ABorner) {
      debut = std::max(debut, ADebut);
      fin = std::min(fin, AFin);
    }
    periodes.Ajouter(TypeIntervalDatetime::Create(debut, fin));
  }
  return periodes;
}

// The class of the pupil's class membership in the period that starts first,
// or with ADerniere the one that ends last; the first met wins a tie; 0 when
// there is none.
uint32_t RequetesEleveClasseExtreme(TXiRelationRessourceEleve& ARelations, uint32_t AEleve, TDateTime ADebut,
                                    TDateTime AFin, bool ADerniere) {
  const TypeListeCardinal relations =
      ARelations.GetRelationsDEleveSurPeriode(AEleve, TypeGenreRessource::Classe, ADebut, AFin);
  uint32_t classe = 0;
  TDateTime retenue = 0;
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationRessourceEleve& relation = RecordDe(ARelations, relations.Element(i));
    const TDateTime date = ADerniere ? relation.DateFin : relation.DateDebut;
    if (classe == 0 || (ADerniere ? date > retenue : date < retenue)) {
      classe = relation.NumeroRessource;
      retenue = date;
    }
  }
  return classe;
}

}  // namespace

TRequetesEleve::TRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                               TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiClasse* AClasses,
                               TXiEleve* AEleves, TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes,
                               TXiEtablissementBase* AEtablissementsBase,
                               TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                               TParametresAnnee* AParametresAnnee, TRequetesPartiesDeClasse* ARequetesPartiesDeClasse)
    : FRelationsRessourceEleve(ARelationsRessourceEleve),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FClasses(AClasses),
      FEleves(AEleves),
      FPartiesDeClasse(APartiesDeClasse),
      FGroupes(AGroupes),
      FEtablissementsBase(AEtablissementsBase),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FParametresAnnee(AParametresAnnee),
      FRequetesPartiesDeClasse(ARequetesPartiesDeClasse) {}

TDateTime TRequetesEleve::PremiereDateAnnee() const { return FParametresAnnee->GetPremiereDate(); }

TDateTime TRequetesEleve::DerniereDateAnnee() const { return FParametresAnnee->GetDerniereDate(); }

// ---- Memberships of one pupil in one resource

bool TRequetesEleve::IntervallesDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                            TDateTime ADebut, TDateTime AFin, bool ABorner,
                                            TypeListeIntervalDatetime& AIntervalles) {
  AIntervalles.Vider();
  const TypeListeIntervalDatetime periodes =
      RequetesElevePeriodesDeRessource(*FRelationsRessourceEleve, AEleve, AGenre, ANumero, ADebut, AFin, ABorner);
  if (periodes.Count() == 0) return false;
  periodes.Fusionner(AIntervalles);
  return true;
}

bool TRequetesEleve::BornesDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                       TDateTime APeriodeDebut, TDateTime APeriodeFin, bool ABorner,
                                       TDateTime& ADebut, TDateTime& AFin) {
  ADebut = CDateFinOuverte;
  AFin = 0;
  const TypeListeCardinal relations =
      FRelationsRessourceEleve->GetRelationsSurPeriode(AEleve, AGenre, ANumero, APeriodeDebut, APeriodeFin);
  if (relations.Count() == 0) return false;
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationRessourceEleve& relation = RecordDe(*FRelationsRessourceEleve, relations.Element(i));
    ADebut = std::min(ADebut, relation.DateDebut);
    AFin = std::max(AFin, relation.DateFin);
  }
  if (ABorner) {
    ADebut = std::max(ADebut, APeriodeDebut);
    AFin = std::min(AFin, APeriodeFin);
  }
  return true;
}

void TRequetesEleve::DomaineDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                        TDateTime ADebut, TDateTime AFin, bool ABorner, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  const TypeListeIntervalDatetime periodes =
      RequetesElevePeriodesDeRessource(*FRelationsRessourceEleve, AEleve, AGenre, ANumero, ADebut, AFin, ABorner);
  for (int32_t i = 0; i < periodes.Count(); ++i) {
    const TypeIntervalDatetime periode = periodes.Element(i);
    ADomaine.InclurePlage(RequetesEleveSemaineDeDate(*FParametresAnnee, periode.DateDebut),
                          RequetesEleveSemaineDeDate(*FParametresAnnee, periode.DateFin));
  }
}

// ---- Pupils of a resource

void TRequetesEleve::ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
                                       int32_t AFiltre, TypeEnsembleCardinal& AEleves) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      ElevesDeGroupe(ANumero, AFiltre, ADebut, AFin, AEleves);
      break;
    case TypeGenreRessource::Classe:
      ElevesDeClasse(ANumero, AEleves, ADebut, AFin);
      break;
    case TypeGenreRessource::PartieDivision:
      ElevesDePartie(ANumero, AFiltre, ADebut, AFin, AEleves);
      break;
    default:
      AEleves.Vider();
      break;
  }
}

int32_t TRequetesEleve::NombreElevesDeGroupe(uint32_t AGroupe, int32_t AFiltre, TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  ElevesDeGroupe(AGroupe, AFiltre, ADebut, AFin, eleves);
  return eleves.Count();
}

void TRequetesEleve::ElevesDeClasse(uint32_t AClasse, TypeEnsembleCardinal& AEleves, TDateTime ADebut,
                                    TDateTime AFin) {
  AEleves = FRelationsRessourceEleve->GetElevesDeRessourceSurPeriode(AClasse, TypeGenreRessource::Classe, ADebut, AFin);
}

int32_t TRequetesEleve::NombreElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  ElevesDeClasse(AClasse, eleves, ADebut, AFin);
  return eleves.Count();
}

bool TRequetesEleve::ExisteEleveDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
  return FRelationsRessourceEleve->ExisteEleveDeRessourceSurPeriode(AClasse, TypeGenreRessource::Classe, ADebut, AFin);
}

void TRequetesEleve::ElevesDeClassePrincipale(uint32_t AClasse, TypeEnsembleCardinal& AEleves, TDateTime ADebut,
                                              TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  ElevesDeClasse(AClasse, eleves, ADebut, AFin);
  AEleves.Vider();
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    if (DerniereClasseDEleve(eleve, ADebut, AFin) == AClasse) AEleves.Ajouter(eleve);
  }
}

void TRequetesEleve::ElevesDeClassePrincipaleSurAnnee(uint32_t AClasse, TypeEnsembleCardinal& AEleves) {
  ElevesDeClassePrincipale(AClasse, AEleves, PremiereDateAnnee(), DerniereDateAnnee());
}

void TRequetesEleve::ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                              TypeEnsembleCardinal& AEleves) {
  AEleves.Vider();
  const TypeListeCardinal relations =
      FRelationsRessourceEleve->GetRelationsDeRessourceSurPeriode(TypeGenreRessource::Classe, AClasse, ADebut, AFin);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationRessourceEleve& relation = RecordDe(*FRelationsRessourceEleve, relations.Element(i));
    if (AEleves.Contient(relation.NumeroEleve)) continue;
    // The pupil counts only while he is in the class.
    const TDateTime debut = std::max(relation.DateDebut, ADebut);
    const TDateTime fin = std::min(relation.DateFin, AFin);
    if (EleveDansGroupe(relation.NumeroEleve, AGroupe, debut, fin)) AEleves.Ajouter(relation.NumeroEleve);
  }
}

void TRequetesEleve::ElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe,
                                                      TypeEnsembleCardinal& AEleves) {
  ElevesDeClasseDansGroupe(AClasse, AGroupe, PremiereDateAnnee(), DerniereDateAnnee(), AEleves);
}

int32_t TRequetesEleve::NombreElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                                       TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  ElevesDeClasseDansGroupe(AClasse, AGroupe, ADebut, AFin, eleves);
  return eleves.Count();
}

int32_t TRequetesEleve::NombreElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe) {
  return NombreElevesDeClasseDansGroupe(AClasse, AGroupe, PremiereDateAnnee(), DerniereDateAnnee());
}

// ---- Resources of a pupil

void TRequetesEleve::RessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                      int32_t AFiltre, TypeEnsembleCardinal& ARessources) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      GroupesDEleve(AEleve, AFiltre, ADebut, AFin, ARessources);
      break;
    case TypeGenreRessource::Classe:
      ClassesDEleve(AEleve, ARessources, ADebut, AFin);
      break;
    case TypeGenreRessource::PartieDivision:
      PartiesDEleve(AEleve, AFiltre, ADebut, AFin, ARessources);
      break;
    default:
      ARessources.Vider();
      break;
  }
}

void TRequetesEleve::GroupesDEleveALaDate(uint32_t AEleve, int32_t AFiltre, TDateTime ADate,
                                          TypeEnsembleCardinal& AGroupes) {
  GroupesDEleve(AEleve, AFiltre, ADate, ADate, AGroupes);
}

void TRequetesEleve::ClassesDEleve(uint32_t AEleve, TypeEnsembleCardinal& AClasses, TDateTime ADebut,
                                   TDateTime AFin) {
  AClasses = FRelationsRessourceEleve->GetRessourcesDEleveSurPeriode(TypeGenreRessource::Classe, AEleve, ADebut, AFin);
}

void TRequetesEleve::ClassesDEleveALaDate(uint32_t AEleve, TypeEnsembleCardinal& AClasses, TDateTime ADate) {
  ClassesDEleve(AEleve, AClasses, ADate, ADate);
}

void TRequetesEleve::ClassesDEleveSurAnnee(uint32_t AEleve, TypeEnsembleCardinal& AClasses) {
  ClassesDEleve(AEleve, AClasses, PremiereDateAnnee(), DerniereDateAnnee());
}

uint32_t TRequetesEleve::ClasseDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  TypeEnsembleCardinal classes;
  ClassesDEleveALaDate(AEleve, classes, ADate);
  return classes.Count() > 0 ? classes.Element(0) : 0;
}

uint32_t TRequetesEleve::PremiereClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return RequetesEleveClasseExtreme(*FRelationsRessourceEleve, AEleve, ADebut, AFin, false);
}

uint32_t TRequetesEleve::PremiereClasseDEleveSurAnnee(uint32_t AEleve) {
  return PremiereClasseDEleve(AEleve, PremiereDateAnnee(), DerniereDateAnnee());
}

uint32_t TRequetesEleve::DerniereClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return RequetesEleveClasseExtreme(*FRelationsRessourceEleve, AEleve, ADebut, AFin, true);
}

uint32_t TRequetesEleve::DerniereClasseDEleveSurAnnee(uint32_t AEleve) {
  return DerniereClasseDEleve(AEleve, PremiereDateAnnee(), DerniereDateAnnee());
}

TDateTime TRequetesEleve::DateFinDerniereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  const TypeListeCardinal relations =
      FRelationsRessourceEleve->GetRelationsDEleveSurPeriode(AEleve, TypeGenreRessource::Classe, ADebut, AFin);
  TDateTime derniere = 0;
  for (int32_t i = 0; i < relations.Count(); ++i)
    derniere = std::max(derniere, RecordDe(*FRelationsRessourceEleve, relations.Element(i)).DateFin);
  return derniere;
}

bool TRequetesEleve::DerniereClasseDansNiveau(uint32_t AEleve, TypeOrigineCreationNiveau AOrigine) {
  const uint32_t classe = DerniereClasseDEleveSurAnnee(AEleve);
  return classe != 0 && FClasses->EstClasseDeNiveauDOrigine(classe, AOrigine);
}

void TRequetesEleve::RessourcesDesElevesDeRessource(TypeGenreRessource AGenreVoulu, TypeGenreRessource AGenreSource,
                                                    uint32_t ASource, TDateTime ADebut, TDateTime AFin,
                                                    TypeEnsembleCardinal& ARessources) {
  ARessources.Vider();
  TypeEnsembleCardinal eleves;
  ElevesDeRessource(AGenreSource, ASource, ADebut, AFin, 0, eleves);
  TypeListeIntervalDatetime intervalles;
  TypeEnsembleCardinal ressources;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    IntervallesDAppartenance(eleve, AGenreSource, ASource, ADebut, AFin, true, intervalles);
    for (int32_t j = 0; j < intervalles.Count(); ++j) {
      const TypeIntervalDatetime intervalle = intervalles.Element(j);
      RessourcesDEleve(AGenreVoulu, eleve, intervalle.DateDebut, intervalle.DateFin, 0, ressources);
      ARessources.Union(ressources);
    }
  }
}

// ---- Membership of a pupil in a resource

bool TRequetesEleve::IntervallesDAppartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                              TDateTime ADebut, TDateTime AFin, bool ABorner,
                                              TypeListeIntervalDatetime& AIntervalles) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return IntervallesDansGroupe(AEleve, ANumero, ADebut, AFin, ABorner, AIntervalles);
    case TypeGenreRessource::Classe:
      return IntervallesDansClasse(AEleve, ANumero, ADebut, AFin, ABorner, AIntervalles);
    case TypeGenreRessource::PartieDivision:
      return IntervallesDansPartie(AEleve, ANumero, ADebut, AFin, ABorner, AIntervalles);
    default:
      AIntervalles.Vider();
      return false;
  }
}

bool TRequetesEleve::IntervallesDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                           bool ABorner, TypeListeIntervalDatetime& AIntervalles) {
  return IntervallesDeRessource(AEleve, TypeGenreRessource::Classe, AClasse, ADebut, AFin, ABorner, AIntervalles);
}

void TRequetesEleve::DomaineDAppartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                          TDateTime ADebut, TDateTime AFin, bool ABorner, int32_t AFiltre,
                                          TypeDomaine& ADomaine) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      DomaineDansGroupe(AEleve, ANumero, ADebut, AFin, ABorner, AFiltre, ADomaine);
      break;
    case TypeGenreRessource::Classe:
      DomaineDansClasse(AEleve, ANumero, ADebut, AFin, ABorner, ADomaine);
      break;
    case TypeGenreRessource::PartieDivision:
      DomaineDansPartie(AEleve, ANumero, ADebut, AFin, ABorner, AFiltre, ADomaine);
      break;
    default:
      ADomaine = DomaineVide;
      break;
  }
}

void TRequetesEleve::DomaineDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                       bool ABorner, TypeDomaine& ADomaine) {
  DomaineDeRessource(AEleve, TypeGenreRessource::Classe, AClasse, ADebut, AFin, ABorner, ADomaine);
}

bool TRequetesEleve::EstEleveDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                         TDateTime ADebut, TDateTime AFin) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return EleveDansGroupe(AEleve, ANumero, ADebut, AFin);
    case TypeGenreRessource::Classe:
      return EstEleveDeClasse(AEleve, ANumero, ADebut, AFin);
    case TypeGenreRessource::PartieDivision: {
      TypeDomaine domaine;
      DomaineDansPartie(AEleve, ANumero, ADebut, AFin, true, 0, domaine);
      return domaine.NombreSemaines() > 0;
    }
    default:
      return false;
  }
}

bool TRequetesEleve::EstEleveDeClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
  return FRelationsRessourceEleve->ExisteRelationSurPeriode(AEleve, TypeGenreRessource::Classe, AClasse, ADebut, AFin);
}

bool TRequetesEleve::EstEleveDeClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate) {
  return EstEleveDeClasse(AEleve, AClasse, ADate, ADate);
}

bool TRequetesEleve::EleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) {
  TypeDomaine domaine;
  DomaineDansGroupe(AEleve, AGroupe, ADebut, AFin, true, 0, domaine);
  return domaine.NombreSemaines() > 0;
}

bool TRequetesEleve::EleveDansGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate) {
  return EleveDansGroupe(AEleve, AGroupe, ADate, ADate);
}

bool TRequetesEleve::EstDansClassePendantGroupe(uint32_t AEleve, uint32_t AClasse, uint32_t AGroupe,
                                                TDateTime ADebut, TDateTime AFin) {
  TypeListeIntervalDatetime intervalles;
  IntervallesDansGroupe(AEleve, AGroupe, ADebut, AFin, true, intervalles);
  for (int32_t i = 0; i < intervalles.Count(); ++i) {
    const TypeIntervalDatetime intervalle = intervalles.Element(i);
    if (EstEleveDeClasse(AEleve, AClasse, intervalle.DateDebut, intervalle.DateFin)) return true;
  }
  return false;
}

bool TRequetesEleve::ClasseDEleveLieeAPersonnel(uint32_t AEleve, uint32_t APersonnel, TDateTime ADebut,
                                                TDateTime AFin) {
  TypeEnsembleCardinal classes;
  ClassesDEleve(AEleve, classes, ADebut, AFin);
  for (int32_t i = 0; i < classes.Count(); ++i)
    if (FRelationsPersonnelRessource->EstLieAClasse(APersonnel, classes.Element(i))) return true;
  return false;
}

bool TRequetesEleve::PartiesOntElevesCommuns(uint32_t APartie1, uint32_t APartie2) {
  TypeEnsembleCardinal eleves1;
  TypeEnsembleCardinal eleves2;
  ElevesDePartie(APartie1, 0, PremiereDateAnnee(), DerniereDateAnnee(), eleves1);
  ElevesDePartie(APartie2, 0, PremiereDateAnnee(), DerniereDateAnnee(), eleves2);
  return eleves1.Intersecte(eleves2);
}

bool TRequetesEleve::ElevesDePartieSuiventClasse(uint32_t APartie, const TypeDomaine& ADomaine) {
  TDateTime debut = 0;
  TDateTime fin = 0;
  FParametresAnnee->GetDatesDeDomaine(ADomaine, debut, fin);
  TypeEnsembleCardinal eleves;
  ElevesDePartie(APartie, 0, debut, fin, eleves);
  const uint32_t classe = FPartiesDeClasse->GetNumeroClasse(APartie);
  TypeDomaine dansPartie;
  TypeDomaine dansClasse;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    DomaineDansPartie(eleve, APartie, debut, fin, true, 0, dansPartie);
    DomaineDansClasse(eleve, classe, debut, fin, true, dansClasse);
    if (!(dansPartie == dansClasse)) return false;
  }
  return true;
}
