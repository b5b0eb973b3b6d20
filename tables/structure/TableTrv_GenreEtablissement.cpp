#include "tables/structure/TableTrv_GenreEtablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TXiGenreEtablissement_Base, TXiClientServeur<TypeGenreEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base, nullptr)

namespace {

class TEtatTransactionXiGenreEtablissement : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroGenreVide = 0;
};

}  // namespace

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiGenreEtablissement_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiGenreEtablissement::TXiGenreEtablissement() = default;

TEtatTransactionXi* TXiGenreEtablissement::CreerEtat() const { return new TEtatTransactionXiGenreEtablissement(); }

void TXiGenreEtablissement::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiGenreEtablissement_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiGenreEtablissement&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroGenreVide = FNumeroGenreVide;
  else
    FNumeroGenreVide = etat.FNumeroGenreVide;
}

bool TXiGenreEtablissement::EstModifiable(uint32_t ANumero) { return !EstGenrePredefini(ANumero); }

bool TXiGenreEtablissement::EstSupprimable(uint32_t ANumero) { return !EstGenrePredefini(ANumero); }

void TXiGenreEtablissement::Vider() {
  TXiGenreEtablissement_Base::Vider();
  FNumeroGenreVide = 0;
}

void TXiGenreEtablissement::InitialiserArticle(TypeGenreEtablissement& AArticle) {
  TXiGenreEtablissement_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCGE_Utilisateur;
}

TypeModeIndexation TXiGenreEtablissement::ModeIndexationOrigineCreation(const TypeGenreEtablissement& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCGE_Vide, OCGE_Pre_Lycee);
}

bool TXiGenreEtablissement::EstGenrePredefini(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeGenreEtablissement::OrigineCreation, OCGE_Vide, OCGE_Pre_Lycee);
}

uint32_t TXiGenreEtablissement::NumeroGenreDeOrigine(TypeOrigineCreationGenreEtablissement AOrigine) {
  // Rows made by users are not in the index: origin 0 finds nothing.
  if (AOrigine == OCGE_Utilisateur) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

Chaine TXiGenreEtablissement::LibelleDeOrigine(TypeOrigineCreationGenreEtablissement AOrigine) {
  switch (AOrigine) {
    case OCGE_Pre_College:
      return LoadResString(rsGenreEtablissementCollege);
    case OCGE_Pre_Lycee:
      return LoadResString(rsGenreEtablissementLycee);
    default:
      return Chaine();
  }
}
