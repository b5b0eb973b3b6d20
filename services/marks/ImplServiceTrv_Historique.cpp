#include "services/marks/ImplServiceTrv_Historique.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

MK_DEFINIR_CADRE_SERVICE(TServiceHistorique, IServiceHistorique, DescriptionServiceHistorique, cMasqueClientsTrvEtVlm)

namespace {

// The table the base associates with a kind's value (nil when none: every
// number but an accepted 0 is then refused).
template <class TGenre>
TXiClientServeur_* TableDuGenre(TXiHistorique& AHistoriques, const TTypeInfo* AType, TGenre AGenre) {
  TAssocParGenreValeurEtTable* assoc = AHistoriques.AssocParGenreValeurEtTable();
  return assoc != nullptr ? assoc->TableDuGenre(AType, static_cast<int64_t>(AGenre)) : nullptr;
}

// The reference checked in the table of its kind.
void VerifierReference(TXiClientServeur_* ATable, uint32_t ANumero, bool AZeroAutorise) {
  if (ANumero == 0 && AZeroAutorise) return;
  TXi::VerifierArticleExiste(ATable, ANumero, AZeroAutorise);
}

// The rows of ATable that no row of any table names.
std::vector<uint32_t> NumerosSansReference(TXiClientServeur_& ATable) {
  std::vector<uint32_t> orphelins;
  for (const uint32_t numero : NumerosArticles(ATable))
    if (ATable.NbReferencements(numero) == 0) orphelins.push_back(numero);
  return orphelins;
}

}  // namespace

TXiHistorique& TServiceHistorique::Xi() const { return *BaseTrv().XiHistorique(); }

void TServiceHistorique::CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AHistorique);
}

void TServiceHistorique::Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) {
  RemplacementSurModele(Xi(), ANumeroHistorique, AHistorique);
}

void TServiceHistorique::ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) {
  TXiHistorique& historiques = Xi();
  TypeHistorique historique;
  historiques.LireArticle(ANumeroHistorique, historique);
  // The parent is named by its ident: one that no row holds, or 0, leaves
  // no row to find.
  historiques.VerifierArticleExiste(historiques.GetNumeroDIdent(AIdentPere), false);
  historique.IdentHistoriquePere = AIdentPere;
  historique.EstPere = AIdentPere == historique.Ident;
  Ecriture(historiques, ANumeroHistorique, historique);
}

void TServiceHistorique::ModifierNumeroClasse(uint32_t ANumeroHistorique,
                                              TypeGenreClasseHistorique AGenreClasseHistorique,
                                              uint32_t ANumeroClasse) {
  VerifierReference(TableDuGenre(Xi(), &TypeInfo_TypeGenreClasseHistorique, AGenreClasseHistorique), ANumeroClasse,
                    true);
  ModificationSansControle(Xi(), ANumeroHistorique, [&](TypeHistorique& AHistorique) {
    AHistorique.GenreClasseHistorique = AGenreClasseHistorique;
    AHistorique.NumeroClasse = ANumeroClasse;
  });
}

void TServiceHistorique::ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique, uint32_t ANumeroMetaMatiere) {
  BaseTrv().XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, true);
  ModificationChampSansControle(Xi(), ANumeroHistorique, &TypeHistorique::NumeroMetaMatiere, ANumeroMetaMatiere);
}

void TServiceHistorique::ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) {
  BaseTrv().XiNiveau()->VerifierArticleExiste(ANumeroNiveau, true);
  ModificationChampSansControle(Xi(), ANumeroHistorique, &TypeHistorique::NumeroNiveau, ANumeroNiveau);
}

void TServiceHistorique::ModifierNumeroEleve(uint32_t ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                                             uint32_t ANumeroEleve) {
  VerifierReference(TableDuGenre(Xi(), &TypeInfo_TypeGenreEleveHistorique, AGenreEleveHistorique), ANumeroEleve, false);
  ModificationSansControle(Xi(), ANumeroHistorique, [&](TypeHistorique& AHistorique) {
    AHistorique.GenreEleveHistorique = AGenreEleveHistorique;
    AHistorique.NumeroEleve = ANumeroEleve;
  });
}

void TServiceHistorique::ModifierNumeroProfesseur(uint32_t ANumeroHistorique,
                                                  TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                                  uint32_t ANumeroProfesseur) {
  VerifierReference(TableDuGenre(Xi(), &TypeInfo_TypeGenreProfesseurHistorique, AGenreProfesseurHistorique),
                    ANumeroProfesseur, true);
  ModificationSansControle(Xi(), ANumeroHistorique, [&](TypeHistorique& AHistorique) {
    AHistorique.GenreProfesseurHistorique = AGenreProfesseurHistorique;
    AHistorique.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceHistorique::ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) {
  ModificationChampSansControle(Xi(), ANumeroHistorique, &TypeHistorique::MoyenneEleve,
                                static_cast<TypeNote>(AMoyenneEleve));
}

void TServiceHistorique::ModifierMoyenneClasse(uint32_t ANumeroHistorique, uint16_t AMoyenneClasse) {
  ModificationChampSansControle(Xi(), ANumeroHistorique, &TypeHistorique::MoyenneClasse,
                                static_cast<TypeNote>(AMoyenneClasse));
}

void TServiceHistorique::Supprimer(uint32_t ANumeroHistorique) {
  SuppressionEnCascade(Xi(), ANumeroHistorique, Controle::Existence, [&] {
    TXiHistorique& historiques = Xi();
    TypeHistorique historique;
    historiques.LireArticle(ANumeroHistorique, historique);
    if (!historique.EstPere) return;
    // Listed before any deletion: the numbers stay those of the rows.
    TCardinalDynArray details;
    historiques.NumerosDetailsHistorique(ANumeroHistorique, details);
    for (const uint32_t detail : details) Supprimer(detail);
  });
}

IPtr<IResultat> TServiceHistorique::SupprimerTableau(TOpenArray<uint32_t> ATableauHistoriques,
                                                     TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat = OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauHistoriques,
                                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
  // Reached only when the loop went to its end: an exception passes the
  // purge by.
  PurgerHistoriquesOrphelins();
  return resultat;
}

void TServiceHistorique::PurgerHistoriquesOrphelins() {
  TBaseXiTrv& base = BaseTrv();
  const std::vector<uint32_t> professeurs = NumerosSansReference(*base.XiProfesseurHistorique());
  if (!professeurs.empty())
    Service<IServiceProfesseurHistorique>()->SupprimerTableau(professeurs, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> eleves = NumerosSansReference(*base.XiEleveHistorique());
  if (!eleves.empty()) Service<IServiceEleveHistorique>()->SupprimerTableau(eleves, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> classes = NumerosSansReference(*base.XiClasseHistorique());
  if (!classes.empty()) Service<IServiceClasseHistorique>()->SupprimerTableau(classes, OOT_ContinuerSiErreur);
}
