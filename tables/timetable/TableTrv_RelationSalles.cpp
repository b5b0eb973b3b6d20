#include "tables/timetable/TableTrv_RelationSalles.h"

#include <unordered_set>

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TXiRelationSalles_Base, TXiClientServeur<TypeRelationSalles>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationSalles, TXiRelationSalles_Base, nullptr)

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ASalles) : FSalles(ASalles) {
  FIndexGroupeSalle = DeclarerIndex(true, {u"NumeroGroupe", u"NumeroSalle"});
  FIndexSalleGroupe = DeclarerIndex(false, {u"NumeroSalle", u"NumeroGroupe"});
  FIndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupe", u"PrioriteSalle"});
}

void TXiRelationSalles_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationSalles>::DeclarerReferences();
  DeclarerReference(u"NumeroGroupe", FSalles, false);
  DeclarerReference(u"NumeroSalle", FSalles, false);
}

void TXiRelationSalles_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationSalles>::DeclarerValeursInterdites();
  const uint32_t salleVide = FSalles->NumeroSalleVide();
  if (salleVide == 0) return;
  AjouterValeurInterdite(u"NumeroGroupe", salleVide);
  AjouterValeurInterdite(u"NumeroSalle", salleVide);
}

TXiRelationSalles::TXiRelationSalles(TXiSalle* ASalles) : TXiRelationSalles_Base(ASalles) {}

TypeListeCardinal TXiRelationSalles::NumerosRelationsDeSalle(uint32_t ASalle) {
  return ListeNumerosDeCle(FIndexSalleGroupe, {ASalle});
}

uint32_t TXiRelationSalles::NumeroGroupeDeSalle(uint32_t ASalle) {
  const uint32_t relation = NumeroDeCle(FIndexSalleGroupe, {ASalle});
  return relation != 0 ? RecordDe(*this, relation).NumeroGroupe : 0;
}

// Links are expected to form no cycle; should the main server send one, the
// walk stops before it would come back to a room it has already reached.
uint32_t TXiRelationSalles::NumeroGroupeSommetDeSalle(uint32_t ASalle) {
  std::unordered_set<uint32_t> atteintes{ASalle};
  uint32_t sommet = ASalle;
  for (;;) {
    const uint32_t groupe = NumeroGroupeDeSalle(sommet);
    if (groupe == 0 || !atteintes.insert(groupe).second) return sommet;
    sommet = groupe;
  }
}

uint32_t TXiRelationSalles::NumeroGroupeRacineDeSalle(uint32_t ASalle) {
  const uint32_t sommet = NumeroGroupeSommetDeSalle(ASalle);
  return sommet != ASalle ? sommet : 0;
}

TypeListeCardinal TXiRelationSalles::NumerosRelationsDeGroupe(uint32_t AGroupe, uint32_t AOptions) {
  TypeListeCardinal resultat;
  TypeListeCardinal relations;
  AjouterNumerosDeCle(FIndexGroupeSalle, {AGroupe}, relations);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t relation = relations.Element(i);
    const uint32_t membre = RecordDe(*this, relation).NumeroSalle;
    if (FSalles->EstSalleMultiple(membre)) {
      if ((AOptions & cRelationsSallesMultiples) != 0) resultat.Ajouter(relation);
      // One level down only: the recursion asks for simple rooms alone, so
      // it never goes deeper, cycles included.
      if ((AOptions & cRelationsSousSallesMultiples) != 0)
        resultat.AjouterListe(NumerosRelationsDeGroupe(membre, cRelationsSallesSimples));
    } else if ((AOptions & cRelationsSallesSimples) != 0) {
      resultat.Ajouter(relation);
    }
  }
  return resultat;
}

TypeListeCardinal TXiRelationSalles::NumerosSallesDeGroupe(uint32_t AGroupe, uint32_t AOptions) {
  TypeListeCardinal salles;
  const TypeListeCardinal relations = NumerosRelationsDeGroupe(AGroupe, AOptions);
  for (int32_t i = 0; i < relations.Count(); ++i) salles.Ajouter(RecordDe(*this, relations.Element(i)).NumeroSalle);
  return salles;
}

int32_t TXiRelationSalles::NombreOccurrencesDeGroupe(uint32_t AGroupe, uint32_t AOptions) {
  int32_t nombre = 0;
  const TypeListeCardinal salles = NumerosSallesDeGroupe(AGroupe, AOptions);
  TypeSalle salle;
  for (int32_t i = 0; i < salles.Count(); ++i) {
    FSalles->LireArticle(salles.Element(i), salle);
    nombre += salle.NombreDOccurences;
  }
  return nombre;
}

uint32_t TXiRelationSalles::PrioriteMaxDeGroupe(uint32_t AGroupe) {
  uint32_t priorite = 0;
  const TypeListeCardinal relations =
      NumerosRelationsDeGroupe(AGroupe, cRelationsSallesSimples + cRelationsSallesMultiples);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t prioriteSalle = RecordDe(*this, relations.Element(i)).PrioriteSalle;
    if (prioriteSalle > priorite) priorite = prioriteSalle;
  }
  return priorite;
}

uint32_t TXiRelationSalles::GenreDeSalle(uint32_t ASalle) {
  if (!FSalles->ArticleExiste(ASalle)) return 0;
  const uint32_t groupe = NumeroGroupeDeSalle(ASalle);
  if (FSalles->EstSalleMultiple(ASalle))
    return cGenreSalleMultiple + (groupe != 0 ? cGenreSalleMembreDeGroupe : 0);
  uint32_t genre = cGenreSalleSimple;
  if (groupe != 0) {
    genre += cGenreSalleMembreDeGroupe;
    if (NumeroGroupeDeSalle(groupe) != 0) genre += cGenreSalleMembreDeGroupeMembre;
  }
  return genre;
}
