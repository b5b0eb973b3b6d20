#include "domain/VlmRelationEleveResponsable.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "domain/VlmResponsable.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/BaseCourante.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"

namespace {

TXiRelationEleveResponsable* TableRelationsResponsables(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiRelationEleveResponsable() : nullptr;
}

TXiRelationEleveResponsable* TableRelationsResponsables() {
  return TableRelationsResponsables(BaseXiVlm::BaseXiCourante());
}

// The pupil's relations in legal order, each read; AVisiter runs on each.
template <class TVisiteur>
void VisiterRelationsDEleve(uint32_t ANumeroEleve, TVisiteur&& AVisiter) {
  TXiRelationEleveResponsable* relations = TableRelationsResponsables();
  if (relations == nullptr) return;
  const TypeListeCardinal numeros = relations->GetRelationsLegalesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationEleveResponsable relation;
    if (relations->TryLireArticle(numeros.Element(i), relation)) AVisiter(numeros.Element(i), relation);
  }
}

// The guardian's relations by pupil number, each read.
template <class TVisiteur>
void VisiterRelationsDeResponsable(uint32_t ANumeroResponsable, TVisiteur&& AVisiter) {
  TXiRelationEleveResponsable* relations = TableRelationsResponsables();
  if (relations == nullptr) return;
  const TypeListeCardinal numeros = relations->GetRelationsDeResponsable(ANumeroResponsable);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationEleveResponsable relation;
    if (relations->TryLireArticle(numeros.Element(i), relation)) AVisiter(numeros.Element(i), relation);
  }
}

void AjouterSansDoublon(TypeListeCardinal& AListe, uint32_t AValeur) {
  if (!AListe.Contient(AValeur)) AListe.Ajouter(AValeur);
}

// The distinct guardians of the pupil's relations that pass the filter.
template <class TFiltre>
TypeListeCardinal ResponsablesDEleveFiltres(uint32_t ANumeroEleve, TFiltre&& AFiltre) {
  TypeListeCardinal responsables;
  VisiterRelationsDEleve(ANumeroEleve, [&](uint32_t, const TypeRelationEleveResponsable& R) {
    if (AFiltre(R)) AjouterSansDoublon(responsables, R.NumeroResponsable);
  });
  return responsables;
}

// The pupils of the class over the school year, ascending.
TypeEnsembleCardinal ElevesDeClasseSurAnnee(uint32_t ANumeroClasse) {
  TypeEnsembleCardinal eleves;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->RequetesEleve() == nullptr || base->ParametresAnnee() == nullptr) return eleves;
  base->RequetesEleve()->ElevesDeClasse(ANumeroClasse, eleves, base->ParametresAnnee()->GetPremiereDate(),
                                        base->ParametresAnnee()->GetDerniereDate());
  return eleves;
}

// The pupil's guardians of that kind of extraction.
TypeListeCardinal ResponsablesDEleveDeType(uint32_t ANumeroEleve, TypeExtractionResp AType) {
  using L = TListeRelationEleveResponsable;
  switch (AType) {
    case ER_Tous: return L::GetListeResponsablesDEleve(ANumeroEleve);
    case ER_Legaux: {
      TypeListeCardinal legaux = L::GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 1);
      legaux.AjouterListe(L::GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 2));
      return legaux;
    }
    case ER_1erLegal: return L::GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 1);
    case ER_2emeLegal: return L::GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 2);
    case ER_Autres: return L::GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 0);
    case ER_EspaceParents: return L::GetListeResponsablesDEleveEtResponsableAccesEspaceParents(ANumeroEleve);
  }
  return TypeListeCardinal();
}

// An extracted guardian (of every class) is of that kind.
bool ResponsableEstDeType(uint32_t ANumeroResponsable, TypeExtractionResp AType) {
  switch (AType) {
    case ER_Tous: return true;
    case ER_Legaux:
      return TGestionResponsable::EstResponsableLegal1(ANumeroResponsable) ||
             TGestionResponsable::EstResponsableLegal2(ANumeroResponsable);
    case ER_1erLegal: return TGestionResponsable::EstResponsableLegal1(ANumeroResponsable);
    case ER_2emeLegal: return TGestionResponsable::EstResponsableLegal2(ANumeroResponsable);
    case ER_Autres: return TGestionResponsable::EstResponsableLegalAutre(ANumeroResponsable);
    case ER_EspaceParents: return TGestionResponsable::EstResponsableAccesParent(ANumeroResponsable);
  }
  return false;
}

// The extracted guardians among the lists of each pupil of the class, each
// once, in the order met.
template <class TResponsablesDEleve>
TypeListeCardinal ExtraitsDesElevesDeClasse(const TypeEnsembleCardinal& AEleves,
                                            TResponsablesDEleve&& AResponsablesDEleve) {
  TypeListeCardinal resultat;
  for (int32_t i = 0; i < AEleves.Count(); ++i) {
    const TypeListeCardinal responsables = AResponsablesDEleve(AEleves.Element(i));
    for (int32_t j = 0; j < responsables.Count(); ++j)
      if (TGestionExtractionResponsable::EstExtrait(responsables.Element(j)))
        AjouterSansDoublon(resultat, responsables.Element(j));
  }
  return resultat;
}

}  // namespace

// ------------------------------------------------------------ TRelationEleveResponsable

uint32_t TRelationEleveResponsable::GetArticleNumero(uint32_t A_IBase, uint32_t ANumeroEleve,
                                                     uint32_t ANumeroResponsable) {
  TXiRelationEleveResponsable* relations =
      TableRelationsResponsables(BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase)));
  if (relations == nullptr) return 0;
  TypeRelationEleveResponsable cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.NumeroResponsable = ANumeroResponsable;
  TParcoursIndex parcours;
  relations->FIndexEleveResponsable->InitParcoursIndexDepuisCle(parcours, cle, 2);
  TypeRelationEleveResponsable lue;
  if (!relations->FIndexEleveResponsable->ParcoursSuivantEtLire(parcours, lue)) return 0;
  return lue.NumeroEleve == ANumeroEleve && lue.NumeroResponsable == ANumeroResponsable ? parcours.NumeroCourant : 0;
}

uint32_t TRelationEleveResponsable::GetArticleNumero(uint32_t ANumeroEleve, uint32_t ANumeroResponsable) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ANumeroEleve, ANumeroResponsable);
}

bool TRelationEleveResponsable::GetArticle(uint32_t ANumero, TypeRelationEleveResponsable& AArticle) {
  return GetArticle(static_cast<uint32_t>(Stockage::BaseCourante), ANumero, AArticle);
}

bool TRelationEleveResponsable::GetArticle(uint32_t A_IBase, uint32_t ANumero,
                                           TypeRelationEleveResponsable& AArticle) {
  TXiRelationEleveResponsable* relations =
      TableRelationsResponsables(BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase)));
  if (relations == nullptr) {
    AArticle = TypeRelationEleveResponsable{};
    return false;
  }
  return relations->TryLireArticle(ANumero, AArticle);
}

// ------------------------------------------------------------ per pupil

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleve(uint32_t ANumeroEleve) {
  return ResponsablesDEleveFiltres(ANumeroEleve, [](const TypeRelationEleveResponsable&) { return true; });
}

int32_t TListeRelationEleveResponsable::GetNombreResponsablesDEleve(uint32_t ANumeroEleve) {
  return GetListeResponsablesDEleve(ANumeroEleve).Count();
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeArticlesDEleveEtResponsableLegal(
    uint32_t ANumeroEleve, uint32_t AResponsableLegal) {
  TypeListeCardinal articles;
  VisiterRelationsDEleve(ANumeroEleve, [&](uint32_t ANumero, const TypeRelationEleveResponsable& R) {
    if (R.ResponsableLegal == AResponsableLegal) articles.Ajouter(ANumero);
  });
  return articles;
}

uint32_t TListeRelationEleveResponsable::GetNumeroResponsableLegal(uint32_t ANumeroEleve, uint32_t AResponsableLegal) {
  uint32_t responsable = 0;
  VisiterRelationsDEleve(ANumeroEleve, [&](uint32_t, const TypeRelationEleveResponsable& R) {
    if (R.ResponsableLegal == AResponsableLegal) responsable = R.NumeroResponsable;
  });
  return responsable;
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableLegal(
    uint32_t ANumeroEleve, uint32_t AResponsableLegal) {
  TXiRelationEleveResponsable* relations = TableRelationsResponsables();
  return relations != nullptr ? relations->GetResponsablesLegauxDEleve(ANumeroEleve, AResponsableLegal)
                              : TypeListeCardinal();
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveDestinataireInfosEleve(
    uint32_t ANumeroEleve) {
  return ResponsablesDEleveFiltres(ANumeroEleve,
                                   [](const TypeRelationEleveResponsable& R) { return R.DestinataireInfosEleve; });
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveDestinataireBulletin(
    uint32_t ANumeroEleve) {
  return ResponsablesDEleveFiltres(ANumeroEleve,
                                   [](const TypeRelationEleveResponsable& R) { return R.DestinataireBulletin; });
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableAccesEspaceParents(
    uint32_t ANumeroEleve) {
  return ResponsablesDEleveFiltres(ANumeroEleve,
                                   [](const TypeRelationEleveResponsable& R) { return R.AccesEspaceParents; });
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveOrderByRespLegal(uint32_t ANumeroEleve) {
  TypeListeCardinal responsables = GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 1);
  responsables.AjouterListe(GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 2));
  responsables.AjouterListe(GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, 0));
  return responsables;
}

uint32_t TListeRelationEleveResponsable::GetNoResponsableLegalDEleve(uint32_t ANumeroEleve) {
  for (const uint32_t rang : {1u, 2u, 0u}) {
    const TypeListeCardinal responsables = GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, rang);
    if (responsables.Count() > 0) return responsables.Element(0);
  }
  return 0;
}

TypeEnsembleCardinal TListeRelationEleveResponsable::GetEnsembleResponsablesDEleve(uint32_t ANumeroEleve) {
  TypeEnsembleCardinal responsables;
  VisiterRelationsDEleve(ANumeroEleve,
                         [&](uint32_t, const TypeRelationEleveResponsable& R) { responsables.Ajouter(R.NumeroResponsable); });
  return responsables;
}

// ------------------------------------------------------------ per guardian

TypeListeCardinal TListeRelationEleveResponsable::GetListeArticlesDeResponsable(
    uint32_t ANumeroResponsable, bool AUniquementSiAccesALEspaceParentsDeLEleve) {
  TypeListeCardinal articles;
  VisiterRelationsDeResponsable(ANumeroResponsable, [&](uint32_t ANumero, const TypeRelationEleveResponsable& R) {
    if (!AUniquementSiAccesALEspaceParentsDeLEleve || R.AccesEspaceParents) articles.Ajouter(ANumero);
  });
  return articles;
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeElevesDeResponsable(
    uint32_t ANumeroResponsable, bool AUniquementSiAccesALEspaceParentsDeLEleve) {
  TypeListeCardinal eleves;
  VisiterRelationsDeResponsable(ANumeroResponsable, [&](uint32_t, const TypeRelationEleveResponsable& R) {
    if (!AUniquementSiAccesALEspaceParentsDeLEleve || R.AccesEspaceParents) AjouterSansDoublon(eleves, R.NumeroEleve);
  });
  return eleves;
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(uint32_t ANumeroResponsable) {
  TypeListeCardinal eleves;
  VisiterRelationsDeResponsable(ANumeroResponsable, [&](uint32_t, const TypeRelationEleveResponsable& R) {
    if (R.AccesEspaceParents) AjouterSansDoublon(eleves, R.NumeroEleve);
  });
  return eleves;
}

TypeEnsembleCardinal TListeRelationEleveResponsable::GetEnsembleElevesDeResponsable(uint32_t ANumeroResponsable) {
  TypeEnsembleCardinal eleves;
  VisiterRelationsDeResponsable(ANumeroResponsable,
                                [&](uint32_t, const TypeRelationEleveResponsable& R) { eleves.Ajouter(R.NumeroEleve); });
  return eleves;
}

int32_t TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(uint32_t ANumeroResponsable) {
  return GetEnsembleElevesDeResponsable(ANumeroResponsable).Count();
}

int32_t TListeRelationEleveResponsable::RemplirTableauDElevesDeResponsable(uint32_t ANumeroResponsable,
                                                                           TArrayOfNumero& ATableauEleve) {
  ATableauEleve.Vider();
  const TypeListeCardinal eleves = GetListeElevesDeResponsable(ANumeroResponsable, false);
  for (int32_t i = 0; i < eleves.Count(); ++i) ATableauEleve.Ajouter(eleves.Element(i));
  return ATableauEleve.GetNombreElements();
}

// ------------------------------------------------------------ per class

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(uint32_t ANumeroClasse) {
  if (ANumeroClasse == 0) return TListeResponsable::GetListeArticleExtraitEtNomsASC();
  return ExtraitsDesElevesDeClasse(ElevesDeClasseSurAnnee(ANumeroClasse), GetListeResponsablesDEleve);
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(uint32_t ANumeroClasse,
                                                                                      bool AResponsableLegal1) {
  if (ANumeroClasse == 0) {
    const TypeListeCardinal extraits = TListeResponsable::GetListeArticleExtraitEtNomsASC();
    if (!AResponsableLegal1) return extraits;
    TypeListeCardinal legaux;
    for (int32_t i = 0; i < extraits.Count(); ++i)
      if (TGestionResponsable::EstResponsableLegal1(extraits.Element(i))) legaux.Ajouter(extraits.Element(i));
    return legaux;
  }
  return ExtraitsDesElevesDeClasse(ElevesDeClasseSurAnnee(ANumeroClasse), [&](uint32_t AEleve) {
    return AResponsableLegal1 ? GetListeResponsablesDEleveEtResponsableLegal(AEleve, 1)
                              : GetListeResponsablesDEleve(AEleve);
  });
}

TypeListeCardinal TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(
    uint32_t ANumeroClasse, TypeExtractionResp ATypeExtraction, bool QueAccesNet, bool AvecExtraction) {
  if (AvecExtraction) TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(true);
  TypeListeCardinal candidats;
  TypeEnsembleCardinal elevesDeClasse;
  if (ANumeroClasse != 0) {
    elevesDeClasse = ElevesDeClasseSurAnnee(ANumeroClasse);
    candidats = ExtraitsDesElevesDeClasse(
        elevesDeClasse, [&](uint32_t AEleve) { return ResponsablesDEleveDeType(AEleve, ATypeExtraction); });
  } else {
    const TypeListeCardinal extraits = TListeResponsable::GetListeArticleExtraitEtNomsASC();
    for (int32_t i = 0; i < extraits.Count(); ++i)
      if (ResponsableEstDeType(extraits.Element(i), ATypeExtraction)) candidats.Ajouter(extraits.Element(i));
  }
  TypeListeCardinal resultat;
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    const uint32_t candidat = candidats.Element(i);
    bool garde = !QueAccesNet;
    if (QueAccesNet) {
      VisiterRelationsDeResponsable(candidat, [&](uint32_t, const TypeRelationEleveResponsable& R) {
        if (R.AccesEspaceParents && (ANumeroClasse == 0 || elevesDeClasse.Contient(R.NumeroEleve))) garde = true;
      });
    }
    if (garde) resultat.Ajouter(candidat);
  }
  if (AvecExtraction)
    TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage(candidats.VersTableau(), true);
  return resultat;
}

// ------------------------------------------------------------ TGestionRelationEleveResponsable

namespace {

// The relation's record, or the blank one (rank 0, every flag False) when
// it does not exist.
TypeRelationEleveResponsable RelationOuVide(uint32_t ANumero) {
  TypeRelationEleveResponsable relation{};
  TXiRelationEleveResponsable* relations = TableRelationsResponsables();
  if (relations == nullptr || !relations->TryLireArticle(ANumero, relation)) return TypeRelationEleveResponsable{};
  return relation;
}

}  // namespace

uint32_t TGestionRelationEleveResponsable::ResponsableLegal(uint32_t ANumero) {
  return RelationOuVide(ANumero).ResponsableLegal;
}

bool TGestionRelationEleveResponsable::EstResponsableLegal1(const TypeRelationEleveResponsable& AArticle) {
  return AArticle.ResponsableLegal == 1;
}

bool TGestionRelationEleveResponsable::EstResponsableLegal1(uint32_t ANumero) {
  return EstResponsableLegal1(RelationOuVide(ANumero));
}

bool TGestionRelationEleveResponsable::EstResponsableLegal2(const TypeRelationEleveResponsable& AArticle) {
  return AArticle.ResponsableLegal == 2;
}

bool TGestionRelationEleveResponsable::EstResponsableLegal2(uint32_t ANumero) {
  return EstResponsableLegal2(RelationOuVide(ANumero));
}

bool TGestionRelationEleveResponsable::EstAutreResponsableLegal(const TypeRelationEleveResponsable& AArticle) {
  return AArticle.ResponsableLegal == 0;
}

bool TGestionRelationEleveResponsable::EstAutreResponsableLegal(uint32_t ANumero) {
  TypeRelationEleveResponsable relation;
  return TRelationEleveResponsable::GetArticle(ANumero, relation) && EstAutreResponsableLegal(relation);
}

bool TGestionRelationEleveResponsable::EstAutoriseAccesParents(const TypeRelationEleveResponsable& AArticle) {
  return AArticle.AccesEspaceParents;
}

bool TGestionRelationEleveResponsable::EstAutoriseAccesParents(uint32_t ANumero) {
  return EstAutoriseAccesParents(RelationOuVide(ANumero));
}

bool TGestionRelationEleveResponsable::EstDestinataireBulletin(uint32_t ANumero) {
  return RelationOuVide(ANumero).DestinataireBulletin;
}

bool TGestionRelationEleveResponsable::EstDestinataireInfosEleve(uint32_t ANumero) {
  return RelationOuVide(ANumero).DestinataireInfosEleve;
}

bool TGestionRelationEleveResponsable::EstDestinataireInfosProfesseur(uint32_t ANumero) {
  return RelationOuVide(ANumero).DestinataireInfosProfesseur;
}

bool TGestionRelationEleveResponsable::AAccesALEspaceParents(uint32_t ANumero) {
  return RelationOuVide(ANumero).AccesEspaceParents;
}

bool TGestionRelationEleveResponsable::LEleveAAuMoinsUnResponsable(uint32_t ANumeroEleve) {
  return TListeRelationEleveResponsable::GetNombreResponsablesDEleve(ANumeroEleve) > 0;
}

int32_t TGestionRelationEleveResponsable::GetTableauResponsablesDElevePourExportSconet(bool,
                                                                                        TArrayOfNumero& ATableauArticle) {
  ATableauArticle.Vider();
  ATableauArticle.SetDoublonsAutorises(false);
  ATableauArticle.SetToujoursTrie(true);
  TArrayOfCardinal eleves;
  VlmEleve::TousLesEleves(eleves);
  for (int32_t i = 0; i < eleves.GetNombreElements(); ++i)
    for (const uint32_t rang : {1u, 2u}) {
      const TypeListeCardinal responsables =
          TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableLegal(eleves.GetElement(i), rang);
      if (responsables.Count() > 0) ATableauArticle.Ajouter(responsables.Element(0));
    }
  return ATableauArticle.GetNombreElements();
}
