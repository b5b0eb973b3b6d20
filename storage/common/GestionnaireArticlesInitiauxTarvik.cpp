#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxTarvik, TGestionnaireArticlesInitiaux, nullptr)

namespace {

TBaseXiTrv* GestionnaireArticlesInitiauxTarvikBase(TBaseXi* ABaseXi) {
  // A manager without its school base object could not reach its table.
  if (ABaseXi == nullptr) LeverTranstypageIncorrect();
  return TranstyperObjet<TBaseXiTrv>(ABaseXi);
}

// The number a step gives, or 0 when the step fails: a manager never raises.
uint32_t GestionnaireArticlesInitiauxTarvikNumero(const std::function<uint32_t()>& AEtape) {
  if (!AEtape) return 0;
  try {
    return AEtape();
  } catch (...) {
    return 0;
  }
}

// Runs a change on the row; false when it failed.
bool GestionnaireArticlesInitiauxTarvikModifier(const std::function<void(uint32_t)>& AEtape, uint32_t ANumero) {
  if (!AEtape) return true;
  try {
    AEtape(ANumero);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik(TBaseXi* ABaseXi, bool ALiberationAuto)
    : TGestionnaireArticlesInitiaux(ALiberationAuto), FBaseXiTrv(GestionnaireArticlesInitiauxTarvikBase(ABaseXi)) {}

void TGestionnaireArticlesInitiauxTarvik::InitialiserArticlesSpeciaux(bool) {}
void TGestionnaireArticlesInitiauxTarvik::InitialiserArticlesPredefinis(bool) {}
void TGestionnaireArticlesInitiauxTarvik::InitialiserArticlesParDefaut(uint32_t) {}
void TGestionnaireArticlesInitiauxTarvik::ArticleInitialTraite(bool, uint32_t) {}

void TGestionnaireArticlesInitiauxTarvik::PreparerArticlesInitiaux(bool AFlag) { InitialiserArticlesSpeciaux(AFlag); }

void TGestionnaireArticlesInitiauxTarvik::CreerArticlesInitiaux(bool AFlag) { InitialiserArticlesPredefinis(AFlag); }

void TGestionnaireArticlesInitiauxTarvik::CompleterArticlesInitiaux(uint32_t ANbArticlesAvant) {
  InitialiserArticlesParDefaut(ANbArticlesAvant);
}

uint32_t TGestionnaireArticlesInitiauxTarvik::TrouverOuCreerArticle(bool AServeur,
                                                                   const TypeArticleInitial& AArticle) {
  uint32_t numero = GestionnaireArticlesInitiauxTarvikNumero(AArticle.ChercherParGenre);
  if (numero != 0) {
    // Rows received from the main server are kept as they came.
    if (!AServeur) GestionnaireArticlesInitiauxTarvikModifier(AArticle.Reetiqueter, numero);
  } else {
    numero = GestionnaireArticlesInitiauxTarvikNumero(AArticle.ChercherParLibelle);
    if (numero != 0) {
      // A row of that label becomes the built-in row; when it cannot take
      // the genre it is not the built-in row.
      if (!AServeur && !GestionnaireArticlesInitiauxTarvikModifier(AArticle.DonnerGenre, numero)) numero = 0;
    } else if (!AServeur) {
      numero = GestionnaireArticlesInitiauxTarvikNumero(AArticle.Creer);
    }
  }
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
    // A manager never raises.
  }
  return numero;
}
