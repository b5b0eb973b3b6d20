#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"

#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"

MK_DEFINIR_CLASSE(TXiRelationAssouplissementMatiereRessource_Base,
                  TXiClientServeur<TypeRelationAssouplissementMatiereRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource_Base,
                  nullptr)

TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* AClasses,
                                                                                                 TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  FIndexDiagnosticRessourceMatiere =
      DeclarerIndex(true, {u"Diagnostic", u"GenreRessource", u"NumeroRessource", u"NumeroMatiere"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiRelationAssouplissementMatiereRessource_Base::FiltreIndexConditionnel>(
          {u"OrigineCreation"});
  FIndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationAssouplissementMatiereRessource_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationAssouplissementMatiereRessource>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReferenceRessource(this, u"NumeroRessource", u"GenreRessource", false);
}

// The empty row's number follows the table's transactions: a rollback gives
// back the number of the beginning of the transaction.
TXiRelationAssouplissementMatiereRessource::TXiRelationAssouplissementMatiereRessource(TXiClasse* AClasses,
                                                                                       TXiMatiere* AMatieres)
    : TXiRelationAssouplissementMatiereRessource_Base(AClasses, AMatieres),
      FNumeroRelationVide(new TNumerosArticlesReserves(this, true)) {}

bool TXiRelationAssouplissementMatiereRessource::EstModifiable(uint32_t) { return false; }

bool TXiRelationAssouplissementMatiereRessource::EstSupprimable(uint32_t ANumero) {
  return ArticleExiste(ANumero) && !FNumeroRelationVide->Est(ANumero);
}

TypeModeIndexation TXiRelationAssouplissementMatiereRessource::FiltreIndexConditionnel(
    const TypeRelationAssouplissementMatiereRessource& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCRAMR_Vide, OCRAMR_Vide);
}

uint32_t TXiRelationAssouplissementMatiereRessource::NumeroRelationDOrigine(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) {
  // User rows are not in the index.
  if (AOrigine != OCRAMR_Vide) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

TypeListeCardinal TXiRelationAssouplissementMatiereRessource::NumerosRelationsDeClasse(uint32_t AClasse) {
  return ListeNumerosDeCle(FIndexRessource, {TypeGenreRessource::Classe, AClasse});
}

TypeListeCardinal TXiRelationAssouplissementMatiereRessource::NumerosRelationsDeMatiere(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {AMatiere});
}

bool TXiRelationAssouplissementMatiereRessource::EstRelationVide(
    const TypeRelationAssouplissementMatiereRessource& AArticle) const {
  return AArticle.Diagnostic == DiagAucun && AArticle.GenreRessource == TypeGenreRessource::Classe &&
         AArticle.NumeroRessource == FClasses->GetNumeroClasseVide() &&
         AArticle.NumeroMatiere == FMatieres->GetNumeroMatiereVide();
}

uint32_t TXiRelationAssouplissementMatiereRessource::NumeroRelationVide() const {
  return FNumeroRelationVide->Numero();
}

void TXiRelationAssouplissementMatiereRessource::SetNumeroRelationVide(uint32_t ANumero) {
  // A transaction opens lazily, at its first change: the number is one, so
  // that a rollback gives back the former one.
  Materialiser();
  FNumeroRelationVide->SetNumero(ANumero);
}
