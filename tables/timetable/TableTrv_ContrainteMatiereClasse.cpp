#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TXiContrainteMatiereClasse_Base, TXiClientServeur<TypeContrainteMatiereClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base, nullptr)

TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  FIndexClasseMatieresIncompatibilite =
      DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2", u"Incompatibilite"});
  FIndexMatieresClasse = DeclarerIndex(false, {u"NumeroMatiere1", u"NumeroMatiere2", u"NumeroClasse"});
  FIndexClasseMatiere2Incompatibilite =
      DeclarerIndex(false, {u"NumeroClasse", u"NumeroMatiere2", u"Incompatibilite"});
  FIndexMatiere2 = DeclarerIndex(false, {u"NumeroMatiere2"});
}

void TXiContrainteMatiereClasse_Base::DeclarerReferences() {
  TXiClientServeur<TypeContrainteMatiereClasse>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, true);
  DeclarerReference(u"NumeroMatiere1", FMatieres, false);
  DeclarerReference(u"NumeroMatiere2", FMatieres, false);
}

void TXiContrainteMatiereClasse_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeContrainteMatiereClasse>::DeclarerValeursInterdites();
  // While a default row is unknown there is nothing to forbid: forbidding 0
  // would refuse the constraints that name no class.
  const uint32_t classeVide = FClasses->GetNumeroClasseVide();
  if (classeVide != 0) AjouterValeurInterdite(u"NumeroClasse", classeVide);
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  if (matiereVide != 0) {
    AjouterValeurInterdite(u"NumeroMatiere1", matiereVide);
    AjouterValeurInterdite(u"NumeroMatiere2", matiereVide);
  }
}

TXiContrainteMatiereClasse::TXiContrainteMatiereClasse(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : TXiContrainteMatiereClasse_Base(AClasses, AMatieres) {}

void TXiContrainteMatiereClasse::InitialiserArticle(TypeContrainteMatiereClasse& AArticle) {
  TXiContrainteMatiereClasse_Base::InitialiserArticle(AArticle);
  AArticle.Incompatibilite = TypeIncompatibiliteMatiereClasse::Rien;
  AArticle.GenreSuccessionImposee = gsiAucune;
}

bool TXiContrainteMatiereClasse::EstContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                               TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  uint32_t numero = 0;
  return ChercherContrainte(AClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
}

bool TXiContrainteMatiereClasse::ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                                    TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                                    uint32_t& ANumero) {
  ANumero = NumeroDeCle(FIndexClasseMatieresIncompatibilite, {AClasse, AMatiere1, AMatiere2, AIncompatibilite});
  return ANumero != 0;
}

TypeListeCardinal TXiContrainteMatiereClasse::NumerosContraintesDeClasse(uint32_t AClasse) {
  return ListeNumerosDeCle(FIndexClasseMatiere2Incompatibilite, {AClasse});
}

TypeListeCardinal TXiContrainteMatiereClasse::NumerosContraintesDeMatiere1(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatieresClasse, {AMatiere});
}

TypeListeCardinal TXiContrainteMatiereClasse::NumerosContraintesDeMatiere2(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatiere2, {AMatiere});
}

TypeEnsembleCardinal TXiContrainteMatiereClasse::NumerosContraintesDeMatiere(uint32_t AMatiere) {
  TypeEnsembleCardinal contraintes;
  const TypeListeCardinal premieres = NumerosContraintesDeMatiere1(AMatiere);
  for (int32_t i = 0; i < premieres.Count(); ++i) contraintes.Ajouter(premieres.Element(i));
  const TypeListeCardinal secondes = NumerosContraintesDeMatiere2(AMatiere);
  for (int32_t i = 0; i < secondes.Count(); ++i) contraintes.Ajouter(secondes.Element(i));
  return contraintes;
}

bool TXiContrainteMatiereClasse::ChercherContrainteSymetrique(const TypeContrainteMatiereClasse& AArticle,
                                                              uint32_t& ANumero) {
  ANumero = 0;
  if (AArticle.NumeroMatiere1 == AArticle.NumeroMatiere2) return false;
  if (IncompatibilitesOrientees.Contient(AArticle.Incompatibilite)) return false;
  return ChercherContrainte(AArticle.NumeroClasse, AArticle.NumeroMatiere2, AArticle.NumeroMatiere1,
                            AArticle.Incompatibilite, ANumero);
}
