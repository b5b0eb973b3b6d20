#include "tables/marks/TableTrv_Historique.h"

#include "foundation/TypeListe.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiHistorique_Base, TXiClientServeur<TypeHistorique>, nullptr)
MK_DEFINIR_CLASSE(TXiHistorique, TXiHistorique_Base, nullptr)

TXiHistorique_Base::TXiHistorique_Base(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistoriques,
                                       TXiEleve* AEleves, TXiEleveHistorique* AElevesHistoriques,
                                       TXiEtablissement* AEtablissements, TXiMatiere* AMatieres,
                                       TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs,
                                       TXiProfesseurHistorique* AProfesseursHistoriques)
    : FClasses(AClasses),
      FClassesHistoriques(AClassesHistoriques),
      FEleves(AEleves),
      FElevesHistoriques(AElevesHistoriques),
      FEtablissements(AEtablissements),
      FMatieres(AMatieres),
      FMetaMatieres(AMetaMatieres),
      FNiveaux(ANiveaux),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques) {
  FIndexCle = DeclarerIndex(
      true, {u"Annee", u"NumeroNiveau", u"!GenreEleveHistorique", u"NumeroEleve", u"NumeroMetaMatiere",
             u"NumeroMatiere", u"!GenreProfesseurHistorique", u"NumeroProfesseur", u"!GenreClasseHistorique",
             u"NumeroClasse"});
  FIndexEleveNiveau = DeclarerIndex(
      false, {u"!GenreEleveHistorique", u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroMatiere",
              u"!GenreProfesseurHistorique", u"NumeroProfesseur", u"!GenreClasseHistorique", u"NumeroClasse",
              u"!Annee"});
  FIndexPere = DeclarerIndex(false, {u"IdentHistoriquePere", u"!EstPere", u"Ident"});
  FIndexEleveAnnee = DeclarerIndex(false, {u"!GenreEleveHistorique", u"NumeroEleve", u"!Annee"});
  FIndexClasseAnnee = DeclarerIndex(false, {u"!GenreClasseHistorique", u"NumeroClasse", u"Annee"});
  FIndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  FIndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
  FIndexProfesseur = DeclarerIndex(false, {u"GenreProfesseurHistorique", u"NumeroProfesseur"});
}

void TXiHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TypeHistorique>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReferenceParIdent(u"IdentHistoriquePere", this, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreClasseHistorique, false, true, u"GenreClasseHistorique",
                            u"NumeroClasse");
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreEleveHistorique, false, false, u"GenreEleveHistorique",
                            u"NumeroEleve");
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreProfesseurHistorique, false, true, u"GenreProfesseurHistorique",
                            u"NumeroProfesseur");
}

namespace {

// The rows of ANumeros that are summary rows, or all of them with
// AAvecDetails, in the same order.
void FiltrerPeres(const TXiHistorique_Base& ATable, const TypeListeCardinal& ANumeros, bool AAvecDetails,
                  TCardinalDynArray& AResultat) {
  TypeListeCardinal retenus;
  for (int32_t i = 0; i < ANumeros.Count(); ++i) {
    const uint32_t numero = ANumeros.Element(i);
    if (AAvecDetails || static_cast<const TypeHistorique*>(ATable.RecordDeNumero(numero))->EstPere)
      retenus.Ajouter(numero);
  }
  AResultat = retenus.VersTableau();
}

}  // namespace

uint32_t TXiHistorique_Base::NumeroHistorique(uint32_t AAnnee, uint32_t ANumeroNiveau,
                                              TypeGenreEleveHistorique AGenreEleve, uint32_t ANumeroEleve,
                                              uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                              TypeGenreProfesseurHistorique AGenreProfesseur,
                                              uint32_t ANumeroProfesseur, TypeGenreClasseHistorique AGenreClasse,
                                              uint32_t ANumeroClasse) {
  return NumeroDeCle(FIndexCle, {AAnnee, ANumeroNiveau, AGenreEleve, ANumeroEleve, ANumeroMetaMatiere, ANumeroMatiere,
                                 AGenreProfesseur, ANumeroProfesseur, AGenreClasse, ANumeroClasse});
}

void TXiHistorique_Base::NumerosHistoriquesDeClasse(uint32_t ANumeroClasse, TypeGenreClasseHistorique AGenreClasse,
                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexClasseAnnee, {AGenreClasse, ANumeroClasse}, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDeProfesseur(uint32_t ANumeroProfesseur,
                                                        TypeGenreProfesseurHistorique AGenreProfesseur,
                                                        TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseur, {AGenreProfesseur, ANumeroProfesseur}, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDEtablissement(uint32_t ANumeroEtablissement,
                                                          TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissement, {ANumeroEtablissement}, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMatiere, {ANumeroMatiere}, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMetaMatiere, {ANumeroMetaMatiere}, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexNiveau, {ANumeroNiveau}, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDAnnee(uint32_t AAnnee, bool AAvecDetails, TCardinalDynArray& ANumeros) {
  TypeListeCardinal lignes;
  if (AAnnee == cToutesAnneesHistorique) {
    for (int32_t rang = 1; rang <= FIndexCle->NbArticles(); ++rang) lignes.Ajouter(FIndexCle->NumeroDeRang(rang));
  } else {
    AjouterNumerosDeCle(FIndexCle, {AAnnee}, lignes);
  }
  FiltrerPeres(*this, lignes, AAvecDetails, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDeClasseEtAnnee(TypeGenreClasseHistorique AGenreClasse,
                                                           uint32_t ANumeroClasse, uint32_t AAnnee, bool AAvecDetails,
                                                           TCardinalDynArray& ANumeros) {
  TypeListeCardinal lignes;
  if (AAnnee == cToutesAnneesHistorique)
    AjouterNumerosDeCle(FIndexClasseAnnee, {AGenreClasse, ANumeroClasse}, lignes);
  else
    AjouterNumerosDeCle(FIndexClasseAnnee, {AGenreClasse, ANumeroClasse, AAnnee}, lignes);
  FiltrerPeres(*this, lignes, AAvecDetails, ANumeros);
}

void TXiHistorique_Base::NumerosHistoriquesDEleve(TypeGenreEleveHistorique AGenreEleve, uint32_t ANumeroEleve,
                                                  uint32_t AAnnee, bool AAvecDetails, TCardinalDynArray& ANumeros) {
  TypeListeCardinal lignes;
  if (AAnnee == cToutesAnneesHistorique)
    AjouterNumerosDeCle(FIndexEleveAnnee, {AGenreEleve, ANumeroEleve}, lignes);
  else
    AjouterNumerosDeCle(FIndexEleveAnnee, {AGenreEleve, ANumeroEleve, AAnnee}, lignes);
  FiltrerPeres(*this, lignes, AAvecDetails, ANumeros);
}

void TXiHistorique_Base::NumerosDetailsHistorique(uint32_t ANumero, TCardinalDynArray& ANumeros) {
  TypeHistorique pere;
  LireArticle(ANumero, pere);
  GetNumerosDeCle(FIndexPere, {pere.Ident, false}, ANumeros);
}

TXiHistorique::TXiHistorique(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistoriques, TXiEleve* AEleves,
                             TXiEleveHistorique* AElevesHistoriques, TXiEtablissement* AEtablissements,
                             TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                             TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques)
    : TXiHistorique_Base(AClasses, AClassesHistoriques, AEleves, AElevesHistoriques, AEtablissements, AMatieres,
                         AMetaMatieres, ANiveaux, AProfesseurs, AProfesseursHistoriques) {}
