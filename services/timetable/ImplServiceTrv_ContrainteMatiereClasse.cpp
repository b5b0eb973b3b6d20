#include "services/timetable/ImplServiceTrv_ContrainteMatiereClasse.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_Violation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceContrainteMatiereClasse, IServiceContrainteMatiereClasse,
                         DescriptionServiceContrainteMatiereClasse, cMasqueClientsTrvEtVlm)

namespace {

using K = TypeIncompatibiliteMatiereClasse;

constexpr int cNbIncompatibilites = static_cast<int>(K::Rien) + 1;

// Hours only for the hourly kinds, a kind of succession only for the
// imposed succession.
void VerifierValeurs(K AIncompatibilite, uint32_t AMaxHeures, TypeGenreSuccessionImposee AGenre) {
  if ((AMaxHeures != 0 && !IncompatibilitesAvecMaxHeures.Contient(AIncompatibilite)) ||
      (AGenre != gsiAucune && AIncompatibilite != K::SuccessionImposee))
    throw EArgumentInvalide(u"Valeur de la contrainte incompatible avec le type de contrainte");
}

// Stored both ways only when symmetric and between two different subjects.
bool AMiroir(K AIncompatibilite, uint32_t AMatiere1, uint32_t AMatiere2) {
  return AMatiere1 != AMatiere2 && !IncompatibilitesOrientees.Contient(AIncompatibilite);
}

}  // namespace

TXiContrainteMatiereClasse& TServiceContrainteMatiereClasse::Xi() const {
  return *BaseTrv().XiContrainteMatiereClasse();
}

void TServiceContrainteMatiereClasse::CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                                                     uint32_t& ANumeroCree) {
  VerifierValeurs(AContrainteMatiereClasse.Incompatibilite, AContrainteMatiereClasse.MaxHeures,
                  AContrainteMatiereClasse.GenreSuccessionImposee);
  ANumeroCree = Creation(Xi(), AContrainteMatiereClasse);
}

void TServiceContrainteMatiereClasse::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                            TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                                            TypeGenreSuccessionImposee AGenreSuccessionImposee,
                                            bool ASupprimerIncoherence, bool AUniquementSiPossible,
                                            uint32_t& ANumeroCree) {
  const uint32_t classe = ANumeroClasse;
  const uint32_t m1 = ANumeroMatiere1;
  const uint32_t m2 = ANumeroMatiere2;
  const K genre = AIncompatibilite;
  ANumeroCree = 0;
  // A forbidden succession the user set wins over a default to be spread.
  if (AUniquementSiPossible && Xi().EstContrainte(classe, m1, m2, K::SuccessionInterdite)) return;
  uint32_t cree = 0;
  DansTransaction([&] {
    VerifierValeurs(genre, AMaxHeures, AGenreSuccessionImposee);
    if (genre == K::OrdreHebdo && m1 == m2)
      throw EArgumentInvalide(u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes");
    if (genre == K::SuccessionImposee && m1 != m2)
      throw EArgumentInvalide(u"SuccessionImposee s'applique nécessairement à des matières identiques");
    if (ASupprimerIncoherence) {
      std::vector<uint32_t> incoherentes;
      uint32_t numero = 0;
      for (int b = 0; b < cNbIncompatibilites; ++b)
        if (IncompatibiliteRemplace(genre, static_cast<K>(b)) &&
            Xi().ChercherContrainte(classe, m1, m2, static_cast<K>(b), numero))
          incoherentes.push_back(numero);
      // A weekly order one way contradicts the other way.
      if (genre == K::OrdreHebdo && Xi().ChercherContrainte(classe, m2, m1, K::OrdreHebdo, numero))
        incoherentes.push_back(numero);
      if (!incoherentes.empty()) SupprimerTableau(incoherentes, true, OOT_AnnulerSiErreur);
    }
    if (!Xi().EstContrainte(classe, m1, m2, genre))
      cree = CreationInitialisee(Xi(), [&](TypeContrainteMatiereClasse& AContrainte) {
        AContrainte.NumeroClasse = classe;
        AContrainte.NumeroMatiere1 = m1;
        AContrainte.NumeroMatiere2 = m2;
        AContrainte.Incompatibilite = genre;
        AContrainte.MaxHeures = AMaxHeures;
        AContrainte.GenreSuccessionImposee = AGenreSuccessionImposee;
      });
    if (AMiroir(genre, m1, m2) && !Xi().EstContrainte(classe, m2, m1, genre)) {
      uint32_t miroir = 0;
      Creer(classe, m2, m1, genre, AMaxHeures, AGenreSuccessionImposee, ASupprimerIncoherence, AUniquementSiPossible,
            miroir);
    }
  });
  ANumeroCree = cree;
}

template <class TChamp>
void TServiceContrainteMatiereClasse::ModifierAvecMiroir(uint32_t ANumero, TChamp TypeContrainteMatiereClasse::*AChamp,
                                                         TChamp AValeur) {
  TypeContrainteMatiereClasse contrainte;
  Xi().LireArticle(ANumero, contrainte);
  DansTransaction([&] {
    contrainte.*AChamp = AValeur;
    Ecriture(Xi(), ANumero, contrainte);
    uint32_t miroir = 0;
    if (Xi().ChercherContrainteSymetrique(contrainte, miroir))
      ModificationChampSansControle(Xi(), miroir, AChamp, AValeur);
  });
}

void TServiceContrainteMatiereClasse::ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) {
  ModifierAvecMiroir(ANumeroContrainteMatiereClasse, &TypeContrainteMatiereClasse::MaxHeures, AMaxHeures);
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(
    uint32_t ANumeroContrainteMatiereClasse, TypeGenreSuccessionImposee AGenreSuccessionImposee) {
  ModifierAvecMiroir(ANumeroContrainteMatiereClasse, &TypeContrainteMatiereClasse::GenreSuccessionImposee,
                     AGenreSuccessionImposee);
}

void TServiceContrainteMatiereClasse::Initialiser(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                                  TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t matiereVide = base.XiMatiere()->GetNumeroMatiereVide();
  if (ANumeroMatiere1 == matiereVide && ANumeroMatiere2 == matiereVide) return;
  DansTransaction([&] {
    TypeContrainteMatiereClasse defaut;
    Xi().InitialiserArticle(defaut);
    uint32_t numero = 0;
    Creer(0, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, defaut.MaxHeures, defaut.GenreSuccessionImposee, false,
          false, numero);
    const uint32_t classeVide = base.XiClasse()->GetNumeroClasseVide();
    for (const uint32_t classe : NumerosArticles(*base.XiClasse()))
      if (classe != classeVide)
        Creer(classe, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, defaut.MaxHeures,
              defaut.GenreSuccessionImposee, true, true, numero);
  });
}

void TServiceContrainteMatiereClasse::Reinitialiser() {
  DansTransaction([&] {
    SupprimerToutes(OOT_AnnulerSiErreur);
    for (const uint32_t matiere : NumerosArticles(*BaseTrv().XiMatiere()))
      Initialiser(matiere, matiere, K::MemeJournee);
  });
}

void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(uint32_t ANumeroClasse) {
  TXiClasse& classes = *BaseTrv().XiClasse();
  TXi::VerifierArticleExiste(&classes, ANumeroClasse, true);
  const uint32_t classeVide = classes.GetNumeroClasseVide();
  if (classeVide != 0 && ANumeroClasse == classeVide) LeverResultatArticleParDefaut(&classes);
  DansTransaction([&] {
    const TDynArray<uint32_t> generales = Xi().NumerosContraintesDeClasse(0).VersTableau();
    for (const uint32_t generale : generales) {
      TypeContrainteMatiereClasse contrainte;
      Xi().LireArticle(generale, contrainte);
      uint32_t numero = 0;
      Creer(ANumeroClasse, contrainte.NumeroMatiere1, contrainte.NumeroMatiere2, contrainte.Incompatibilite,
            contrainte.MaxHeures, contrainte.GenreSuccessionImposee, true, true, numero);
    }
  });
}

void TServiceContrainteMatiereClasse::Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) {
  const uint32_t numero = ANumeroContrainteMatiereClasse;
  TypeContrainteMatiereClasse contrainte;
  Xi().LireArticle(numero, contrainte);
  DansTransaction([&] {
    uint32_t miroir = 0;
    if (ASupprimerSymetrique && Xi().ChercherContrainteSymetrique(contrainte, miroir)) Supprimer(miroir, false);
    const TDynArray<uint32_t> violations =
        BaseTrv().XiViolation()->NumerosViolationsDeContrainteMatiere(numero).VersTableau();
    for (const uint32_t violation : violations) Service<IServiceViolation>()->Supprimer(violation);
    if (!Xi().Supprimer(numero)) LeverResultatArticleParDefaut(&Xi());
  });
}

IPtr<IResultat> TServiceContrainteMatiereClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
  const TDynArray<uint32_t> toutes = NumerosArticles(Xi());
  return SupprimerTableau(toutes, false, AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse_Operations.inc"
