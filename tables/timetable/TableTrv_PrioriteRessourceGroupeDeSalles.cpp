#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"

#include "tables/common/CleIndex.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TXiPrioriteRessourceGroupeDeSalles_Base, TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base, nullptr)

TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base(
    TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs,
    TXiSalle* ASalles)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FPartiesDeClasse(APartiesDeClasse),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  FIndexGroupeRessource = DeclarerIndex(true, {u"NumeroGroupeDeSalles", u"GenreRessource", u"NumeroRessource"});
  FIndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupeDeSalles", u"GenreRessource", u"PrioriteRessource"});
  FIndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerReferences() {
  TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>::DeclarerReferences();
  DeclarerReference(u"NumeroGroupeDeSalles", FSalles, false);
  DeclarerReferenceRessource(this, u"NumeroRessource", u"GenreRessource", false);
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>::DeclarerValeursInterdites();
  const uint32_t salleVide = FSalles->NumeroSalleVide();
  if (salleVide != 0) AjouterValeurInterdite(u"NumeroGroupeDeSalles", salleVide);
}

TXiPrioriteRessourceGroupeDeSalles::TXiPrioriteRessourceGroupeDeSalles(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiPartieDeClasse* APartiesDeClasse,
                                                                       TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : TXiPrioriteRessourceGroupeDeSalles_Base(AClasses, AGroupes, APartiesDeClasse, AProfesseurs, ASalles) {}

void TXiPrioriteRessourceGroupeDeSalles::InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& AArticle) {
  TXiPrioriteRessourceGroupeDeSalles_Base::InitialiserArticle(AArticle);
  AArticle.GenreRessource = TypeGenreRessource::Classe;
}

TypeListeCardinal TXiPrioriteRessourceGroupeDeSalles::NumerosPrioritesDeRessource(uint32_t ARessource,
                                                                                   TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexRessource, {AGenre, ARessource});
}

TypeListeCardinal TXiPrioriteRessourceGroupeDeSalles::NumerosPrioritesDeGroupeDeSalles(uint32_t AGroupeDeSalles) {
  return ListeNumerosDeCle(FIndexGroupePriorite, {AGroupeDeSalles});
}
