#include "domain/VlmRelationClasseEleve.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_RelationRessourceEleve.h"
#include "domain/VlmClasse.h"
#include "domain/VlmEleve.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmRappels.h"
#include "domain/VlmSituation.h"
#include "foundation/RessourcesFondation.h"
#include "foundation/TypeEnsemble.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/common/UtilitaireFormatage.h"

using OutilsCurseur::NumeroCourant;

namespace {

// A pupil and the name he is sorted by.
struct TListEleveEleve {
  uint32_t NumeroEleve;
  Chaine NomEleve;
};

TXiRelationRessourceEleve* TableRelations() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiRelationRessourceEleve() : nullptr;
}

// The membership, raising the table's missing-article exception when it
// does not exist.
TypeRelationRessourceEleve LireRelationOuLever(uint32_t ANumero) {
  TXiRelationRessourceEleve* relations = TableRelations();
  if (relations == nullptr) throw EExceptionArticleInexistant(nullptr, ANumero);
  TypeRelationRessourceEleve relation;
  relations->LireArticle(ANumero, relation);
  return relation;
}

void AjouterRelationsClasse(TSuppressionsApresChargement& ASuppressions, const TypeListeCardinal& ARelations,
                            const TResourceString& ARaison) {
  for (int32_t i = 0; i < ARelations.Count(); ++i) ASuppressions.Ajouter(ARelations.Element(i), LoadResString(ARaison));
}

}  // namespace

// ------------------------------------------------------------ TRelationClasseEleve

TypeListeCardinal TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(uint32_t ANumeroClasse,
                                                                               TDateTime ADateDebut,
                                                                               TDateTime ADateFin) {
  TypeListeCardinal resultat;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->RequetesEleve() == nullptr) return resultat;
  TypeEnsembleCardinal eleves;
  base->RequetesEleve()->ElevesDeClasse(ANumeroClasse, eleves, ADateDebut, ADateFin);
  std::vector<TListEleveEleve> paires;
  for (int32_t i = 0; i < eleves.Count(); ++i)
    paires.push_back({eleves.Element(i), VlmEleve::StrNomEtInitialesEleve(eleves.Element(i))});
  // Code unit by code unit, as the suite's other lists of a class sort them,
  // whatever the language of the machine.
  std::stable_sort(paires.begin(), paires.end(),
                   [](const TListEleveEleve& A, const TListEleveEleve& B) { return A.NomEleve < B.NomEleve; });
  for (const TListEleveEleve& paire : paires) resultat.Ajouter(paire.NumeroEleve);
  return resultat;
}

int32_t TRelationClasseEleve::NombreDElevesDeLaClasseNumero(uint32_t ANumeroClasse, TDateTime ADateDebut,
                                                           TDateTime ADateFin) {
  return ListeElevesDeLaClasseNumeroParNomEleve(ANumeroClasse, ADateDebut, ADateFin).Count();
}

TypeListeCardinal TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(uint32_t ANumeroEleve,
                                                                                 TDateTime ADateDebut,
                                                                                 TDateTime ADateFin) {
  TypeListeCardinal classes;
  TXiRelationRessourceEleve* relations = TableRelations();
  if (relations == nullptr) return classes;
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.GenreRessource = TypeGenreRessource::Classe;
  cle.DateFin = ADateDebut;
  TParcoursIndex parcours;
  relations->FIndexEleveGenreFinRessource->InitParcoursIndexDepuisCle(parcours, cle, 3);
  TypeRelationRessourceEleve relation;
  while (relations->FIndexEleveGenreFinRessource->ParcoursSuivantEtLire(parcours, relation) &&
         relation.NumeroEleve == ANumeroEleve && relation.GenreRessource == TypeGenreRessource::Classe) {
    if (relation.DateDebut > ADateFin || relation.DateFin < ADateDebut) continue;
    // A class met again moves to the end: the order is that of the last
    // membership of each class.
    const int32_t index = classes.IndexDe(relation.NumeroRessource, 0);
    if (index >= 0) classes.Extraire(index);
    classes.Ajouter(relation.NumeroRessource);
  }
  return classes;
}

Chaine TRelationClasseEleve::StrClasse(uint32_t ANumero) {
  return TClasse::NomDeClasse(LireRelationOuLever(ANumero).NumeroRessource);
}

Chaine TRelationClasseEleve::StrPeriode(uint32_t ANumero, bool AAvecAnnee) {
  const TypeRelationRessourceEleve relation = LireRelationOuLever(ANumero);
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TDateTime debut = relation.DateDebut;
  TDateTime fin = relation.DateFin;
  if (base->ParametresAnnee() != nullptr) {
    debut = std::max(debut, base->ParametresAnnee()->GetPremiereDate());
    fin = std::min(fin, base->ParametresAnnee()->GetDerniereDate());
  }
  const Chaine format = UtilitaireFormatage::TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
  return LoadResString(rsDomaineDu) + u" " + FormatDateTime(format, debut) + u" " + LoadResString(rsDomaineAu) + u" " +
         FormatDateTime(format, fin);
}

Chaine TRelationClasseEleve::StrClasseEtPeriode(uint32_t ANumero, bool AAvecAnnee) {
  return StrClasse(ANumero) + u" " + StrPeriode(ANumero, AAvecAnnee);
}

namespace VlmRelationClasseEleve {

bool AccederDerniereRelationClasse() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationRessourceEleve() == nullptr || base->ParametresAnnee() == nullptr)
    return false;
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  const uint32_t relation = relations->GetDerniereRelationSurPeriode(
      NumeroCourant(base->XiEleve()), TypeGenreRessource::Classe, NumeroCourant(base->XiClasse()),
      base->ParametresAnnee()->GetPremiereDate(), CDateFinOuverte);
  return relation != 0 && relations->GestionCourant()->Acceder(relation);
}

bool EstDerniereClasseDeLEleveCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->RequetesEleve() == nullptr || base->ParametresAnnee() == nullptr) return false;
  const uint32_t classe = NumeroCourant(base->XiClasse());
  return classe != 0 && base->RequetesEleve()->DerniereClasseDEleve(NumeroCourant(base->XiEleve()),
                                                                    base->ParametresAnnee()->GetPremiereDate(),
                                                                    base->ParametresAnnee()->GetDerniereDate()) ==
                            classe;
}

int32_t NombreElevesClasseCourante(TDateTime ADateDebut, TDateTime ADateFin) {
  int32_t nombre = 0;
  VlmOutilsBase::ParcourirElevesDeLaClasse(VlmRappels::Compter(nombre), ADateDebut, ADateFin, false);
  return nombre;
}

int32_t NombreElevesClasse(uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr) return 0;
  TGardeCurseur garde(base->XiClasse());
  base->XiClasse()->GestionCourant()->Acceder(ANumeroClasse);
  return NombreElevesClasseCourante(ADateDebut, ADateFin);
}

int32_t NettoyerRelationsClasseInvalides() {
  if (!VlmSituation::BaseCouranteEnConversion()) return 0;
  TXiRelationRessourceEleve* relations = TableRelations();
  if (relations == nullptr) return 0;
  TSuppressionsApresChargement suppressions(relations, rsDomaineJournalAppartenance);
  AjouterRelationsClasse(suppressions, relations->GetRelationsDeRessource(0, TypeGenreRessource::Classe),
                         rsDomaineRaisonClasseAbsente);
  AjouterRelationsClasse(suppressions, relations->GetRelationsDeGenreDEleve(TypeGenreRessource::Classe, 0),
                         rsDomaineRaisonEleveAbsent);
  AjouterRelationsClasse(suppressions, relations->GetRelationsIncoherentes(TypeGenreRessource::Classe),
                         rsDomaineRaisonDebutApresFin);
  if (suppressions.EstVide()) return 0;
  ServiceTrv_RelationRessourceEleve::SupprimerTableau(suppressions.Numeros(), false, false, false);
  suppressions.Journaliser();
  return 0;
}

}  // namespace VlmRelationClasseEleve
